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
// The APP1 segment (marker and length included) of an EXIF block with one orientation entry.
std::vector<uint8_t> ExifSegment(int ausrichtung, bool intel = true);
// Writes a 4:2:0 JPEG whose top-left quarter (as stored) is red and the rest blue, with an EXIF
// orientation tag when `ausrichtung` is not 0. Returns the file's bytes.
std::vector<uint8_t> SchreibeEckenJpeg(const std::string& pfad, int breite, int hoehe, int ausrichtung);
// Writes the pattern as PNG or TIFF with FreeImage: 24 bits, or 48 bits (16 a channel).
void SchreibeFreeImage(const std::string& pfad, int breite, int hoehe, bool tiff, bool sechzehnBit = false);
// A TIFF with `seiten` pages, page k filled with the grey value 60 k + 30.
void SchreibeMehrseitigesTiff(const std::string& pfad, int seiten);

}  // namespace testbilder
