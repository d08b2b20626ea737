/*
 * Converts pictures to PNG bytes and back, with an empty result as the only sign of failure.
 * Writing undoes the premultiplication and calls libpng twice, once to measure and once to fill
 * the buffer. Reading copies the decoded bitmap row by row, settles the opacity and premultiplies
 * at the end.
 */
#include "controls/imagebox/Png.h"

#include <cstring>
#include <span>
#include <vector>

#include <png.h>

#include "imaging/PngDatei.h"
#include "platform/Bitmap.h"

namespace bildbox {

QByteArray KodierePng(const QImage& bild)
{
    if (bild.isNull())
        return {};
    // PNG stores straight colours: a premultiplied red of 100 at alpha 128 must go out as about
    // 199.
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
    // Without a buffer libpng only reports the size needed.
    if (!png_image_write_to_memory(&png, nullptr, &groesse, 0, gerade.constBits(), zeile, nullptr))
        return {};
    QByteArray bytes(static_cast<qsizetype>(groesse), Qt::Uninitialized);
    if (!png_image_write_to_memory(&png, bytes.data(), &groesse, 0, gerade.constBits(), zeile, nullptr))
        return {};
    // The second call leaves the number of bytes really written in `groesse`.
    bytes.resize(static_cast<qsizetype>(groesse));
    return bytes;
}

QImage DekodierePng(const QByteArray& bytes)
{
    imaging::leser::Bildlesefehler fehler = imaging::leser::Bildlesefehler::Keiner;
    const platform::PicturePtr bild = imaging::LadePngAus(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())), fehler);
    if (!bild || !bild->bitmap)
        return {};
    const platform::DibAnsicht a = bild->bitmap->Ansicht();
    QImage aus(a.breite, a.hoehe, QImage::Format_ARGB32);
    if (aus.isNull())
        return {};
    // Blue, green, red, opacity in memory: the rows of Format_ARGB32.
    for (int32_t y = 0; y < a.hoehe; ++y) {
        auto* zeile = reinterpret_cast<platform::RgbQuad*>(aus.scanLine(y));
        platform::LeseZeile(a, y, 0, a.breite, zeile);
        // Without alpha the fourth byte carries no opacity, so it is set to 255.
        for (int32_t x = 0; x < a.breite; ++x)
            zeile[x].frei = bild->alpha ? a.Zeile(y)[4 * x + 3] : uint8_t{255};
    }
    return aus.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace bildbox
