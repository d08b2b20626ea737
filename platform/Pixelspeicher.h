#pragma once
// `Pixelspeicher`: the memory behind one bitmap, a block of bytes at one address for its whole
// life, owned by one object (movable, not copyable). Blocks of `kGrosserBlock` bytes and more are
// mapped straight from the system, aligned to 2 MiB and marked for transparent huge pages, so
// that a 24-megapixel picture costs a few dozen page faults instead of eighteen thousand; such
// blocks arrive zeroed by the system at no extra pass. Smaller blocks come from the heap and are
// zeroed only when asked.

#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr size_t kGrosserBlock = size_t{2} << 20;

class Pixelspeicher {
public:
    // What the bytes hold at the start: zeros, or anything (for memory that its first user
    // writes whole, such as a decoder's output).
    enum class Anfang { Null, Unbestimmt };

    // `groesse` bytes; an empty object when the system cannot give that much (or for 0 bytes).
    [[nodiscard]] static Pixelspeicher Anfordern(size_t groesse, Anfang anfang);

    Pixelspeicher() = default;
    ~Pixelspeicher();
    Pixelspeicher(Pixelspeicher&& anderer) noexcept;
    Pixelspeicher& operator=(Pixelspeicher&& anderer) noexcept;
    Pixelspeicher(const Pixelspeicher&) = delete;
    Pixelspeicher& operator=(const Pixelspeicher&) = delete;

    [[nodiscard]] uint8_t* data() const { return mDaten; }
    [[nodiscard]] size_t size() const { return mGroesse; }
    [[nodiscard]] bool empty() const { return mDaten == nullptr; }

private:
    void freigeben() noexcept;
    uint8_t* mDaten = nullptr;
    size_t mGroesse = 0;
    size_t mAbgebildet = 0;  // bytes mapped from the system; 0 for a heap block
};

}  // namespace platform
