#pragma once
// How the PNG floors decode a file: libpng's own decoder from the bytes in memory, row by row into
// one buffer, to 8-bit blue, green, red rows (and the opacity where the file has it), as the
// program's picture layer keeps them.

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace bench {

namespace pngzeilen {

struct Quelle {
    const unsigned char* daten;
    size_t laenge;
    size_t stelle;
};

inline void lies(png_structp png, png_bytep ziel, png_size_t anzahl)
{
    auto* q = static_cast<Quelle*>(png_get_io_ptr(png));
    if (anzahl > q->laenge - q->stelle)
        png_error(png, "cut short");
    std::memcpy(ziel, q->daten + q->stelle, anzahl);
    q->stelle += anzahl;
}

}  // namespace pngzeilen

// Decodes the PNG in `bytes` into `zeile` (grown as needed), one row after another, and hands each
// row of the last pass (every row of a file that is not interlaced), top first, to
// `jeZeile(y, zeile, bytesJePixel)`; false when it fails. Only plain locals live across the
// library's jump back.
template <class JeZeile>
bool DekodierePng(const unsigned char* bytes, size_t laenge, std::vector<unsigned char>& zeile, JeZeile&& jeZeile)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    pngzeilen::Quelle quelle{bytes, laenge, 0};
    volatile bool gut = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &quelle, pngzeilen::lies);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        const int durchgaenge = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 hoehe = png_get_image_height(png, info);
        const size_t bytes_zeile = png_get_rowbytes(png, info);
        const int bytes_pixel = png_get_channels(png, info);
        if (zeile.size() < bytes_zeile)
            zeile.resize(bytes_zeile);
        for (int d = 0; d < durchgaenge; ++d)
            for (png_uint_32 y = 0; y < hoehe; ++y) {
                png_read_row(png, zeile.data(), nullptr);
                if (d == durchgaenge - 1)
                    jeZeile(y, zeile.data(), bytes_pixel);
            }
        png_read_end(png, nullptr);
        gut = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return gut;
}

}  // namespace bench
