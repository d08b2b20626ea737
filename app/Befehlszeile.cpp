#include "app/Befehlszeile.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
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

// "ja" starts normally; any other answer ends the program. Asked in German for any language but
// "englisch", so an empty language on a first start still asks rather than ending without a word.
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
    // The classic endings count anywhere in the word.
    static constexpr std::string_view kKlassisch[] = {
        ".bmp", ".ico", ".gif", ".jpg", ".jpeg", ".png", ".pcx", ".tga", ".wmf", ".emf", ".mid", ".wav",
        ".avi", ".wmv", ".mpeg", ".mp3", ".mpg", ".mp2", ".mp1", ".cda", ".wbmp", ".pbm", ".pgm", ".ppm",
        ".pbmraw", ".pgmraw", ".ppmraw", ".psd", ".jbig", ".jbg", ".ras", ".iff", ".lbm", ".cut", ".pcd", ".koala"};
    for (const std::string_view endung : kKlassisch)
        if (klein.find(endung) != std::string::npos)
            return true;
    // Every other kind the explorer lists as supported ends the word: a short ending ("*.ia", a
    // camera's raw file) would be found inside many a folder's name.
    static const std::vector<std::string> endungen = [] {
        std::vector<std::string> liste;
        for (const std::string& muster : platform::TeileString(explorer::MusterAlle(), {";"}))
            liste.push_back(muster.substr(1));  // "*.tif" → ".tif"
        return liste;
    }();
    return std::any_of(endungen.begin(), endungen.end(), [&](const std::string& endung) {
        return klein.size() > endung.size() && klein.ends_with(endung);
    });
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

namespace {

// The words from `i` on, resumed after every tool that runs beside the window.
struct Auswertung : std::enable_shared_from_this<Auswertung> {
    Auswertung(std::vector<std::string> w, IStartWerkzeuge& wz, std::function<void(bool)> d)
        : worte(std::move(w)), werkzeuge(wz), danach(std::move(d))
    {
    }

    using Lauf = IStartWerkzeuge::Lauf;

    void weiter();
    void nach(Lauf lauf)
    {
        if (lauf == Lauf::Beenden) {
            danach(false);
            return;
        }
        ++i;
        weiter();
    }

    std::vector<std::string> worte;
    IStartWerkzeuge& werkzeuge;
    std::function<void(bool)> danach;
    size_t i = 0;
    bool modusWort = false;
};

void Auswertung::weiter()
{
    auto& k = kern();
    for (; i < worte.size(); ++i) {
        const std::string& wort = worte[i];
        const bool letztes = i + 1 == worte.size();
        // The explorer opens at a folder as well as at a picture.
        const bool ordner = k.Startmodus == "brisoraexplorer" && album::Existfolder(wort);
        if (!IstBildwort(wort) && !ordner) {
            if (k.Startmodus.empty() || (i == 0 && modusWort && worte.size() > 1))
                continue;
            if (!normalStarten()) {
                danach(false);
                return;
            }
            continue;
        }
        if (ordner || album::Existiert(wort, true))
            k.ProgrammOptionen.Startdatei = wort;

        const auto fortsetzung = [selbst = shared_from_this()](Lauf lauf) { selbst->nach(lauf); };
        if (k.Startmodus.empty() || k.Startmodus == "brisoraexplorer") {
            const Lauf lauf = werkzeuge.Explorer(wort);
            k.ExplorerGestartet = true;
            if (lauf == Lauf::Beenden) {
                danach(false);
                return;
            }
            continue;
        }
        if (k.Startmodus == "RedEye") {
            werkzeuge.RoteAugen(wort, letztes, fortsetzung);
            return;
        }
        if (k.Startmodus == "Bildbearbeitung") {
            werkzeuge.Bildbearbeitung(wort, letztes, fortsetzung);
            return;
        }
        // The picture words from here to the next other word, in one run: the mode cannot
        // change between them.
        std::vector<std::string> bilder{wort};
        for (; i + 1 < worte.size() && IstBildwort(worte[i + 1]); ++i) {
            bilder.push_back(worte[i + 1]);
            if (album::Existiert(worte[i + 1], true))
                k.ProgrammOptionen.Startdatei = worte[i + 1];
        }
        werkzeuge.Groessenaenderung(bilder, i + 1 == worte.size(), fortsetzung);
        return;
    }
    danach(true);
}

}  // namespace

void WerteBefehlszeileAus(const std::vector<std::string>& worte, IStartWerkzeuge& werkzeuge,
                          std::function<void(bool weiter)> danach)
{
    auto& k = kern();
    k.Startmodus = worte.empty() ? std::string() : ModusAusWort(worte[0]);
    auto auswertung = std::make_shared<Auswertung>(worte, werkzeuge, std::move(danach));
    auswertung->modusWort = !k.Startmodus.empty();
    auswertung->weiter();
}

}  // namespace start
