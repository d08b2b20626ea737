#include "platform/Lesespeicher.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/Arbeitspool.h"
#include "platform/Baender.h"
#include "platform/Fadenregel.h"
#include "platform/Lesehalt.h"

namespace platform {

// The bytes an account holds, and whether it still counts (its job runs); one word, so that the
// job's end and a block given back on another thread never both take the same bytes off.
struct Lesekonto::Stand {
    static constexpr uint64_t kOffen = uint64_t{1} << 63;
    std::atomic<uint64_t> zustand{kOffen};
    // The account of what is kept past its job's end (`Lesebelastung::Behalte`), which stays open.
    bool behalten = false;
    // Its place in the line for room, taken at its first count and kept for every later one (a
    // read asked once more after its helper was lost, a helper's read after its header), and how
    // often a read that came after it got room before it. Guarded by the line's lock.
    static constexpr uint64_t kOhnePlatz = ~uint64_t{0};
    uint64_t platz = kOhnePlatz;
    uint64_t uebergangen = 0;
};

namespace {

constexpr uint64_t kHoechstens = uint64_t{1} << 30;
// How often a read that waits for room looks at its stop.
constexpr std::chrono::milliseconds kSchau{10};
// How often reads that came later may get room before a read that waits: then it goes first, and
// the reads after it wait until it fits, so a large read is not starved by a stream of small ones.
constexpr uint64_t kHoechstensUebergangen = 16;

std::atomic<uint64_t> gBudget{0};
std::atomic<uint64_t> gBelegt{0};
std::atomic<uint64_t> gBehalten{0};  // of that, what is kept past its job's end
thread_local std::shared_ptr<Lesekonto::Stand> tKonto;

// One read waiting for room: the bytes it waits for, of its account.
struct Wartend {
    uint64_t bytes = 0;
    Lesekonto::Stand* konto = nullptr;
};

struct Warten {
    std::mutex sperre;
    std::condition_variable frei;
    // The reads waiting for room; the first (`erster`) goes when it fits.
    std::list<Wartend> reihe;
    uint64_t naechste = 0;  // the next place in line

