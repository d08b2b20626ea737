#include "imaging/Bildarbeiter.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/Baender.h"
#include "platform/Ereignisse.h"
#include "platform/Fensterfaden.h"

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

void LiesAbseits(const std::function<void()>& arbeit)
{
    if (!platform::IstFensterfaden()) {
        arbeit();
        return;
    }
    struct Stand {
        std::mutex sperre;
        std::condition_variable fertig;
        bool getan = false;
        std::exception_ptr fehler;
    };
    const auto stand = std::make_shared<Stand>();
    // `arbeit` lives until the work has run: this thread waits for it.
    Nebenher(
        [stand, &arbeit] {
            std::exception_ptr fehler;
            try {
                arbeit();
            } catch (...) {
                fehler = std::current_exception();
            }
            const std::lock_guard sperre(stand->sperre);
            stand->fehler = fehler;
            stand->getan = true;
            stand->fertig.notify_all();
        },
        kVorrangSichtbar + 1);
    for (;;) {
        {
            std::unique_lock sperre(stand->sperre);
            if (stand->fertig.wait_for(sperre, std::chrono::milliseconds(10), [&] { return stand->getan; }))
                break;
        }
        platform::DoEvents();
    }
    if (stand->fehler)
        std::rethrow_exception(stand->fehler);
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
