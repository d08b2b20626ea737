#pragma once
// Band work: an operation over many rows (or columns) splits them into consecutive bands that the
// threads of one small process-wide pool work on at the same time, while the calling thread waits
// and, band by band in order, runs its own follow-up (progress values and the event pump stay on
// the calling thread). The pool's threads start at the first use and live as long as the process.
//
// A band may only write its own units and read what no other band writes during the same call,
// so the result is the same however the units are split and however many threads there are.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The units [von, bis) of one band.
struct Band {
    int32_t von = 0;
    int32_t bis = 0;
    bool operator==(const Band&) const = default;
};

// The number of threads band work uses: the processors this process may run on, unless set.
[[nodiscard]] int Faeden();

// Sets that number (tests use 1, 2 and 7); 0 or less goes back to the processors. Band work under
// way goes on to its end on the threads of the new number. Not from `arbeit` itself (a band
// cannot wait for the thread that runs it).
void SetzeFaeden(int anzahl);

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
// of `baender` itself. With more than one thread the bands run on the pool; with one, or when
// called from band work itself, they run one after the other on the calling thread. `danach` (may be empty) runs on the calling thread for each band,
// in band order, as soon as that band and every band before it are done.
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
// order they were made, before band work asked for after them. Made in band work itself, or with
// one thread, the work runs at once on the calling thread. Destroying it is `Lass`.
class Nebenarbeit {
public:
    explicit Nebenarbeit(std::function<void()> arbeit);
    ~Nebenarbeit();
    Nebenarbeit(const Nebenarbeit&) = delete;
    Nebenarbeit& operator=(const Nebenarbeit&) = delete;
    // Waits until the work is done; an exception it threw reaches the caller (once).
    void Warte();
    // Whether the work is done (a step machine looks and comes back later instead of waiting).
    [[nodiscard]] bool Fertig() const;
    // Drops the work when no thread has taken it yet, else waits for it; true when it ran.
    bool Lass();

private:
    struct Daten;
    std::unique_ptr<Daten> mDaten;
};

// `Verteile` over `Baender(anzahl)`, with `danach` called for every unit of each finished band in
// order: for row work, the place to report a row's progress.
void VerteileZeilen(int32_t anzahl, const std::function<void(const Band&)>& arbeit,
                    const std::function<void(int32_t einheit)>& nachEinheit = {});

}  // namespace platform
