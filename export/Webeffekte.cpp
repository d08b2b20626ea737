#include "export/Webeffekte.h"

#include <algorithm>
#include <cmath>

#include "album/Elementtags.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::Effektangabe;
using album::Effektart;
using album::LiesEffekttag;

namespace {

// A field as a whole number within 1 … hoechstens; not a number or not above 0 gives `standard`.
int feldwert(const std::string& feld, int standard, int hoechstens)
{
    const double wert = platform::Val(feld);
    if (!(wert > 0))  // also NaN
        return standard;
    return static_cast<int>(std::nearbyint(std::clamp(wert, 1.0, static_cast<double>(hoechstens))));
}

}  // namespace

const std::vector<std::string>& EffektSkripte()
{
    static const std::vector<std::string> skripte = {kEffektBasis,  kPanoramaBilderSkript, kPanoramaSkript,
                                                     "brlake.js", "brrain.js",           "brpano.js",
                                                     kKlangSkript};
    return skripte;
}

bool WebeffektAusTag(std::string_view effektTag, std::string_view rahmenTag, Webeffekt& effekt)
{
    const Effektangabe e = LiesEffekttag(effektTag);
    const auto& w = e.Werte;
    switch (e.Art) {
    case Effektart::Lake:
        effekt = {"lake", "brlake.js", {{"lakewavespeed", feldwert(w[0], 60, 200)}, {"lakeheight", feldwert(w[1], 50, 100)}}};
        return true;
    case Effektart::Rain:
    case Effektart::Snow:
        effekt = {e.Art == Effektart::Rain ? "rain" : "snow", "brrain.js",
                  {{"speed", feldwert(w[0], 30, 100)}, {"dichte", feldwert(w[1], 50, 100)}}};
        // The frame is part of the web picture; the drops keep off it.
        if (const album::Rahmenangabe rahmen = album::LiesRahmentag(rahmenTag, album::kRahmenStandardSpielmodus);
            rahmen.An())
            if (const int32_t r = album::EffektRahmenbreite(rahmen).value_or(0); r > 0)
                effekt.werte.emplace_back("rahmen", r);
        return true;
    case Effektart::Pano:
        effekt = {"pano", "brpano.js", {{"speed", feldwert(w[0], 30, 100)}, {"startspeed", feldwert(w[1], 10, 100)}}};
        return true;
    case Effektart::UnderWater:
    case Effektart::AnimatedGif:
    case Effektart::Keine:
        return false;
    }
    return false;
}

std::string EffektAttribute(const Webeffekt& effekt)
{
    // Names and values are ours (fixed words and whole numbers): nothing here needs escaping.
    std::string text = " data-effekt=\"" + effekt.name + "\"";
    for (const auto& [name, wert] : effekt.werte)
        text += " data-" + name + "=\"" + std::to_string(wert) + "\"";
    return text;
}

}  // namespace webexport
