#include "pages/Bildlader.h"

#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "imaging/Bildarbeiter.h"
#include "platform/Lesehalt.h"

namespace seiten {

// What the loader and its running orders share. A worker posts to the loader only while `offen`
// holds, under the lock; the loader's destructor clears it under the same lock, and Qt drops
// whatever was posted to a destroyed object.
struct Bildlader::Postfach {
    std::mutex lock;
    bool offen = true;
    QObject* empfaenger = nullptr;
    std::set<uint64_t> gewollt;  // the orders not forgotten yet
    std::deque<std::pair<uint64_t, Bildergebnis>> fertig;
};

// How long the completions may keep the window's thread at a stretch.
constexpr std::chrono::milliseconds kRunde{20};

Bildlader::Bildlader(QObject* eltern) : QObject(eltern), mPost(std::make_shared<Postfach>())
{
    mPost->empfaenger = this;
    // The completions posted by the workers all run in one pass over the posted events; what is
    // left after a round waits for this timer, which fires in the loop's next round.
    mNaechsteRunde = new QTimer(this);
    mNaechsteRunde->setSingleShot(true);
    mNaechsteRunde->setInterval(0);
    connect(mNaechsteRunde, &QTimer::timeout, this, [this] { leere(kRunde); });
}

Bildlader::~Bildlader()
{
    for (auto& [nr, offen] : mOffen)
        offen.halt.request_stop();
    {
        std::lock_guard sperre(mPost->lock);
        mPost->offen = false;
        mPost->gewollt.clear();
        mPost->fertig.clear();
    }
    // What waited for this page's pictures goes on: they will never come.
    for (Wartend& w : mWartend)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(w.weiter), Qt::QueuedConnection);
}

void Bildlader::Lade(int32_t nr, Bildauftrag auftrag, std::function<void(Bildergebnis)> fertig)
{
    // A reader's notice (a metafile's) is a window of the program: it shows from the event loop.
    auftrag.umgebung = imaging::MitHinweisenImFenster(std::move(auftrag.umgebung));
    lade(nr, [auftrag = std::move(auftrag)] { return ZeichneBild(auftrag); }, std::move(fertig));
}

void Bildlader::Lade(Seitenbild bild, std::function<Bildergebnis()> arbeit, std::function<void(Bildergebnis)> fertig)
{
    lade(static_cast<int32_t>(bild), std::move(arbeit), std::move(fertig));
}

void Bildlader::lade(int32_t nr, std::function<Bildergebnis()> arbeit, std::function<void(Bildergebnis)> fertig)
{
    Vergiss(nr);
    if (mOffen.empty()) {
        static int vorrang = 0;
        mVorrang = ++vorrang;
    }
    const uint64_t nummer = mNaechste++;
    mOffen[nr] = {nummer, std::move(fertig), {}};
    {
        std::lock_guard sperre(mPost->lock);
        mPost->gewollt.insert(nummer);
    }
    imaging::Nebenher([post = mPost, nummer, halt = mOffen[nr].halt.get_token(), arbeit = std::move(arbeit)] {
        {
            std::lock_guard sperre(post->lock);
            if (!post->gewollt.count(nummer))
                return;
        }
        Bildergebnis ergebnis;
        try {
            const platform::Lesehalt lesehalt(halt);
            ergebnis = arbeit();
        } catch (...) {
            ergebnis = {nullptr, false, false};  // as a file that cannot be read: the box stays empty
        }
        std::lock_guard sperre(post->lock);
        if (!post->offen || !post->gewollt.count(nummer))
            return;
        post->fertig.emplace_back(nummer, std::move(ergebnis));
        QMetaObject::invokeMethod(
            post->empfaenger, [empfaenger = post->empfaenger] { static_cast<Bildlader*>(empfaenger)->leere(kRunde); },
            Qt::QueuedConnection);
    }, mVorrang);
}

void Bildlader::Vergiss(int32_t nr)
{
    const auto it = mOffen.find(nr);
    if (it == mOffen.end())
        return;
    it->second.halt.request_stop();
    {
        std::lock_guard sperre(mPost->lock);
        mPost->gewollt.erase(it->second.nummer);
    }
    mOffen.erase(it);
    pruefeLeer();
    pruefeWartende();
}

void Bildlader::VergissAlle()
{
    {
        std::lock_guard sperre(mPost->lock);
        mPost->gewollt.clear();
        mPost->fertig.clear();
    }
    if (!mOffen.empty()) {
        for (auto& [nr, offen] : mOffen)
            offen.halt.request_stop();
        mOffen.clear();
        pruefeLeer();
        pruefeWartende();
    }
}

void Bildlader::WennGeladen(int32_t nr, std::function<void()> weiter)
{
    mWartend.push_back({nr, std::move(weiter)});
    pruefeWartende();
}

void Bildlader::WennElementeGeladen(std::function<void()> weiter)
{
    mWartend.push_back({std::nullopt, std::move(weiter)});
    pruefeWartende();
}

void Bildlader::pruefeWartende()
{
    if (mWartend.empty() || std::exchange(mWartendeGeplant, true))
        return;
    // Queued: a caller that forgets an order to start it anew has done so by then.
    QMetaObject::invokeMethod(this, [this] { laufeWartende(); }, Qt::QueuedConnection);
}

void Bildlader::laufeWartende()
{
    mWartendeGeplant = false;
    std::vector<std::function<void()>> bereit;
    for (auto it = mWartend.begin(); it != mWartend.end();) {
        const bool offen = it->nr ? mOffen.count(*it->nr) > 0 : LaedtElemente();
        if (offen) {
            ++it;
            continue;
        }
        bereit.push_back(std::move(it->weiter));
        it = mWartend.erase(it);
    }
    // A continuation may start orders, wait anew or close the page with this loader: nothing of
    // it is touched after the first one ran.
    for (auto& weiter : bereit)
        weiter();
}

void Bildlader::pruefeLeer()
{
    if (!Leer)
        return;
    // Queued: a caller that forgets an order to start it anew has done so by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (mOffen.empty() && Leer)
                Leer();
        },
        Qt::QueuedConnection);
}

void Bildlader::leere(std::chrono::steady_clock::duration zeit)
{
    if (mNaechsteRunde->isActive())
        return;  // this round's time is used up
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (std::chrono::steady_clock::now() - start >= zeit) {
            mNaechsteRunde->start();
            return;
        }
        std::pair<uint64_t, Bildergebnis> eintrag;
        {
            std::lock_guard sperre(mPost->lock);
            if (mPost->fertig.empty())
                return;
            eintrag = std::move(mPost->fertig.front());
            mPost->fertig.pop_front();
            mPost->gewollt.erase(eintrag.first);
        }
        for (auto it = mOffen.begin(); it != mOffen.end(); ++it) {
            if (it->second.nummer != eintrag.first)
                continue;
            // The completion may start or forget orders: it runs after its entry is gone.
            auto fertig = std::move(it->second.fertig);
            mOffen.erase(it);
            fertig(std::move(eintrag.second));
            if (mOffen.empty())
                pruefeLeer();
            pruefeWartende();
            break;
        }
    }
}

}  // namespace seiten

#include "moc_Bildlader.cpp"
