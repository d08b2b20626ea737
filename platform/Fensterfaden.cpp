#include "platform/Fensterfaden.h"

#include <memory>
#include <utility>

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include "platform/Fensterpost.h"

namespace platform {

bool IstFensterfaden()
{
    // The process's first thread has the process's number; the application object of a program
    // with windows lives there. Only that thread looks at it, so no worker meets it half destroyed.
    if (::gettid() != ::getpid())
        return false;
    const QCoreApplication* anwendung = QCoreApplication::instance();
    return anwendung && qobject_cast<const QGuiApplication*>(anwendung) && anwendung->thread() == QThread::currentThread();
}

void RichteFensterpostEin()
{
    Fensterpost post;
    post.poste = [](Fensterauftrag auftrag) {
        // Gone with the application object at the end: what comes then has no window to go on in.
        QCoreApplication* anwendung = QCoreApplication::instance();
        if (!anwendung)
            return;
        // What the call holds goes with it on the window's thread: Qt may drop its last hold on a
        // posted call on the thread that posted it, after the call ran.
        auto halter = std::make_shared<Fensterauftrag>(std::move(auftrag));
        QMetaObject::invokeMethod(
            anwendung,
            [halter] {
                const Fensterauftrag jetzt = std::move(*halter);
                jetzt();
            },
            Qt::QueuedConnection);
    };
    post.istFensterfaden = IstFensterfaden;
    (void)SetzeFensterpost(std::move(post));
}

void VerwerfeFensterpost()
{
    // Qt lets the removed events go once it has let go of its lock.
    if (QCoreApplication::instance())
        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace platform
