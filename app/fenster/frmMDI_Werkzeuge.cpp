// The main window's side of the page tools: the tool window it owns, the docking panel on each of
// its four sides, and the panel's drag by its title.

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "album/Kern.h"
#include "app/shell/Layout.h"
#include "app/fenster/frmMDI.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Bildschirm.h"

namespace ui {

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
        default:
            return QObject::eventFilter(objekt, ereignis);
        }
    }

private:
    frmMDI* mFenster;
};

}  // namespace

void frmMDI::baueWerkzeugfenster()
{
    mWerkzeuge = new werkzeuge::mdiTools(this, mPicDocked, [this](int seite, int dicke) { richteDockAus(seite, dicke); });
    mLblDocked->setCursor(Qt::SizeAllCursor);
    new Titelmaus(this, mLblDocked);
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
    mDockZugStart = {};
    enableAll(true);
    PlatziereToolbar(shell::Schwebend);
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
    const QPoint p = centralWidget()->mapFromGlobal(bildschirm);
    // A plain click, or a drop outside the window's client area, leaves the panel where it is.
    if (!gezogen || !centralWidget()->rect().contains(p)) {
        enableAll(true);
        return;
    }
    MDIForm_DragDrop(platform::ZuTwips(p.x()), platform::ZuTwips(p.y()));
}

}  // namespace ui
