/*
 * Forwards the picture dialog's requests to the page building and the page surfaces, holding no
 * state of its own. The surface is looked up by slot anew in each call, and a slot without one is
 * tolerated.
 */
#include "dialogs/bild/Seitenbilder.h"

#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Aktivierung.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Vorgelesen.h"
#include "ui/Sanduhr.h"

namespace bilddialog {

void Seitenbilder::SpielmodusAus() { seiten::seitenbau().SpielmodusAus(); }

bool Seitenbilder::Beschaeftigt() const { return ui::Beschaeftigt(); }

std::optional<Vorgelesen> Seitenbilder::VorgelesenesBild(int16_t slot, const std::string& datei) const
{
    seiten::Seitenflaeche* flaeche = seiten::FlaecheVon(slot);
    // No surface and no picture read ahead for this file give the same answer, an empty optional.
    const seiten::VorgelesenesBild* bild = flaeche ? flaeche->Vorgelesenes().Vorgelesen(datei) : nullptr;
    if (!bild)
        return std::nullopt;
    return Vorgelesen{bild->lesbar, bild->breite, bild->hoehe, bild->animiert};
}

void Seitenbilder::ErneuereBild(int16_t slot, int16_t nr, bool mitLink, std::shared_ptr<seiten::VorgelesenesBild> gelesen)
{
    if (seiten::Seitenflaeche* flaeche = seiten::FlaecheVon(slot))
        if (QObject* box = flaeche->Image1(nr))
            (void)steuerung::Setze(box, QStringLiteral("MousePointer"), mitLink ? 99 : 1);
    std::optional<seiten::VorgelesenesBild> bild;
    // The picture is moved out of the shared object, so whoever else holds `gelesen` must not use
    // its contents afterwards. A null pointer leaves the optional empty.
    if (gelesen)
        bild = std::move(*gelesen);
    (void)seiten::LadeBildNeu(slot, nr, std::move(bild));
}

}  // namespace bilddialog
