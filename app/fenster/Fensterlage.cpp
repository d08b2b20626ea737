#include "app/fenster/Fensterlage.h"

#include <QScreen>
#include <QWidget>

#include "app/fenster/Einstellungen.h"

namespace hauptfenster {

namespace {

const QString kSchluessel = QStringLiteral("Hauptfenster/Geometrie");

}  // namespace

void StelleFensterlageHer(QWidget& fenster)
{
    const QByteArray gespeichert = Benutzereinstellungen().value(kSchluessel).toByteArray();
    if (!gespeichert.isEmpty() && fenster.restoreGeometry(gespeichert))
        return;
    const QScreen* bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    // Nine tenths of the free area leave room for the frame and show the desktop around it.
    const QRect frei = bildschirm->availableGeometry();
    const QSize groesse(frei.width() * 9 / 10, frei.height() * 9 / 10);
    fenster.resize(groesse);
    fenster.move(frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
}

void SpeichereFensterlage(const QWidget& fenster)
{
    QSettings s = Benutzereinstellungen();
    s.setValue(kSchluessel, fenster.saveGeometry());
    s.sync();
}

}  // namespace hauptfenster
