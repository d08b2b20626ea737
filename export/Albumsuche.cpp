/*
 * Searches the text of an album's "daten.js" for pages that match the entered words. SucheImAlbum
 * checks the preconditions, loads the file as UTF-8 and leaves the rest to DurchsucheDaten, which
 * gathers the records line by line and then compares them. Record texts and search text both pass
 * through Suchwoerter, so a plain byte comparison of the words is enough. Albumsuchnachricht and
 * Fundzeilen turn the result into a message or a list to choose from.
 */
#include "export/Albumsuche.h"

#include <algorithm>

#include <QString>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Text.h"

namespace webexport {

namespace {

// Gives -1 for anything but a hex digit, so callers have to test the result before calculating
// with it.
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
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            aus += text[i];
            continue;
        }
        // Since i + 1 lies inside the text, substr(i + 2, 4) starts at its end at the latest,
        // which is allowed and merely yields a shorter piece.
        const char art = text[i + 1];
        if (art == 'x' && i + 3 < text.size() && hexwert(text[i + 2]) >= 0 && hexwert(text[i + 3]) >= 0) {
            // "\x41" gives 4 * 16 + 1 = 65, the byte "A". Without two hex digits the escape falls
            // to the last branch and leaves just the "x".
            aus += static_cast<char>(hexwert(text[i + 2]) * 16 + hexwert(text[i + 3]));
            i += 3;
        } else if (art == 'u' && (text.substr(i + 2, 4) == "2028" || text.substr(i + 2, 4) == "2029")) {
            aus += text.substr(i + 2, 4) == "2028" ? "\xE2\x80\xA8" : "\xE2\x80\xA9";
            // Five here and one from the loop pass over the six characters of the escape.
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
    // Taking the first and the last quote keeps escaped ones inside the value: 'don\'t' yields
    // don't. With a single quote both positions are equal and the value is empty.
    const size_t anfang = zeile.find('\'');
    const size_t ende = zeile.rfind('\'');
    if (anfang == std::string::npos || ende <= anfang)
        return {};
    return entschluessele(std::string_view(zeile).substr(anfang + 1, ende - anfang - 1));
}

// The separators of `Suchwoerter`: a script's "\s" (its white space and line ends) and the marks.
bool trennt(char16_t z)
{
    // Works on UTF-16 units. No surrogate is among the separators, so a character made of two
    // units is never torn apart.
    switch (z) {
    case u'\t': case u'\n': case u'\v': case u'\f': case u'\r': case u' ': case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
    case u',': case u';': case u'.': case u':': case u'!': case u'?': case u'(': case u')': case u'"': case u'\'':
        return true;
    default:
        return z >= 0x2000 && z <= 0x200A;
    }
}

}  // namespace

std::vector<std::string> Suchwoerter(std::string_view text)
{
    QString klein = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                        .normalized(QString::NormalizationForm_C)
                        .toLower();
    klein.replace(QChar(0x03C2), QChar(0x03C3));  // a script lowers a sigma at a word's end to ς
    std::vector<std::string> liste;
    qsizetype anfang = 0;
    // Runs one step past the end so that the last word is stored too. For "ab, c" the comma at 2
    // stores "ab", the blank at 3 finds anfang already at 3 and stores nothing, and i = 5 stores
    // "c".
    for (qsizetype i = 0; i <= klein.size(); ++i) {
        if (i < klein.size() && !trennt(klein[i].unicode()))
            continue;
        if (i > anfang)
            liste.push_back(klein.mid(anfang, i - anfang).toStdString());
        anfang = i + 1;
    }
    return liste;
}

