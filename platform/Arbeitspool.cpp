#include "platform/Arbeitspool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Begrenzterlauf.h"
#include "platform/Fadenregel.h"
#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"

namespace platform {

// One call of band work: the bands, which are handed out and which are done. Guarded by the
// pool's lock.
struct bandpool::Auftrag {
    Auftrag(const std::vector<Band>& b, size_t v, std::function<void(const Band&)> a)
        : baender(b), vorlauf(std::max<size_t>(v, 1)), arbeit(std::move(a)), halt(Lesehalt::Aktuell()),
          konto(Lesekonto::Aktuell()), umweg(Postumleitung::Aktuell()), fertig(b.size(), false)
    {
    }
    // Whether its next band may start: one is left and it lies within the lead over the bands
    // followed up.
    [[nodiscard]] bool Bereit() const
    {
        return !abgebrochen && naechstes < baender.size() && naechstes < gemeldet + vorlauf;
    }
    [[nodiscard]] bool AlleFertig() const
    {
        return laufend == 0 && std::all_of(fertig.begin(), fertig.end(), [](bool f) { return f; });
    }
    const std::vector<Band>& baender;
    const size_t vorlauf;
    const std::function<void(const Band&)> arbeit;
    const std::shared_ptr<const Lesehalt::Abbild> halt;  // the caller's stops, which hold for its bands
    const std::shared_ptr<Lesekonto::Stand> konto;  // and the account its memory counts to
    const std::shared_ptr<const Postumweg> umweg;  // and the way its posts take (a job's)
    size_t naechstes = 0;
    size_t gemeldet = 0;  // the bands through the caller's follow-up
    size_t laufend = 0;
    std::vector<bool> fertig;
    bool abgebrochen = false;
    std::exception_ptr fehler;
};

namespace {

// Set in the pool's threads, and in its computing ones: band work there runs on that thread alone,
// so a computing thread never waits for the others.
thread_local bool tImPool = false;
thread_local bool tRechnend = false;

// How far the pool's threads stand below the window's thread in nice values: one step, so the
// window goes first on a processor they share. No more: a worker far below is held back for seconds
// by every other program's work while it holds what the window's thread may wait for too (the
// process's memory map, the allocator's arenas), and the program's own work then falls behind
// other programs'.
constexpr int kNiceAbstand = 1;
// How long a waiting thread stays for the next waiting work before it ends.
constexpr std::chrono::seconds kWarterBleibt{30};
// How many threads may stand in for computing threads that lend their place, for each of these.
constexpr int kAushilfenJeFaden = 2;

int Prozessoren()
{
    cpu_set_t menge;
    CPU_ZERO(&menge);
    if (sched_getaffinity(0, sizeof menge, &menge) == 0 && CPU_COUNT(&menge) > 0)
        return CPU_COUNT(&menge);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

// Puts the calling thread below the window's: a higher nice value than the process's first
// thread, and for computing threads the scheduler's class for work no one waits on at once.
void SenkeVorrang(Einsatz einsatz)
{
    errno = 0;
    int basis = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
    if (errno != 0)
        basis = 0;
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), std::min(basis + kNiceAbstand, 19));
    if (einsatz == Einsatz::Rechnen) {
        const sched_param param{};
        (void)::sched_setscheduler(0, SCHED_BATCH, &param);
    }
}

// One set of threads for waiting work and its line; guarded by the pool's lock.
struct Wartesatz {
    std::condition_variable da;
    std::deque<std::function<void()>> linie;
    size_t faeden = 0;  // alive, at most `kWartefaeden`
    size_t frei = 0;    // of them, waiting for work
};

class Pool {
public:
    int Anzahl()
    {
        const std::lock_guard lock(mLock);
        if (mAnzahl < 1)
            mAnzahl = Prozessoren();
        return mAnzahl;
    }

    void Setze(int anzahl)
    {
        {
            const std::lock_guard lock(mLock);
            // The threads of the old number end once they look for their next work.
            ++mGeneration;
            mGestartet = false;
            mAnzahl = anzahl > 0 ? anzahl : Prozessoren();
            if (!mBaender.empty() || !mAufgaben.empty())
                starte();
        }
        mArbeitDa.notify_all();
    }

