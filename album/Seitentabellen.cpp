/*
 * Hands out page slots and searches the page list, walking both from index 1 because index 0 is a
 * placeholder. Given-back slots are used again before the tables grow. The list searches stop at
 * the page count or at the list's end, whichever comes first, so a count that is too high reads
 * nothing outside the list.
 */
#include "album/Seitentabellen.h"

#include "album/Kern.h"
#include "platform/Zahlen.h"

namespace album {

int16_t FreierSeitenIndex()
{
    auto& k = kern();
    for (size_t s = 1; s < k.SeitenStatus.size(); ++s) {
        if (k.SeitenStatus[s].Frei != 0) {
            k.SeitenStatus[s].Frei = 0;
            return static_cast<int16_t>(s);
        }
    }
    // A default status has `Frei` 0, so the added slot is in use without being marked.
    k.SeitenFenster.emplace_back();
    k.SeitenStatus.emplace_back();
    k.SeitenDaten.emplace_back();
    // With the placeholder alone the size grows from 1 to 2, which gives slot 1.
    return platform::Saettige16(static_cast<int64_t>(k.SeitenStatus.size()) - 1);
}

int16_t SucheSeite(int16_t slot, const std::string& name)
{
    if (name.empty() && slot == 0)
        return 0;
    const auto& album = kern().AlbumDaten;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        if (eintrag.Slot == slot || eintrag.Seitenname == name)
            return static_cast<int16_t>(i);
    }
    return 0;
}

bool SeitennameVergeben(const tAlbum& album, const std::string& name)
{
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        if (album.Seitenliste[static_cast<size_t>(i)].Seitenname == name)
            return true;
    return false;
}

std::string EindeutigerSeitenname(const tAlbum& album, const std::string& basis)
{
    // Gaps are filled: with "Seite1" and "Seite3" in the list, n stops at 2.
    for (long n = 1;; ++n) {
        const std::string kandidat = basis + std::to_string(n);
        if (!SeitennameVergeben(album, kandidat))
            return kandidat;
    }
}

std::string EindeutigerSeitenname(const std::string& basis)
{
    return EindeutigerSeitenname(kern().AlbumDaten, basis);
}

}  // namespace album
