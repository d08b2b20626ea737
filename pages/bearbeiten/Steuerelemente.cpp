/*
 * Small steps the editing commands share after changing records: showing an element anew,
 * restacking controls and setting the changed marks in the program-wide data.
 */
#include "pages/bearbeiten/Steuerelemente.h"

#include "album/Elementart.h"
#include "album/Kern.h"

namespace bearbeiten {

void AktiviereElement(IBearbeitungsflaeche& flaeche, album::Elementart art, int32_t nr)
{
    if (art == album::Elementart::Bild)
        flaeche.VergissBild(nr);  // the box shows the record's file as it is now
    flaeche.Aktiviere(art, nr);
}

void Stapele(IBearbeitungsflaeche& flaeche, const std::vector<geometrie::Elementbezug>& elemente)
{
    // Each call puts its control above the earlier ones, so the last entry ends on top.
    for (const auto& e : elemente)
        flaeche.NachVorne(e.Art, e.ElementNr);
}

void MarkiereGeaendert(const IBearbeitungsflaeche& flaeche)
{
    auto& k = album::kern();
    const auto slot = static_cast<size_t>(flaeche.Slot());
    // A slot outside the status list marks only the album.
    if (slot >= 1 && slot < k.SeitenStatus.size())
        k.SeitenStatus[slot].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
}

}  // namespace bearbeiten
