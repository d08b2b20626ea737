/*
 * Builds, splits, edits, saves and loads the lines of an adjustment list. The builders turn values
 * into a line such as "Name(a,b)", and the splitter takes one apart again into name and
 * parameters. The list holds these lines with one selected; new entries go in front of the
 * selected line, normally an empty last one. At least one line always exists and the selection
 * always points at one, which the editing methods rely on without checking. Loading replaces the
 * lines only once the file has been read and accepted.
 */
#include "tools/editor/Anpassungsliste.h"

#include <cerrno>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "platform/Textteile.h"

namespace editor {

Eintrag TeileEintrag(std::string_view zeile)
{
    std::string text(zeile);
    text += ' ';
    // Commas and brackets are all plain separators here, with no quoting. "Kachel(1,0)" therefore
    // yields the name "Kachel" and parameters beginning with "1" and "0".
    std::vector<std::string> teile = platform::TeileString(text, {",", "(", ")"});
    Eintrag e;
    if (teile.empty())
        return e;
    e.name = std::move(teile.front());
    e.p.assign(std::make_move_iterator(teile.begin() + 1), std::make_move_iterator(teile.end()));
    return e;
}

std::string Zahltext(int64_t wert)
{
    return std::to_string(wert);
}

std::string MitVorzeichenstelle(int64_t wert)
{
    // A number that is not negative gets a blank where the minus would stand: 5 becomes " 5" and
    // -5 becomes "-5". The number conversions trim blanks, so both read back unchanged.
    return wert < 0 ? std::to_string(wert) : " " + std::to_string(wert);
}

namespace eintrag {

std::string Mit(std::string_view name, const std::vector<std::string>& texte)
{
    std::string e(name);
    // An entry without parameters is the bare name, with no empty brackets.
    if (texte.empty())
        return e;
    e += '(';
    for (size_t i = 0; i < texte.size(); ++i) {
        if (i > 0)
            e += ',';
        e += texte[i];
    }
    return e + ')';
}

std::string Color(const std::string& staerke, bool rot, bool gruen, bool blau)
{
    // The three channels are packed into one mask, red 4, green 2 and blue 1; red and blue
    // together give 5, written as " 5".
    return Mit("Color", {staerke, MitVorzeichenstelle(4 * rot + 2 * gruen + blau)});
}

std::string RedNoise(const std::string& radius, const std::string& unten, const std::string& oben, int32_t methode)
{
    return Mit("RedNoise", {radius, unten, oben, MitVorzeichenstelle(methode)});
}

std::string Helligkeit(const std::string& wert, bool methode)
{
    return Mit("Helligkeit", {wert, MitVorzeichenstelle(methode)});
}

std::string Groesse(const std::string& breitePixel, const std::string& hoehePixel, const std::string& breiteProzent,
                    const std::string& hoeheProzent, bool prozentual)
{
    // Pixels and percentages are both written whichever is in use; the fifth value tells the
    // reader which pair counts.
    return Mit("Größe", {breitePixel, hoehePixel, breiteProzent, hoeheProzent, prozentual ? "True" : "False"});
}

std::string Spiegeln(bool horizontal)
{
    return Mit("Spiegeln", {MitVorzeichenstelle(horizontal)});
}

std::string Drehen(bool links)
{
    return links ? "Drehen(-90)" : "Drehen(+90)";
}

std::string Wave(int32_t welle, bool bildAnpassen)
{
    return Mit("Wave", {MitVorzeichenstelle(welle), MitVorzeichenstelle(bildAnpassen)});
}

std::string Kachel(int32_t methode, bool groesseBehalten)
{
    return Mit("Kachel", {Zahltext(methode), Zahltext(groesseBehalten)});
}

std::optional<std::string> Rahmen(const std::string& licht, const std::string& schatten, const std::string& dicke,
                                  int32_t farbe, const std::string& textur)
{
    // A separator inside the path would split it into several parameters when the line is read, so
    // such a texture gives no entry at all.
    if (textur.find_first_of(",()") != std::string::npos)
        return std::nullopt;
    return Mit("Rahmen", {licht, schatten, dicke, Zahltext(farbe), textur});
}

std::string Allgemein(const std::string& schluessel, const std::string& t1, const std::string& t2, int32_t farbe)
{
    return Mit(schluessel, {t1, t2, MitVorzeichenstelle(farbe)});
}

}  // namespace eintrag

namespace {

// One mebibyte, handed to the reader as its limit, so that a large file picked by mistake is not
// loaded whole.
constexpr uint64_t kGroessteListe = uint64_t{1} << 20;

album::Nachricht listenfehler(const char* deutsch, const char* englisch, const std::string& pfad,
                              const std::string& grund)
{
    std::string text = album::Text(deutsch, englisch) + pfad;
    if (!grund.empty())
        text += "\r\r" + grund;
    return album::Fehlernachricht(std::move(text));
}

// A list file is text: tabs and line ends are the only control bytes it may hold.
bool istText(const platform::Bytes& bytes)
{
    // Bytes from 0x80 up pass, since umlauts need them in Windows-1252 as well as in UTF-8. A zero
    // byte, common in binary files, is enough to refuse the file.
    for (uint8_t b : bytes)
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n')
            return false;
    return true;
}

}  // namespace

Anpassungsliste::Anpassungsliste() : mZeilen{std::string()} {}

void Anpassungsliste::Waehle(int32_t index)
{
    // An index out of range is ignored and the old selection stays, which keeps `mAuswahl` fit for
    // direct indexing.
    if (index >= 0 && static_cast<size_t>(index) < mZeilen.size())
        mAuswahl = index;
}

void Anpassungsliste::FuegeEin(const std::string& eintrag)
{
    mFertigAn = true;
    mZeilen.insert(mZeilen.begin() + mAuswahl, eintrag);
    // The selection moves along with its line, so entries added one after another keep their
    // order: "A" and the selected empty line become "A", "B" and the empty line, still selected.
    ++mAuswahl;
}

void Anpassungsliste::Entferne(bool perKnopf)
{
    // An empty line is not removed, which protects the place where new entries are added.
    if (!mZeilen[static_cast<size_t>(mAuswahl)].empty()) {
        mZeilen.erase(mZeilen.begin() + mAuswahl);
        if (mZeilen.empty())
            mZeilen.emplace_back();  // a hand-made file's only entry: the list keeps a line to add before
        // Needed when the last line was the one erased, as can happen in a loaded list that does
        // not end with an empty line; the selection then falls back to the new last line.
        if (static_cast<size_t>(mAuswahl) >= mZeilen.size())
            mAuswahl = static_cast<int32_t>(mZeilen.size()) - 1;
    }
    if (perKnopf && mZeilen.size() == 1)
        mFertigAn = false;
}

album::Erfolg Anpassungsliste::Speichere(const std::string& pfad) const
{
    std::string text;
    // Every line gets its line end, the empty last one too. A list of "A" and an empty line is
    // stored as "A", CRLF, CRLF and loads as the same two lines.
    for (const std::string& zeile : mZeilen)
        text += zeile + "\r\n";
    const std::optional<std::string> cp1252 = platform::NachWindows1252(text);
    // If a character has no place in Windows-1252, the whole text is written unconverted instead.
    const std::string& inhalt = cp1252 ? *cp1252 : text;
    if (const auto fehler = platform::SchreibeAtomar(pfad, platform::Bytes(inhalt.begin(), inhalt.end()))) {
        return listenfehler("Die Liste der Bildanpassungen konnte nicht gespeichert werden: ",
                            "The list of image adjustments could not be saved: ", pfad, album::Fehlertext(*fehler));
    }
    return {};
}

album::Erfolg Anpassungsliste::Lade(const std::string& pfad)
{
    platform::DateiFehler fehler;
    const std::optional<platform::Bytes> bytes = platform::LeseDatei(pfad, &fehler, kGroessteListe);
    // A file over the size limit is not treated as a read error; it falls through to the message
    // that it is no list.
    if (!bytes && fehler.nummer != EFBIG) {
        return listenfehler("Die Liste der Bildanpassungen konnte nicht gelesen werden: ",
                            "The list of image adjustments could not be read: ", pfad, album::Fehlertext(fehler));
    }
    if (!bytes || !istText(*bytes))
        return listenfehler("Die Datei ist keine Liste von Bildanpassungen: ",
                            "The file is no list of image adjustments: ", pfad, {});
    const std::string text = platform::AlsUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                bytes->size()));
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string::npos)
            ende = text.size();
        zeilen.push_back(text.substr(anfang, ende - anfang));
        // CRLF counts as one line end, a lone CR or LF as one each. The length test comes first so
        // that the character after the end is never looked at.
        const bool crlf = ende + 1 < text.size() && text[ende] == '\r' && text[ende + 1] == '\n';
        anfang = ende + (crlf ? 2 : 1);
    }
    // Only a file without a single byte of text gets here, as a lone line end already gives one
    // empty line. The list goes back to its one empty line.
    if (zeilen.empty()) {
        mZeilen.assign(1, std::string());
        mAuswahl = 0;
        return {};
    }
    mZeilen = std::move(zeilen);
    mFertigAn = true;
    // The last line is selected, so in a list that was saved here new entries go in before its
    // empty end.
    mAuswahl = static_cast<int32_t>(mZeilen.size()) - 1;
    return {};
}

}  // namespace editor
