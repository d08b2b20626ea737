#include "app/fenster/Hilfebrowser.h"

#include <memory>

#include <QApplication>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "album/Kern.h"
#include "app/fenster/Hilfefenster.h"
#include "pages/Seitenbau.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Prozess.h"

namespace hauptfenster {

namespace {

// Hands the page to the desktop's opener, without waiting for it. The opener's exit says whether
// a browser took the page: no opener, one that found no browser, or one whose browser refused
// leaves the page to the program's own help window. The opener is not the program's child object:
// a browser it keeps in the foreground lives on after the program ends, and only a thread of the
// pool's set for work paced from outside waits for it.
void oeffneImBrowser(const std::string& datei)
{
    const long oeffner =
        platform::Starte("xdg-open", {QUrl::fromLocalFile(QString::fromStdString(datei)).toString().toStdString()}, true);
    if (oeffner < 0) {
        Hilfefenster::Zeige(datei);
        return;
    }
    auto beendet = std::make_shared<int>(0);
    platform::StarteArbeit(
        nullptr, [oeffner, beendet](platform::Fortgang&) { *beendet = platform::WarteAuf(oeffner); },
        [datei, beendet](const platform::Ausgang&) {
            if (*beendet != 0)
                Hilfefenster::Zeige(datei);
        },
        platform::Auftragsart::Aussen());
}

}  // namespace

void ZeigeHilfe(shell::Hilfebuch buch, const std::string& thema)
{
    shell::ZeigeHilfe(album::kern().Programmpfad, buch, thema, oeffneImBrowser);
}

void ZeigeHilfeDerSprache(const std::string& thema)
{
    if (const auto buch = shell::BuchFuerSprache(album::kern().ProgrammOptionen.Sprache))
        ZeigeHilfe(*buch, thema);
}

void ZeigeHilfeImBuch(const std::string& thema)
{
    ZeigeHilfe(album::Englisch() ? shell::Hilfebuch::Englisch : shell::Hilfebuch::Deutsch, thema);
}

namespace {

// The window `w` belongs to: its parent, else the window it stands over (a message or one of Qt's
// dialogs, made without a parent and set over the window that asked).
const QWidget* besitzer(const QWidget& w)
{
    if (w.parentWidget())
        return w.parentWidget();
    const QWindow* eigenes = w.windowHandle();
    const QWindow* ueber = eigenes ? eigenes->transientParent() : nullptr;
    if (!ueber)
        return nullptr;
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->windowHandle() == ueber)
            return fenster;
    return nullptr;
}

}  // namespace

std::string HilfethemaFuer(const QWidget& fenster)
{
    const bool spielmodus = seiten::seitenbau().Playmodus != 0;
    for (const QWidget* w = &fenster; w; w = besitzer(*w))
        if (auto thema = shell::HilfethemaDesFensters(w->objectName().toStdString(), spielmodus))
            return *thema;
    return shell::kHilfeUebersicht;
}

}  // namespace hauptfenster
