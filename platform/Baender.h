#pragma once
// Band work: an operation over many rows (or columns) splits them into consecutive bands that the
// computing threads of the program's one pool (`Arbeitspool.h`) and the calling thread work on at
// the same time, while the calling thread, band by band in order, runs its own follow-up (progress
// values stay on the calling thread). Band work on the window's thread runs there alone: the
// window's thread never waits for a worker.
//
// A band may only write its own units and read what no other band writes during the same call,
// so the result is the same however the units are split and however many threads there are.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Arbeitspool.h"

namespace platform {

// The bytes of pixels that work on several pictures at once (a batch decoding ahead and writing
// behind) may hold together: a quarter of the machine's memory, unless set. The pictures in flight
// are bounded by it as well as by the threads; one picture is always worked on.
[[nodiscard]] uint64_t Bildspeicher();

// Sets that number (tests); 0 goes back to the machine's.
void SetzeBildspeicher(uint64_t bytes);

// Splits [0, anzahl) into consecutive bands, never empty ones: several per thread, so that the
// threads share the work evenly and the calling thread reports progress in small steps, and no
// more than 256. None for an `anzahl` below 1.
[[nodiscard]] std::vector<Band> Baender(int32_t anzahl);

// Runs `arbeit` once for every band and returns when all are done; `arbeit` is given the element
// of `baender` itself. With more than one computing thread the bands run on the pool; with one, on
// a computing thread of the pool itself (which never waits for the others) or on the window's
// thread (which never waits for a worker), they run one after the other on the calling thread. `danach` (may be empty) runs on the
// calling thread for each band, in band order, as soon as that band and every band before it are
// done.
// An exception from `danach` or from `arbeit` drops the bands not yet started, waits for the
// running ones and then reaches the caller; `danach` does not run again after it.
void Verteile(const std::vector<Band>& baender, const std::function<void(const Band&)>& arbeit,
              const std::function<void(const Band&)>& danach = {});

// `Verteile` for work whose results wait in memory for `danach`: a band starts only while fewer
// than `vorlauf` (at least 1) bands are started and not yet through `danach`. The threads so stay
// at most that far ahead of the follow-up and go on as it goes on, with no stop after each group
// of bands; band work started from `danach` meanwhile runs on the threads the lead leaves free.
void VerteileVoraus(const std::vector<Band>& baender, size_t vorlauf, const std::function<void(const Band&)>& arbeit,
                    const std::function<void(const Band&)>& danach);

// One piece of work handed to the pool's threads now and waited for later: the calling thread goes
// on meanwhile (a step machine's next step while the pool works ahead for it). Pieces start in the
// order they were made, before band work asked for after them. With one computing thread, or made
// on a computing thread of the pool, the work runs at once on the calling thread. Destroying it is `Lass`. Never waited for on the window's
// thread (`Fadenregel.h`).
class Nebenarbeit {
public:
    explicit Nebenarbeit(std::function<void()> arbeit);
    ~Nebenarbeit();
    Nebenarbeit(const Nebenarbeit&) = delete;
    Nebenarbeit& operator=(const Nebenarbeit&) = delete;
    // Waits until the work is done, running it on the calling thread when no thread has taken it
    // yet; an exception it threw reaches the caller (once).
    void Warte();
    // Whether the work is done (a step machine looks and comes back later instead of waiting).
    [[nodiscard]] bool Fertig() const;
    // Drops the work when no thread has taken it yet, else waits for it; true when it ran.
    bool Lass();

private:
    struct Daten;
    std::unique_ptr<Daten> mDaten;
};

// A `Nebenarbeit` that gives a value: a picture read ahead or written behind while the caller goes
// on. It carries the caller's stops and memory account to the thread that runs it.
template <class T>
class Nebenergebnis {
public:
    explicit Nebenergebnis(std::function<T()> arbeit)
        : mWert(std::make_shared<std::optional<T>>()),
          mArbeit([wert = mWert, arbeit = std::move(arbeit)] { *wert = arbeit(); })
    {
    }
    // Whether the work is done (`Nebenarbeit::Fertig`).
    [[nodiscard]] bool Fertig() const { return mArbeit.Fertig(); }
    // The value, once the work is done (`Nebenarbeit::Warte`); once.
    T Hole()
    {
        mArbeit.Warte();
        return std::move(**mWert);
    }

private:
    std::shared_ptr<std::optional<T>> mWert;
    Nebenarbeit mArbeit;
};

// `Verteile` over `Baender(anzahl)`, with `danach` called for every unit of each finished band in
// order: for row work, the place to report a row's progress.
void VerteileZeilen(int32_t anzahl, const std::function<void(const Band&)>& arbeit,
                    const std::function<void(int32_t einheit)>& nachEinheit = {});

}  // namespace platform
