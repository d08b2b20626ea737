/*
 * Checks what a key press on a focused element turns into. Fokus_KeyDown answers with a plain
 * Tastenwirkung: a drag of one handle, a turn, a call for the properties, or nothing. A drag is
 * given by its end point, counted from (100, 100), so the step is the difference to 100. The
 * modifiers choose between moving, resizing and turning.
 */
#include "pages/geometrie/Tasten.h"

#include <gtest/gtest.h>

#include "pages/geometrie/Typen.h"

using namespace geometrie;
using album::Elementart;
using Art = Tastenwirkung::Art;

TEST(Tasten, GestenTabelle)
{
    struct Fall {
        const char* name;
        int16_t taste, shift;
        Elementart fokus;
        tRaster raster;
        Tastenwirkung erwartet;
    };
    const tRaster aus{};
    // Unequal spacings show which axis a key uses: left and right step by 10, up and down by 4.
    const tRaster zehn{true, 10, 4};
    // Handle 8 moves the element, 3 its right edge and 5 its bottom edge. The closing 0 is the
    // turn, which a drag leaves alone.
    auto geste = [](int griff, float x, float y, bool text = false) {
        return Tastenwirkung{Art::Geste, griff, x, y, text, 0};
    };
    // Ctrl makes a step five times as long, 50 across on this grid. Widening a text sets the flag
    // and steps further: 10 plain, 200 with ctrl on the grid. Alt turns a picture by 1, with shift
    // by 5, but does nothing on a text, with ctrl or with up.
    for (const auto& f : std::vector<Fall>{
             {"left", kTasteLinks, 0, Elementart::Bild, aus, geste(8, 99, 100)},
             {"ctrl right on the grid", kTasteRechts, kStrg, Elementart::Bild, zehn, geste(8, 150, 100)},
             {"up on the grid", kTasteOben, 0, Elementart::Text, zehn, geste(8, 100, 96)},
             {"ctrl down", kTasteUnten, kStrg, Elementart::Panorama, aus, geste(8, 100, 105)},
             {"shift up on a picture", kTasteOben, kUmschalt, Elementart::Bild, aus, geste(5, 100, 99)},
             {"shift left", kTasteLinks, kUmschalt, Elementart::Suchmaschine, zehn, geste(3, 90, 100)},
             {"shift right on a text", kTasteRechts, kUmschalt, Elementart::Text, aus, geste(3, 110, 100, true)},
             {"shift ctrl right on a text", kTasteRechts, kUmschalt | kStrg, Elementart::Text, zehn,
              geste(3, 300, 100, true)},
             {"shift ctrl down", kTasteUnten, kUmschalt | kStrg, Elementart::Bild, zehn, geste(5, 100, 120)},
             {"alt left turns", kTasteLinks, kAlt, Elementart::Bild, aus, {Art::Drehen, 0, 100, 100, false, -1}},
             {"shift alt right turns", kTasteRechts, kAlt | kUmschalt, Elementart::Bild, aus,
              {Art::Drehen, 0, 100, 100, false, 5}},
             {"alt on a text", kTasteLinks, kAlt, Elementart::Text, aus, {}},
             {"ctrl alt left", kTasteLinks, kAlt | kStrg, Elementart::Bild, aus, {}},
             {"alt up", kTasteOben, kAlt, Elementart::Bild, aus, {}},
             {"enter", kTasteEnter, 0, Elementart::Suchmaschine, aus, {Art::Eigenschaften, 0, 100, 100, false, 0}},
             {"other key", 65, 0, Elementart::Bild, aus, {}},
             // Snapping on before a spacing was ever set: a key still moves.
             {"grid without spacing", kTasteRechts, 0, Elementart::Bild, {true, 0, 0}, geste(8, 101, 100)},
         }) {
        EXPECT_EQ(Fokus_KeyDown(f.taste, f.shift, f.fokus, f.raster), f.erwartet) << f.name;
    }
}
