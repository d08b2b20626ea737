/*
 * Turns the link stored with a page element into the target written on the web page, or into an
 * empty string for no link. The forms are tried in a fixed order: placeholders, web and mail
 * addresses, page names, then file paths, and the first that fits decides. Only the last form has
 * an effect beyond its result, since it hands the file to `KopiereMedium`.
 */
#include "export/Navigation.h"

#include <algorithm>

#include "export/Medien.h"
#include "export/Spezialseitennamen.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace webexport {


namespace {

std::string nachbar(int16_t pos, int schritt, const webexport::Exportzustand& zustand)
{
    const auto& seiten = zustand.Album.Seitennamen;
    const int anzahl = static_cast<int>(seiten.size());
    if (pos < 1 || pos > anzahl)
        return {};
    int ziel = pos;
    // At most one full round, whose last step is the starting page itself: an album of one page
    // leads to itself, and one with every page refused gives no link.
    for (int n = 0; n < anzahl; ++n) {
        // Positions count from 1, and adding `anzahl` keeps the remainder from going negative.
        // With 5 pages, forward from 5 gives 10 % 5 + 1 = 1, and back from 1 gives 4 % 5 + 1 = 5.
        ziel = (ziel - 1 + schritt + anzahl) % anzahl + 1;
        const auto& name = seiten[static_cast<size_t>(ziel) - 1];
        if (!zustand.SeiteVerweigert(name))
            return name + ".htm";
    }
    return {};
}

bool beginntMit(const std::string& text, const char* anfang)
{
    return text.rfind(anfang, 0) == 0;
}

}  // namespace

std::string LoeseNavigation(const std::string& link, int16_t pos, const std::string& zielOrdner,
                            webexport::Exportzustand& zustand)
{
    if (link.empty())
        return {};
    const std::string klein = platform::KleinAscii(link);
    if (klein == "<inhalt>") {
        // An album without a contents page has no page to lead to.
        const auto& seiten = zustand.Album.Seitennamen;
        const std::string inhalt = NameInhalt(seiten);
        const bool da = std::find(seiten.begin(), seiten.end(), inhalt) != seiten.end();
        return !da || zustand.SeiteVerweigert(inhalt) ? std::string() : inhalt + ".htm";
    }
    if (klein == "<vor>")
        return nachbar(pos, 1, zustand);
    if (klein == "<zurück>" || klein == "<zurueck>")
        return nachbar(pos, -1, zustand);
    if (beginntMit(klein, "http://") || beginntMit(klein, "https://") || beginntMit(klein, "mailto:"))
        return link;

    // A link that names a refused page ends here with no link; it is not tried as a file path
    // afterwards.
    if (const std::string seite = VerlinkteSeite(link, zustand.Album); !seite.empty())
        return zustand.SeiteVerweigert(seite) ? std::string() : seite + ".htm";
    const std::string pfad = platform::VonFremdemPfad(link);
    if (platform::IstAbsoluterPfad(pfad) && klein.find("://") == std::string::npos)
        return KopiereMedium(pfad, zielOrdner, Medienart::Bild, zustand);
    return {};
}

std::string VerlinkteSeite(const std::string& link, const Exportalbum& album)
{
    const std::string klein = platform::Kleinbuchstaben(link);
    // "Strand.HTM" is compared as "strand", so a link matches with or without the ending; the name
    // returned keeps the album's own spelling.
    const std::string ohneHtm = platform::Endung(klein) == ".htm" ? klein.substr(0, klein.size() - 4) : klein;
    for (const auto& name : album.Seitennamen) {
        if (platform::Kleinbuchstaben(name) == ohneHtm)
            return name;
    }
    return {};
}

}  // namespace webexport
