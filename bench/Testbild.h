#pragma once
// Pictures for the benchmarks: a photo-like 24-bit section (smooth gradients with grain), and
// camera photos made of it. Binary PPM files are read and written by tests/support/Ppmdatei.h.

#include <string>
#include <vector>

#include "imaging/cDIBSection.h"

namespace bench {

// Fills the section with a w × h picture of gradients and grain; false when it cannot be made.
bool Testbild(imaging::cDIBSection& dib, int w, int h);

// N camera photos of 4000 × 3000 in the folder, foto000.jpg … (one picture, copied), made the first
// time; the paths in order, none when they cannot be written.
std::vector<std::string> Kamerafotos(const std::string& ordner, int n);

// N names for one camera photo of `breite` × `hoehe` in the folder, foto000.jpg … (the one picture,
// made the first time and linked under every other name, so a large album takes the disk of one
// photo and every name is read from the one file the system caches); the paths in order.
std::vector<std::string> VerlinkteFotos(const std::string& ordner, int n, int breite, int hoehe);

// N different camera photos of `breite` × `hoehe` in the folder, foto000.jpg …: the one picture,
// made the first time, and copies of it that each carry a comment of their own, so that no two
// files hold the same bytes; the paths in order.
std::vector<std::string> VerschiedeneFotos(const std::string& ordner, int n, int breite, int hoehe);

// The same as PNG files of `breite` × `hoehe` (24 bits a pixel, the program's PNG writer),
// foto000.png …
std::vector<std::string> Pngfotos(const std::string& ordner, int n, int breite, int hoehe);

}  // namespace bench
