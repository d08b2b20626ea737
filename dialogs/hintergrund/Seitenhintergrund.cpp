/*
 * Answers the background dialog's questions about the pages by passing each call on to the page
 * building and the page surfaces; it holds no state of its own.
 */
#include "dialogs/hintergrund/Seitenhintergrund.h"

#include <QWidget>

#include "pages/Hintergrund.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Seitenklang.h"

namespace hintergrund {

bool Seitenhintergrund::Spielmodus() const { return seiten::seitenbau().Playmodus != 0; }

void Seitenhintergrund::SpielmodusAus() { seiten::seitenbau().SpielmodusAus(); }

std::string Seitenhintergrund::HintergrundPfad(const std::string& name) const { return seiten::HintergrundPfad(name); }

void Seitenhintergrund::SpieleSeitenklang(const std::string& datei) { (void)seiten::SpieleSeitenklang(datei); }

void Seitenhintergrund::ZeichneHintergrund(int16_t slot)
{
    // A slot without a surface is skipped, so nothing is drawn for it.
    if (seiten::Seitenflaeche* flaeche = seiten::FlaecheVon(slot)) {
        flaeche->SetzeHintergrund("");
        flaeche->PicWorkspace()->update();
    }
}

}  // namespace hintergrund