    void Rechne(std::function<void()> arbeit, int vorrang)
    {
        {
            const std::lock_guard lock(mLock);
            if (mEnde)
                return;
            starte();
            mAufgaben.emplace(std::pair{-int64_t{vorrang}, mFolge++}, std::move(arbeit));
        }
        mArbeitDa.notify_one();
    }

    void Warte(std::function<void()> arbeit, Einsatz einsatz)
    {
        Wartesatz& satz = wartesatz(einsatz);
        bool neuerFaden = false;
        {
            const std::lock_guard lock(mLock);
            if (mEnde)
                return;
            satz.linie.push_back(std::move(arbeit));
            // A free thread takes it, else a new one while the set has room; else it waits in line.
            neuerFaden = satz.linie.size() > satz.frei && satz.faeden < static_cast<size_t>(kWartefaeden);
            if (neuerFaden)
                ++satz.faeden;
        }
        if (neuerFaden)
            std::thread([this, &satz] { warterSchleife(satz); }).detach();
        else
            satz.da.notify_one();
    }

    int Wartefaeden(Einsatz einsatz)
    {
        const std::lock_guard lock(mLock);
        return static_cast<int>(wartesatz(einsatz).faeden);
    }

    std::shared_ptr<bandpool::Auftrag> Reihe(const std::vector<Band>& baender, size_t vorlauf,
                                             std::function<void(const Band&)> arbeit)
    {
        auto a = std::make_shared<bandpool::Auftrag>(baender, vorlauf, std::move(arbeit));
        {
            const std::lock_guard lock(mLock);
            starte();
            mBaender.push_back(a.get());
        }
        mArbeitDa.notify_all();
        return a;
    }

    void Folge(bandpool::Auftrag& a, const std::function<void(const Band&)>& danach)
    {
        MeldeWartenImFensterfaden("platform::Verteile");
        const size_t anzahl = a.baender.size();
        size_t gemeldet = 0;
        try {
            while (gemeldet < anzahl) {
                {
                    std::unique_lock lock(mLock);
                    // Free for its follow-up the moment the next band is done.
                    mBandFertig.wait(lock, [&] { return a.fehler || a.fertig[gemeldet]; });
                    if (a.fehler)
                        break;
                }
                // Every band done so far, in order; the lock is not held while the caller's code runs.
                for (;;) {
                    if (danach)
                        danach(a.baender[gemeldet]);
                    ++gemeldet;
                    bool weiter = false;
                    {
                        const std::lock_guard lock(mLock);
                        a.gemeldet = gemeldet;
                        weiter = gemeldet < anzahl && a.fertig[gemeldet];
                    }
                    // A band held back by the lead may start now.
                    if (a.vorlauf < anzahl)
                        mArbeitDa.notify_all();
                    if (!weiter)
                        break;
                }
            }
        } catch (...) {
            Beende(a);
            throw;
        }
        Beende(a);
        if (a.fehler)
            std::rethrow_exception(a.fehler);
    }

    bool Fertig(bandpool::Auftrag& a)
    {
        const std::lock_guard lock(mLock);
        return a.AlleFertig();
    }

    std::exception_ptr WarteAuf(bandpool::Auftrag& a)
    {
        MeldeWartenImFensterfaden("platform::Nebenarbeit::Warte");
        std::unique_lock lock(mLock);
        while (!a.AlleFertig()) {
            if (a.Bereit())
                fuehreBand(a, lock);
            else
                mBandFertig.wait(lock);
        }
        return a.fehler;
    }

    // Takes no further band of `a` and waits until none of its bands runs any more.
    void Beende(bandpool::Auftrag& a)
    {
        std::unique_lock lock(mLock);
        a.abgebrochen = true;
        std::erase(mBaender, &a);
        mBandFertig.wait(lock, [&] { return a.laufend == 0; });
    }

    bool Untaetig()
    {
        const std::lock_guard lock(mLock);
        return mAufgaben.empty() && mBaender.empty() && mRechnend == 0;
    }

    // The calling computing thread lends its place (`Rechenpause`): a thread stands in, unless
    // `kAushilfenJeFaden` times the pool's number stand in already (a read waiting for room may
    // keep a helper process waiting with it).
    void Pausiere()
    {
        bool neu = false;
        uint64_t generation = 0;
        {
            const std::lock_guard lock(mLock);
            ++mPausiert;
            --mArbeitend;
            if (!mEnde && mFaeden < mAnzahl + mPausiert && mAushilfen < kAushilfenJeFaden * mAnzahl) {
                ++mFaeden;
                ++mAushilfen;
                neu = true;
                generation = mGeneration;
            }
        }
        if (neu)
            std::thread([this, generation] { schleife(generation, true); }).detach();
        mArbeitDa.notify_all();
    }

