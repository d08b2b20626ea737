/*
 * Shows one picture scaled to its window while a reader shared by the views loads the file. Lies
 * records the view in gLesende and starts the read; the reader's callback knows no view of its own
 * and hands the result to the one gLesende names. zeigeGelesenes then passes the picture on to
 * SetzeBild, and Form_Resize draws it from the unscaled copy, as it also does after each resize.
 */
#include "dialogs/vollbild/frmVollbild.h"

#include <utility>

#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "controls/host/Bildwerte.h"
#include "imaging/Bildlesung.h"
#include "platform/Bildschirm.h"

namespace vollbild {

frmVollbild::frmVollbild(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmVollbild"));
    setWindowTitle(QStringLiteral("Brisora Vollbild Viewer"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // A photo of other proportions than the screen leaves bars, black as a slide show's.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Image1)}) {
        QPalette farben = w->palette();
        farben.setColor(QPalette::Window, Qt::black);
        w->setPalette(farben);
        w->setAutoFillBackground(true);
    }
    // Image1 must exist by now: Form_Load calls Form_Resize, which uses it unchecked.
    resize(platform::ZuPixelGerundet(kBreiteTwips), platform::ZuPixelGerundet(kHoeheTwips));
    Form_Load();
}

namespace {

// The view the reader's result goes to (on the window's thread only).
QPointer<frmVollbild> gLesende;

}  // namespace

imaging::Bildlesung& frmVollbild::lesung()
{
    // Going through the QPointer matters because the reader outlives the views: a destroyed one
    // reads as null and its result is dropped.
    static imaging::Bildlesung leser([](imaging::Bildlesung::Ergebnis gelesen) {
        if (gLesende)
            gLesende->zeigeGelesenes(std::move(gelesen));
    });
    return leser;
}

frmVollbild::~frmVollbild()
{
    // If another view has called Lies since, the pending read belongs to that one and must go on.
    if (mLiest && gLesende == this)
        lesung().Vergiss();
}

void frmVollbild::Form_Load()
{
    if (album::Englisch())
        setWindowTitle(QStringLiteral("Brisora Fullscreen"));
    Form_Resize();
}

void frmVollbild::Form_Resize()
{
    Image1->setGeometry(0, 0, width(), height());
    if (mBild.isNull())
        return;
    // Scaled in device pixels, so a screen with more than one per logical pixel shows it sharp.
    const qreal dichte = devicePixelRatioF();
    // A 6000 × 4000 picture in a 1200 × 900 box at ratio 2 is scaled into 2400 × 1800, giving 2400
    // × 1600 device pixels, shown as 1200 × 800.
    QPixmap gezeigt = mBild.scaled(Image1->size() * dichte, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    gezeigt.setDevicePixelRatio(dichte);
    Image1->setPixmap(gezeigt);
}

void frmVollbild::SetzeBild(const platform::PicturePtr& bild)
{
    mBild = bild ? QPixmap::fromImage(steuerung::AlsQImage(bild)) : QPixmap();
    // Form_Resize returns early for a null picture, so without this the previous one would stay
    // visible.
    Image1->clear();
    Form_Resize();
}

void frmVollbild::Lies(const std::string& datei, const platform::Ladeumgebung& umgebung)
{
    mUmgebung = umgebung;
    mLiest = true;
    gLesende = this;
    (void)lesung().Lies(datei, umgebung);
}

void frmVollbild::zeigeGelesenes(imaging::Bildlesung::Ergebnis gelesen)
{
    if (!mLiest)
        return;
    platform::ZeigeLadehinweise(mUmgebung, gelesen.hinweise);
    SetzeBild(gelesen.bild);
}

bool frmVollbild::BildGezeigt()
{
    // A view that never asked for a read counts as finished.
    return !mLiest || lesung().Untaetig();
}

void frmVollbild::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    Form_Resize();
}

void ZeigeVollbild(const std::string& datei)
{
    frmVollbild fenster;
    fenster.Lies(datei, album::Ladeumgebung());
    fenster.setWindowState(Qt::WindowMaximized);
    fenster.exec();
}

}  // namespace vollbild

#include "moc_frmVollbild.cpp"
