#include "export/Albumsuche.h"

#include <algorithm>
#include <sstream>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Text.h"

namespace webexport {

namespace {

constexpr size_t kKwPraefix = 22;  // "p[p.length-1].kw     ="

int hexwert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The escapes of a script string (\xHH, \u2028, \u2029, \ and any other character) decoded.
std::string entschluessele(std::string_view text)
{
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            aus += text[i];
            continue;
        }
        const char art = text[i + 1];
        if (art == 'x' && i + 3 < text.size() && hexwert(text[i + 2]) >= 0 && hexwert(text[i + 3]) >= 0) {
            aus += static_cast<char>(hexwert(text[i + 2]) * 16 + hexwert(text[i + 3]));
            i += 3;
        } else if (art == 'u' && (text.substr(i + 2, 4) == "2028" || text.substr(i + 2, 4) == "2029")) {
            aus += text.substr(i + 2, 4) == "2028" ? "\xE2\x80\xA8" : "\xE2\x80\xA9";
            i += 5;
        } else {
            aus += art;
            ++i;
        }
    }
    return aus;
}

// The value of a line "name = '…'" (with or without the closing semicolon), decoded.
std::string wert(const std::string& zeile)
{
    const size_t anfang = zeile.find('\'');
    const size_t ende = zeile.rfind('\'');
    if (anfang == std::string::npos || ende <= anfang)
        return {};
    return entschluessele(std::string_view(zeile).substr(anfang + 1, ende - anfang - 1));
}

std::vector<std::string> woerter(const std::string& text)
{
    std::vector<std::string> liste;
    std::istringstream lies(text);
    for (std::string wort; lies >> wort;)
        liste.push_back(wort);
    return liste;
}

bool beginntMit(const std::string& zeile, const char* anfang)
{
    return zeile.rfind(anfang, 0) == 0;
}

}  // namespace

std::string BereiteSuchzeileVor(const std::string& zeile, bool grossKlein)
{
    std::string aus = "  " + entschluessele(zeile.size() > kKwPraefix ? zeile.substr(kKwPraefix) : std::string());
    std::replace_if(aus.begin(), aus.end(), [](char c) { return c == '\'' || c == ';' || c == ','; }, ' ');
    return grossKlein ? aus : platform::KleinAscii(aus);
}

Albumsuchergebnis DurchsucheDaten(const std::string& daten, const std::string& suchtext, bool grossKlein)
{
    struct Satz {
        std::vector<std::string> woerter;
        Albumtreffer treffer;
    };
    std::vector<Satz> saetze;
    std::istringstream lies(daten);
    bool kwFolgt = false;
    for (std::string zeile; std::getline(lies, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.find("new Eintrag") != std::string::npos) {
            saetze.emplace_back();
            kwFolgt = true;
            continue;
        }
        if (saetze.empty())
            continue;
        auto& satz = saetze.back();
        if (kwFolgt) {
            satz.woerter = woerter(BereiteSuchzeileVor(zeile, grossKlein));
            kwFolgt = false;
        } else if (beginntMit(zeile, "p[p.length-1].url")) {
            std::string url = wert(zeile);
            if (url.size() >= 4 && platform::KleinAscii(url.substr(url.size() - 4)) == ".htm")
                url.resize(url.size() - 4);
            satz.treffer.seitenname = url;
        } else if (beginntMit(zeile, "p[p.length-1].title")) {
            satz.treffer.titel = wert(zeile);
        }
    }
    Albumsuchergebnis ergebnis;
    if (saetze.empty()) {
        ergebnis.art = Albumsuchergebnis::Art::KeineDaten;
        return ergebnis;
    }
    ergebnis.art = Albumsuchergebnis::Art::Gesucht;
    const auto gesucht = woerter(grossKlein ? suchtext : platform::KleinAscii(suchtext));
    if (gesucht.empty())
        return ergebnis;
    for (const auto& satz : saetze) {
        const bool passt = std::all_of(gesucht.begin(), gesucht.end(), [&](const std::string& g) {
            return std::any_of(satz.woerter.begin(), satz.woerter.end(),
                               [&](const std::string& w) { return w.rfind(g, 0) == 0; });
        });
        if (passt)
            ergebnis.treffer.push_back(satz.treffer);
    }
    return ergebnis;
}

Albumsuchergebnis SucheImAlbum(const std::string& suchtext, bool grossKlein)
{
    using album::Text;
    const auto& album = album::kern().AlbumDaten;
    const auto abbruch = [](std::string text, const char* titel) {
        Albumsuchergebnis ergebnis;
        ergebnis.grund = {std::move(text), album::Stil::Ausrufezeichen, titel};
        return ergebnis;
    };
    if (album.Albumpfad.empty())
        return abbruch(Text("Um die Seiten des Albums zu durchsuchen, müssen Sie Ihr Album gespeichert haben",
                            "To search in the pages of the album you must saved the album"),
                       Text("Suchen nicht möglich", "Search not possible"));
    if (suchtext.empty())
        return abbruch(Text("Bitte mindestens einen Suchbegriff eingeben", "Please fill in an searchstring"),
                       Text("Suche", "Search"));
    const std::string pfad = album.Albumpfad + "daten.js";
    const auto inhalt = album::Existiert(pfad, true) ? platform::LeseDatei(pfad) : std::nullopt;
    if (!inhalt)
        return abbruch(Text("Die Datenbank: ", "The Database: ") + pfad + "\r"
                           + Text(" konnte nicht gefunden werden!", " could not be founded!"),
                       Text("Suche", "Search"));
    return DurchsucheDaten(std::string(inhalt->begin(), inhalt->end()), suchtext, grossKlein);
}

album::Nachricht Albumsuchnachricht(const Albumsuchergebnis& ergebnis)
{
    using album::Text;
    using Art = Albumsuchergebnis::Art;
    if (ergebnis.art == Art::Abgebrochen)
        return ergebnis.grund;
    std::string text;
    if (ergebnis.art == Art::KeineDaten) {
        text = Text("Die Datenbank enthält keine Seiten. Speichern Sie das Album, um sie neu zu erstellen.",
                    "The database holds no pages. Save the album to make it anew.");
    } else if (ergebnis.treffer.empty()) {
        text = Text("Keine Seite enthält die Suchbegriffe.", "No page holds the search words.");
    } else {
        text = Text("Gefunden auf den Seiten:", "Found on the pages:");
        for (const auto& t : ergebnis.treffer)
            text += "\r" + t.seitenname + (t.titel.empty() || t.titel == t.seitenname ? "" : " (" + t.titel + ")");
    }
    return {text, album::Stil::Information, Text("Suche", "Search")};
}

}  // namespace webexport