    int Aushilfen()
    {
        const std::lock_guard lock(mLock);
        return mAushilfen;
    }

    // It takes its place back; where that makes one too many at work, the next thread to look
    // for work waits until one is done.
    void Weiter()
    {
        const std::lock_guard lock(mLock);
        --mPausiert;
        ++mArbeitend;
    }

    bool Ende(std::chrono::steady_clock::time_point frist)
    {
        std::map<std::pair<int64_t, uint64_t>, std::function<void()>> fallen;
        std::deque<std::function<void()>> wartendeFallen;
        std::deque<std::function<void()>> aussenFallen;
        std::unique_lock lock(mLock);
        mEnde = true;
        fallen.swap(mAufgaben);
        wartendeFallen.swap(mWartende.linie);
        aussenFallen.swap(mAussen.linie);
        lock.unlock();
        fallen.clear();
        wartendeFallen.clear();
        aussenFallen.clear();
        HalteAlleLesungen();
        BeendeBegrenzteLaeufe();
        lock.lock();
        // The event loop has ended: no window waits here. Every read looks at its stop.
        return mBandFertig.wait_until(lock, frist, [&] { return mRechnend == 0; });
    }

private:
    // Starts the computing threads of the present number when they have not been; with the lock.
    void starte()
    {
        if (mGestartet)
            return;
        mGestartet = true;
        if (mAnzahl < 1)
            mAnzahl = Prozessoren();
        mFaeden = mAnzahl;
        mAushilfen = 0;
        for (int i = 0; i < mAnzahl; ++i)
            std::thread([this, generation = mGeneration] { schleife(generation, false); }).detach();
    }

    // Runs the next band of `a` on the calling thread; with the lock, which it lets go meanwhile.
    void fuehreBand(bandpool::Auftrag& a, std::unique_lock<std::mutex>& lock)
    {
        const size_t i = a.naechstes++;
        if (a.naechstes == a.baender.size())
            std::erase(mBaender, &a);
        ++a.laufend;
        lock.unlock();
        std::exception_ptr fehler;
        try {
            const Lesehalt weiter(a.halt);
            const Lesekonto weiterKonto(a.konto);
            const Postumleitung weiterUmweg(a.umweg);
            a.arbeit(a.baender[i]);
        } catch (...) {
            fehler = std::current_exception();
        }
        lock.lock();
        --a.laufend;
        a.fertig[i] = true;
        if (fehler && !a.fehler) {
            a.fehler = fehler;
            a.abgebrochen = true;
            std::erase(mBaender, &a);
        }
        mBandFertig.notify_all();
    }

    // A computing thread: takes work while fewer than the pool's number are at it (those that
    // lend their place do not count). One standing in (`aushilfe`) ends where more threads live
    // than the number and the places lent.
    void schleife(uint64_t generation, bool aushilfe)
    {
        tImPool = true;
        tRechnend = true;
        SenkeVorrang(Einsatz::Rechnen);
        std::unique_lock lock(mLock);
        for (;;) {
            // The oldest band call with a band that may start goes first; a call held back by its
            // lead lets later ones (band work its follow-up started) go first.
            bandpool::Auftrag* band = nullptr;
            bool ueberzaehlig = false;
            mArbeitDa.wait(lock, [&] {
                if (mGeneration != generation)
                    return true;
                ueberzaehlig = aushilfe && mFaeden > mAnzahl + mPausiert;
                if (ueberzaehlig)
                    return true;
                if (mArbeitend >= mAnzahl)
                    return false;
                const auto it = std::find_if(mBaender.begin(), mBaender.end(),
                                             [](const bandpool::Auftrag* x) { return x->Bereit(); });
                band = it != mBaender.end() ? *it : nullptr;
                return band || !mAufgaben.empty();
            });
            if (mGeneration != generation)
                return;
            if (ueberzaehlig) {
                --mFaeden;
                --mAushilfen;
                return;
            }
            ++mArbeitend;
            if (band) {
                fuehreBand(*band, lock);
                --mArbeitend;
                mArbeitDa.notify_one();
                continue;
            }
            auto knoten = mAufgaben.extract(mAufgaben.begin());
            ++mRechnend;
            lock.unlock();
            try {
                knoten.mapped()();
            } catch (...) {
            }
            knoten = {};  // what the work holds goes before the next
            lock.lock();
            --mRechnend;
            --mArbeitend;
            mBandFertig.notify_all();
            mArbeitDa.notify_one();
        }
    }

