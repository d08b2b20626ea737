#include "app/fenster/StartWerkzeuge.h"

#include <memory>
#include <utility>

#include <QGuiApplication>

#include "album/Meldung.h"
#include "app/fenster/Bildwerkzeuge.h"
#include "tools/editor/Groessenlauf.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace hauptfenster {

namespace {

// While it lives, the program goes on with no window shown (the settings closed, a picture read
// beside the window after an earlier one's window closed): closing the last window does not end
// it meanwhile. The tool's end ends the program.
class Weiterlaufen {
public:
    Weiterlaufen()
    {
        if (sAnzahl++ == 0) {
            sVorher = QGuiApplication::quitOnLastWindowClosed();
            QGuiApplication::setQuitOnLastWindowClosed(false);
        }
    }
    ~Weiterlaufen()
    {
        if (--sAnzahl == 0)
            QGuiApplication::setQuitOnLastWindowClosed(sVorher);
    }
    Weiterlaufen(const Weiterlaufen&) = delete;
    Weiterlaufen& operator=(const Weiterlaufen&) = delete;

private:
    static inline int sAnzahl = 0;
    static inline bool sVorher = true;
};

}  // namespace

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

void StartWerkzeuge::RoteAugen(const std::string& wort, bool letztesWort, Weiter weiter)
{
    // The program goes on while no window shows (the picture read beside the window after an
    // earlier one's window closed).
    auto halter = std::make_shared<Weiterlaufen>();
    ZeigeRoteAugen(
        wort,
        [this](QDialog& fenster) {
            mVerstecken();
            mZeigeModal(fenster);
        },
        // A read the user stopped ends the mode: no later picture is read.
        [letztesWort, weiter = std::move(weiter), halter](bool gelesen) {
            weiter(letztesWort || !gelesen ? Lauf::Beenden : Lauf::Erledigt);
        });
}

void StartWerkzeuge::Groessenaenderung(const std::vector<std::string>& worte, bool letztesWort, Weiter weiter)
{
    // The program goes on while no window shows (the settings closed, the run beside the window).
    auto halter = std::make_shared<Weiterlaufen>();
    if (!mGroessenwahl)
        mGroessenwahl = std::make_unique<editor::frmRezise>();
    editor::Groessenwahl& wahl = mGroessenwahl->modell();
    if (wahl.Tag.empty()) {
        mVerstecken();
        mZeigeModal(*mGroessenwahl);
        if (wahl.Tag.empty())  // closed without an answer
            wahl.Form_QueryUnload();
    }
    const auto ende = [this, letztesWort, weiter = std::move(weiter), halter](bool vollendet) {
        // A run the user stopped ends the mode: no later picture is read.
        if (!letztesWort && vollendet) {
            weiter(Lauf::Erledigt);
            return;
        }
        mGroessenwahl.reset();
        weiter(Lauf::Beenden);
    };
    if (wahl.Tag != "OK") {
        ende(true);
        return;
    }
    editor::StarteGroessenlauf(wahl, worte, album::FrageNachMeldungen,
                               [ende](album::Ergebnis<std::vector<std::string>> ergebnis, bool vollendet) {
                                   (void)album::Melde(std::move(ergebnis));
                                   ende(vollendet);
                               });
}

void StartWerkzeuge::Bildbearbeitung(const std::string& wort, bool letztesWort, Weiter weiter)
{
    mBilder.push_back(wort);
    if (!letztesWort) {
        weiter(Lauf::Erledigt);
        return;
    }
    ZeigeBildbearbeitung(std::exchange(mBilder, {}), [this](QDialog& fenster) {
        mVerstecken();
        mZeigeModal(fenster);
    });
    weiter(Lauf::Beenden);
}

}  // namespace hauptfenster
