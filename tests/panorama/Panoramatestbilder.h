#pragma once
// Synthetic pictures for the panorama tests: one textured "scene" (smooth shading plus fine
// noise, seeded, so every run is the same) and pictures cut out of it at known places, as a
// camera turning along a row would take them. Sections are 24-bit BGR, bottom-up.

#include <cstdint>
#include <memory>

#include "imaging/cDIBSection.h"

namespace panotest {

class Szene {
public:
    Szene(int32_t breite, int32_t hoehe, uint32_t saat = 7);
    [[nodiscard]] int32_t Breite() const { return mBreite; }
    [[nodiscard]] int32_t Hoehe() const { return mHoehe; }
    // The scene's pixel (x from the left, y in memory order from the bottom), channel k (0 blue).
    [[nodiscard]] uint8_t Wert(int32_t x, int32_t y, int k) const;
    // The section of breite × hoehe pixels whose column 0 and row 0 (bottom) are the scene's (x, y).
    [[nodiscard]] std::unique_ptr<imaging::cDIBSection> Ausschnitt(int32_t x, int32_t y, int32_t breite,
                                                                   int32_t hoehe) const;

private:
    int32_t mBreite;
    int32_t mHoehe;
    std::unique_ptr<uint8_t[]> mPixel;
};

// A section of the size filled with one colour (blue, green, red).
std::unique_ptr<imaging::cDIBSection> Flaeche(int32_t breite, int32_t hoehe, uint8_t b, uint8_t g, uint8_t r);

// The pixel of a section (x from the left, y in memory order), channel k.
uint8_t Px(const imaging::cDIBSection& d, int32_t x, int32_t y, int k);
void SetzePx(imaging::cDIBSection& d, int32_t x, int32_t y, uint8_t b, uint8_t g, uint8_t r);

}  // namespace panotest

namespace panotest {
// Makes `ziel` an exact copy of `quelle`.
void Kopiere(const imaging::cDIBSection& quelle, imaging::cDIBSection& ziel);
}  // namespace panotest
