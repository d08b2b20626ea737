#pragma once
// One move of a handle drag for a text element. The text's `Groessenmodus` decides what the outer
// handles do: 0 move the text, 1 scale its font to fill the box the handle spans, 2 re-wrap it to
// the width the handle spans (handles 1 and 5 then move it). The label is measured through the
// page's text measuring, which the caller hands in.

#include <cstdint>
#include <functional>
#include <string>

#include "album/Elemente.h"
#include "pages/geometrie/Auswahl.h"
#include "pages/geometrie/Fangraster.h"
#include "pages/geometrie/Typen.h"

namespace geometrie {

// The text label as the drag changes it.
struct Textlabel {
    Steuerlage Lage;
    double Schriftgroesse = 0;  // points
    std::string Text;           // the caption, lines joined with CR LF
};

// The largest font size at which the text fits the box, with the text's size at it.
struct Textmessung {
    double Schriftgroesse = 0;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
};
// The text wrapped to the box width (CR LF at each wrap) and its size.
struct Umbruchmessung {
    std::string Text;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
};

struct Textmesser {
    std::function<Textmessung(int32_t breite, int32_t hoehe, const std::string& text)> MesseText;
    std::function<Umbruchmessung(int32_t breite, int32_t hoehe, const std::string& text, bool imWort)> MesseTextUmbruch;
};

// Places, scales or re-wraps `label` for a drag of `griff` by dX, dY from the snapshot `e`, keeps
// the text's last 5 pixels on the page, then snaps its edges. `ausgleich` says whether the right and
// bottom edges lean a third of a grid step outwards when snapping (so a measured text rather grows
// than loses a part); it comes in as the previous text's value, and the result is this text's.
// In mode 2 the record's `Anzeigetext` takes the new wrapping; nothing else of the record changes.
bool ZieheText(album::tTextElement& text, Textlabel& label, const tMarkierung& e, int griff, int32_t dX, int32_t dY,
               bool ausgleich, const tRaster& raster, const Textmesser& messer);

}  // namespace geometrie
