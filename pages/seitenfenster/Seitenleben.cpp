/*
 * Handles opening, closing and explorer lookup of page windows, treating template windows apart
 * from ordinary pages. The window's caption alone tells the two apart. A template is copied from
 * the album into a page slot for editing and copied back on closing or on request, while an
 * ordinary page goes through the save question.
 */
#include "pages/seitenfenster/Seitenleben.h"

#include <utility>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "platform/Text.h"

namespace seitenfenster {

using album::kern;

Vorlagenart VorlageVonTitel(const std::string& titel)
{
    // Apart from ASCII letter case the caption must match exactly, so these words and the captions
    // given in `OeffneVorlage` have to stay in step.
    const std::string klein = platform::KleinAscii(titel);
    if (klein == "seitenvorlage" || klein == "page template")
        return Vorlagenart::Seite;
    if (klein == "umschlagvorlage" || klein == "cover template")
        return Vorlagenart::Umschlag;
    return Vorlagenart::Keine;
}

void UebernimmVorlage(int16_t slot, Vorlagenart art)
{
    const album::tSeite* seite = album::SeiteImSlot(slot);
    if (!seite || slot < 1)
        return;
    auto& album = kern().AlbumDaten;
    if (art == Vorlagenart::Seite)
        album.Seitenvorlage = *seite;
    else if (art == Vorlagenart::Umschlag)
        album.Umschlagvorlage = *seite;
}

namespace {

// The slot of the open window that edits a template of this kind, 0 for none.
int16_t vorlagenslot(Vorlagenart art)
{
    const auto& k = kern();
    // Slot 0 is left out because 0 means "none"; the lowest matching slot wins.
    for (size_t s = 1; s < k.SeitenFenster.size() && s < k.SeitenStatus.size(); ++s)
        if (k.SeitenStatus[s].Frei == 0 && k.SeitenFenster[s] && VorlageVonTitel(k.SeitenFenster[s]->Titel()) == art)
            return static_cast<int16_t>(s);
    return 0;
}

}  // namespace

int16_t OeffneVorlage(Vorlagenart art)
{
    if (art == Vorlagenart::Keine)
        return 0;
    // Reusing the open window keeps a second copy of the template from being edited beside it.
    if (const int16_t offen = vorlagenslot(art)) {
        kern().SeitenFenster[static_cast<size_t>(offen)]->Aktiviere();
        return offen;
    }
    auto& k = kern();
    const int16_t slot = album::FreierSeitenIndex();
    const bool seite = art == Vorlagenart::Seite;
    // The record is filled before the window is opened on it, and the change flag is cleared
    // because the copy equals the album's template.
    k.SeitenDaten[static_cast<size_t>(slot)] = seite ? k.AlbumDaten.Seitenvorlage : k.AlbumDaten.Umschlagvorlage;
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kFalsch;
    album::Melde(album::OeffneFenster(slot, seite ? album::Text("Seitenvorlage", "Page template")
                                                  : album::Text("Umschlagvorlage", "Cover template")));
    return slot;
}

void UebernimmVorlagenfenster()
{
    for (const Vorlagenart art : {Vorlagenart::Seite, Vorlagenart::Umschlag})
        if (const int16_t slot = vorlagenslot(art))
            UebernimmVorlage(slot, art);
}

void Form_QueryUnload(int16_t slot, const std::string& titel, const std::string& haupttitel, bool ohneFrage,
                      std::function<void(bool bleibt, bool entfernt)> danach)
{
    // This comes before the slot and change checks, so a template is written back even when it is
    // not marked modified.
    if (const Vorlagenart art = VorlageVonTitel(titel); art != Vorlagenart::Keine) {
        UebernimmVorlage(slot, art);
        return danach(false, false);
    }
    const auto& status = kern().SeitenStatus;
    // A slot without an open page has nothing to save and does not hold the window.
    if (slot < 1 || static_cast<size_t>(slot) >= status.size() || status[static_cast<size_t>(slot)].Frei != 0)
        return danach(false, false);
    if (status[static_cast<size_t>(slot)].Geaendert == 0 || ohneFrage)
        return danach(false, false);
    // The save may finish after this function has returned, so the callback is moved into the
    // closure.
    SpeichereSeite(slot, titel, haupttitel, true, false, [danach = std::move(danach)](Speicherausgang ausgang) {
        danach(HaeltFensterOffen(ausgang), ausgang == Speicherausgang::Entfernt);
    });
}

int ExplorerKnoten(int16_t slot)
{
    // Slots below 1 are not looked up. A page at position 1 gives node 2.
    const int16_t pos = slot >= 1 ? album::SucheSeite(slot, "") : 0;
    return pos > 0 ? pos + 1 : 0;
}

}  // namespace seitenfenster
