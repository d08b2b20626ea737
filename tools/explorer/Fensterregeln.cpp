/*
 * Decides what the explorer window does without touching a control: tables turn a button
 * description or a key code into a command, and small functions build texts, selections and folder
 * names from plain values. An entry of `Werkzeugknoepfe` leads through its description to
 * `AktionFuerBeschreibung`; typed file names go through `DeuteNamenseingabe`, which leaves lists
 * to `ExplorerAuswahlFuer`. Apart from constant tables no state is kept. The folder functions ask
 * the file system on each call, so their answer holds only for that moment.
 */
#include "tools/explorer/Fensterregeln.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Pfade.h"
#include "tools/explorer/Ordnerliste.h"

namespace explorer {

namespace {

std::string klein(std::string_view s)
{
    std::string k(s);
    // The cast keeps bytes above 127 from reaching `tolower` as negative values, for which it is
    // undefined.
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The two words with umlauts, in their UTF-8 capital form.
    for (const auto& [gross, kl] : {std::pair<std::string, std::string>{"Ü", "ü"}, {"Ä", "ä"}, {"Ö", "ö"}})
        for (size_t p = k.find(gross); p != std::string::npos; p = k.find(gross, p))
            k.replace(p, gross.size(), kl);
    return k;
}

// `lstat` does not follow links, so a link whose target is gone still counts as present and its
// name as taken.
bool existiert(const std::string& pfad)
{
    struct stat s {};
    return ::lstat(pfad.c_str(), &s) == 0;
}

std::string zahlText(uint64_t n)
{
    return " " + std::to_string(n);
}

}  // namespace

const std::vector<Werkzeugknopf>& Werkzeugknoepfe()
{
    // The order is part of the interface: the header's constants count from 1, so `kKnopfZoom` =
    // 23 is index 22 here. A new entry in the middle shifts the constants behind it.
    static const std::vector<Werkzeugknopf> knoepfe = {
        {"", "", "", "", ""},
        {"Zurück", "Zurück", "Zurück", "back", "Back"},
        {"Weiter", "Weiter", "Weiter", "forward", "Forward"},
        {"", "", "", "", ""},
        {"Ausschneiden", "Ausschneiden", "Ausschneiden", "cut", "Cut"},
        {"Kopieren", "Kopieren", "Kopieren", "copy", "Copy"},
        {"Einfügen", "Einfügen", "Einfügen", "paste", "Paste"},
        {"Löschen", "Löschen", "Löschen", "delete", "Delete"},
        {"", "", "", "", ""},
        {"Eigenschaften", "Eigenschaften", "Eigenschaften", "properties", "Properties"},
        {"Vollbild", "Vollbild", "Vollbild Anzeige", "fullscreen", "View"},
        {"drehr", "drehr", "90° nach links drehen", "turn left 90°", "TurnLeft"},
        {"drehl", "drehl", "90° nach rechts drehen", "turn right 90°", "TurnRight"},
        {"Zeichnen", "Zeichnen", "Foto Bearbeitung", "Foto Working", "Drawing"},
        {"Pano", "Panorama", "Panorama erstellen", "Panorama erstellen", "Pano1"},
        {"redeye", "redeye", "rote Augen entfernen", "rote Augen entfernen", "redeye"},
        {"Print", "Print", "Drucken", "Print", "Print"},
        {"-", "", "", "", "TurnRight"},
        {"Scanner / Kamera", "Twain", "Import Kamera / Sanner", "Import Cam / Scan", "Camera"},
        {"", "", "", "", ""},
        {"PfadRunter", "PfadRunter", "Übergeordneter Ordner", "Folder Down", "PfadRunter"},
        {"NeuVerz", "NeuVerz", "Neuen Ordner erstellen", "New Folder", "NeuVerz"},
        {"Zoom", "Zoom", "Größe Ändern", "Size Thumbs", "Zoom"},
        {"Folder", "Folder", "Ansicht", "Ansicht", "Folder"},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
        {"Frage", "Hilfe", "Hilfe", "Help", "Frage"},
    };
    return knoepfe;
}

Leistenaktion AktionFuerBeschreibung(std::string_view beschreibung)
{
    using B = Leistenbefehl;
    // Keys must be in lower case, for the description is lowered before the comparison; the menu
    // words keep their own spelling. "drehr" turns left and "drehl" right, as their tips say. The
    // array size must match the entries: a spare element would hold a null word, which must not be
    // compared with a string.
    static const std::array<std::pair<const char*, Leistenaktion>, 20> tabelle = {{
        {"zurück", {B::Zurueck, ""}},
        {"weiter", {B::Weiter, ""}},
        {"zeichnen", {B::Menue, "zeichnen"}},
        {"folder", {B::Ansicht, ""}},
        {"redeye", {B::Menue, "Redeye"}},
        {"drehl", {B::Menue, "drehen90rechts"}},
        {"drehr", {B::Menue, "drehen90links"}},
        {"einfügen", {B::Menue, "Einfügen"}},
        {"ausschneiden", {B::Menue, "Ausschneiden"}},
        {"löschen", {B::Menue, "Löschen"}},
        {"kopieren", {B::Menue, "Kopieren"}},
        {"eigenschaften", {B::Menue, "Eigenschaften"}},
        {"panorama", {B::Menue, "MakePano"}},
        {"hilfe", {B::Hilfe, ""}},
        {"neuverz", {B::NeuerOrdner, ""}},
        {"pfadrunter", {B::Elternordner, ""}},
        {"vollbild", {B::Vollbild, ""}},
        {"twain", {B::Scanner, ""}},
        {"zoom", {B::Zoom, ""}},
        {"print", {B::Drucken, ""}},
    }};
    const std::string k = klein(beschreibung);
    for (const auto& [wort, aktion] : tabelle)
        if (k == wort)
            return aktion;
    // Separators have an empty description, match no key and so end here with `Keiner`.
    return {};
}

Tastenaktion AktionFuerTaste(int tastencode, bool strg, bool andere)
{
    using T = Tastenbefehl;
    // The bounds also keep the code within the range `tolower` accepts.
    if (andere || tastencode <= 0 || tastencode > 255)
        return {};
    const char c = static_cast<char>(std::tolower(tastencode));
    if (!strg) {
        if (tastencode == 27)
            return {};
        // The letters with a command of their own are tested before the jump range, so "t" and "u"
        // never jump. Code 84 (the letter) and 116 (F5) both arrive here as "t".
        if (c == 't')
            return {T::Neu, 0};
        if (c == '.')
            return {T::Loeschen, 0};
        if (c == 'u')
            return {T::CacheLeeren, 0};
        if (c >= 'a' && c <= 'z')
            return {T::Sprung, c};
        return {};
    }
    switch (c) {
    case 'c': return {T::Kopieren, 0};
    case 'v': return {T::Einfuegen, 0};
    case 'x': return {T::Ausschneiden, 0};
    case 'a': return {T::AllesWaehlen, 0};
    default: return {};
    }
}

Freigaben BerechneFreigaben(bool vorlagen, int32_t ausgewaehlt, bool ablageLeer, bool kannZurueck, bool kannWeiter)
{
    Freigaben f;
    f.einfuegen = !ablageLeer;
    f.zurueck = kannZurueck;
    f.weiter = kannWeiter;
    // Paste, back and forward are set before this test because they do not depend on the
    // selection: with three pictures selected in the template catalogue, `auswahl` and `panorama`
    // stay false while paste still follows the clipboard.
    if (!vorlagen) {
        f.auswahl = ausgewaehlt >= 1;
        f.panorama = ausgewaehlt >= 2;
    }
    return f;
}

// In the program's language; for a sound the picture size gives way to what the sound tells (its
// length and kind), for a sound has no picture size.
std::string Dateiinfo(const std::string& name, int32_t breite, int32_t hoehe, uint64_t groesse, std::time_t geaendert,
                      const std::optional<std::string>& klang)
{
    // Three cases: no `klang` gives the picture size, an empty one gives no line, any other text
    // its own lines. Negative sizes are shown as 0, since `zahlText` takes an unsigned number and
    // would turn -1 into 18446744073709551615.
    const std::string mitte = klang ? (klang->empty() ? std::string() : "\r\n" + *klang)
                                    : std::string("\r\n") + album::Text("Bildgröße: ", "Picture size: ") +
                                          zahlText(breite < 0 ? 0 : breite) + "  x " + zahlText(hoehe < 0 ? 0 : hoehe) +
                                          " Pixel";
    return album::Text("Dateiinformationen:", "File information:") + std::string("\r\nName: ") + Anzeigename(name) +
           mitte + "\r\n" + album::Text("Dateigröße: ", "File size: ") + zahlText(groesse) + " Byte\r\n" +
           album::Text("Dateidatum: ", "File date: ") + DatumText(geaendert);
}

std::string PfadTrenner(std::string_view ordner)
{
    return !ordner.empty() && ordner.back() == '/' ? "" : "/";
}

std::string Auswahltext(const std::vector<std::string>& namen)
{
    std::string text, trenner;
    for (const std::string& name : namen) {
        // The separator is still empty for the first name, so "a.jpg" and "b.jpg" give
        // "a.jpg;b.jpg" without a leading ";".
        text += trenner + name;
        trenner = ";";
    }
    return text;
}

album::Bildwahl ExplorerAuswahlFuer(const std::string& ordner, const std::string& auswahltext)
{
    album::Bildwahl wahl{ordner, {}};
    const std::string vorn = ordner + PfadTrenner(ordner);
    // `<=` lets an empty piece at the very end be read too; `min` turns a search without a hit
    // into the text's end. For " a.jpg; ;b.jpg" (14 characters) the pieces start at 0, 7 and 9;
    // the middle one is blank and skipped, and 15 ends the loop.
    for (size_t anfang = 0; anfang <= auswahltext.size();) {
        const size_t ende = std::min(auswahltext.find(';', anfang), auswahltext.size());
        const std::string_view teil = std::string_view(auswahltext).substr(anfang, ende - anfang);
        const size_t links = teil.find_first_not_of(' ');
        if (links != std::string_view::npos)
            wahl.dateien.push_back(vorn + std::string(teil.substr(links, teil.find_last_not_of(' ') - links + 1)));
        anfang = ende + 1;
    }
    return wahl;
}

Namenseingabe DeuteNamenseingabe(const std::string& ordner, const std::string& text, const std::string& heimordner)
{
    using Art = Namenseingabe::Art;
    const size_t anfang = text.find_first_not_of(" \t");
    const std::string eingabe =
        anfang == std::string::npos ? std::string() : text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    // A ";" makes the text a list, whose names are not looked up on disk. Empty text takes the
    // same way and yields the folder with no files.
    if (eingabe.empty() || eingabe.find(';') != std::string::npos)
        return {Art::Auswahl, {}, ExplorerAuswahlFuer(ordner, eingabe)};
    const std::string pfad = platform::GetippterPfad(ordner, eingabe, heimordner);
    struct stat st {};
    // `stat` follows links, so a link to a folder is shown as a folder.
    if (::stat(pfad.c_str(), &st) != 0)
        return {Art::Fehlt, pfad, {}};
    if (S_ISDIR(st.st_mode))
        return {Art::Ordner, pfad, {}};
    // The file as it was found: its name is not split or trimmed again.
    const size_t schnitt = pfad.rfind('/');
    // For "/a.jpg" the last "/" is at 0; the minimum of 1 keeps "/" as the folder instead of an
    // empty string.
    return {Art::Auswahl, {}, {pfad.substr(0, std::max<size_t>(schnitt, 1)), {pfad}}};
}

std::string VorgeschlagenerOrdnername(const std::string& ordner)
{
    const std::string basis = ordner + PfadTrenner(ordner) + "Neuer Ordner";
    // Starts at 1 each time, so gaps are filled: with 1 and 3 taken, 2 is offered.
    for (uint64_t i = 1;; ++i)
        if (!existiert(basis + std::to_string(i)))
            return "Neuer Ordner" + std::to_string(i);
}

std::string FreierOrdnername(const std::string& ordner, std::string name, int32_t& zaehler)
{
    zaehler = 0;
    const std::string vorn = ordner + PfadTrenner(ordner);
    // The digits pile up, since each round extends the name already extended: "Foto" taken gives
    // "Foto1", then "Foto12", then "Foto123". A counter of 0 afterwards means the typed name was
    // free.
    while (existiert(vorn + name)) {
        ++zaehler;
        name += std::to_string(zaehler);
    }
    return name;
}

bool GueltigerName(std::string_view name)
{
    if (name.find_first_not_of(" \t") == std::string_view::npos || name == "." || name == "..")
        return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string Elternordner(std::string ordner)
{
    // Without dropping trailing slashes first, "/a/b/" would give "/a/b", the same folder again.
    // The size test keeps the root itself.
    while (ordner.size() > 1 && ordner.back() == '/')
        ordner.pop_back();
    const size_t p = ordner.rfind('/');
    // A name without "/" comes back unchanged, which `NaechsterVorhandenerOrdner` takes as the
    // sign that there is nothing above it.
    if (p == std::string::npos)
        return ordner;
    return p == 0 ? "/" : ordner.substr(0, p);
}

std::string NaechsterVorhandenerOrdner(std::string ordner)
{
    while (!album::Existfolder(ordner)) {
        std::string eltern = Elternordner(ordner);
        // Each step shortens the path until it stays the same, so the loop ends even when the root
        // is not reported as existing.
        if (eltern == ordner)
            return "/";
        ordner = std::move(eltern);
    }
    return ordner;
}

}  // namespace explorer
