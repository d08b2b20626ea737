#include "app/fenster/Hilfebrowser.h"

#include <QDesktopServices>
#include <QUrl>

#include "album/Kern.h"

namespace hauptfenster {

void ZeigeHilfe(shell::Hilfebuch buch, const std::string& thema)
{
    shell::ZeigeHilfe(album::kern().Programmpfad, buch, thema, [](const std::string& datei) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(datei)));
    });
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
