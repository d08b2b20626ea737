#pragma once
// The image box's decoders: PNG (libpng), GIF (its first frame, giflib), BMP, ICO, CUR and JPEG
// (the platform's picture reader), chosen by the bytes' signature. Icons give the contained image
// nearest the desired size, the deepest first.

#include <cstdint>

#include <QByteArray>
#include <QSize>

#include "controls/imagebox/c32bppDIB.h"

namespace bildbox {

// `LoadPicture_Stream`: 56 bytes or fewer fail at once and leave the picture as it is; otherwise
// the picture is emptied and then decoded, away from the window's thread (`imaging::LiesAbseits`).
// With `behalte` the bytes are kept with the picture. False when nothing was decoded.
bool LadeBytes(const QByteArray& bytes, QSize wunsch, c32bppDIB& ziel, bool behalte);

}  // namespace bildbox
