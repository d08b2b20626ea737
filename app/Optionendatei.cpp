#include "app/Optionendatei.h"

#include "album/Codec.h"
#include "platform/Dateien.h"

namespace start {

using album::tOptionen;

tOptionen LeseOptionen(const std::string& programmpfad)
{
    const std::string pfad = programmpfad + kOptionendatei;
    tOptionen optionen;
    auto inhalt = platform::LeseDatei(pfad);
    if (!inhalt) {
        (void)platform::SchreibeAtomar(pfad, {});  // a first start leaves an empty file
        inhalt.emplace();
    }
    try {
        album::Leser leser(*inhalt, true);
        leser(optionen);
    } catch (const album::Codecfehler&) {
        // A damaged file: the fields read before the damage stay, the rest keep their empty values.
    }
    optionen.WerkzeugSeite = 4;
    optionen.WerkzeugOffen = album::kWahr;
    optionen.WerkzeugSchwebend = album::kFalsch;
    // Without a language the start-normally question of a tool start would stay silent.
    if (optionen.Sprache.empty())
        optionen.Sprache = "deutsch";
    return optionen;
}

void PruefeHinweise(tOptionen& optionen)
{
    auto& hinweis = optionen.Hinweis;
    const bool mitNull = hinweis.Dimensionen.size() == 1 && hinweis.Dimensionen[0].Untergrenze <= 0
                         && hinweis.Dimensionen[0].Untergrenze + hinweis.Dimensionen[0].Anzahl > 0
                         && hinweis.Werte.size() == static_cast<size_t>(hinweis.Dimensionen[0].Anzahl);
    if (mitNull)
        hinweis.Werte[static_cast<size_t>(-hinweis.Dimensionen[0].Untergrenze)] = album::kFalsch;
    else
        hinweis = album::VbFeld<album::Flag>::Eindimensional(0, 21);
}

void SetzeScrollStandards(tOptionen& optionen)
{
    if (optionen.ScrollEinheitV == 0)
        optionen.ScrollEinheitV = 600;
    if (optionen.ScrollEinheitH == 0)
        optionen.ScrollEinheitH = 200;
}

bool SchreibeOptionen(const std::string& programmpfad, const tOptionen& optionen)
{
    try {
        return !platform::SchreibeAtomar(programmpfad + kOptionendatei, album::Kodiere(optionen));
    } catch (const album::Codecfehler&) {
        return false;
    }
}

}  // namespace start
