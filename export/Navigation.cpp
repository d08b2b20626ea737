#include "export/Navigation.h"

#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "export/Medien.h"
#include "export/Spezialseitennamen.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace webexport {

using album::kern;
using album::SucheSeite;

namespace {

std::string nachbar(int16_t slot, int schritt, const webexport::Exportzustand& zustand)
{
    const auto& album = kern().AlbumDaten;
    const int anzahl = album.Seitenanzahl;
    const int pos = slot > 0 ? SucheSeite(slot, "") : 0;
    if (pos == 0 || anzahl == 0)
        return {};
    int ziel = pos;
    for (int n = 0; n < anzahl; ++n) {
        ziel = (ziel - 1 + schritt + anzahl) % anzahl + 1;
        const auto& name = album.Seitenliste[static_cast<size_t>(ziel)].Seitenname;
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

std::string LoeseNavigation(const std::string& link, int16_t slot, const std::string& zielOrdner,
                            webexport::Exportzustand& zustand)
{
    if (link.empty())
        return {};
    const std::string klein = platform::KleinAscii(link);
    if (klein == "<inhalt>")
        return zustand.SeiteVerweigert(NameInhalt()) ? std::string() : NameInhalt() + ".htm";
    if (klein == "<vor>")
        return nachbar(slot, 1, zustand);
    if (klein == "<zurück>" || klein == "<zurueck>")
        return nachbar(slot, -1, zustand);
    if (beginntMit(klein, "http://") || beginntMit(klein, "https://") || beginntMit(klein, "mailto:"))
        return link;

    if (const std::string seite = VerlinkteSeite(link); !seite.empty())
        return zustand.SeiteVerweigert(seite) ? std::string() : seite + ".htm";
    const std::string pfad = platform::VonFremdemPfad(link);
    if (platform::IstAbsoluterPfad(pfad) && klein.find("://") == std::string::npos)
        return KopiereMedium(pfad, zielOrdner, Medienart::Bild, zustand);
    return {};
}

std::string VerlinkteSeite(const std::string& link)
{
    const auto& album = kern().AlbumDaten;
    const std::string klein = platform::KleinAscii(link);
    const std::string ohneHtm = platform::Endung(klein) == ".htm" ? klein.substr(0, klein.size() - 4) : klein;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& name = album.Seitenliste[static_cast<size_t>(i)].Seitenname;
        if (platform::KleinAscii(name) == ohneHtm)
            return name;
    }
    return {};
}

}  // namespace webexport
