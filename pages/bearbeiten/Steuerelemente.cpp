#include "pages/bearbeiten/Steuerelemente.h"

#include <QWidget>

#include "album/Kern.h"
#include "controls/host/Steuerelement.h"
#include "pages/Aktivierung.h"
#include "pages/Panoramen.h"
#include "pages/Seitenflaeche.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"

namespace bearbeiten {

QWidget* Steuerelement(const seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr)
{
    if (art == "Bild")
        return flaeche.Image1(nr);
    if (art == "Text")
        return flaeche.Label1(nr);
    if (art == "Panorama")
        return flaeche.Panorbit1(nr);
    if (art == "Suchmaschine")
        return flaeche.SuchMaschine(nr);
    return nullptr;
}

bool LadeSteuerelement(seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr)
{
    if (art == "Bild")
        return flaeche.LadeImage1(nr);
    if (art == "Text")
        return flaeche.LadeLabel1(nr);
    if (art == "Panorama")
        return flaeche.LadePanorbit1(nr);
    if (art == "Suchmaschine")
        return flaeche.LadeSuchMaschine(nr);
    return false;
}

void AktiviereElement(seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr)
{
    const int16_t slot = flaeche.Slot();
    if (art == "Bild") {
        flaeche.SetzeBildTag(nr, {});  // the box shows the record's file as it is now
        album::Flag flag = album::kFalsch;
        seiten::AktiviereBild(slot, nr, flag);
    } else if (art == "Text") {
        seiten::AktiviereText(slot, nr);
    } else if (art == "Panorama") {
        seiten::AktivierePanorama(slot, nr);
    } else if (art == "Suchmaschine") {
        seiten::AktiviereSuchmaschine(slot, nr);
    }
}

void Stapele(const seiten::Seitenflaeche& flaeche, const std::vector<geometrie::Elementbezug>& elemente)
{
    for (const auto& e : elemente) {
        const std::string art = e.Art == "bild"           ? "Bild"
                                : e.Art == "text"         ? "Text"
                                : e.Art == "suchmaschine" ? "Suchmaschine"
                                                          : "Panorama";
        if (QWidget* w = Steuerelement(flaeche, art, e.ElementNr))
            w->raise();
    }
}

void MarkiereGeaendert(const seiten::Seitenflaeche& flaeche)
{
    auto& k = album::kern();
    const auto slot = static_cast<size_t>(flaeche.Slot());
    if (slot >= 1 && slot < k.SeitenStatus.size())
        k.SeitenStatus[slot].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
}

}  // namespace bearbeiten
