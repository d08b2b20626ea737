#include "controls/imagebox/Png.h"

#include <cstring>
#include <vector>

#include <png.h>

namespace bildbox {

QByteArray KodierePng(const QImage& bild)
{
    if (bild.isNull())
        return {};
    const QImage gerade = bild.convertToFormat(QImage::Format_ARGB32);  // not premultiplied
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(gerade.width());
    png.height = static_cast<png_uint_32>(gerade.height());
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t groesse = 0;
    // The row stride counts components, which are bytes at 8 bits a channel.
    const auto zeile = static_cast<png_int_32>(gerade.bytesPerLine());
    if (!png_image_write_to_memory(&png, nullptr, &groesse, 0, gerade.constBits(), zeile, nullptr))
        return {};
    QByteArray bytes(static_cast<qsizetype>(groesse), Qt::Uninitialized);
    if (!png_image_write_to_memory(&png, bytes.data(), &groesse, 0, gerade.constBits(), zeile, nullptr))
        return {};
    bytes.resize(static_cast<qsizetype>(groesse));
    return bytes;
}

QImage DekodierePng(const QByteArray& bytes, int64_t grenze)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size())))
        return {};
    if (png.width < 1 || png.height < 1 || int64_t{png.width} * png.height >= grenze) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_BGRA;
    QImage bild(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (bild.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, bild.bits(), static_cast<png_int_32>(bild.bytesPerLine()), nullptr))
        return {};
    return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace bildbox
