#include "app/Befehlszeile.h"

#include <vector>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "tools/explorer/Dateityp.h"

namespace start {

using album::kern;

namespace {

constexpr std::string_view kExplorerSchalter = "/brisoraexplorer";

// The user asked for a mode whose tool this program does not have yet: say so and start normally.
void werkzeugFehlt()
{
    // The mode by its word, as the start-normally question names it in either language.
    const std::string& modus = kern().Startmodus;
    album::ZeigeMeldung(
        album::Englisch() ? "The tool for the mode " + modus + " is not part of this version yet." + "\r"
                                + "Brisora starts normally."
                          : "Das Werkzeug für den Modus " + modus + " ist in dieser Version noch nicht enthalten."
                                + "\r" + "Brisora startet normal.",
        album::Stil::Information, "Brisora");
    kern().Startmodus.clear();
}

// "ja" starts normally; any other answer ends the program.
bool normalStarten()
{
    const std::string& modus = kern().Startmodus;
    const std::string text =
        album::Englisch()
            ? "Brisora start by mode: " + modus + " \rHowever, no valid picture was indicated.\r"
                  "Would you start Brisora regular?\r(No terminate the programm)"
            : "Brisora wurde im Modus: " + modus + " gestartet.\rEs wurde jedoch kein gültiges Bild angegeben.\r"
                  "Wollen Sie Brisora normal starten?\r(Nein beendet das Programm)";
    if (album::ZeigeMeldung(text, album::Stil::JaNein, "Brisora") != album::Antwort::Ja)
        return false;
    kern().Startmodus.clear();
    return true;
}

}  // namespace

Befehlszeile TeileBefehlszeile(const std::vector<std::string>& argumente)
{
    Befehlszeile zeile;
    std::string verbunden;
    for (const auto& argument : argumente) {
        if (!zeile.roh.empty())
            zeile.roh += ' ';
        const bool quoten = argument.find(' ') != std::string::npos || argument.empty();
        zeile.roh += quoten ? "\"" + argument + "\"" : argument;
        verbunden += (verbunden.empty() ? "" : " ") + argument;
    }
    if (argumente.size() > 1 && album::Existiert(verbunden, true))
        zeile.worte = {verbunden};
    else
        zeile.worte = argumente;
    if (zeile.worte.empty())
        zeile.worte.emplace_back();
    return zeile;
}

void SchreibeBefehlszeile(const std::string& programmpfad, const std::string& roh)
{
    const std::string zeile = roh + "\r\n";
    (void)platform::SchreibeAtomar(programmpfad + "bef.txt", platform::Bytes(zeile.begin(), zeile.end()));
}

bool IstBildwort(std::string_view wort)
{
    const std::string klein = platform::KleinAscii(wort);
    if (klein.find(kExplorerSchalter) != std::string::npos)
        return true;
    // Every kind the explorer lists as supported, its ending anywhere in the word.
    static const std::vector<std::string> endungen = [] {
        std::vector<std::string> liste;
        for (const std::string& muster : platform::TeileString(explorer::MusterAlle(), {";"}))
            liste.push_back(muster.substr(1));  // "*.tif" → ".tif"
        return liste;
    }();
    for (const std::string& endung : endungen)
        if (klein.find(endung) != std::string::npos)
            return true;
    return false;
}

std::string ModusAusWort(std::string_view wort)
{
    // The word must be the switch itself: every absolute path here contains "/r" or "/b" somewhere.
    const std::string klein = platform::KleinAscii(wort);
    if (klein == "/r")
        return "RedEye";
    if (klein == "/g")
        return "Rezise";
    if (klein == "/b")
        return "Bildbearbeitung";
    if (klein == kExplorerSchalter)
        return "brisoraexplorer";
    return {};
}

bool WerteBefehlszeileAus(const std::vector<std::string>& worte, IStartWerkzeuge& werkzeuge)
{
    auto& k = kern();
    k.Startmodus = worte.empty() ? std::string() : ModusAusWort(worte[0]);
    const bool modusWort = !k.Startmodus.empty();
    bool explorerFehlt = false;

    for (size_t i = 0; i < worte.size(); ++i) {
        const std::string& wort = worte[i];
        const bool letztes = i + 1 == worte.size();
        // The explorer opens at a folder as well as at a picture.
        const bool ordner = k.Startmodus == "brisoraexplorer" && album::Existfolder(wort);
        if (!IstBildwort(wort) && !ordner) {
            if (k.Startmodus.empty() || (i == 0 && modusWort && worte.size() > 1))
                continue;
            if (!normalStarten())
                return false;
            continue;
        }
        if (ordner || album::Existiert(wort, true))
            k.ProgrammOptionen.Startdatei = wort;

        using Lauf = IStartWerkzeuge::Lauf;
        Lauf lauf;
        if (k.Startmodus.empty() || k.Startmodus == "brisoraexplorer") {
            if (explorerFehlt)
                continue;
            lauf = werkzeuge.Explorer(wort);
            if (lauf == Lauf::Fehlt) {
                explorerFehlt = true;
                if (!k.Startmodus.empty())
                    werkzeugFehlt();
                continue;
            }
            k.ExplorerGestartet = true;
        } else if (k.Startmodus == "RedEye") {
            lauf = werkzeuge.RoteAugen(wort, letztes);
        } else if (k.Startmodus == "Bildbearbeitung") {
            lauf = werkzeuge.Bildbearbeitung(wort, letztes);
        } else {
            // The picture words from here to the next other word, in one run: the mode cannot
            // change between them.
            std::vector<std::string> bilder{wort};
            for (; i + 1 < worte.size() && IstBildwort(worte[i + 1]); ++i) {
                bilder.push_back(worte[i + 1]);
                if (album::Existiert(worte[i + 1], true))
                    k.ProgrammOptionen.Startdatei = worte[i + 1];
            }
            lauf = werkzeuge.Groessenaenderung(bilder, i + 1 == worte.size());
        }
        if (lauf == Lauf::Beenden)
            return false;
        if (lauf == Lauf::Fehlt)
            werkzeugFehlt();
    }
    return true;
}

}  // namespace start
