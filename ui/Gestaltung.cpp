/*
 * Draws the shared look of the windows in code and applies it to widgets. The tile, the button
 * face and the hand cursor are built on first use and kept for the rest of the run. Button styling
 * turns a caption into two pictures of the button, and backgrounds are set through the widget's
 * palette. Previews are loaded and scaled in a background read that belongs to the target box, and
 * its result is put into the box afterwards.
 */
#include "ui/Gestaltung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildarbeiter.h"
#include "imaging/Bildladen.h"
#include "imaging/DibQImage.h"
#include "imaging/Nebenlesung.h"
#include "imaging/cDIBSection.h"
#include "platform/Farbwert.h"

namespace ui {

namespace {

// Object name under which a box's read is found again among its direct children; the cast there
// relies on no other child bearing it.
const QString kVorschaulesung = QStringLiteral("Vorschaulesung");

QPixmap verlauf(int breite, int hoehe, QColor oben, QColor unten)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter maler(&bild);
    QLinearGradient g(0, 0, 0, hoehe);
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    maler.fillRect(bild.rect(), g);
    return QPixmap::fromImage(bild);
}

// A face of the button: the source face stretched to the button, the caption centred on it.
QPixmap gesicht(const QPushButton& knopf, bool aktiv)
{
    // `scaled` returns a new pixmap, so the caption is painted on a copy and the shared face stays
    // blank.
    QPixmap flaeche = FrmDummy::picQuellButton().scaled(knopf.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter maler(&flaeche);
    maler.setFont(knopf.font());
    maler.setPen(aktiv ? QColor(0, 0, 0) : QColor(128, 128, 128));
    maler.drawText(flaeche.rect(), Qt::AlignCenter, knopf.text());
    return flaeche;
}

}  // namespace

const QPixmap& FrmDummy::PicBackround1()
{
    static const QPixmap kachel = verlauf(600, 120, QColor(236, 236, 228), QColor(214, 214, 204));
    return kachel;
}

const QPixmap& FrmDummy::picQuellButton()
{
    static const QPixmap flaeche = verlauf(86, 31, QColor(250, 250, 250), QColor(200, 204, 212));
    return flaeche;
}

const QCursor& FrmDummy::HandCursor()
{
    static const QCursor hand = [] {
        QPixmap bild(32, 32);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(Qt::black, 1));
        maler.setBrush(Qt::white);
        // The index finger points up from (6, 0); the hand below it.
        maler.drawRoundedRect(QRectF(4.5, 0.5, 4, 12), 2, 2);
        // Drawn second, so that its fill covers the finger's rounded end: the finger reaches down
        // to y 12.5, the hand starts at 10.5.
        maler.drawRoundedRect(QRectF(2.5, 10.5, 14, 11), 3, 3);
        return QCursor(bild, 6, 0);
    }();
    return hand;
}

void GestalteControls(QWidget& fenster)
{
    for (auto* knopf : fenster.findChildren<QAbstractButton*>()) {
        // Other kinds of `QAbstractButton`, such as tool buttons, keep their own cursor and look.
        const bool art = qobject_cast<QPushButton*>(knopf) || qobject_cast<QCheckBox*>(knopf)
                         || qobject_cast<QRadioButton*>(knopf);
        if (!art)
            continue;
        knopf->setCursor(FrmDummy::HandCursor());
        auto* taste = qobject_cast<QPushButton*>(knopf);
        const QString tag = knopf->property("tag").toString();
        if (!taste || !knopf->property("grafisch").toBool() || tag == "ichnicht")
            continue;
        QIcon gesichter;
        gesichter.addPixmap(gesicht(*taste, true), QIcon::Normal);
        gesichter.addPixmap(gesicht(*taste, false), QIcon::Disabled);
        // The caption is now part of the picture, so it is saved as the accessible name before the
        // text is cleared below. A second call needs the caption set again, or it draws blank
        // faces.
        taste->setAccessibleName(taste->text());
        taste->setIcon(gesichter);
        // The faces were drawn at the button's present size; a later resize does not redraw them.
        taste->setIconSize(taste->size());
        taste->setText({});
        taste->setFlat(tag == "flach");
    }
}

void KachelFormHintergrund(QWidget& fenster, const QPixmap& kachel)
{
    QPalette palette = fenster.palette();
    palette.setBrush(QPalette::Window, QBrush(kachel));
    fenster.setPalette(palette);
    // A child widget does not paint its palette's window brush by itself without this.
    fenster.setAutoFillBackground(true);
    fenster.update();
}

void KachelBoxHintergrund(QWidget& box, const QPixmap& kachel)
{
    KachelFormHintergrund(box, kachel);
}

void MaleBildInBox(QLabel& ziel, const std::string& pfad, bool proportional)
{
    ziel.clear();
    // The box's read: one at a time, a later call's replacing it, gone with the box.
    auto* lesung = static_cast<imaging::Nebenlesung*>(ziel.findChild<QObject*>(kVorschaulesung, Qt::FindDirectChildrenOnly));
    if (!lesung) {
        lesung = new imaging::Nebenlesung(&ziel);
        lesung->setObjectName(kVorschaulesung);
    }
    const QSize innen = ziel.contentsRect().size();
    if (pfad.empty() || innen.isEmpty()) {
        // An earlier read still under way must not fill the box after this call.
        lesung->Vergiss();
        return;
    }
    const Qt::AspectRatioMode art = proportional ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    // Palette and loading environment are read here, when the captures are made; the work itself
    // holds only values and does not touch the box.
    lesung->Lies(
        [pfad, innen, art, grund = platform::AlsFarbwert(ziel.palette().color(ziel.backgroundRole())),
         umgebung = imaging::MitHinweisenImFenster(album::Ladeumgebung())] {
            imaging::cDIBSection dib;
            dib.CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung).bild, grund);
            // A 400 × 200 picture in a 100 × 100 box becomes 100 × 50 with `proportional`,
            // otherwise 100 × 100.
            return imaging::AlsQImage(dib).scaled(innen, art, Qt::SmoothTransformation);
        },
        [box = &ziel, proportional](const QImage& bild) {
            if (bild.isNull())
                return;
            if (proportional)
                box->setAlignment(Qt::AlignCenter);
            box->setPixmap(QPixmap::fromImage(bild));
        });
}

}  // namespace ui
