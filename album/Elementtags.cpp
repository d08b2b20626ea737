/*
 * Splits the stored frame and effect tags into fields and turns number fields into values. Frame
 * tags ending in a comma, with at least six commas, are cut by comma position; other frame tags
 * and the effect tags have defaults appended and are split plainly. The readers index six fields
 * without a size test, so both ways must deliver them.
 */
#include "album/Elementtags.h"

#include <cctype>
#include <vector>

#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace album {

namespace {

std::string Trimme(std::string_view t)
{
    // Only spaces go; a tab stays part of the field.
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return std::string(t);
}

// The fields by the plain rule, with `standard` (six fields) appended.
std::vector<std::string> tagFelder(std::string_view tag, std::string_view standard)
{
    std::string text(tag);
    text += standard;
    return platform::TeileString(text, {",", "(", ")"});
}

// Fields 1 to 6 of a frame tag.
std::vector<std::string> rahmenFelder(std::string_view rahmenTag, std::string_view standard)
{
    std::vector<size_t> kommas;
    for (size_t i = 0; i < rahmenTag.size(); ++i)
        if (rahmenTag[i] == ',')
            kommas.push_back(i);
    // The count is tested first, so back() is not called on an empty tag.
    if (kommas.size() < 6 || rahmenTag.back() != ',')
        return tagFelder(rahmenTag, standard);
    auto stueck = [&](size_t von, size_t bis) { return Trimme(rahmenTag.substr(von, bis - von)); };
    std::vector<std::string> felder;
    size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        felder.push_back(stueck(start, kommas[k]));
        start = kommas[k] + 1;
    }
    // The flag: the last piece after the background picture's that is not empty after trimming,
    // or the empty one right after it when all are (a switch written empty: the frame is off).
    size_t flagEnde = kommas.size() - 1;
    // Stopping at 5 leaves the background picture its own piece. In "3,1,2,5,a.jpg,1,,," the two
    // empty pieces are skipped and the flag is "1".
    while (flagEnde > 5 && stueck(kommas[flagEnde - 1] + 1, kommas[flagEnde]).empty())
        --flagEnde;
    // Takes everything up to the flag, commas included: "3,1,2,5,a,b.jpg,1," gives "a,b.jpg" here
    // and "1" as the flag.
    felder.push_back(stueck(start, kommas[flagEnde - 1]));
    felder.push_back(stueck(kommas[flagEnde - 1] + 1, kommas[flagEnde]));
    return felder;
}

}  // namespace

Rahmenangabe LiesRahmentag(std::string_view rahmenTag, std::string_view standard)
{
    std::vector<std::string> f = rahmenFelder(rahmenTag, standard);
    return {std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4]), std::move(f[5])};
}

std::string SchreibeRahmentag(const Rahmenangabe& rahmen)
{
    // The closing comma is needed: with it the tag has six commas and is read back by position.
    return rahmen.Dicke + "," + rahmen.Licht + "," + rahmen.Schatten + "," + rahmen.Farbe + "," + rahmen.Textur + "," +
           rahmen.Schalter + ",";
}

Effektangabe LiesEffekttag(std::string_view effektTag)
{
    std::vector<std::string> f = tagFelder(effektTag, kTagStandard);
    // Must come before the return, which moves f[0] away.
    const Effektart art = EffektartAusWort(f[0]);
    return {std::move(f[0]), {std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4]), std::move(f[5])}, art};
}

bool HatRahmen(std::string_view rahmenTag) { return LiesRahmentag(rahmenTag).An(); }

std::optional<int32_t> FeldzahlOderNichts(const std::string& feld)
{
    const auto start = feld.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    const char z = feld[start];
    // Tells a field without a number from a real 0, which Val alone could not. The cast is needed
    // because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(z)) && z != '-' && z != '+' && z != '.')
        return std::nullopt;
    return platform::Runde32(platform::Val(feld));
}

std::optional<int32_t> EffektRahmenbreite(const Rahmenangabe& rahmen)
{
    const std::optional<int32_t> dicke = FeldzahlOderNichts(rahmen.Dicke);
    const std::optional<int32_t> an = FeldzahlOderNichts(rahmen.Schalter);
    if (!dicke || !an)
        return std::nullopt;
    // A switch of 0 makes the width 0 and 1 keeps it. Multiplying as doubles avoids integer
    // overflow before the rounding.
    return platform::Runde32(static_cast<double>(*dicke) * static_cast<double>(*an));
}

}  // namespace album
