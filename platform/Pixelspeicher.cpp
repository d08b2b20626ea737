/*
 * Obtains and releases the memory of a pixel block, from the heap or as an anonymous mapping,
 * depending on its size and use. A request is entered in the `Lesebelastung` count before memory
 * is taken, and a refusal or failure yields an empty object instead of an exception. `mAbgebildet`
 * records where the block came from; `freigeben` relies on it to choose between `munmap` and
 * `free`, and moving hands it over together with the pointer.
 */
#include "platform/Pixelspeicher.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// `schritt` must not be 0 and the sum must not overflow. With steps of 2 MiB, 5000000 becomes
// 6291456, three blocks.
size_t aufgerundet(size_t n, size_t schritt)
{
    return (n + schritt - 1) / schritt * schritt;
}

// Maps `laenge` bytes (a multiple of kGrosserBlock) at an address aligned to kGrosserBlock: maps
// one block more and gives back what lies before and after the aligned part.
uint8_t* bildeAb(size_t laenge)
{
    const size_t mitRand = laenge + kGrosserBlock;
    void* roh = ::mmap(nullptr, mitRand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED)
        return nullptr;
    auto* anfang = static_cast<uint8_t*>(roh);
    auto* ausgerichtet = reinterpret_cast<uint8_t*>(aufgerundet(reinterpret_cast<uintptr_t>(anfang), kGrosserBlock));
    // If the mapping starts 0.5 MiB past a boundary, 1.5 MiB are given back in front and the
    // remaining 0.5 MiB behind. `vorne` is always less than one block, so there is always a piece
    // behind to unmap.
    const size_t vorne = static_cast<size_t>(ausgerichtet - anfang);
    if (vorne > 0)
        ::munmap(anfang, vorne);
    ::munmap(ausgerichtet + laenge, kGrosserBlock - vorne);
    // Only advice: without huge pages the block works the same, with small pages.
    (void)::madvise(ausgerichtet, laenge, MADV_HUGEPAGE);
    return ausgerichtet;
}

}  // namespace

Pixelspeicher Pixelspeicher::Anfordern(size_t groesse, Anfang anfang)
{
    Pixelspeicher s;
    if (groesse == 0)
        return s;
    bool erlaubt = true;
    s.mZaehlung = Lesebelastung(groesse, erlaubt);
    if (!erlaubt)
        return s;
    if (groesse >= kGrosserBlock) {
        // Keeps the rounding here and the extra block in `bildeAb` from wrapping around.
        if (groesse > SIZE_MAX - 2 * kGrosserBlock)
            return s;
        const size_t laenge = aufgerundet(groesse, kGrosserBlock);
        s.mDaten = bildeAb(laenge);
        // `mZurueckAb` equal to the mapped length means that nothing has been given back yet.
        s.mAbgebildet = s.mZurueckAb = s.mDaten ? laenge : 0;
    } else {
        s.mDaten = static_cast<uint8_t*>(anfang == Anfang::Null ? std::calloc(groesse, 1) : std::malloc(groesse));
    }
    // `size()` reports the bytes asked for, not the rounded length that `munmap` needs.
    s.mGroesse = s.mDaten ? groesse : 0;
    // Without a block the job must not stay charged for it.
    if (!s.mDaten)
        s.mZaehlung = Lesebelastung();
    return s;
}

Pixelspeicher Pixelspeicher::Bleibend(size_t groesse)
{
    // Sizes outside this range go to `Anfordern`, zeroed: small ones from the heap, large ones as
    // aligned blocks.
    if (groesse < kBleibenderBlock || groesse >= kGrosserBlock)
        return Anfordern(groesse, Anfang::Null);
    Pixelspeicher s;
    bool erlaubt = true;
    s.mZaehlung = Lesebelastung(groesse, erlaubt);
    if (!erlaubt)
        return s;
    const long seite = ::sysconf(_SC_PAGESIZE);
    // With pages of 4096 bytes, 100000 bytes become 25 pages, 102400 bytes. `sysconf` can return
    // -1, hence the fallback.
    const size_t laenge = aufgerundet(groesse, seite > 0 ? static_cast<size_t>(seite) : size_t{4096});
    void* block = ::mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) {
        s.mZaehlung = Lesebelastung();
        return s;
    }
    s.mDaten = static_cast<uint8_t*>(block);
    s.mGroesse = groesse;
    s.mAbgebildet = s.mZurueckAb = laenge;
    return s;
}

void Pixelspeicher::GibZurueck(size_t ab)
{
    // Whole huge pages of a large block (a part of one would split it), once each.
    const long seite = ::sysconf(_SC_PAGESIZE);
    const size_t schritt = mAbgebildet >= kGrosserBlock ? kGrosserBlock : seite > 0 ? static_cast<size_t>(seite) : 4096;
    // Rounded up, so the page that still holds bytes before `ab` stays. In a large block of 6 MiB,
    // `ab` at 2.5 MiB gives back only the last 2 MiB.
    const size_t anfang = aufgerundet(ab, schritt);
    // Also ends the call for heap blocks, whose `mZurueckAb` is 0, and for a part already given
    // back.
    if (anfang >= mZurueckAb)
        return;
    (void)::madvise(mDaten + anfang, mZurueckAb - anfang, MADV_DONTNEED);
    // The addresses stay mapped and `mAbgebildet` is unchanged, so `freigeben` still unmaps the
    // whole block.
    mZurueckAb = anfang;
}

Pixelspeicher::~Pixelspeicher()
{
    freigeben();
}

Pixelspeicher::Pixelspeicher(Pixelspeicher&& anderer) noexcept
    : mDaten(std::exchange(anderer.mDaten, nullptr)),
      mGroesse(std::exchange(anderer.mGroesse, 0)),
      mAbgebildet(std::exchange(anderer.mAbgebildet, 0)),
      mZurueckAb(std::exchange(anderer.mZurueckAb, 0)),
      mZaehlung(std::move(anderer.mZaehlung))
{
}

Pixelspeicher& Pixelspeicher::operator=(Pixelspeicher&& anderer) noexcept
{
    // Without this test, assigning an object to itself would free the block it is meant to keep.
    if (this != &anderer) {
        freigeben();
        mDaten = std::exchange(anderer.mDaten, nullptr);
        mGroesse = std::exchange(anderer.mGroesse, 0);
        mAbgebildet = std::exchange(anderer.mAbgebildet, 0);
        mZurueckAb = std::exchange(anderer.mZurueckAb, 0);
        mZaehlung = std::move(anderer.mZaehlung);
    }
    return *this;
}

void Pixelspeicher::freigeben() noexcept
{
    mZaehlung = Lesebelastung();
    // An empty or moved-from object takes the `free` branch with a null pointer, which does
    // nothing.
    if (mAbgebildet > 0)
        ::munmap(mDaten, mAbgebildet);
    else
        std::free(mDaten);
    // Cleared so that a second call, such as the destructor's, finds nothing left to release.
    mDaten = nullptr;
    mGroesse = 0;
    mAbgebildet = 0;
    mZurueckAb = 0;
}

}  // namespace platform
