#include "platform/Fensterpost.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct Stand {
    std::mutex sperre;
    std::condition_variable gekommen;
    Fensterpost post;
    std::deque<Fensterauftrag> schlange;
};

// The calling thread's way for the calls it posts (`Postumleitung`).
thread_local std::shared_ptr<const Postumweg> tUmweg;

Stand& stand()
{
    // Lives as long as the process: workers may post while it ends.
    static Stand* s = new Stand;
    return *s;
}

Fensterpost installiert()
{
    Stand& s = stand();
    const std::lock_guard sperre(s.sperre);
    return s.post;
}

}  // namespace

Fensterpost SetzeFensterpost(Fensterpost post)
{
    Stand& s = stand();
    const std::lock_guard sperre(s.sperre);
    return std::exchange(s.post, std::move(post));
}

void PosteAnFenster(Fensterauftrag auftrag)
{
    if (tUmweg)
        auftrag = (*tUmweg)(std::move(auftrag));
    Stand& s = stand();
    std::unique_lock sperre(s.sperre);
    if (s.post.poste) {
        // Outside the lock: the post may run at once where the caller is the window's thread's loop.
        const auto poste = s.post.poste;
        sperre.unlock();
        poste(std::move(auftrag));
        return;
    }
    s.schlange.push_back(std::move(auftrag));
    s.gekommen.notify_all();
}

Postumleitung::Postumleitung(std::shared_ptr<const Postumweg> umweg) : mVorher(std::exchange(tUmweg, std::move(umweg))) {}

Postumleitung::~Postumleitung() { tUmweg = std::move(mVorher); }

std::shared_ptr<const Postumweg> Postumleitung::Aktuell() { return tUmweg; }

bool AbseitsDesFensters()
{
    const Fensterpost post = installiert();
    return post.istFensterfaden && !post.istFensterfaden();
}

size_t ArbeiteFensterpostAb(std::chrono::milliseconds warte)
{
    Stand& s = stand();
    size_t gelaufen = 0;
    std::unique_lock sperre(s.sperre);
    if (s.schlange.empty() && warte.count() > 0)
        s.gekommen.wait_for(sperre, warte, [&] { return !s.schlange.empty(); });
    while (!s.schlange.empty()) {
        Fensterauftrag auftrag = std::move(s.schlange.front());
        s.schlange.pop_front();
        sperre.unlock();
        auftrag();
        ++gelaufen;
        sperre.lock();
    }
    return gelaufen;
}

}  // namespace platform
