#include "app/fenster/Bildwerkzeuge.h"

#include <memory>
#include <utility>

#include "app/fenster/PfadSuchen.h"
#include "platform/Fensterpost.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRedEYe.h"

namespace hauptfenster {

void ZeigeRoteAugen(const std::string& bild, ZeigeModal zeige, std::function<void(bool weiter)> danach, QWidget* eltern)
{
    // Lives until the read has ended and the window closed.
    auto fenster = std::make_shared<editor::frmRedEYe>(eltern);
    using Ausgang = editor::frmRedEYe::Ladeausgang;
    fenster->Lade(bild, [fenster, zeige = std::move(zeige), danach = std::move(danach)](Ausgang ausgang) {
        if (ausgang != Ausgang::Gelesen) {
            danach(ausgang != Ausgang::Angehalten);
            return;
        }
        // Shown once the read has ended: a modal window is no work that still runs.
        platform::PosteAnFenster([fenster, zeige, danach] {
            zeige(*fenster);
            danach(true);
        });
    });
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
