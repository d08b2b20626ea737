/*
 * Supplies pictures from three sources: the splash from the built-in resources, a banner painted
 * with pieces of that splash, and small icons taken from the style or painted on 16 × 16 pixmaps.
 * Icons are asked for through Bild, which keeps them until the program ends and calls erzeuge only
 * for a key it has not met in the current language. Bannerbild reads fixed positions of the
 * splash, so a splash with another layout needs new coordinates there. A QApplication must exist
 * before any of it is called, for pixmaps, fonts, palette and style.
 */
#include "app/fenster/Bilder.h"

#include <algorithm>

#include <QApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include "album/Kern.h"

// The resources of a static library are registered by hand; the macro must stand outside any
// namespace.
static void ladeShellRessourcen()
{
    Q_INIT_RESOURCE(shell);
}

namespace hauptfenster {

QPixmap Splashbild()
{
    // The comma expression runs the registration and yields true, so the static's one-time
    // initialisation registers the resources before the first load and later calls skip it.
    static const bool geladen = (ladeShellRessourcen(), true);
    (void)geladen;
    return QPixmap(QStringLiteral(":/brisora/splash.png"));
}

QPixmap Bannerbild(int breite, int hoehe, qreal dichte)
{
    const QImage splash = Splashbild().toImage();
    // Sized in device pixels; with the ratio set before the painter starts, everything below is
    // drawn in logical units. A 400 × 80 banner at ratio 2 has 800 × 160 pixels.
    QPixmap bild(QSize(breite, hoehe) * dichte);
    bild.setDevicePixelRatio(dichte);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient verlauf(0, 0, 0, hoehe);
    // Both sample points must lie inside the splash, as pixelColor gives no valid colour outside
    // it.
    verlauf.setColorAt(0, splash.pixelColor(4, 4));
    verlauf.setColorAt(1, splash.pixelColor(4, 150));
    maler.fillRect(QRect(0, 0, breite, hoehe), verlauf);

    // The picture symbol of the splash at the right, as high as the banner allows; its corners
    // are round.
    const QRect symbol(358, 169, 113, 83);
    // For 400 × 80 the symbol is 80 - 20 = 60 high and 113 * 60 / 83 = 81 wide; with a margin of
    // 10 it sits at x 309, y 10.
    const int symbolHoehe = hoehe - hoehe / 4;
    const int symbolBreite = symbol.width() * symbolHoehe / symbol.height();
    const int rand = hoehe / 8;
    const QRect ziel(breite - symbolBreite - rand, (hoehe - symbolHoehe) / 2, symbolBreite, symbolHoehe);
    QPainterPath ecken;
    ecken.addRoundedRect(ziel, symbolHoehe / 10.0, symbolHoehe / 10.0);
    maler.save();
    // Without the restore below, this clip would stay in force and cut away the text, which lies
    // wholly outside the symbol.
    maler.setClipPath(ecken);
    maler.drawImage(ziel, splash, symbol);
    maler.restore();

    // Name and subtitle in the space left of it; a font shrinks until its line fits.
    const int links = rand + 4;
    // Leaves one margin before the symbol: 400 - 81 - 20 - 14 = 285, so text from x 14 ends by 299
    // and the symbol starts at 309.
    const int frei = breite - symbolBreite - 2 * rand - links;
    auto schrift = [&](const QString& text, double anteil, bool fett) {
        QFont f = QApplication::font();
        f.setBold(fett);
        int pixel = std::max(6, static_cast<int>(hoehe * anteil));
        f.setPixelSize(pixel);
        // The floor of 6 pixels ends the loop even when `frei` is tiny or negative.
        while (pixel > 6 && QFontMetrics(f).horizontalAdvance(text) > frei)
            f.setPixelSize(--pixel);
        return f;
    };
    const QString name = QStringLiteral("Brisora");
    const QString untertitel = QStringLiteral("Virtuelle Fotoalben  ·  Virtual photo albums");
    const QFont nameSchrift = schrift(name, 0.48, true);
    const QFont untertitelSchrift = schrift(untertitel, 0.17, false);
    const QFontMetrics nameMass(nameSchrift);
    const QFontMetrics untertitelMass(untertitelSchrift);
    const int luecke = hoehe / 20;
    // Centres both lines and their gap as one block. drawText places the baseline, so each line's
    // ascent is added to its top.
    const int oben = (hoehe - nameMass.height() - luecke - untertitelMass.height()) / 2;
    maler.setPen(Qt::white);
    maler.setFont(nameSchrift);
    maler.drawText(links, oben + nameMass.ascent(), name);
    maler.setPen(QColor(214, 224, 240));
    maler.setFont(untertitelSchrift);
    maler.drawText(links, oben + nameMass.height() + luecke + untertitelMass.ascent(), untertitel);
    return bild;
}

namespace {

QIcon buchstabe(const QString& zeichen, bool fett, bool kursiv, bool unterstrichen)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPixelSize(14);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    schrift.setUnderline(unterstrichen);
    maler.setFont(schrift);
    maler.setPen(QApplication::palette().color(QPalette::WindowText));
    maler.drawText(bild.rect(), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

// The sheet and its grey line stay the same; only the block in `farbe` tells page, template and
// picture nodes apart.
QIcon seite(const QColor& farbe)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QColor(90, 90, 90));
    maler.setBrush(Qt::white);
    maler.drawRect(3, 1, 10, 13);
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
    // The format buttons show the letters the language's word processors do: F K U, B I U.
    if (s == "Fett")
        return buchstabe(QString::fromUtf8(album::Text("F", "B")), true, false, false);
    if (s == "Kursiv")
        return buchstabe(QString::fromUtf8(album::Text("K", "I")), false, true, false);
    if (s == "Unterstrichen")
        return buchstabe(QStringLiteral("U"), false, false, true);
    if (s == "X")
        return stil->standardIcon(QStyle::SP_TitleBarCloseButton);
    return {};
}

}  // namespace

QIcon Bild(const QString& schluessel)
{
    // By language too: a picture may show a letter of it.
    static QHash<QString, QIcon> bilder;
    // The line break parts key and language. "Fett" is kept once for "de" with an F and once for
    // "en" with a B, so switching the language never returns the other letter.
    const QString schluesselInSprache = schluessel + QLatin1Char('\n') + QString::fromUtf8(album::Text("de", "en"));
    auto it = bilder.find(schluesselInSprache);
    if (it == bilder.end())
        it = bilder.insert(schluesselInSprache, erzeuge(schluessel));
    return *it;
}

}  // namespace hauptfenster
