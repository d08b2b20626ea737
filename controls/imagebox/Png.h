#pragma once
// PNG through libpng's simplified interface, for the image box: pictures in premultiplied ARGB
// in and out, 8 bits a channel with alpha in the file.

#include <QByteArray>
#include <QImage>

namespace bildbox {

// The PNG bytes of the picture; empty when it cannot be encoded.
[[nodiscard]] QByteArray KodierePng(const QImage& bild);
// The picture of PNG bytes in premultiplied ARGB; a null image for bytes that are no whole PNG
// or a picture of `grenze` pixels or more.
[[nodiscard]] QImage DekodierePng(const QByteArray& bytes, int64_t grenze);

}  // namespace bildbox
