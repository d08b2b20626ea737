#pragma once
// Picture files made inside the tests: JPEG through TurboJPEG, PNG and TIFF through FreeImage.

#include <cstdint>
#include <string>
#include <vector>

namespace testbilder {

// A 24-bit picture, top row first, pixel (x, y) blue = 2x, green = 3y, red = 120.
std::vector<uint8_t> Muster(int breite, int hoehe);

// Writes a JPEG of the pattern (or of grey values with `grau`).
void SchreibeJpeg(const std::string& pfad, int breite, int hoehe, int qualitaet = 95, bool grau = false);
// Writes the pattern as PNG or TIFF with FreeImage: 24 bits, or 48 bits (16 a channel).
void SchreibeFreeImage(const std::string& pfad, int breite, int hoehe, bool tiff, bool sechzehnBit = false);
// A TIFF with `seiten` pages, page k filled with the grey value 60 k + 30.
void SchreibeMehrseitigesTiff(const std::string& pfad, int seiten);

}  // namespace testbilder
