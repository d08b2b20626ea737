#include "pages/Bildlader.h"

#include <deque>
#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "imaging/Bildarbeiter.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Lesehalt.h"

namespace seiten {

// Where the orders' continuations find the loader, on the window's thread alone: the workers
// share no lock with it, so a key never waits for a worker that holds one. The loader's destructor
// clears `empfaenger`; a result that comes after it is let go.
struct Bildlader::Postfach {
    Bildlader* empfaenger = nullptr;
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
    mPost->empfaenger = nullptr;
    mPost->fertig.clear();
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
    auto ergebnis = std::make_shared<Bildergebnis>();
    platform::StarteArbeit(
        nullptr,
        [ergebnis, arbeit = std::move(arbeit)](platform::Fortgang&) {
            // Forgotten before its turn: not started.
            if (!platform::LesenAngehalten())
                *ergebnis = arbeit();
        },
        [post = mPost, nummer, ergebnis](platform::Ausgang ausgang) {
            Bildlader* lader = post->empfaenger;
            if (!lader)
                return;
            // A read that threw is as a file that cannot be read: the box stays empty.
            post->fertig.emplace_back(nummer, ausgang.fehler ? Bildergebnis{nullptr, false, imaging::Leseausgang::KeinBild} : std::move(*ergebnis));
            lader->leere(kRunde);
        },
        {mVorrang, platform::Einsatz::Rechnen, mOffen[nr].halt.get_token()});
}

void Bildlader::Vergiss(int32_t nr)
{
    const auto it = mOffen.find(nr);
    if (it == mOffen.end())
        return;
    it->second.halt.request_stop();
    mOffen.erase(it);
    pruefeLeer();
    pruefeWartende();
}

void Bildlader::VergissAlle()
{
    mPost->fertig.clear();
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
        if (mPost->fertig.empty())
            return;
        std::pair<uint64_t, Bildergebnis> eintrag = std::move(mPost->fertig.front());
        mPost->fertig.pop_front();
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
