#include "pages/seitenfenster/Seitenleben.h"

#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "platform/Text.h"

namespace seitenfenster {

using album::kern;

Vorlagenart VorlageVonTitel(const std::string& titel)
{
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

bool Form_QueryUnload(int16_t slot, const std::string& titel, const std::string& haupttitel, bool ohneFrage,
                      bool& entfernt)
{
    entfernt = false;
    if (const Vorlagenart art = VorlageVonTitel(titel); art != Vorlagenart::Keine) {
        UebernimmVorlage(slot, art);
        return false;
    }
    const auto& status = kern().SeitenStatus;
    if (slot < 1 || static_cast<size_t>(slot) >= status.size() || status[static_cast<size_t>(slot)].Frei != 0)
        return false;
    if (status[static_cast<size_t>(slot)].Geaendert == 0 || ohneFrage)
        return false;
    const Speicherausgang ausgang = SpeicherDieseForm(slot, titel, haupttitel, true, false);
    entfernt = ausgang == Speicherausgang::Entfernt;
    return HaeltFensterOffen(ausgang);
}

int ExplorerKnoten(int16_t slot)
{
    const int16_t pos = slot >= 1 ? album::SucheSeite(slot, "") : 0;
    return pos > 0 ? pos + 1 : 0;
}

}  // namespace seitenfenster
