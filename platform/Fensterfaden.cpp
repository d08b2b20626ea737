#include "platform/Fensterfaden.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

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

}  // namespace platform
