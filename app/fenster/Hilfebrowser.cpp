#include "app/fenster/Hilfebrowser.h"

#include <thread>

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>

#include "album/Kern.h"
#include "app/fenster/Hilfefenster.h"
#include "platform/Prozess.h"

namespace hauptfenster {

namespace {

// Hands the page to the desktop's opener, without waiting for it. The opener's exit says whether
// a browser took the page: no opener, one that found no browser, or one whose browser refused
// leaves the page to the program's own help window. The opener is not the program's child object:
// a browser it keeps in the foreground lives on after the program ends, and only a thread of its
// own waits for it.
void oeffneImBrowser(const std::string& datei)
{
    const long oeffner =
        platform::Starte("xdg-open", {QUrl::fromLocalFile(QString::fromStdString(datei)).toString().toStdString()}, true);
    if (oeffner < 0) {
        Hilfefenster::Zeige(datei);
        return;
    }
    std::thread([datei, oeffner] {
        if (platform::WarteAuf(oeffner) == 0 || !QCoreApplication::instance())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [datei] { Hilfefenster::Zeige(datei); }, Qt::QueuedConnection);
    }).detach();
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

std::string HilfethemaFuer(const QWidget& fenster)
{
    for (const QWidget* w = &fenster; w; w = w->parentWidget())
        if (auto thema = shell::HilfethemaDesFensters(w->objectName().toStdString()))
            return *thema;
    return shell::kHilfeUebersicht;
}

}  // namespace hauptfenster
