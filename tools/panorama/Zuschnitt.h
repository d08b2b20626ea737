#pragma once
// The crop frame over the result box and the writing of the cropped full-size panorama. The frame
// is nine square handles (0 top-left, then clockwise along the edges to 7 middle-left, 8 centre)
// and two outlines that always cover the same rectangle; a handle drag recomputes the frame from
// the drag's start frame and the cursor's total movement, never smaller than 5 pixels and never
// past the box (nor, in a 360° panorama, into the 100 repeated columns at its right end).
// Positions are pixels of the result box, from its top-left corner.

#include <array>
#include <cstdint>
#include <string>

#include "imaging/cDIBSection.h"
#include "platform/Rechteck.h"

namespace panowerk {

struct Zuschnittrahmen {
    static constexpr int32_t s = 9;  // side of a handle
    struct Ecke {
        float Left = 0;
        float Top = 0;
    };
    std::array<Ecke, 9> Fokus{};
    // The outline rectangle (shpFokus, and shpFokusB with it), in pixels of the result box.
    platform::Rechteck<platform::Pixel, float> Umriss;
    bool sichtbar = false;           // handles and outlines shown
    bool blinkt = false;             // the 500 ms blink timer runs
    bool gestricheltSchwarz = true;  // the dotted outline black, the solid one white; else swapped
    // The drag.
    bool FokusZiehen = false;
    int32_t ZiehStartX = 0;
    int32_t ZiehStartY = 0;
    int32_t RahmenLinks = 0;
    int32_t RahmenOben = 0;
    int32_t RahmenRechts = 0;
    int32_t RahmenUnten = 0;
    int32_t FokusLetztX = 0;
    int32_t FokusLetztY = 0;
};

// After Start: the frame around the whole box of W × H, less m columns at the right (100 in a
// 360° panorama, else 0). Visibility stays as it is.
void PlatziereAmRand(Zuschnittrahmen& r, float W, float H, int32_t m);

// The crop switch: handles, outlines and the blink timer on or off together.
void chkZuschneiden_Click(Zuschnittrahmen& r, bool an);
// The blink: the two outlines swap black and white.
void tmrAnimateCut_Timer(Zuschnittrahmen& r);

// Handle events. Cursor positions are screen pixels; X and Y the mouse position on the handle.
void Fokus_MouseDown(Zuschnittrahmen& r, int32_t cursorX, int32_t cursorY);
void Fokus_MouseMove(Zuschnittrahmen& r, int32_t Index, float X, float Y, int32_t cursorX, int32_t cursorY, float W,
                     float H, bool rund360);
void Fokus_MouseUp(Zuschnittrahmen& r);

struct Raender {
    int32_t links = 0;
    int32_t oben = 0;
    int32_t rechts = 0;
    int32_t unten = 0;
    bool operator==(const Raender&) const = default;
};

// The frame's margins on the full-size picture (ergebnisBreite × ergebnisHoehe) of a box of
// boxBreite × boxHoehe, rounded half to even. In a 360° panorama the box ends in 100 repeated
// columns that the full-size picture lacks: the scale and the right margin are taken against the
// panorama part of the box, boxBreite − 100.
[[nodiscard]] Raender Schnittraender(const Zuschnittrahmen& r, float boxBreite, float boxHoehe, int32_t ergebnisBreite,
                                     int32_t ergebnisHoehe, bool rund360);

// Writes the picture in the format its name ends with: ".bmp" BMP, ".png" PNG, ".tif"/"tiff"
// TIFF, anything else JPEG at quality 95. Returns "" when written, else the reason in the user's
// language. An existing file is replaced only when the user may write it, and only once the new
// one is complete.
[[nodiscard]] std::string SchreibePanorama(const imaging::cDIBSection& bild, const std::string& pfad);

}  // namespace panowerk
