#pragma once
// The animated effect of a picture element as the picture dialog edits it: which effect, and the
// values of its sliders. The record keeps it as the effect string, the effect word followed by its
// parameters ("Lake, 40, 50,0,0,0"; "" for none).

#include <string>

#include "album/Effektart.h"
#include "album/Elementtags.h"

namespace bilddialog {

using album::Effektart;

// The sliders of the "Animation" tab, with their start values in a new dialog.
struct Effektwerte {
    Effektart art = Effektart::Keine;
    int lakeSpeed = 40;               // 1 … 200, wave interval in ms
    int lakeGrenze = 50;              // 1 … 100, water line in percent of the height
    int rainSnowSpeed = 50;           // 1 … 100
    int rainSnowAnzahl = 50;          // 1 … 100, density
    int underwaterSpeedDelay = 25;    // 1 … 100
    int underwaterSpeedFrames = 10;   // 1 … 100
    int underwaterWavehigh = 10;      // 1 … 100
    int underwaterWaveWidth = 20;     // 1 … 100
    int panoSpeedDelay = 10;          // 1 … 100
    int panoStartSpeed = 10;          // 1 … 100, pixels per step
    bool operator==(const Effektwerte&) const = default;
};

// The slider range of each value: 1 … 200 for the lake speed, 1 … 100 for the others.
inline constexpr int kEffektMinimum = 1;
inline constexpr int kLakeSpeedMaximum = 200;
inline constexpr int kEffektMaximum = 100;

// Reads an effect tag's fields over `start` (the values a field does not name keep theirs): the effect
// word chooses the effect (an unknown word or "" none), its fields set that effect's sliders, each
// clamped to its range as a slider takes it. A speed or delay field (the first) that is 0 or less
// or no number stands for 60 with the lake and 30 with the others.
[[nodiscard]] Effektwerte LeseEffekt(const album::Effektangabe& effekt, const Effektwerte& start = {});

// The effect string the dialog's OK writes, each value after one blank: "" for none;
// "Lake, " speed ", " water line ",0,0,0"; "Rain, " / "Snow, " speed ", " density ",0,0,0";
// "UnderWater, " delay ", " frames ", " wave height ", " wave width ",0,0,0"; "Pano, " delay ", " step
// ","; "AnyGif,". The reader takes the values with or without their blank.
[[nodiscard]] std::string SchreibeEffekt(const Effektwerte& werte);

}  // namespace bilddialog
