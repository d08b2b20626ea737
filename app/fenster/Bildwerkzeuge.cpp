#include "app/fenster/Bildwerkzeuge.h"

#include <utility>

#include "app/fenster/PfadSuchen.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRedEYe.h"

namespace hauptfenster {

bool ZeigeRoteAugen(const std::string& bild, const ZeigeModal& zeige, QWidget* eltern)
{
    editor::frmRedEYe fenster(eltern);
    if (!fenster.Lade(bild))
        return false;
    zeige(fenster);
    return true;
}

void ZeigeBildbearbeitung(std::vector<std::string> bilder, const ZeigeModal& zeige, QWidget* eltern)
{
    editor::frmBildbearbeitung fenster(eltern);
    fenster.modell().listeAlleBilder = std::move(bilder);
    fenster.modell().ordnerWahl = [&fenster](const std::string& start) { return FrageOrdner(start, &fenster); };
    fenster.Form_Load();
    zeige(fenster);
}

}  // namespace hauptfenster
