/*
 * Sorts a link's text into a kind of target and resolves page names to positions in the album's
 * page list. `Linkziel` sees just the text and the element's kind, so a name it takes for a page
 * may not exist; `ZielSeite` finds that out and returns 0. Positions count from 1, which leaves 0
 * free for "not found".
 */
#include "pages/geometrie/Links.h"

#include <algorithm>

#include "platform/Pfade.h"
#include "platform/Text.h"

namespace geometrie {

using album::Elementart;

namespace {

int seitenanzahl(const album::tAlbum& album)
{
    // List entry 0 is not a page. Taking the smaller of the stored count and the list's last index
    // keeps the loops inside the list; an empty list gives -1 at most, and they do not run.
    return std::min<int>(album.Seitenanzahl, static_cast<int>(album.Seitenliste.size()) - 1);
}

}  // namespace

Linkart Linkziel(const std::string& link, Elementart typ)
{
    if (link.empty())
        return Linkart::Keiner;
    if (link == "<inhalt>")
        return Linkart::Inhalt;
    if (link == "<vor>")
        return Linkart::Vor;
    if (link == "<zurück>")
        return Linkart::Zurueck;
    if (link == "<vollbild>")
        return typ == Elementart::Bild ? Linkart::Vollbild : Linkart::Keiner;
    // Files come with a drive letter from albums made elsewhere, or as absolute paths here; a page
    // name holds neither.
    if (link.find(':') != std::string::npos || platform::IstAbsoluterPfad(link))
        return typ == Elementart::Bild ? Linkart::Datei : Linkart::Keiner;
    return Linkart::Seite;
}

int ZielSeite(const album::tAlbum& album, const std::string& name, int versatz)
{
    const int n = seitenanzahl(album);
    const std::string gesucht = platform::Kleinbuchstaben(name);
    for (int i = 1; i <= n; ++i) {
        if (platform::Kleinbuchstaben(album.Seitenliste[static_cast<size_t>(i)].Seitenname) != gesucht)
            continue;
        // The remainder of a negative number is negative in C++, so n is added before the second
        // `%`. With 5 pages, one step back from page 1 gives -1, then 4, then page 5.
        const int t = ((i - 1 + versatz) % n + n) % n + 1;
        return t;
    }
    return 0;
}

int InhaltsSeite(const album::tAlbum& album)
{
    const int n = seitenanzahl(album);
    for (int i = 1; i <= n; ++i) {
        const auto& name = album.Seitenliste[static_cast<size_t>(i)].Seitenname;
        if (name == "Inhalt" || name == "AlbumDirectory")
            return i;
    }
    return 0;
}

}  // namespace geometrie
