/*
 * Fills the album record held by the program's kernel rather than a local one: the defaults first,
 * the measurement's own settings over them, then page after page. Each page takes a free slot, is
 * written from it and gives it back, so a successful run holds one slot at a time. The album file
 * is written last, once the page list and count are complete.
 */
#include "Exportalbum.h"

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Standards.h"

namespace bench {

std::optional<album::tAlbum> SchreibeExportalbum(const std::string& ordner, const std::vector<std::string>& fotos,
                                                 int seiten, int jeSeite, bool verlinkt)
{
    auto& k = album::kern();
    auto& a = k.AlbumDaten;
    album::LadeStandards(a);
    a.Albumname = "Messung";
    a.Albumpfad = ordner;
    a.Albumdatei = "Messung.apr";
    a.HTMLVerkleinern = album::kWahr;
    a.HTMLJpegQualitaet = 90;
    for (int s = 0; s < seiten; ++s) {
        album::tSeite seite;
        for (int i = 0; i < jeSeite; ++i) {
            album::tBildElement b;
            // Two columns with gaps of 10: photo 3 lands at Links 420, Oben 320.
            b.Links = static_cast<int16_t>(10 + 410 * (i % 2));
            b.Oben = static_cast<int16_t>(10 + 310 * (i / 2));
            b.Breite = 400;
            b.Hoehe = 300;
            // `fotos` needs at least seiten * jeSeite entries: with ten per page, s = 2 and i = 3
            // take entry 23.
            b.Bilddatei = fotos[static_cast<size_t>(s * jeSeite + i)];
            b.LinkVerhalten() = verlinkt ? 0 : -1;
            if (verlinkt)
                b.Link = b.Bilddatei;
            seite.Bilder.push_back(b);
        }
        const int16_t slot = album::FreierSeitenIndex();
        k.SeitenDaten[static_cast<size_t>(slot)] = seite;
        const std::string name = "Seite" + std::to_string(s + 1);
        a.Seitenliste.push_back({name, name + ".apg", ordner, 0});
        ++a.Seitenanzahl;
        if (!album::Melde(album::SpeichereDatei(ordner + name + ".apg", slot)))
            return std::nullopt;
        album::GibSlotFrei(slot);
    }
    if (!album::Melde(album::SpeichereDatei(ordner + "Messung.apr", 0)))
        return std::nullopt;
    return a;
}

}  // namespace bench
