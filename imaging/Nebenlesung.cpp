#include "imaging/Nebenlesung.h"

#include <mutex>

#include "imaging/Bildarbeiter.h"
#include "platform/Lesehalt.h"

namespace imaging {

// What the object and its running work share. A worker posts to the object only while `offen`
// holds, under the lock; the destructor clears it under the same lock, and Qt drops whatever was
// posted to a destroyed object.
struct Nebenlesung::Postfach {
    std::mutex sperre;
    bool offen = true;
    uint64_t gewollt = 0;  // the work whose result is wanted, 0 for none
};

Nebenlesung::Nebenlesung(QObject* eltern, int vorrang)
    : QObject(eltern), mPost(std::make_shared<Postfach>()), mVorrang(vorrang)
{
}

Nebenlesung::~Nebenlesung()
{
    mHalt.request_stop();
    const std::lock_guard sperre(mPost->sperre);
    mPost->offen = false;
}

void Nebenlesung::starte(std::function<std::function<void()>()> arbeit)
{
    const uint64_t nummer = ++mLetzte;
    mHalt.request_stop();
    mHalt = std::stop_source();
    {
        const std::lock_guard sperre(mPost->sperre);
        mPost->gewollt = nummer;
    }
    Nebenher(
        [post = mPost, empfaenger = this, nummer, halt = mHalt.get_token(), arbeit = std::move(arbeit)] {
            {
                const std::lock_guard sperre(post->sperre);
                if (!post->offen || post->gewollt != nummer)
                    return;
            }
            std::function<void()> abschluss;
            {
                const platform::Lesehalt lesehalt(halt);
                abschluss = arbeit();
            }
            const std::lock_guard sperre(post->sperre);
            if (!post->offen || post->gewollt != nummer)
                return;
            QMetaObject::invokeMethod(
                empfaenger, [empfaenger, nummer, abschluss = std::move(abschluss)] { empfaenger->bringe(nummer, abschluss); },
                Qt::QueuedConnection);
        },
        mVorrang);
}

void Nebenlesung::bringe(uint64_t nummer, const std::function<void()>& abschluss)
{
    {
        const std::lock_guard sperre(mPost->sperre);
        if (mPost->gewollt != nummer)
            return;
        mPost->gewollt = 0;
    }
    abschluss();
}

void Nebenlesung::Vergiss()
{
    mHalt.request_stop();
    const std::lock_guard sperre(mPost->sperre);
    mPost->gewollt = 0;
}

bool Nebenlesung::Liest() const
{
    const std::lock_guard sperre(mPost->sperre);
    return mPost->gewollt != 0;
}

}  // namespace imaging
