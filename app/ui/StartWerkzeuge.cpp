#include "app/ui/StartWerkzeuge.h"

#include <utility>

#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/explorer/ui/FrmBildviewer.h"

namespace ui {

StartWerkzeuge::StartWerkzeuge(std::function<void()> verstecken, std::function<void(QDialog&)> zeigeModal)
    : mVerstecken(std::move(verstecken)), mZeigeModal(std::move(zeigeModal))
{
}

StartWerkzeuge::Lauf StartWerkzeuge::Explorer(const std::string&)
{
    // Modeless: the explorer is the program's window. A further picture word shows its folder.
    auto& fenster = explorer::FrmBildviewer::Instanz();
    if (fenster.isVisible())
        fenster.Form_Activate();
    else
        fenster.show();
    return Lauf::Erledigt;
}

StartWerkzeuge::Lauf StartWerkzeuge::RoteAugen(const std::string& wort, bool letztesWort)
{
    // A fresh window for every picture: empty eye slots, lasso off.
    editor::frmRedEYe fenster;
    if (fenster.Lade(wort)) {
        mVerstecken();
        mZeigeModal(fenster);
    }
    return letztesWort ? Lauf::Beenden : Lauf::Erledigt;
}

StartWerkzeuge::Lauf StartWerkzeuge::Bildbearbeitung(const std::string& wort, bool letztesWort)
{
    mBilder.push_back(wort);
    if (!letztesWort)
        return Lauf::Erledigt;
    editor::frmBildbearbeitung fenster;
    fenster.modell().listeAlleBilder = std::exchange(mBilder, {});
    fenster.Form_Load();
    mVerstecken();
    mZeigeModal(fenster);
    return Lauf::Beenden;
}

}  // namespace ui
