/*
 * Supplies the program's pictures: the splash image from the compiled-in resources, and small
 * icons looked up by a key word. Bild asks its cache first and calls erzeuge only for a key it has
 * not seen; erzeuge picks a standard icon of the current style or has a 16 by 16 picture painted.
 * Both entry points create pixmaps, so they need a running QApplication.
 */
#include "app/ui/Bilder.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

// The resources of a static library are registered by hand; the macro must stand outside any
// namespace.
static void ladeShellRessourcen()
{
    Q_INIT_RESOURCE(shell);
}

namespace ui {

QPixmap Splashbild()
{
    // The comma expression registers the resources and yields true; as a static initialiser it
    // runs once, before the first load of the path below.
    static const bool geladen = (ladeShellRessourcen(), true);
    (void)geladen;
    return QPixmap(QStringLiteral(":/brisora/splash.png"));
}

namespace {

QIcon buchstabe(const QString& zeichen, bool fett, bool kursiv, bool unterstrichen)
{
    QPixmap bild(16, 16);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn on it.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPixelSize(14);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    schrift.setUnderline(unterstrichen);
    maler.setFont(schrift);
    // The colour is read when the icon is made; since Bild caches the icon, a later palette change
    // does not recolour it.
    maler.setPen(QApplication::palette().color(QPalette::WindowText));
    maler.drawText(bild.rect(), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

QIcon seite(const QColor& farbe)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QColor(90, 90, 90));
    maler.setBrush(Qt::white);
    // With the one pixel pen the outline spans x 3 to 13 and y 1 to 14, which stays inside the 16
    // pixel square.
    maler.drawRect(3, 1, 10, 13);
    // The coloured field is what tells the page-like icons apart; the rest of the drawing is the
    // same for each.
    maler.fillRect(5, 4, 6, 4, farbe);
    maler.setPen(QColor(160, 160, 160));
    maler.drawLine(5, 10, 11, 10);
    return QIcon(bild);
}

QIcon erzeuge(const QString& s)
{
    QStyle* stil = QApplication::style();
    if (s == "Album" || s == "Vorlagen")
        return stil->standardIcon(QStyle::SP_DirOpenIcon);
    if (s == "AlbumZu" || s == "VorlagenZu")
        return stil->standardIcon(QStyle::SP_DirClosedIcon);
    if (s == "Seite")
        return seite(QColor(90, 140, 200));
    if (s == "Vorlage")
        return seite(QColor(220, 170, 60));
    if (s == "Bild")
        return seite(QColor(120, 170, 90));
    if (s == "Erde")
        return stil->standardIcon(QStyle::SP_DriveNetIcon);
    if (s == "Optionen")
        return stil->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (s == "ExplUp")
        return stil->standardIcon(QStyle::SP_ArrowUp);
    if (s == "ExplDown")
        return stil->standardIcon(QStyle::SP_ArrowDown);
    if (s == "NeueSeite")
        return stil->standardIcon(QStyle::SP_FileIcon);
    if (s == "AlbumOeffnen")
        return stil->standardIcon(QStyle::SP_DialogOpenButton);
    if (s == "AlbumSpeichern")
        return stil->standardIcon(QStyle::SP_DialogSaveButton);
    if (s == "Fett")
        return buchstabe(QStringLiteral("F"), true, false, false);
    if (s == "Kursiv")
        return buchstabe(QStringLiteral("K"), false, true, false);
    if (s == "Unterstrichen")
        return buchstabe(QStringLiteral("U"), false, false, true);
    if (s == "X")
        return stil->standardIcon(QStyle::SP_TitleBarCloseButton);
    // An unknown key gives a null icon, which shows nothing.
    return {};
}

}  // namespace

QIcon Bild(const QString& schluessel)
{
    // Entries are kept until the program ends. Null icons for unknown keys are stored too, so
    // erzeuge runs once per key.
    static QHash<QString, QIcon> bilder;
    auto it = bilder.find(schluessel);
    if (it == bilder.end())
        it = bilder.insert(schluessel, erzeuge(schluessel));
    return *it;
}

}  // namespace ui
