// The main window's side of the page tools: the tool window it owns, the docking panel on each of
// its four sides, and the panel's drag by its title.

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "album/Kern.h"
#include "app/shell/Panelgeometrie.h"
#include "app/fenster/frmMDI.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Bildschirm.h"

namespace hauptfenster {

namespace {

// Forwards the mouse on the panel's title to the main window's handlers.
class Titelmaus : public QObject {
public:
    Titelmaus(frmMDI* fenster, QWidget* titel) : QObject(titel), mFenster(fenster) { titel->installEventFilter(this); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::MouseButtonDblClick:
            mFenster->lblDocked_DblClick();
            return true;
        case QEvent::MouseButtonPress:
            mFenster->lblDocked_MouseDown();
            return true;
        case QEvent::MouseButtonRelease:
            mFenster->lblDocked_MouseUp(static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint());
            return true;
        case QEvent::MouseMove:
            mFenster->lblDocked_MouseMove(static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint());
            return true;
        default:
            return QObject::eventFilter(objekt, ereignis);
        }
    }

private:
    frmMDI* mFenster;
};

// The double click on the panel's body; its toolbar's buttons keep their own clicks.
class Panelmaus : public QObject {
public:
    Panelmaus(frmMDI* fenster, QWidget* panel) : QObject(panel), mFenster(fenster) { panel->installEventFilter(this); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonDblClick) {
            mFenster->picDocked_DblClick();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    frmMDI* mFenster;
};

// The drag picture of a zone: a window frame with the panel as a dark bar along the side it
// would dock to, or as a small window of its own in the middle for floating.
QCursor ziehbild(int seite)
{
    constexpr int kGroesse = 32;
    QPixmap bild(kGroesse, kGroesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(QColor(192, 192, 192));
    maler.drawRect(2, 2, kGroesse - 5, kGroesse - 5);
    const QColor balken(0, 0, 128);
    switch (seite) {
    case shell::Oben:
        maler.fillRect(3, 3, kGroesse - 6, 7, balken);
        break;
    case shell::Unten:
        maler.fillRect(3, kGroesse - 10, kGroesse - 6, 7, balken);
        break;
    case shell::Links:
        maler.fillRect(3, 3, 7, kGroesse - 6, balken);
        break;
    case shell::Rechts:
        maler.fillRect(kGroesse - 10, 3, 7, kGroesse - 6, balken);
        break;
    default:
        maler.setBrush(Qt::white);
        maler.drawRect(9, 11, 14, 10);
        maler.fillRect(10, 12, 13, 3, balken);
        break;
    }
    return QCursor(bild, kGroesse / 2, kGroesse / 2);
}

}  // namespace

void frmMDI::baueWerkzeugfenster()
{
    mWerkzeuge = new werkzeuge::mdiTools(this, mPicDocked, [this](int seite, int dicke) { richteDockAus(seite, dicke); });
    mLblDocked->setCursor(Qt::SizeAllCursor);
    new Titelmaus(this, mLblDocked);
    new Panelmaus(this, mPicDocked);
}

void frmMDI::richteDockAus(int seite, int dicke)
{
    if (seite != mDockAusrichtung || (mSpalte->indexOf(mPicDocked) < 0 && mZeile->indexOf(mPicDocked) < 0)) {
        mSpalte->removeWidget(mPicDocked);
        mZeile->removeWidget(mPicDocked);
        switch (seite) {
        case shell::Oben:
            mSpalte->insertWidget(0, mPicDocked);
            break;
        case shell::Unten:
            mSpalte->insertWidget(mSpalte->indexOf(mPicStatusbar), mPicDocked);
            break;
        case shell::Links:
            mZeile->insertWidget(0, mPicDocked);
            break;
        default:
            mZeile->addWidget(mPicDocked);
            break;
        }
    }
    mDockAusrichtung = seite;
    if (seite == shell::Oben || seite == shell::Unten) {
        mPicDocked->setMinimumWidth(0);
        mPicDocked->setMaximumWidth(QWIDGETSIZE_MAX);
        mPicDocked->setFixedHeight(dicke);
    } else {
        mPicDocked->setMinimumHeight(0);
        mPicDocked->setMaximumHeight(QWIDGETSIZE_MAX);
        mPicDocked->setFixedWidth(dicke);
    }
    mPicDocked->show();
    picDocked_Resize();
}

void frmMDI::PlatziereToolbar(int seite, int x, int y)
{
    mWerkzeuge->PlatziereToolbar(seite, x, y);
}

void frmMDI::mnuWerkzeug_Click()
{
    // Docked tools are already there; closed or floating ones come back floating.
    if (album::kern().ProgrammOptionen.WerkzeugSeite == 0)
        PlatziereToolbar(shell::Schwebend);
}

void frmMDI::lblDocked_DblClick()
{
    beendeDockZiehbild();
    mDockZugStart = {};
    enableAll(true);
    PlatziereToolbar(shell::Schwebend);
}

void frmMDI::picDocked_DblClick() { PlatziereToolbar(shell::Schwebend); }

void frmMDI::lblDocked_MouseMove(const QPoint& bildschirm)
{
    if (mDockZugStart.isNull())
        return;
    const QPoint p = centralWidget()->mapFromGlobal(bildschirm);
    const int zone = centralWidget()->rect().contains(p)
                         ? MDIForm_DragOver(platform::ZuTwips(p.x()), platform::ZuTwips(p.y()))
                         : -1;
    if (mDockZiehzone == zone)
        return;
    const QCursor zeiger = zone < 0 ? QCursor(Qt::ForbiddenCursor) : ziehbild(zone);
    if (mDockZiehzone)
        QApplication::changeOverrideCursor(zeiger);
    else
        QApplication::setOverrideCursor(zeiger);
    mDockZiehzone = zone;
}

void frmMDI::beendeDockZiehbild()
{
    if (mDockZiehzone)
        QApplication::restoreOverrideCursor();
    mDockZiehzone.reset();
}

void frmMDI::lblDocked_MouseDown()
{
    mDockZugStart = QCursor::pos();
    if (mDockZugStart.isNull())
        mDockZugStart = {1, 1};
    enableAll(false);
}

void frmMDI::lblDocked_MouseUp(const QPoint& bildschirm)
{
    if (mDockZugStart.isNull())
        return;
    const bool gezogen = (bildschirm - mDockZugStart).manhattanLength() >= QApplication::startDragDistance();
    mDockZugStart = {};
    beendeDockZiehbild();
    const QPoint p = centralWidget()->mapFromGlobal(bildschirm);
    // A plain click, or a drop outside the window's client area, leaves the panel where it is.
    if (!gezogen || !centralWidget()->rect().contains(p)) {
        enableAll(true);
        return;
    }
    MDIForm_DragDrop(platform::ZuTwips(p.x()), platform::ZuTwips(p.y()));
}

}  // namespace hauptfenster
