/*
 * Turns the album's leave-out flags into ticks, their inverse, changes these in memory and stores
 * them in `cmsStarten_Click`.
 */
#include "export/Exportauswahl.h"

#include "album/Kern.h"

namespace webexport {

void Exportauswahl::Form_Load()
{
    auto& album = album::kern().AlbumDaten;
    const size_t grenze = album.Seitenliste.size();  // positions 0 .. upper bound of the page list
    if (album.ExportAuslassen.size() < grenze)
        album.ExportAuslassen.resize(grenze, album::kFalsch);
    mKnoten.clear();
    // The album node has no flag of its own: its tick follows page 1 alone.
    const bool ersteAus = album.ExportAuslassen.size() > 1 && album.ExportAuslassen[1] != 0;
    mKnoten.push_back({album.Albumname, !ersteAus});
    mWurzelhaken = !ersteAus;
    for (size_t k = 1; k < grenze; ++k)
        mKnoten.push_back({album.Seitenliste[k].Seitenname, album.ExportAuslassen[k] == 0});
}

void Exportauswahl::TreeView1_Click(size_t nr, bool haken)
{
    album::kern().AlbumDaten.Geaendert = album::kWahr;
    if (nr < 1 || nr > mKnoten.size())
        return;
    mKnoten[nr - 1].haken = haken;
    // Compared with the last album tick, so repeating the same one keeps the single page choices.
    if (nr == 1 && haken != mWurzelhaken) {
        mWurzelhaken = haken;
        for (auto& k : mKnoten)
            k.haken = haken;
    }
}

void Exportauswahl::cmsStarten_Click()
{
    auto& auslassen = album::kern().AlbumDaten.ExportAuslassen;
    if (auslassen.size() < mKnoten.size())
        auslassen.resize(mKnoten.size(), album::kFalsch);
    // Node 1 is the album and is skipped; node 3 without a tick marks page 2 in `auslassen[2]`.
    for (size_t i = 2; i <= mKnoten.size(); ++i)
        auslassen[i - 1] = mKnoten[i - 1].haken ? album::kFalsch : album::kWahr;
}

}  // namespace webexport
