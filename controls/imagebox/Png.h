#pragma once
// PNG for the image box: pictures in premultiplied ARGB in and out. Written through libpng's
// simplified interface, 8 bits a channel with alpha in the file; read by the program's one PNG
// reader (`imaging/PngDatei.h`), with its bounds.

#include <QByteArray>
#include <QImage>

namespace bildbox {

// The PNG bytes of the picture; empty when it cannot be encoded.
[[nodiscard]] QByteArray KodierePng(const QImage& bild);
// The picture of PNG bytes in premultiplied ARGB; a null image for bytes that are no whole PNG or
// that the reader's bounds refuse.
[[nodiscard]] QImage DekodierePng(const QByteArray& bytes);

}  // namespace bildbox
