#pragma once
// The main window's format bar as the page windows see it: the font name and size boxes, the
// bold, italic and underline buttons and the colour field. The program keeps one, fills its hooks
// from the main window and hands it to its page windows; until it is filled, the bar shows the
// album's style for normal text.

#include <cstdint>
#include <functional>
#include <string>

#include "album/Elemente.h"

namespace seitenfenster {

struct Formatleiste {
    std::function<std::string()> Schriftname;
    std::function<std::string()> Groesse;  // the size box's text, maybe no number
    std::function<void(const std::string&)> SetzeGroesse;
    std::function<bool()> Fett;
    std::function<bool()> Kursiv;
    std::function<bool()> Unterstrichen;
    std::function<int32_t()> Farbe;
    // Shows a style in the bar (nothing until the main window fills it).
    std::function<void(const album::tSchrift&)> Zeige;

    Formatleiste();
    void Zuruecksetzen() { *this = Formatleiste(); }
};

// The style the bar shows (`HoleToolbarSchrift`). A size box without a number gives the album's
// normal text size (10 points when the album has none).
[[nodiscard]] album::tSchrift HoleToolbarSchrift(const Formatleiste& leiste);

}  // namespace seitenfenster
