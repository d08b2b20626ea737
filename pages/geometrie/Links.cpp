#include "pages/geometrie/Links.h"

#include <algorithm>

#include "pages/geometrie/Typen.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace geometrie {

namespace {

int seitenanzahl(const album::tAlbum& album)
{
    return std::min<int>(album.Seitenanzahl, static_cast<int>(album.Seitenliste.size()) - 1);
}

}  // namespace

Linkart Linkziel(const std::string& link, const std::string& typ)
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
        return typ == kBild ? Linkart::Vollbild : Linkart::Keiner;
    // Files come with a drive letter from albums made elsewhere, or as absolute paths here; a page
    // name holds neither.
    if (link.find(':') != std::string::npos || platform::IstAbsoluterPfad(link))
        return typ == kBild ? Linkart::Datei : Linkart::Keiner;
    return Linkart::Seite;
}

int ZielSeite(const album::tAlbum& album, const std::string& name, int versatz)
{
    const int n = seitenanzahl(album);
    const std::string gesucht = platform::KleinAscii(name);
    for (int i = 1; i <= n; ++i) {
        if (platform::KleinAscii(album.Seitenliste[static_cast<size_t>(i)].Seitenname) != gesucht)
            continue;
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
