/*
 * Turns clicks on elements and on the workspace into changes of a selection list and a focus, and
 * derives handle placement, command availability and the selection rectangle from them. SetzAnker
 * and PicWorkspace_Click rebuild the list around an unused entry 0, which Anzahl subtracts again,
 * so Anker depends on that entry being there. ElementVorhanden decides which entries EntferneFreie
 * keeps.
 */
#include "pages/geometrie/Auswahl.h"

#include <algorithm>
#include <utility>

#include "platform/Zahlen.h"

namespace geometrie {

using album::Elementart;

namespace {

template <class T> bool inBenutzung(const std::vector<T>& liste, int32_t nr)
{
    // The order of the tests matters: a negative number cast to size_t would become huge, and Frei
    // may only be read once the index is known to lie in the list.
    return nr >= 1 && static_cast<size_t>(nr) < liste.size() && liste[static_cast<size_t>(nr)].Frei == 0;
}

}  // namespace

bool ElementVorhanden(const album::tSeite& seite, Elementart art, int32_t nr)
{
    switch (art) {
    case Elementart::Bild: return inBenutzung(seite.Bilder, nr);
    case Elementart::Text: return inBenutzung(seite.Texte, nr);
    case Elementart::Panorama: return inBenutzung(seite.Panoramen, nr);
    case Elementart::Suchmaschine: return inBenutzung(seite.Suchmaschinen, nr);
    case Elementart::Keine: break;
    }
    return false;
}

bool Seitenauswahl::SetzAnker(Elementart typ, int32_t bi, int16_t shift)
{
    if (AnkerGesperrt)
        return false;
    if (shift == 0)
        MarkierteElemente.assign(1, tMarkierung{});
    // With shift 0 the list has just been cut to the blank entry, so the element lands at index 1
    // and Anzahl gives 1.
    if (shift == 0 || shift == 1)
        MarkierteElemente.push_back(tMarkierung{bi, typ});
    FokusNr = platform::Saettige16(bi);
    FokusTyp = typ;
    return true;
}

Ankerart Seitenauswahl::Anker() const
{
    if (Anzahl() == 0)
        return Ankerart::Keine;
    if (Anzahl() == 1 && FokusTyp == Elementart::Bild)
        return Ankerart::Bild;
    return Ankerart::Rechteck;
}

bool Seitenauswahl::PicWorkspace_Click()
{
    // The flag is used up here, so it spares the selection for one click only.
    if (KlickIgnorieren) {
        KlickIgnorieren = false;
        return false;
    }
    FokusNr = 0;
    MarkierteElemente.assign(1, tMarkierung{});
    return true;
}

void Seitenauswahl::EntferneFreie(const album::tSeite& seite)
{
    // Starts with the blank entry 0, so the survivors keep their order from index 1.
    std::vector<tMarkierung> bleiben(1);
    for (size_t i = 1; i < MarkierteElemente.size(); ++i) {
        if (ElementVorhanden(seite, MarkierteElemente[i].ElementTyp, MarkierteElemente[i].ElementNr))
            bleiben.push_back(std::move(MarkierteElemente[i]));
    }
    MarkierteElemente = std::move(bleiben);
}

bool AnGriffWeiterleiten(Mausereignis ereignis, Elementart typ, int32_t nr, const Seitenauswahl& auswahl,
                         bool playmode, int16_t button)
{
    if (playmode || auswahl.FokusTyp != typ || auswahl.FokusNr != nr)
        return false;
    return ereignis != Mausereignis::Druck || button == 1 || typ == Elementart::Suchmaschine;
}

Ausrichtung AusrichtungFuer(int anzahl)
{
    return Ausrichtung{anzahl >= 2, anzahl >= 3};
}

std::optional<platform::Pixelrechteck> calcAuswahlRechteck(std::span<const Steuerlage> elemente)
{
    if (elemente.empty())
        return std::nullopt;
    // 64 bits keep left plus width from overflowing. Position and size are rounded separately:
    // Left 10.5 and Width 20.5 give 10 and 20, so the right edge is 30, not 31.
    int64_t links = INT64_MAX, oben = INT64_MAX, rechts = INT64_MIN, unten = INT64_MIN;
    for (const auto& e : elemente) {
        const int64_t l = platform::Runde32(e.Left);
        const int64_t t = platform::Runde32(e.Top);
        links = std::min(links, l);
        oben = std::min(oben, t);
        rechts = std::max(rechts, l + platform::Runde32(e.Width));
        unten = std::max(unten, t + platform::Runde32(e.Height));
    }
    return platform::Pixelrechteck{platform::Saettige32(links), platform::Saettige32(oben),
                              platform::Saettige32(rechts - links), platform::Saettige32(unten - oben)};
}

std::string Statusanzeige(const platform::Pixelrechteck& r)
{
    return "B:" + std::to_string(r.Width) + " H:" + std::to_string(r.Height) + "   L:" + std::to_string(r.Left)
           + " T:" + std::to_string(r.Top);
}

}  // namespace geometrie
