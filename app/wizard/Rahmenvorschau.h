#pragma once
// The frame step's preview: a sample photo inside a frame as the user designs it (texture or
// colour, bevelled edges of a width with light and shadow).

#include <cstdint>
#include <string>

#include "imaging/cDIBSection.h"

namespace assistent {

// The sample photo of the preview, 197 × 205 pixels: a small landscape under a sky with a sun.
void ErzeugeMusterbild(imaging::cDIBSection& muster);

struct Rahmenwerte {
    int32_t breite = 15;  // 0 … 100
    int32_t licht = 50;
    int32_t schatten = 50;
    int32_t farbe = -1;  // red in the low byte; -1 none chosen
    std::string textur;  // picture file tiled over the frame, or ""
};

// The widest frame that leaves at least one pixel of the sample inside it.
[[nodiscard]] int32_t GroessteRahmenbreite(int32_t breite, int32_t hoehe);

// Draws the sample framed into `ziel` (made at the sample's size): the texture tiled (`textur`,
// the picture of `werte.textur` decoded by the caller, empty when it cannot be read), else the
// colour; the bevel of `breite` pixels (at least one) with light and shadow; the sample stretched
// inside. The width is held to `GroessteRahmenbreite`, so a wide frame never turns the inner area
// inside out. False, and `ziel` untouched, when there is neither texture nor colour or no sample.
bool ZeichneRahmen(const imaging::cDIBSection& muster, const Rahmenwerte& werte, const imaging::cDIBSection& textur,
                   imaging::cDIBSection& ziel);

}  // namespace assistent
