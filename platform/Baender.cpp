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

#include "platform/Lesehalt.h"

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

}  // namespace

// One call of `Verteile`: the bands, which are handed out and which are done. Guarded by the
// pool's lock. (Outside the unnamed namespace: a `Nebenarbeit` holds one.)
struct Bandauftrag {
    Bandauftrag(const std::vector<Band>& b, size_t v, const std::function<void(const Band&)>& a)
        : baender(b), vorlauf(v), arbeit(a), fertig(b.size(), false)
    {
    }
    // Whether its next band may start: it lies within the lead over the bands followed up.
    [[nodiscard]] bool Bereit() const { return naechstes < gemeldet + vorlauf; }
    const std::vector<Band>& baender;
    const size_t vorlauf;
    const std::function<void(const Band&)>& arbeit;
    size_t naechstes = 0;
    size_t gemeldet = 0;  // the bands through the caller's follow-up
    size_t laufend = 0;
    std::vector<bool> fertig;
    bool abgebrochen = false;
    std::exception_ptr fehler;
    std::condition_variable bandFertig;
};

namespace {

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
        {
            std::lock_guard lock(mLock);
            mAnzahl = anzahl > 0 ? anzahl : Prozessoren();
            // Bands the stopped threads left in line run on the new ones: their callers wait for them.
            if (!mWarteschlange.empty())
                Starte();
        }
        mArbeitDa.notify_all();
    }

    void Fuehre(const std::vector<Band>& baender, size_t vorlauf, const std::function<void(const Band&)>& arbeit,
                const std::function<void(const Band&)>& danach)
    {
        Bandauftrag a(baender, vorlauf, arbeit);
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
                    bool weiter = false;
                    {
                        std::lock_guard lock(mLock);
                        a.gemeldet = gemeldet;
                        weiter = gemeldet < baender.size() && a.fertig[gemeldet];
                    }
                    // A band held back by the lead may start now.
                    if (vorlauf < baender.size())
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

    // Puts a call in line without waiting for it (`Nebenarbeit`).
    void Reihe(Bandauftrag& a)
    {
        {
            std::lock_guard lock(mLock);
            Starte();
            mWarteschlange.push_back(&a);
        }
        mArbeitDa.notify_all();
    }

    // Waits until every band of a call put in line has run.
    void Warte(Bandauftrag& a)
    {
        std::unique_lock lock(mLock);
        a.bandFertig.wait(lock, [&] {
            return std::all_of(a.fertig.begin(), a.fertig.end(), [](bool f) { return f; }) && a.laufend == 0;
        });
    }

    // Whether every band of a call put in line has run.
    bool Fertig(Bandauftrag& a)
    {
        std::lock_guard lock(mLock);
        return std::all_of(a.fertig.begin(), a.fertig.end(), [](bool f) { return f; }) && a.laufend == 0;
    }

    // Takes no further band of `a` and waits until none of its bands runs any more.
    void Beende(Bandauftrag& a)
    {
        std::unique_lock lock(mLock);
        a.abgebrochen = true;
        std::erase(mWarteschlange, &a);
        a.bandFertig.wait(lock, [&] { return a.laufend == 0; });
    }

private:
    // Starts the threads when none run; called with the lock held.
    void Starte()
    {
        if (!mFaeden.empty())
            return;
        if (mAnzahl < 1)
            mAnzahl = Prozessoren();
        for (int i = 0; i < mAnzahl; ++i)
            mFaeden.emplace_back([this, generation = mGeneration] { Schleife(generation); });
    }

    // Stops and joins the threads (before the number changes). Threads that band work started
    // meanwhile belong to the next generation and go on.
    void Anhalten()
    {
        std::vector<std::thread> faeden;
        {
            std::lock_guard lock(mLock);
            ++mGeneration;
            faeden.swap(mFaeden);
        }
        mArbeitDa.notify_all();
        for (std::thread& t : faeden)
            t.join();
    }


    void Schleife(uint64_t generation)
    {
        tImPool = true;
        std::unique_lock lock(mLock);
        for (;;) {
            // The oldest call with a band that may start; a call held back by its lead lets
            // later ones (band work its follow-up started) go first.
            Bandauftrag* bereit = nullptr;
            mArbeitDa.wait(lock, [&] {
                const auto it = std::find_if(mWarteschlange.begin(), mWarteschlange.end(),
                                             [](const Bandauftrag* x) { return x->Bereit(); });
                bereit = it != mWarteschlange.end() ? *it : nullptr;
                return mGeneration != generation || bereit;
            });
            if (mGeneration != generation)
                return;
            Bandauftrag& a = *bereit;
            const size_t i = a.naechstes++;
            if (a.naechstes == a.baender.size())
                std::erase(mWarteschlange, &a);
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
    std::deque<Bandauftrag*> mWarteschlange;
    std::vector<std::thread> mFaeden;
    int mAnzahl = 0;
    uint64_t mGeneration = 0;  // the threads of an earlier one end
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
    VerteileVoraus(baender, baender.size(), arbeit, danach);
}

void VerteileVoraus(const std::vector<Band>& baender, size_t vorlauf, const std::function<void(const Band&)>& arbeit,
                    const std::function<void(const Band&)>& danach)
{
    if (baender.size() > 1 && !tImPool && Faeden() > 1) {
        // The caller's stops hold for its bands too: it waits for them.
        const Lesehalt* halt = Lesehalt::Aktuell();
        pool().Fuehre(
            baender, std::max<size_t>(vorlauf, 1),
            [&arbeit, halt](const Band& b) {
                const Lesehalt weiter(halt);
                arbeit(b);
            },
            danach);
        return;
    }
    for (const Band& b : baender) {
        arbeit(b);
        if (danach)
            danach(b);
    }
}

struct Nebenarbeit::Daten {
    std::vector<Band> baender{{0, 1}};
    std::function<void(const Band&)> arbeit;
    std::unique_ptr<Bandauftrag> auftrag;  // none when the work ran at once
    std::exception_ptr fehler;
    bool gewartet = false;
};

Nebenarbeit::Nebenarbeit(std::function<void()> arbeit) : mDaten(std::make_unique<Daten>())
{
    Daten& d = *mDaten;
    if (tImPool || Faeden() < 2) {
        try {
            arbeit();
        } catch (...) {
            d.fehler = std::current_exception();
        }
        return;
    }
    d.arbeit = [a = std::move(arbeit)](const Band&) { a(); };
    d.auftrag = std::make_unique<Bandauftrag>(d.baender, 1, d.arbeit);
    pool().Reihe(*d.auftrag);
}

Nebenarbeit::~Nebenarbeit()
{
    (void)Lass();
}

bool Nebenarbeit::Lass()
{
    Daten& d = *mDaten;
    if (!d.auftrag)
        return true;
    pool().Beende(*d.auftrag);
    return d.auftrag->fertig[0];
}

bool Nebenarbeit::Fertig() const
{
    return !mDaten->auftrag || pool().Fertig(*mDaten->auftrag);
}

void Nebenarbeit::Warte()
{
    Daten& d = *mDaten;
    if (d.auftrag) {
        pool().Warte(*d.auftrag);
        if (!d.fehler)
            d.fehler = d.auftrag->fehler;
    }
    if (d.gewartet)
        return;
    d.gewartet = true;
    if (d.fehler)
        std::rethrow_exception(d.fehler);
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
