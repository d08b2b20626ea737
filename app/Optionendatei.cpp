#include "app/Optionendatei.h"

#include <cerrno>

#include "album/Codec.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"

namespace start {

using album::kern;
using album::tOptionen;

namespace {

// Every start opens the tool window docked right, whatever the last run left: a window closed or
// floated off the screen in one session is never lost to the next.
void setzeWerkzeugStandard(tOptionen& optionen)
{
    optionen.WerkzeugSeite = 4;
    optionen.WerkzeugOffen = album::kWahr;
    optionen.WerkzeugSchwebend = album::kFalsch;
}

}  // namespace

std::optional<platform::DateiFehler> LeseOptionen(const std::string& programmpfad, tOptionen& optionen)
{
    const std::string pfad = programmpfad + kOptionendatei;
    platform::DateiFehler fehler;
    auto inhalt = platform::LeseDatei(pfad, &fehler);
    const bool fehlt = !inhalt && fehler.nummer == ENOENT;
    if (fehlt) {
        (void)platform::SchreibeAtomar(pfad, {});  // a first start leaves an empty file
        inhalt.emplace();
    }
    if (inhalt) {
        optionen = tOptionen{};
        try {
            album::Leser leser(*inhalt, true);
            leser(optionen);
        } catch (const album::Codecfehler&) {
            // A damaged file: the fields read before the damage stay, the rest keep their empty values.
        }
    } else {
        // The user's options are in a file we cannot read now: writing ours over it would lose them.
        kern().OptionendateiGesperrt = true;
    }
    setzeWerkzeugStandard(optionen);
    // Without a language the start-normally question of a tool start would stay silent.
    if (optionen.Sprache.empty())
        optionen.Sprache = "deutsch";
    if (inhalt)
        return std::nullopt;
    return fehler;
}

std::string OptionenLesefehlerText(const std::string& programmpfad, const platform::DateiFehler& fehler)
{
    const std::string pfad = programmpfad + kOptionendatei;
    const std::string grund = fehler.nummer == EFBIG ? album::Text("Die Datei ist zu groß.", "The file is too large.")
                                                     : album::Fehlertext(fehler);
    return album::Englisch() ? "The options file " + pfad + " could not be read:\r" + grund
                                   + "\rThe program starts with the standard options and does not save options in "
                                     "this session."
                             : "Die Optionsdatei " + pfad + " konnte nicht gelesen werden:\r" + grund
                                   + "\rDas Programm startet mit den Standardoptionen und speichert in dieser "
                                     "Sitzung keine Optionen.";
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
    if (kern().OptionendateiGesperrt)
        return false;
    try {
        return !platform::SchreibeAtomar(programmpfad + kOptionendatei, album::Kodiere(optionen));
    } catch (const album::Codecfehler&) {
        return false;
    }
}

}  // namespace start
