#pragma once
// Small OpenEXR files written by OpenEXR itself, in memory, for the tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace exrdateien {

struct Exrart {
    // The channels, each at every pixel but RY and BY (luminance's chroma), at every second pixel
    // and line.
    std::vector<std::string> kanaele = {"R", "G", "B"};
    int compression = 3;    // OpenEXR's number: 0 none, 1 RLE, 3 ZIP, 4 PIZ, 8 DWAA, …
    bool gleitend = false;  // floats of 32 bits, not halves
    int kachelBreite = 0;   // tiles of one level, where not 0
    int kachelHoehe = 0;
    int teile = 1;  // parts: the picture, then the others `wert` gives with a `teil` of their own
    int abtastung = 1;  // of every channel but RY and BY: at every such pixel and line
    int vorschau = 0;   // a preview of vorschau × vorschau pixels in each header, where not 0
};

// The value of channel `kanal` (its index in `kanaele`) of part `teil` at pixel (x, y).
using Exrwert = std::function<float(int teil, size_t kanal, int x, int y)>;

// A file of breite × hoehe pixels of that art.
[[nodiscard]] std::vector<uint8_t> Schreibe(int breite, int hoehe, const Exrart& art, const Exrwert& wert);

// The red, green and blue of every pixel from the top, as OpenEXR's own RGBA reading of a file
// gives them (of luminance and chroma, converted; as halves).
[[nodiscard]] std::vector<float> LiesRgb(const std::vector<uint8_t>& datei);

}  // namespace exrdateien
