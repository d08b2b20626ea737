#include "app/fenster/Hilfebrowser.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "album/Kern.h"
#include "app/fenster/Hilfefenster.h"

namespace hauptfenster {

namespace {

// Hands the page to the desktop's opener, without waiting for it; false when there is none. The
// opener's exit says whether a browser took the page: one that found none, or whose browser
// refused, leaves the page to the program's own help window.
bool oeffneImBrowser(const std::string& datei)
{
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (oeffner.isEmpty())
        return false;
    auto* prozess = new QProcess(QCoreApplication::instance());
    prozess->setStandardOutputFile(QProcess::nullDevice());
    prozess->setStandardErrorFile(QProcess::nullDevice());
    const auto selbstZeigen = [prozess, datei] {
        prozess->deleteLater();
        Hilfefenster::Zeige(datei);
    };
    QObject::connect(prozess, &QProcess::finished, prozess, [prozess, selbstZeigen](int code, QProcess::ExitStatus art) {
        if (art == QProcess::NormalExit && code == 0)
            prozess->deleteLater();
        else
            selbstZeigen();
    });
    QObject::connect(prozess, &QProcess::errorOccurred, prozess, [selbstZeigen](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            selbstZeigen();
    });
    prozess->start(oeffner, {QUrl::fromLocalFile(QString::fromStdString(datei)).toString()});
    return true;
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

}  // namespace hauptfenster
