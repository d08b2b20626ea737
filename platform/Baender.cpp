#include "platform/Baender.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include <sched.h>
#include <unistd.h>

namespace platform {

namespace {

// Set in the pool's threads: band work that asks for band work runs it itself, so a thread never
// waits for the pool it belongs to.
thread_local bool tImPool = false;

int Prozessoren()
{
    cpu_set_t menge;
    CPU_ZERO(&menge);
    if (sched_getaffinity(0, sizeof menge, &menge) == 0 && CPU_COUNT(&menge) > 0)
        return CPU_COUNT(&menge);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

// One call of `Verteile`: the bands, which are handed out and which are done. Guarded by the
// pool's lock.
struct Auftrag {
    Auftrag(const std::vector<Band>& b, const std::function<void(const Band&)>& a)
        : baender(b), arbeit(a), fertig(b.size(), false)
    {
    }
    const std::vector<Band>& baender;
    const std::function<void(const Band&)>& arbeit;
    size_t naechstes = 0;
    size_t laufend = 0;
    std::vector<bool> fertig;
    bool abgebrochen = false;
    std::exception_ptr fehler;
    std::condition_variable bandFertig;
};

class Pool {
public:
    int Anzahl()
    {
        std::lock_guard lock(mLock);
        if (mAnzahl < 1)
            mAnzahl = Prozessoren();
        return mAnzahl;
    }

    void Setze(int anzahl)
    {
        Anhalten();
        std::lock_guard lock(mLock);
        mAnzahl = anzahl > 0 ? anzahl : Prozessoren();
    }

    void Fuehre(const std::vector<Band>& baender, const std::function<void(const Band&)>& arbeit,
                const std::function<void(const Band&)>& danach)
    {
        Auftrag a(baender, arbeit);
        {
            std::lock_guard lock(mLock);
            Starte();
            mWarteschlange.push_back(&a);
        }
        mArbeitDa.notify_all();

        size_t gemeldet = 0;
        try {
            while (gemeldet < baender.size()) {
                {
                    std::unique_lock lock(mLock);
                    a.bandFertig.wait(lock, [&] { return a.fertig[gemeldet] || a.fehler; });
                    if (a.fehler)
                        break;
                }
                // Every band done so far, in order; the lock is not held while the caller's code runs.
                for (;;) {
                    if (danach)
                        danach(baender[gemeldet]);
                    ++gemeldet;
                    std::lock_guard lock(mLock);
                    if (gemeldet == baender.size() || !a.fertig[gemeldet])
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

private:
    // Starts the threads when none run; called with the lock held.
    void Starte()
    {
        if (!mFaeden.empty())
            return;
        if (mAnzahl < 1)
            mAnzahl = Prozessoren();
        mEnde = false;
        for (int i = 0; i < mAnzahl; ++i)
            mFaeden.emplace_back([this] { Schleife(); });
    }

    // Stops and joins the threads (before the number changes).
    void Anhalten()
    {
        std::vector<std::thread> faeden;
        {
            std::lock_guard lock(mLock);
            mEnde = true;
            faeden.swap(mFaeden);
        }
        mArbeitDa.notify_all();
        for (std::thread& t : faeden)
            t.join();
    }

    // Takes no further band of `a` and waits until none of its bands runs any more.
    void Beende(Auftrag& a)
    {
        std::unique_lock lock(mLock);
        a.abgebrochen = true;
        std::erase(mWarteschlange, &a);
        a.bandFertig.wait(lock, [&] { return a.laufend == 0; });
    }

    void Schleife()
    {
        tImPool = true;
        std::unique_lock lock(mLock);
        for (;;) {
            mArbeitDa.wait(lock, [this] { return mEnde || !mWarteschlange.empty(); });
            if (mEnde)
                return;
            Auftrag& a = *mWarteschlange.front();
            const size_t i = a.naechstes++;
            if (a.naechstes == a.baender.size())
                mWarteschlange.pop_front();
            ++a.laufend;
            lock.unlock();
            std::exception_ptr fehler;
            try {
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
                std::erase(mWarteschlange, &a);
            }
            a.bandFertig.notify_all();
        }
    }

    std::mutex mLock;
    std::condition_variable mArbeitDa;
    std::deque<Auftrag*> mWarteschlange;
    std::vector<std::thread> mFaeden;
    int mAnzahl = 0;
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

std::vector<Band> Baender(int32_t anzahl)
{
    std::vector<Band> baender;
    if (anzahl < 1)
        return baender;
    // Eight bands a thread keep the threads evenly busy; at least 64 keep the progress steady, and
    // at most 256 bound what work keeps per band (the rows at a band's edges).
    const int64_t gewuenscht = std::clamp<int64_t>(int64_t{8} * Faeden(), 64, 256);
    const auto n = static_cast<int32_t>(std::min<int64_t>(anzahl, gewuenscht));
    baender.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        baender.push_back({static_cast<int32_t>(int64_t{anzahl} * i / n),
                           static_cast<int32_t>(int64_t{anzahl} * (i + 1) / n)});
    return baender;
}

void Verteile(const std::vector<Band>& baender, const std::function<void(const Band&)>& arbeit,
              const std::function<void(const Band&)>& danach)
{
    if (baender.size() > 1 && !tImPool && Faeden() > 1) {
        pool().Fuehre(baender, arbeit, danach);
        return;
    }
    for (const Band& b : baender) {
        arbeit(b);
        if (danach)
            danach(b);
    }
}

void VerteileZeilen(int32_t anzahl, const std::function<void(const Band&)>& arbeit,
                    const std::function<void(int32_t einheit)>& nachEinheit)
{
    std::function<void(const Band&)> danach;
    if (nachEinheit)
        danach = [&nachEinheit](const Band& b) {
            for (int32_t i = b.von; i < b.bis; ++i)
                nachEinheit(i);
        };
    Verteile(Baender(anzahl), arbeit, danach);
}

namespace {

std::atomic<uint64_t> gBildspeicher{0};

}  // namespace

uint64_t Bildspeicher()
{
    if (const uint64_t gesetzt = gBildspeicher.load())
        return gesetzt;
    const long seiten = ::sysconf(_SC_PHYS_PAGES), groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten <= 0 || groesse <= 0)
        return uint64_t{1} << 30;
    return static_cast<uint64_t>(seiten) * static_cast<uint64_t>(groesse) / 4;
}

void SetzeBildspeicher(uint64_t bytes)
{
    gBildspeicher = bytes;
}

}  // namespace platform
