/*
 * Wraps the hook `Nebenher` so that each work is measured around its own run, while its text and
 * continuation go on to the previous hook unchanged. The opens that appear between a work's start
 * and end are added to `drinnen`; `Jetzt` takes the rest of the total as `draussen`. `mMutex`
 * guards the results and the event counter, which the works and the caller of `Jetzt` share.
 */
#include "support/Nebenherwache.h"

#include <future>

#include <QCoreApplication>
#include <QThread>

#include "support/WarteBis.h"
#include "support/Wartefrist.h"

namespace testhilfe {

namespace {

// The opens counted in `nachher` beyond those in `vorher`, added to `ziel`.
void zaehleDazu(std::map<std::string, int>& ziel, const std::map<std::string, int>& vorher,
                const std::map<std::string, int>& nachher)
{
    // A name missing from `vorher` counts as 0; 2 before and 3 after add 1. A name without new
    // opens gets no entry.
    for (const auto& [name, n] : nachher) {
        const auto alt = vorher.find(name);
        if (const int neu = n - (alt == vorher.end() ? 0 : alt->second); neu > 0)
            ziel[name] += neu;
    }
}

}  // namespace

Nebenherwache::Nebenherwache(const std::string& ordner) : mVorher(album::haken().Nebenher), mOeffnungen(ordner)
{
    album::haken().Nebenher = [this](std::string text, album::Arbeit arbeit, album::Danach danach) {
        mVorher(std::move(text), [this, arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
            std::map<std::string, int> vorher;
            {
                // Let go before the wait below: a window's thread held up in `Jetzt` could not
                // answer.
                const std::lock_guard sperre(mMutex);
                ++mStand.laeufe;
                mStand.abseits = mStand.abseits && QThread::currentThread() != QCoreApplication::instance()->thread();
                vorher = mOeffnungen.Zaehle();
            }
            // On the window's own thread the wait would block the very thread that has to answer.
            if (mStand.abseits) {
                // Shared, since after a timeout the queued call may still run when this block is
                // gone.
                auto geantwortet = std::make_shared<std::promise<void>>();
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [geantwortet] { geantwortet->set_value(); }, Qt::QueuedConnection);
                const bool frei =
                    geantwortet->get_future().wait_for(kWartefrist) == std::future_status::ready;
                const std::lock_guard sperre(mMutex);
                mStand.fensterFrei = mStand.fensterFrei && frei;
            }
            arbeit(fortgang);
            const std::lock_guard sperre(mMutex);
            zaehleDazu(mStand.drinnen, vorher, mOeffnungen.Zaehle());
        }, std::move(danach));
    };
}

Nebenherwache::~Nebenherwache()
{
    // The works watched look at this watch until they end.
    (void)WarteAufArbeiten();
    album::haken().Nebenher = mVorher;
}

Nebenherwache::Stand Nebenherwache::Jetzt()
{
    const std::lock_guard sperre(mMutex);
    Stand stand = mStand;
    stand.draussen.clear();
    const std::map<std::string, int> alle = mOeffnungen.Zaehle();
    zaehleDazu(stand.draussen, stand.drinnen, alle);
    return stand;
}

}  // namespace testhilfe
