#pragma once
// The screen's measures: twips per pixel (15 horizontally and vertically, as on a screen of 96
// dots per inch). Tests may set other values; `Zuruecksetzen` restores the default.

#include <cstdint>

#include "platform/Rechteck.h"

namespace platform {

struct Bildschirmmasse {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
    void Zuruecksetzen() { *this = Bildschirmmasse(); }
};

[[nodiscard]] Bildschirmmasse& Screen();

// A surface's scale mode says the unit its numbers are in: twips or pixels (any other mode is left
// to the surface, which then counts in pixels).
inline constexpr int16_t kSkalaTwips = 1;
inline constexpr int16_t kSkalaPixel = 3;
// The surface's units a screen pixel in the scale mode: the twips per pixel for twips, else 1.
[[nodiscard]] float EinheitenJePixelX(int16_t skala);
[[nodiscard]] float EinheitenJePixelY(int16_t skala);

// Lengths of window layouts between twips and whole pixels of the screen, whose pixels are square
// (its horizontal measure). `ZuPixel` drops the fraction, `ZuPixelGerundet` rounds halves up.
[[nodiscard]] int ZuPixel(double twips);
[[nodiscard]] int ZuPixelGerundet(double twips);
[[nodiscard]] int ZuTwips(int pixel);
// A layout's rectangle in pixels, each edge and length rounded as `ZuPixelGerundet` rounds.
[[nodiscard]] Pixelrechteck ZuPixelGerundet(const Twipsrechteck& r);

}  // namespace platform
