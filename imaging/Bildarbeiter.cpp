#include "imaging/Bildarbeiter.h"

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

void BeendeBildarbeiter()
{
    bildpool().clear();
    bildpool().waitForDone();
}

}  // namespace imaging
