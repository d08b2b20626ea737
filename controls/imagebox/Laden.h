#pragma once
// The image box's decoders: PNG (libpng), GIF (its first frame, giflib), BMP, ICO and CUR (the
// program's BMP and icon readers) and JPEG (the program's JPEG codec), chosen by the bytes'
// signature. Icons give the contained image nearest the desired size, the deepest first.

#include <cstdint>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "controls/imagebox/c32bppDIB.h"

namespace bildbox {

// A picture decoded from a file's bytes, its kind and those bytes; a null image for none.
struct Dekodiert {
    QImage bild;
    int32_t typ = img_None;
    QByteArray bytes;
};

// `LoadPicture_Stream`'s decoding: the picture of the bytes by their signature, for a box of the
// desired size (an icon's image). Decodes, so it runs on a worker, never on the window's thread;
// it reads nothing but the bytes. A picture the box does not take (too large) comes out null.
[[nodiscard]] Dekodiert DekodiereBytes(const QByteArray& bytes, QSize wunsch);

}  // namespace bildbox
