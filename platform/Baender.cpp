/*
 * Cuts a range of units into bands and runs them through the pool's line or, where the calling
 * thread must not wait for workers, in a plain loop on that thread. The band calls all end in
 * `VerteileVoraus`, which queues with `bandpool::Reihe` and then stays in `bandpool::Folge` until
 * the bands are through. `Nebenarbeit` sends one band down the same line but keeps the handle, so
 * waiting or dropping comes later. The memory budget at the end is a process-wide atomic,
 * independent of the rest.
 */
#include "platform/Baender.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include <unistd.h>

#include "platform/Fadenregel.h"

namespace platform {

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
    // Neighbours share the same rounded bound, so no unit is lost or doubled, and n <= `anzahl`
    // keeps each band non-empty: 100 units in 64 bands give [0,1), [1,3), [3,4). The product needs
    // 64 bits.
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
    if (baender.size() > 1 && Faeden() > 1 && !bandpool::ImRechenfaden() && !ImFensterfaden()) {
        // Capturing `arbeit` by reference holds because `Folge` returns or throws only after no
        // band is running.
        const auto auftrag = bandpool::Reihe(baender, vorlauf, [&arbeit](const Band& b) { arbeit(b); });
        bandpool::Folge(*auftrag, danach);
        return;
    }
    for (const Band& b : baender) {
        arbeit(b);
        if (danach)
            danach(b);
    }
}

struct Nebenarbeit::Daten {
    // A placeholder band whose bounds are ignored; it lives here so that it stays valid while
    // queued.
    std::vector<Band> baender{{0, 1}};
    std::shared_ptr<bandpool::Auftrag> auftrag;  // none when the work ran at once
    std::exception_ptr fehler;
    bool gewartet = false;
};

Nebenarbeit::Nebenarbeit(std::function<void()> arbeit) : mDaten(std::make_unique<Daten>())
{
    Daten& d = *mDaten;
    // On the window's thread too, which never waits for a worker: it would wait for it at the end.
    if (Faeden() < 2 || bandpool::ImRechenfaden() || ImFensterfaden()) {
        try {
            arbeit();
        } catch (...) {
            // Kept for `Warte`, so a failure surfaces there whichever thread ran the work.
            d.fehler = std::current_exception();
        }
        return;
    }
    d.auftrag = bandpool::Reihe(d.baender, 1, [a = std::move(arbeit)](const Band&) { a(); });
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
    if (!bandpool::Fertig(*d.auftrag))
        MeldeWartenImFensterfaden("platform::Nebenarbeit::Lass");
    return bandpool::Lass(*d.auftrag);
}

bool Nebenarbeit::Fertig() const
{
    return !mDaten->auftrag || bandpool::Fertig(*mDaten->auftrag);
}

void Nebenarbeit::Warte()
{
    Daten& d = *mDaten;
    if (d.auftrag) {
        if (!d.fehler)
            d.fehler = bandpool::Warte(*d.auftrag);
    }
    if (d.gewartet)
        return;
    // Set before the throw, so a second call returns quietly.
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
    // Zero means unset.
    if (const uint64_t gesetzt = gBildspeicher.load())
        return gesetzt;
    const long seiten = ::sysconf(_SC_PHYS_PAGES), groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten <= 0 || groesse <= 0)
        return uint64_t{1} << 30;
    // 4194304 pages of 4096 bytes (16 GiB) give 4 GiB.
    return static_cast<uint64_t>(seiten) * static_cast<uint64_t>(groesse) / 4;
}

void SetzeBildspeicher(uint64_t bytes)
{
    gBildspeicher = bytes;
}

}  // namespace platform
