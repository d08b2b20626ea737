#pragma once
// The screen's measures: twips per pixel (15 horizontally and vertically, as on a screen of 96
// dots per inch). Tests may set other values; `Zuruecksetzen` restores the default.

namespace platform {

struct Bildschirmmasse {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
    void Zuruecksetzen() { *this = Bildschirmmasse(); }
};

[[nodiscard]] Bildschirmmasse& Screen();

}  // namespace platform
