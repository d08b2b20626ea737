#include "imaging/Bildarbeiter.h"

#include <string>
#include <utility>

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/Baender.h"

namespace imaging {

namespace {

QThreadPool& bildpool()
{
    // Lives as long as the process: its workers may outlast every window.
    static QThreadPool* pool = new QThreadPool;
    if (pool->maxThreadCount() != platform::Faeden())
        pool->setMaxThreadCount(platform::Faeden());
    return *pool;
}

}  // namespace

void Nebenher(std::function<void()> arbeit, int vorrang)
{
    bildpool().start(std::move(arbeit), vorrang);
}

platform::Ladeumgebung MitHinweisenImFenster(platform::Ladeumgebung umgebung)
{
    if (umgebung.hinweis)
        umgebung.hinweis = [hinweis = std::move(umgebung.hinweis)](int nummer, const std::string& text) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [hinweis, nummer, text] { hinweis(nummer, text); }, Qt::QueuedConnection);
        };
    return umgebung;
}

void BeendeBildarbeiter()
{
    bildpool().clear();
    bildpool().waitForDone();
}

}  // namespace imaging
