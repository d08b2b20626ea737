/*
 * Translates between the parsed fields of a picture's effect tag and the slider values the dialog
 * edits, and back into the effect string. Reading starts from the caller's values and overwrites
 * just the sliders of the effect the tag names. Writing picks that effect's sliders again in the
 * same field order, so the two switches must be changed together. Ranges are enforced on reading;
 * writing puts out the numbers as they stand.
 */
#include "dialogs/bild/Effektwerte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "album/Elementtags.h"
#include "platform/Zahlen.h"

namespace bilddialog {

namespace {

// A field's number as a slider takes it: rounded, then held in its range.
int alsSchieber(const std::string& feld, int maximum)
{
    const double wert = platform::RundeHalbGerade(platform::Val(feld));
    // Clamped while still a double, because converting a value beyond int's range would be
    // undefined: "250" for the lake speed becomes 200.
    return static_cast<int>(std::clamp(wert, double(kEffektMinimum), double(maximum)));
}

// The speed or delay field: a value of 0 or less (also "None") stands for the effect's default.
int tempo(const std::string& feld, int vorgabe, int maximum)
{
    // The test sees the unrounded number, so "0.3" is no default: it rounds to 0 and is raised to
    // 1.
    return platform::Val(feld) <= 0 ? vorgabe : alsSchieber(feld, maximum);
}

}  // namespace

Effektwerte LeseEffekt(const album::Effektangabe& tag, const Effektwerte& start)
{
    Effektwerte w = start;
    const auto& feld = tag.Werte;
    w.art = tag.Art;
    switch (tag.Art) {
    case Effektart::Lake:
        w.lakeSpeed = tempo(feld[0], 60, kLakeSpeedMaximum);
        // Fields after the first have no default: a 0 here becomes 1.
        w.lakeGrenze = alsSchieber(feld[1], kEffektMaximum);
        break;
    case Effektart::Rain:
    case Effektart::Snow:
        w.rainSnowSpeed = tempo(feld[0], 30, kEffektMaximum);
        w.rainSnowAnzahl = alsSchieber(feld[1], kEffektMaximum);
        break;
    case Effektart::UnderWater:
        w.underwaterSpeedDelay = tempo(feld[0], 30, kEffektMaximum);
        w.underwaterSpeedFrames = alsSchieber(feld[1], kEffektMaximum);
        w.underwaterWavehigh = alsSchieber(feld[2], kEffektMaximum);
        w.underwaterWaveWidth = alsSchieber(feld[3], kEffektMaximum);
        break;
    case Effektart::Pano:
        w.panoSpeedDelay = tempo(feld[0], 30, kEffektMaximum);
        w.panoStartSpeed = alsSchieber(feld[1], kEffektMaximum);
        break;
    case Effektart::AnimatedGif:
    // The sliders keep the values from `start`; `Form_Load` relies on `Keine` coming back to
    // restore its earlier choice.
    case Effektart::Keine:
        break;
    }
    return w;
}

std::string SchreibeEffekt(const Effektwerte& w)
{
    // Each value follows one blank, or its minus sign, as the stored albums write it.
    const auto z = [](int wert) { return (wert < 0 ? "" : " ") + std::to_string(wert); };
    const std::string wort = std::string(album::Effektwort(w.art)) + ",";
    switch (w.art) {
    case Effektart::Keine:
        return "";
    case Effektart::Lake:
        return wort + z(w.lakeSpeed) + "," + z(w.lakeGrenze) + ",0,0,0";
    case Effektart::Rain:
    case Effektart::Snow:
        return wort + z(w.rainSnowSpeed) + "," + z(w.rainSnowAnzahl) + ",0,0,0";
    case Effektart::UnderWater:
        return wort + z(w.underwaterSpeedDelay) + "," + z(w.underwaterSpeedFrames) + "," + z(w.underwaterWavehigh) + ","
               + z(w.underwaterWaveWidth) + ",0,0,0";
    case Effektart::Pano:
        return wort + z(w.panoSpeedDelay) + "," + z(w.panoStartSpeed) + ",";
    case Effektart::AnimatedGif:
        return wort;
    }
    // Reached only if `art` holds a value that no case names.
    return "";
}

}  // namespace bilddialog