    // The read to go next: the one that came first of those passed over too often, else the
    // smallest (the one that came first among equals).
    [[nodiscard]] std::list<Wartend>::const_iterator erster() const
    {
        auto besser = [](const Wartend& a, const Wartend& b) {
            const bool altA = a.konto->uebergangen >= kHoechstensUebergangen;
            const bool altB = b.konto->uebergangen >= kHoechstensUebergangen;
            if (altA != altB)
                return altA;
            if (altA)
                return a.konto->platz < b.konto->platz;
            return std::pair(a.bytes, a.konto->platz) < std::pair(b.bytes, b.konto->platz);
        };
        return std::min_element(reihe.begin(), reihe.end(), besser);
    }
    // `gegangen` got room: each read waiting that came before it was passed over once more.
    void gegangen(std::list<Wartend>::const_iterator gegangen)
    {
        for (const Wartend& w : reihe)
            if (w.konto->platz < gegangen->konto->platz)
                ++w.konto->uebergangen;
        reihe.erase(gegangen);
    }
};

Warten& warten()
{
    static Warten* w = new Warten;
    return *w;
}

void gibFrei(uint64_t bytes)
{
    if (bytes == 0)
        return;
    gBelegt -= bytes;
    // Without the lock: whoever gives back never waits for a waiting read, which looks again soon.
    warten().frei.notify_all();
}

}  // namespace

uint64_t Lesespeicher()
{
    if (const uint64_t gesetzt = gBudget.load())
        return gesetzt;
    return std::min(kHoechstens, Bildspeicher());
}

void SetzeLesespeicher(uint64_t bytes)
{
    gBudget = bytes;
    warten().frei.notify_all();
}

uint64_t LesespeicherBelegt()
{
    return gBelegt.load();
}

size_t LesungenWartend()
{
    Warten& w = warten();
    const std::lock_guard sperre(w.sperre);
    return w.reihe.size();
}

Lesekonto::Lesekonto() : mStand(std::make_shared<Stand>()), mVorher(std::exchange(tKonto, mStand)), mEigen(true) {}

Lesekonto::Lesekonto(std::shared_ptr<Stand> fremd)
    : mStand(std::move(fremd)), mVorher(tKonto), mEigen(false)
{
    tKonto = mStand;
}

Lesekonto::~Lesekonto()
{
    tKonto = std::move(mVorher);
    if (mEigen && mStand)
        gibFrei(mStand->zustand.exchange(0) & ~Stand::kOffen);
}

std::shared_ptr<Lesekonto::Stand> Lesekonto::Aktuell()
{
    return tKonto;
}

namespace {

// Counts `n` bytes to the account put up on this thread, first waiting for room when it holds
// nothing; the account counted to (null: none, its job ended already, or a stop ended the wait,
// `erlaubt` false).
std::shared_ptr<Lesekonto::Stand> belaste(uint64_t n, bool& erlaubt)
{
    erlaubt = true;
    std::shared_ptr<Lesekonto::Stand> konto = tKonto;
    if (!konto || n == 0)
        return nullptr;
    if (konto->zustand.load() == Lesekonto::Stand::kOffen) {
        // Holds nothing: waits in line while the others hold more than leaves room for it, and
        // lends its thread's place among the computing ones meanwhile. What starts to hold is
        // counted under the lock, so two reads never pass on the same room.
        std::optional<Rechenpause> pause;
        Warten& w = warten();
        std::unique_lock sperre(w.sperre);
        if (konto->platz == Lesekonto::Stand::kOhnePlatz)
            konto->platz = w.naechste++;
        auto platz = w.reihe.insert(w.reihe.end(), Wartend{n, konto.get()});
        for (;;) {
            const uint64_t belegt = gBelegt.load();
            if (platz == w.erster() && (belegt <= gBehalten.load() || belegt + n <= Lesespeicher()))
                break;
            if (!NieImFensterfaden("platform::Lesespeicher") || LesenAngehalten()) {
                w.reihe.erase(platz);
                w.frei.notify_all();
                erlaubt = false;
                return nullptr;
            }
            if (!pause) {
                // The pool's lock is never taken under this one.
                sperre.unlock();
                pause.emplace();
                sperre.lock();
                continue;
            }
            w.frei.wait_for(sperre, kSchau);
        }
        w.gegangen(platz);
        gBelegt += n;
        // The next in line may fit beside it.
        w.frei.notify_all();
    } else {
        gBelegt += n;
    }
    // Only the job's own thread and its bands count to it while it runs; a band that counts after
    // its job ended counts nothing: what its job held was given back then.
    uint64_t zustand = konto->zustand.load();
    do {
        if (!(zustand & Lesekonto::Stand::kOffen)) {
            gibFrei(n);
            return nullptr;
        }
    } while (!konto->zustand.compare_exchange_weak(zustand, zustand + n));
    return konto;
}

void entlaste(Lesekonto::Stand& konto, uint64_t bytes)
{
    uint64_t zustand = konto.zustand.load();
    do {
        // The job ended: its bytes were taken off then.
        if (!(zustand & Lesekonto::Stand::kOffen))
            return;
    } while (!konto.zustand.compare_exchange_weak(zustand, zustand - bytes));
    if (konto.behalten)
        gBehalten -= bytes;
    gibFrei(bytes);
}

}  // namespace

Lesebelastung::Lesebelastung(size_t bytes, bool& erlaubt) : mKonto(belaste(bytes, erlaubt))
{
    mBytes = mKonto ? bytes : 0;
}

void Lesebelastung::Behalte()
{
    static const auto behalten = [] {
        auto konto = std::make_shared<Lesekonto::Stand>();
        konto->behalten = true;
        return konto;
    }();
    if (mBytes == 0 || mKonto == behalten)
        return;
    const size_t bytes = mBytes;
    // Counted anew first, then marked kept (a read that waits never sees more kept than counted),
    // then taken off the job's account.
    gBelegt += bytes;
    gBehalten += bytes;
    behalten->zustand += bytes;
    Lesebelastung gehalten;
    gehalten.mKonto = behalten;
    gehalten.mBytes = bytes;
    *this = std::move(gehalten);
}

Lesebelastung::~Lesebelastung()
{
    Verringere(mBytes);
}

Lesebelastung::Lesebelastung(Lesebelastung&& andere) noexcept
    : mKonto(std::move(andere.mKonto)), mBytes(std::exchange(andere.mBytes, 0))
{
}

Lesebelastung& Lesebelastung::operator=(Lesebelastung&& andere) noexcept
{
    if (this != &andere) {
        Verringere(mBytes);
        mKonto = std::move(andere.mKonto);
        mBytes = std::exchange(andere.mBytes, 0);
    }
    return *this;
}

void Lesebelastung::Verringere(size_t bytes)
{
    bytes = std::min(bytes, mBytes);
    if (bytes == 0 || !mKonto)
        return;
    mBytes -= bytes;
    entlaste(*mKonto, bytes);
    if (mBytes == 0)
        mKonto.reset();
}

}  // namespace platform
