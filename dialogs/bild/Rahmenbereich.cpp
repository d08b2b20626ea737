/*
 * Writes one frame string into picture records, for a single page or the whole album. Both entry
 * points go through `SetzeRahmenAufSeite`, which touches only the record it is given and leaves
 * marking and redrawing to its caller.
 */
#include "dialogs/bild/Rahmenbereich.h"

#include "album/Kern.h"
#include "pages/seitenfenster/Alleseiten.h"

namespace bilddialog {

void SetzeRahmenAufSeite(album::tSeite& seite, const std::string& rahmen)
{
    // Counting starts at 1, so entry 0 is never written and a page with no further entries passes
    // unchanged.
    for (size_t n = 1; n < seite.Bilder.size(); ++n)
        if (seite.Bilder[n].Frei == 0)
            seite.Bilder[n].RahmenTag() = rahmen;
}

void RahmenFuerDieseSeite(int16_t slot, const std::string& rahmen)
{
    auto& k = album::kern();
    album::tSeite* seite = album::SeiteImSlot(slot);
    // Slots below 1 leave here, before the casts to `size_t` below would turn a negative one into
    // a huge index.
    if (!seite || slot < 1)
        return;
    SetzeRahmenAufSeite(*seite, rahmen);
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
    if (const auto& fenster = k.SeitenFenster[static_cast<size_t>(slot)])
        fenster->NeuZeichnen();
}

void RahmenFuerAlleSeiten(const std::string& rahmen)
{
    auto& album = album::kern().AlbumDaten;
    SetzeRahmenAufSeite(album.Umschlagvorlage, rahmen);
    SetzeRahmenAufSeite(album.Seitenvorlage, rahmen);
    // A page that could not be saved has reported it; the other pages are changed all the same.
    seitenfenster::AendereAlleSeiten([rahmen](album::tSeite& seite) { SetzeRahmenAufSeite(seite, rahmen); });
}

}  // namespace bilddialog
