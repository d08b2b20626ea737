#include "platform/Lesespeicher.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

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
};

namespace {

constexpr uint64_t kHoechstens = uint64_t{1} << 30;
// How often a read that waits for room looks at its stop.
constexpr std::chrono::milliseconds kSchau{10};

std::atomic<uint64_t> gBudget{0};
std::atomic<uint64_t> gBelegt{0};
std::atomic<uint64_t> gBehalten{0};  // of that, what is kept past its job's end
thread_local std::shared_ptr<Lesekonto::Stand> tKonto;

struct Warten {
    std::mutex sperre;
    std::condition_variable frei;
    // The jobs waiting for room, by the bytes each waits for, then in the order they came: the
    // first goes when it fits.
    std::set<std::pair<uint64_t, uint64_t>> reihe;
    uint64_t naechste = 0;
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
// nothing; the account counted to (null: none, or a stop ended the wait, `erlaubt` false).
std::shared_ptr<Lesekonto::Stand> belaste(uint64_t n, bool& erlaubt)
{
    erlaubt = true;
    std::shared_ptr<Lesekonto::Stand> konto = tKonto;
    if (!konto || n == 0)
        return nullptr;
    if (konto->zustand.load() == Lesekonto::Stand::kOffen) {
        // Holds nothing: waits in line while the others hold more than leaves room for it. What
        // starts to hold is counted under the lock, so two reads never pass on the same room.
        Warten& w = warten();
        std::unique_lock sperre(w.sperre);
        const auto platz = w.reihe.emplace(n, w.naechste++).first;
        for (;;) {
            const uint64_t belegt = gBelegt.load();
            if (platz == w.reihe.begin() && (belegt <= gBehalten.load() || belegt + n <= Lesespeicher()))
                break;
            if (!NieImFensterfaden("platform::Lesespeicher") || LesenAngehalten()) {
                w.reihe.erase(platz);
                w.frei.notify_all();
                erlaubt = false;
                return nullptr;
            }
            w.frei.wait_for(sperre, kSchau);
        }
        w.reihe.erase(platz);
        gBelegt += n;
        // The next in line may fit beside it.
        w.frei.notify_all();
    } else {
        gBelegt += n;
    }
    // Only the job's own thread and its bands count to it while it runs: it is open.
    konto->zustand += n;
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
