#pragma once
// The screen's measures: twips per pixel (15 horizontally and vertically, as on a screen of 96
// dots per inch). Tests may set other values; `Zuruecksetzen` restores the default.

#include "platform/Rechteck.h"

namespace platform {

struct Bildschirmmasse {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
    void Zuruecksetzen() { *this = Bildschirmmasse(); }
};

[[nodiscard]] Bildschirmmasse& Screen();

// Lengths of window layouts between twips and whole pixels of the screen, whose pixels are square
// (its horizontal measure). `ZuPixel` drops the fraction, `ZuPixelGerundet` rounds halves up.
[[nodiscard]] int ZuPixel(double twips);
[[nodiscard]] int ZuPixelGerundet(double twips);
[[nodiscard]] int ZuTwips(int pixel);
// A layout's rectangle in pixels, each edge and length rounded as `ZuPixelGerundet` rounds.
[[nodiscard]] Pixelrechteck ZuPixelGerundet(const Twipsrechteck& r);

}  // namespace platform
