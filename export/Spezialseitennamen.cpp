/*
 * Settles which of its two names a generated page goes by. The page names are walked in list order
 * and the first that equals either one decides; the current language counts only when none does.
 * The open album's list is read anew at each call, so an answer can change once a page is added,
 * renamed or moved.
 */
#include "export/Spezialseitennamen.h"

#include <array>

#include "album/Kern.h"

namespace webexport {

using album::kern;
using album::Text;

namespace {

std::string nachName(const std::vector<std::string>& seitennamen, const char* deutsch, const char* englisch)
{
    // With "FrontCover" before "Umschlag Vorne" in the list the result is "FrontCover", even in a
    // German program.
    for (const auto& name : seitennamen) {
        if (name == deutsch)
            return deutsch;
        if (name == englisch)
            return englisch;
    }
    return Text(deutsch, englisch);
}

std::string nachName(const char* deutsch, const char* englisch)
{
    const auto& album = kern().AlbumDaten;
    std::vector<std::string> seitennamen;
    // Pages count from 1, so entry 0 is passed over; the size test holds if the count exceeds the
    // list.
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        seitennamen.push_back(album.Seitenliste[static_cast<size_t>(i)].Seitenname);
    return nachName(seitennamen, deutsch, englisch);
}

}  // namespace

bool IstSpezialseite(std::string_view name)
{
    // "Suchen" and "Search" are not among them, so the search page counts as an ordinary page
    // here.
    static constexpr std::array<std::string_view, 7> reserviert{
        "Umschlag Hinten", "Umschlag Vorne", "Inhalt", "Vorlage", "AlbumDirectory", "FrontCover", "BackCover"};
    for (auto r : reserviert)
        if (r == name)
            return true;
    return false;
}

std::string NameInhalt()
{
    return nachName("Inhalt", "AlbumDirectory");
}

std::string NameInhalt(const std::vector<std::string>& seitennamen)
{
    return nachName(seitennamen, "Inhalt", "AlbumDirectory");
}

std::string NameUmschlagVorne()
{
    return nachName("Umschlag Vorne", "FrontCover");
}

std::string NameUmschlagHinten()
{
    return nachName("Umschlag Hinten", "BackCover");
}

std::string NameSuchen()
{
    return nachName("Suchen", "Search");
}

}  // namespace webexport
