/*
 * Keeps the dialogs' file-type filters as classic "|" texts in both languages and turns them into
 * the toolkit's form. LeseFilter cuts such a text into pairs of description and patterns, and the
 * QtFilter overloads write the pairs out with each pattern in both cases. FilterFuerArt picks the
 * list for a dialog kind and a 1-based index into it, which ties the order of entries in the texts
 * to the kind constants.
 */
#include "album/Dateifilter.h"

#include "album/Kern.h"
#include "platform/Bildnamen.h"
#include "platform/Klangnamen.h"
#include "platform/Text.h"

namespace album {

// The position of an entry is its kind, so both languages need the same order: the fourth is
// "*.apg" (kArtSeite), the fifth "*.apr" (kArtAlbum).
const char* FilterDokumente()
{
    return Text("Alle Dateien (*.*)|*.*|HTML Datei (*.htm;*.html)|*.htm;*.html|Text Dateien (*.txt)|*.txt|"
                "Album Seite (*.apg)|*.apg|Album Projekt (*.apr)|*.apr|Bildanpassungsliste (*.apb)|*.apb",
                "All files (*.*)|*.*|HTML file (*.htm;*.html)|*.htm;*.html|Text files (*.txt)|*.txt|"
                "Album page (*.apg)|*.apg|Album project (*.apr)|*.apr|Image adjustment list (*.apb)|*.apb");
}

const char* FilterBilder()
{
    return Text("Alle Dateien (*.*)|*.*|JPEG Bild (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp",
                "All files (*.*)|*.*|JPEG picture (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp");
}

const char* FilterVorlagenexport()
{
    return Text("Vorlagenexport (*.brv)|*.brv|", "Template export (*.brv)|*.brv|");
}

namespace {

// "All files" and one entry of the patterns, described as the classic filters do it.
std::string mitAllenDateien(const char* deutsch, const char* englisch, const std::string& muster)
{
    return std::string(FilterAlleDateien()) + "|" + Text(deutsch, englisch) + " (" + muster + ")|" + muster;
}

}  // namespace

std::string FilterMedien()
{
    return mitAllenDateien("Medien Dateien", "Media files", platform::Bildmuster());
}

std::string FilterMusik()
{
    return mitAllenDateien("Musik", "Music", platform::Klangmuster());
}

const char* FilterAlleDateien()
{
    return Text("Alle Dateien (*.*)|*.*", "All files (*.*)|*.*");
}

namespace {

std::vector<std::string> teile(std::string_view text, char trenner)
{
    std::vector<std::string> ergebnis;
    size_t start = 0;
    // The end position itself still counts, so a trailing separator yields a last empty piece
    // ("a|" gives "a" and ""), and an empty text yields one empty piece.
    while (start <= text.size()) {
        const size_t ende = text.find(trenner, start);
        const size_t bis = ende == std::string_view::npos ? text.size() : ende;
        ergebnis.emplace_back(text.substr(start, bis - start));
        if (ende == std::string_view::npos)
            break;
        start = ende + 1;
    }
    return ergebnis;
}

std::string grossAscii(std::string text)
{
    // Only a to z change; bytes of multi-byte UTF-8 characters fall outside that range and stay
    // intact.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::vector<Dateifilter> LeseFilter(std::string_view text)
{
    const auto stuecke = teile(text, '|');
    std::vector<Dateifilter> filter;
    // Needs a full pair: "Vorlagenexport (*.brv)|*.brv|" splits into three pieces, and the empty
    // third has no partner, so it is left out.
    for (size_t i = 0; i + 1 < stuecke.size(); i += 2) {
        Dateifilter f{stuecke[i], {}};
        for (auto& m : teile(stuecke[i + 1], ';')) {
            const auto getrimmt = platform::Trimme(m);
            if (!getrimmt.empty())
                f.muster.emplace_back(getrimmt);
        }
        if (!f.beschreibung.empty() && !f.muster.empty())
            filter.push_back(std::move(f));
    }
    return filter;
}

std::string QtFilter(const Dateifilter& filter)
{
    std::string beschreibung = filter.beschreibung;
    // Cuts at the last " (" and only if the text ends in ")", since the patterns are appended in
    // parentheses below and would otherwise show twice.
    const size_t klammer = beschreibung.rfind(" (");
    if (klammer != std::string::npos && !beschreibung.empty() && beschreibung.back() == ')')
        beschreibung.erase(klammer);
    std::vector<std::string> alle;
    // Skips what is already listed: "*.*" becomes "*" in both passes but appears once, while
    // "*.jpg" gives "*.jpg" and "*.JPG".
    auto dazu = [&](const std::string& m) {
        for (const auto& da : alle)
            if (da == m)
                return;
        alle.push_back(m);
    };
    for (const auto& m : filter.muster)
        dazu(m == "*.*" ? "*" : platform::KleinAscii(m));
    for (const auto& m : filter.muster)
        dazu(m == "*.*" ? "*" : grossAscii(m));
    std::string ergebnis = beschreibung + " (";
    for (size_t i = 0; i < alle.size(); ++i)
        ergebnis += (i ? " " : "") + alle[i];
    return ergebnis + ")";
}

std::string QtFilter(const std::vector<Dateifilter>& filter)
{
    std::string ergebnis;
    for (size_t i = 0; i < filter.size(); ++i)
        ergebnis += (i ? ";;" : "") + QtFilter(filter[i]);
    return ergebnis;
}

FilterWahl FilterFuerArt(int16_t art)
{
    if (art >= 0 && art < 10)
        return {LeseFilter(FilterDokumente()), art == 0 ? kArtAlleDateien : art};
    // Kind 12 gives 12 − 11 + 1 = 2, the JPEG entry of FilterBilder.
    if (art >= kArtBildAlleDateien && art <= kArtBildBitmap)
        return {LeseFilter(FilterBilder()), art - kArtBildAlleDateien + 1};
    if (art == kArtVorlagenexport)
        return {LeseFilter(FilterVorlagenexport()), 1};
    return {LeseFilter(FilterAlleDateien()), 1};
}

}  // namespace album
