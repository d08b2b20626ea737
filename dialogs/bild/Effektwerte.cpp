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
    return static_cast<int>(std::clamp(wert, double(kEffektMinimum), double(maximum)));
}

// The speed or delay field: a value of 0 or less (also "None") stands for the effect's default.
int tempo(const std::string& feld, int vorgabe, int maximum)
{
    return platform::Val(feld) <= 0 ? vorgabe : alsSchieber(feld, maximum);
}

}  // namespace

Effektwerte LeseEffekt(const std::string& effekt, const Effektwerte& start)
{
    Effektwerte w = start;
    const album::Effektangabe tag = album::LiesEffekttag(effekt);
    const std::string& wort = tag.Wort;
    const auto& feld = tag.Werte;
    if (wort == "Lake") {
        w.art = Effektart::Lake;
        w.lakeSpeed = tempo(feld[0], 60, kLakeSpeedMaximum);
        w.lakeGrenze = alsSchieber(feld[1], kEffektMaximum);
    } else if (wort == "Rain" || wort == "Snow") {
        w.art = wort == "Rain" ? Effektart::Rain : Effektart::Snow;
        w.rainSnowSpeed = tempo(feld[0], 30, kEffektMaximum);
        w.rainSnowAnzahl = alsSchieber(feld[1], kEffektMaximum);
    } else if (wort == "UnderWater") {
        w.art = Effektart::UnderWater;
        w.underwaterSpeedDelay = tempo(feld[0], 30, kEffektMaximum);
        w.underwaterSpeedFrames = alsSchieber(feld[1], kEffektMaximum);
        w.underwaterWavehigh = alsSchieber(feld[2], kEffektMaximum);
        w.underwaterWaveWidth = alsSchieber(feld[3], kEffektMaximum);
    } else if (wort == "Pano") {
        w.art = Effektart::Pano;
        w.panoSpeedDelay = tempo(feld[0], 30, kEffektMaximum);
        w.panoStartSpeed = alsSchieber(feld[1], kEffektMaximum);
    } else if (wort == "AnyGif") {
        w.art = Effektart::AnimatedGif;
    } else {
        w.art = Effektart::Keine;
    }
    return w;
}

std::string SchreibeEffekt(const Effektwerte& w)
{
    // Each value follows one blank, or its minus sign, as the stored albums write it.
    const auto z = [](int wert) { return (wert < 0 ? "" : " ") + std::to_string(wert); };
    switch (w.art) {
    case Effektart::Keine:
        return "";
    case Effektart::Lake:
        return "Lake," + z(w.lakeSpeed) + "," + z(w.lakeGrenze) + ",0,0,0";
    case Effektart::Rain:
    case Effektart::Snow:
        return std::string(w.art == Effektart::Rain ? "Rain," : "Snow,") + z(w.rainSnowSpeed) + "," + z(w.rainSnowAnzahl)
               + ",0,0,0";
    case Effektart::UnderWater:
        return "UnderWater," + z(w.underwaterSpeedDelay) + "," + z(w.underwaterSpeedFrames) + "," + z(w.underwaterWavehigh)
               + "," + z(w.underwaterWaveWidth) + ",0,0,0";
    case Effektart::Pano:
        return "Pano," + z(w.panoSpeedDelay) + "," + z(w.panoStartSpeed) + ",";
    case Effektart::AnimatedGif:
        return "AnyGif,";
    }
    return "";
}

}  // namespace bilddialog
