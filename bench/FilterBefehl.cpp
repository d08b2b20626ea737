// brisora_filter_cli NUMBER PARAMETER IN.ppm OUT.ppm: reads a binary PPM (P6, 8 bits), runs one
// numbered filter on it as a 24-bit bottom-up bitmap and writes the result as a PPM. A whole
// command, so that it can be timed beside ImageMagick's and libvips' commands (see peers.sh).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "imaging/filter/mFilterG.h"
#include "platform/Bitmap.h"

namespace {

// One header field: skips blanks and comments, then reads a whole number.
bool LiesZahl(std::istream& ein, int& wert)
{
    ein >> std::ws;
    while (ein.peek() == '#') {
        std::string rest;
        std::getline(ein, rest);
        ein >> std::ws;
    }
    return static_cast<bool>(ein >> wert);
}

platform::HBitmap LiesPpm(const char* pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::string magie;
    int w = 0, h = 0, hoechst = 0;
    if (!(ein >> magie) || magie != "P6" || !LiesZahl(ein, w) || !LiesZahl(ein, h) || !LiesZahl(ein, hoechst) ||
        hoechst != 255)
        return nullptr;
    ein.get();
    platform::HBitmap b = platform::Bitmap::Erzeuge(w, h, 24);
    if (!b)
        return nullptr;
    const platform::DibAnsicht a = b->Ansicht();
    std::string zeile(static_cast<size_t>(3 * w), '\0');
    for (int y = 0; y < h; ++y) {
        if (!ein.read(zeile.data(), static_cast<std::streamsize>(zeile.size())))
            return nullptr;
        uint8_t* px = a.Zeile(y);
        for (int x = 0; x < w; ++x) {
            px[3 * x] = static_cast<uint8_t>(zeile[static_cast<size_t>(3 * x + 2)]);
            px[3 * x + 1] = static_cast<uint8_t>(zeile[static_cast<size_t>(3 * x + 1)]);
            px[3 * x + 2] = static_cast<uint8_t>(zeile[static_cast<size_t>(3 * x)]);
        }
    }
    return b;
}

// A scratch file for timing, written straight like the peers write theirs (no rename step).
bool SchreibePpm(const char* pfad, const platform::HBitmap& b)
{
    std::ofstream aus(pfad, std::ios::binary);
    aus << "P6\n" << b->Breite() << ' ' << b->Hoehe() << "\n255\n";
    const platform::DibAnsicht a = b->Ansicht();
    std::string zeile(static_cast<size_t>(3 * b->Breite()), '\0');
    for (int y = 0; y < b->Hoehe(); ++y) {
        const uint8_t* px = a.Zeile(y);
        for (int x = 0; x < b->Breite(); ++x) {
            zeile[static_cast<size_t>(3 * x)] = static_cast<char>(px[3 * x + 2]);
            zeile[static_cast<size_t>(3 * x + 1)] = static_cast<char>(px[3 * x + 1]);
            zeile[static_cast<size_t>(3 * x + 2)] = static_cast<char>(px[3 * x]);
        }
        aus.write(zeile.data(), static_cast<std::streamsize>(zeile.size()));
    }
    return static_cast<bool>(aus);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: brisora_filter_cli NUMBER PARAMETER IN.ppm OUT.ppm\n";
        return 2;
    }
    const platform::HBitmap bild = LiesPpm(argv[3]);
    if (!bild) {
        std::cerr << "cannot read " << argv[3] << " as an 8-bit binary PPM\n";
        return 1;
    }
    int32_t progress = 0;
    imaging::WendeFilterAn(std::atoi(argv[1]), bild, std::atoi(argv[2]), progress);
    if (!SchreibePpm(argv[4], bild)) {
        std::cerr << "cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
