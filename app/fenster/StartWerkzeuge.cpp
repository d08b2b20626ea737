#include "app/fenster/StartWerkzeuge.h"

#include <utility>

#include "album/Meldung.h"
#include "app/fenster/Bildwerkzeuge.h"
#include "tools/editor/Groessenlauf.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace hauptfenster {

StartWerkzeuge::StartWerkzeuge(std::function<void()> verstecken, std::function<void(QDialog&)> zeigeModal)
    : mVerstecken(std::move(verstecken)), mZeigeModal(std::move(zeigeModal))
{
}

StartWerkzeuge::~StartWerkzeuge() = default;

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
    (void)ZeigeRoteAugen(wort, [this](QDialog& fenster) {
        mVerstecken();
        mZeigeModal(fenster);
    });
    return letztesWort ? Lauf::Beenden : Lauf::Erledigt;
}

StartWerkzeuge::Lauf StartWerkzeuge::Groessenaenderung(const std::vector<std::string>& worte, bool letztesWort)
{
    if (!mGroessenwahl)
        mGroessenwahl = std::make_unique<editor::frmRezise>();
    editor::Groessenwahl& wahl = mGroessenwahl->modell();
    if (wahl.Tag.empty()) {
        mVerstecken();
        mZeigeModal(*mGroessenwahl);
        if (wahl.Tag.empty())  // closed without an answer
            wahl.Form_QueryUnload();
    }
    if (wahl.Tag == "OK")
        (void)album::Melde(editor::AendereGroessen(wahl, worte, album::FrageNachMeldungen));
    if (!letztesWort)
        return Lauf::Erledigt;
    mGroessenwahl.reset();
    return Lauf::Beenden;
}

StartWerkzeuge::Lauf StartWerkzeuge::Bildbearbeitung(const std::string& wort, bool letztesWort)
{
    mBilder.push_back(wort);
    if (!letztesWort)
        return Lauf::Erledigt;
    ZeigeBildbearbeitung(std::exchange(mBilder, {}), [this](QDialog& fenster) {
        mVerstecken();
        mZeigeModal(fenster);
    });
    return Lauf::Beenden;
}

}  // namespace hauptfenster