Albumsuchergebnis DurchsucheDaten(std::string_view daten, std::string_view suchtext)
{
    struct Satz {
        std::vector<std::string> woerter;
        Albumtreffer treffer;
    };
    std::vector<Satz> saetze;
    constexpr std::string_view kFeld = "p[p.length-1].";
    for (size_t anfang = 0; anfang < daten.size();) {
        size_t ende = daten.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = daten.size();
        std::string zeile(daten.substr(anfang, ende - anfang));
        // For a last line without a line end this becomes size + 1, which ends the loop.
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // Opens a new record; the field lines that follow belong to it until the next such line.
        // Fields before the first record are skipped.
        if (zeile.find("new Eintrag") != std::string::npos) {
            saetze.emplace_back();
            continue;
        }
        if (saetze.empty() || !zeile.starts_with(kFeld))
            continue;
        auto& satz = saetze.back();
        // In "p[p.length-1].title = 'Rom';" the prefix takes 14 characters and the blank stands at
        // 19, so 5 characters, "title", are cut out. If neither blank nor "=" follows, substr
        // takes the rest of the line.
        const std::string feld = zeile.substr(kFeld.size(), zeile.find_first_of(" =", kFeld.size()) - kFeld.size());
        const std::string inhalt = wert(zeile);
        // The page's file name serves only for display: it adds no search words. "Rom.HTM" becomes
        // "Rom", while a name with another ending stays whole.
        if (feld == "url") {
            satz.treffer.seitenname = inhalt;
            if (inhalt.size() >= 4 && platform::KleinAscii(inhalt.substr(inhalt.size() - 4)) == ".htm")
                satz.treffer.seitenname.resize(inhalt.size() - 4);
            continue;
        }
        // The title is both shown and searched, the three other fields are only searched, and
        // unknown fields are ignored.
        if (feld == "title")
            satz.treffer.titel = inhalt;
        else if (feld != "kw" && feld != "desc" && feld != "Bilder")
            continue;
        const auto neu = Suchwoerter(inhalt);
        satz.woerter.insert(satz.woerter.end(), neu.begin(), neu.end());
    }
    Albumsuchergebnis ergebnis;
    if (saetze.empty()) {
        ergebnis.art = Albumsuchergebnis::Art::KeineDaten;
        return ergebnis;
    }
    ergebnis.art = Albumsuchergebnis::Art::Gesucht;
    const auto gesucht = Suchwoerter(suchtext);
    // A text such as "?!" is not empty but holds no words. all_of over nothing is true, so without
    // this return every page would match.
    if (gesucht.empty())
        return ergebnis;
    for (const auto& satz : saetze) {
        // The search words may be found in different fields and in any order: "ital rom" matches a
        // record with "rom" and "italien", but "talien" does not, as only beginnings count.
        const bool passt = std::all_of(gesucht.begin(), gesucht.end(), [&](const std::string& g) {
            return std::any_of(satz.woerter.begin(), satz.woerter.end(),
                               [&](const std::string& w) { return w.starts_with(g); });
        });
        if (passt)
            ergebnis.treffer.push_back(satz.treffer);
    }
    return ergebnis;
}

Albumsuchergebnis SucheImAlbum(const std::string& suchtext)
{
    using album::Text;
    const auto& album = album::kern().AlbumDaten;
    // Sets just the message, since a new result already has the kind Abgebrochen.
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
    // Joined without a separator, so Albumpfad has to end with one.
    const std::string pfad = album.Albumpfad + "daten.js";
    const auto inhalt = album::Existiert(pfad, true) ? platform::LeseDatei(pfad) : std::nullopt;
    if (!inhalt)
        return abbruch(Text("Die Datenbank: ", "The Database: ") + pfad + "\r"
                           + Text(" konnte nicht gefunden werden!", " could not be founded!"),
                       Text("Suche", "Search"));
    // A database of an older program may be in its code page.
    return DurchsucheDaten(platform::AlsUtf8(std::string_view(reinterpret_cast<const char*>(inhalt->data()), inhalt->size())),
                           suchtext);
}

std::optional<album::Nachricht> Albumsuchnachricht(const Albumsuchergebnis& ergebnis)
{
    using album::Text;
    using Art = Albumsuchergebnis::Art;
    if (ergebnis.art == Art::Abgebrochen)
        return ergebnis.grund;
    if (!ergebnis.treffer.empty())
        return std::nullopt;
    // Only searches without a hit get here, so the kind alone decides between an empty database
    // and words not found.
    const std::string text =
        ergebnis.art == Art::KeineDaten
            ? Text("Die Datenbank enthält keine Seiten. Speichern Sie das Album, um sie neu zu erstellen.",
                   "The database holds no pages. Save the album to make it anew.")
            : Text("Keine Seite enthält die Suchbegriffe.", "No page holds the search words.");
    return album::Nachricht{text, album::Stil::Information, Text("Suche", "Search")};
}

std::vector<std::string> Fundzeilen(const Albumsuchergebnis& ergebnis)
{
    // Keeps one line per hit in the same order, so a line's index is also that of its entry in
    // treffer. Page "Rom" titled "Ferien" reads "Rom (Ferien)"; titled "Rom" or untitled, it reads
    // "Rom".
    std::vector<std::string> zeilen;
    for (const auto& t : ergebnis.treffer)
        zeilen.push_back(t.seitenname + (t.titel.empty() || t.titel == t.seitenname ? "" : " (" + t.titel + ")"));
    return zeilen;
}

}  // namespace webexport
