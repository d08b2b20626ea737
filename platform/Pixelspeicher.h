#pragma once
// `Pixelspeicher`: the memory behind one bitmap, a block of bytes at one address for its whole
// life, owned by one object (movable, not copyable). Blocks of `kGrosserBlock` bytes and more are
// mapped straight from the system, aligned to 2 MiB and marked for transparent huge pages, so
// that a 24-megapixel picture costs a few dozen page faults instead of eighteen thousand; such
// blocks arrive zeroed by the system at no extra pass. Smaller blocks come from the heap and are
// zeroed only when asked. A block made by a job counts to the reads' shared memory while the job
// runs (`Lesespeicher.h`); one its stop refused while it waited for room is not made.

#include <cstddef>
#include <cstdint>

#include "platform/Lesespeicher.h"

namespace platform {

inline constexpr size_t kGrosserBlock = size_t{2} << 20;
inline constexpr size_t kBleibenderBlock = size_t{64} << 10;

class Pixelspeicher {
public:
    // What the bytes hold at the start: zeros, or anything (for memory that its first user
    // writes whole, such as a decoder's output).
    enum class Anfang { Null, Unbestimmt };

    // `groesse` bytes; an empty object when the system cannot give that much (or for 0 bytes).
    [[nodiscard]] static Pixelspeicher Anfordern(size_t groesse, Anfang anfang);

    // `groesse` zeroed bytes for a picture that is kept (shown) rather than passed on, which the
    // heap cannot take from memory it freed before. From `kBleibenderBlock` bytes up to
    // `kGrosserBlock` they are mapped with all their pages present at once: on some machines a
    // page fault costs more than the pass that fills the page, so touching a new block page by
    // page can cost more than drawing the picture. Larger blocks are those of `Anfordern`.
    [[nodiscard]] static Pixelspeicher Bleibend(size_t groesse);

    Pixelspeicher() = default;
    ~Pixelspeicher();
    Pixelspeicher(Pixelspeicher&& anderer) noexcept;
    Pixelspeicher& operator=(Pixelspeicher&& anderer) noexcept;
    Pixelspeicher(const Pixelspeicher&) = delete;
    Pixelspeicher& operator=(const Pixelspeicher&) = delete;

    // Hands the memory of the bytes from `ab` on back to the system where the block is mapped
    // from it (the whole pages among them, huge pages of a large block, which read as zeros then);
    // a block from the heap keeps it. For a block whose end is used no more (rows handed on).
    void GibZurueck(size_t ab);

    [[nodiscard]] uint8_t* data() const { return mDaten; }
    [[nodiscard]] size_t size() const { return mGroesse; }
    [[nodiscard]] bool empty() const { return mDaten == nullptr; }

private:
    void freigeben() noexcept;
    uint8_t* mDaten = nullptr;
    size_t mGroesse = 0;
    size_t mAbgebildet = 0;  // bytes mapped from the system; 0 for a heap block
    size_t mZurueckAb = 0;   // of them, where those given back begin
    Lesebelastung mZaehlung;  // the block in the job's count
};

}  // namespace platform
