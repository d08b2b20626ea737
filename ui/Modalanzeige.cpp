#include "ui/Modalanzeige.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/Schliesswache.h"


namespace ui {

namespace {

// Ends the wait when the window is hidden for good. A minimised window gets a hide event too, but
// stays visible to Qt: only a hide after which the window is no longer visible counts, and not the
// one of a window made anew (`ui::Schliesswache`), which shows again at once.
class Verbergwache : public QObject {
public:
    Verbergwache(QWidget& fenster, QEventLoop& schleife) : mFenster(fenster), mSchleife(schleife)
    {
        mFenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &mFenster && ereignis->type() == QEvent::Hide && !mFenster.isVisible() && !WirdNeuGemacht(mFenster))
            mSchleife.quit();
        return false;
    }

private:
    QWidget& mFenster;
    QEventLoop& mSchleife;
};

}  // namespace

void ZeigeModalBisVerborgen(QWidget& fenster)
{
    const QPointer<QWidget> lebt(&fenster);
    // Modality changes only while hidden take effect: set before the show, taken back after the hide.
    fenster.setWindowModality(Qt::ApplicationModal);
    {
        QEventLoop schleife;
        const Verbergwache wache(fenster, schleife);
        QObject::connect(&fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
        fenster.show();
        fenster.raise();
        fenster.activateWindow();
        if (fenster.isVisible())
            schleife.exec(QEventLoop::DialogExec);
    }
    if (lebt && !lebt->isVisible())
        lebt->setWindowModality(Qt::NonModal);
}

bool BrecheModaleFensterAb(const QWidget* bis)
{
    // A window whose end opens another keeps the count from running on.
    for (int offen = 0; offen < 32; ++offen) {
        QWidget* vorne = QApplication::activeModalWidget();
        if (!vorne || vorne == bis)
            return true;
        const QPointer<QWidget> fenster(vorne);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(vorne, &escape);
        if (fenster && QApplication::activeModalWidget() == fenster)
            fenster->close();
        if (fenster && QApplication::activeModalWidget() == fenster)
            return false;
    }
    const QWidget* vorne = QApplication::activeModalWidget();
    return !vorne || vorne == bis;
}

bool SchliesseUeberModalen(QWidget& fenster, std::function<void()> danach)
{
    const QWidget* vorne = QApplication::activeModalWidget();
    if (!vorne || vorne == &fenster)
        return false;
    // Its own: it is in the row of modal windows itself, or the one in front stands over it for the
    // window manager: its child dialog does, and so does a question asked from it
    // (`GehoertZumVorderfenster`).
    const QWindow* ueber = vorne->windowHandle() ? vorne->windowHandle()->transientParent() : nullptr;
    const bool eigenes = fenster.isModal() || (ueber && ueber == fenster.windowHandle());
    if (!eigenes)
        return false;
    const QPointer<QWidget> ziel(&fenster);
    const bool frei = BrecheModaleFensterAb(fenster.isModal() ? &fenster : nullptr);
    // Once the questions' waits are over, as the close box's own close comes.
    QTimer::singleShot(0, ziel, [ziel, frei, danach = std::move(danach)] {
        if (ziel && frei)
            ziel->close();
        if (ziel && danach)
            danach();
    });
    return true;
}

void GehoertZumVorderfenster(QWidget& fenster)
{
    QWidget* vorne = QApplication::activeWindow();
    if (!vorne || vorne == &fenster || !vorne->windowHandle())
        return;
    fenster.winId();  // its window handle, made before the show
    if (QWindow* eigenes = fenster.windowHandle())
        eigenes->setTransientParent(vorne->windowHandle());
}

}  // namespace ui