    // A thread of a set of waiting work: takes the work in line until none came for a while.
    void warterSchleife(Wartesatz& satz)
    {
        tImPool = true;
        SenkeVorrang(Einsatz::Warten);
        std::unique_lock lock(mLock);
        for (;;) {
            ++satz.frei;
            const bool da = satz.da.wait_for(lock, kWarterBleibt, [&] { return !satz.linie.empty(); });
            --satz.frei;
            if (!da) {
                --satz.faeden;
                return;
            }
            std::function<void()> arbeit = std::move(satz.linie.front());
            satz.linie.pop_front();
            lock.unlock();
            try {
                arbeit();
            } catch (...) {
            }
            arbeit = nullptr;
            lock.lock();
        }
    }

    Wartesatz& wartesatz(Einsatz einsatz) { return einsatz == Einsatz::Aussen ? mAussen : mWartende; }

    std::mutex mLock;
    std::condition_variable mArbeitDa;
    std::condition_variable mBandFertig;  // a band or a computing work ended
    std::deque<bandpool::Auftrag*> mBaender;
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> mAufgaben;  // by rank, then order
    Wartesatz mWartende;  // `Einsatz::Warten`
    Wartesatz mAussen;    // `Einsatz::Aussen`
    uint64_t mFolge = 0;
    int mAnzahl = 0;
    uint64_t mGeneration = 0;  // the threads of an earlier one end
    bool mGestartet = false;   // whether the threads of this generation run
    int mRechnend = 0;
    int mArbeitend = 0;  // computing threads at work or a band, less those that lend their place
    int mPausiert = 0;   // computing threads that lend their place (`Rechenpause`)
    int mFaeden = 0;     // computing threads of this generation alive
    int mAushilfen = 0;  // of them, those standing in
    bool mEnde = false;
};

// Never destroyed: its threads wait for work until the process ends.
Pool& pool()
{
    static Pool* p = new Pool;
    return *p;
}

}  // namespace

int Faeden()
{
    return pool().Anzahl();
}

void SetzeFaeden(int anzahl)
{
    pool().Setze(anzahl);
}

void ImPool(std::function<void()> arbeit, int vorrang, Einsatz einsatz)
{
    if (einsatz == Einsatz::Rechnen)
        pool().Rechne(std::move(arbeit), vorrang);
    else
        pool().Warte(std::move(arbeit), einsatz);
}

int Wartefaeden(Einsatz einsatz)
{
    return pool().Wartefaeden(einsatz);
}

bool PoolUntaetig()
{
    return pool().Untaetig();
}

bool ImPoolfaden()
{
    return tImPool;
}

Rechenpause::Rechenpause() : mPausiert(tRechnend)
{
    if (mPausiert)
        pool().Pausiere();
}

Rechenpause::~Rechenpause()
{
    if (mPausiert)
        pool().Weiter();
}

int Rechenpause::Aushilfen()
{
    return pool().Aushilfen();
}

bool BeendePool(std::chrono::steady_clock::time_point frist)
{
    return pool().Ende(frist);
}

namespace bandpool {

bool ImRechenfaden()
{
    return tRechnend;
}

std::shared_ptr<Auftrag> Reihe(const std::vector<Band>& baender, size_t vorlauf, std::function<void(const Band&)> arbeit)
{
    return pool().Reihe(baender, vorlauf, std::move(arbeit));
}

void Folge(Auftrag& auftrag, const std::function<void(const Band&)>& danach)
{
    pool().Folge(auftrag, danach);
}

bool Fertig(Auftrag& auftrag)
{
    return pool().Fertig(auftrag);
}

std::exception_ptr Warte(Auftrag& auftrag)
{
    return pool().WarteAuf(auftrag);
}

bool Lass(Auftrag& auftrag)
{
    pool().Beende(auftrag);
    return pool().Fertig(auftrag);
}

}  // namespace bandpool

}  // namespace platform
