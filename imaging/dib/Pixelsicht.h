#pragma once
// Shared ground of the section's geometry and effect files: a view of the pixel memory (24-bit
// BGR, bottom-up, rows padded to 4 bytes; row y in memory order, row 0 the bottom row), the
// progress report, and rows worked in bands on the thread pool. Internal to
// imaging/dib.
//
// Effects whose pixels depend on the picture as it was before the call alone run in bands of rows
// (or of columns); their progress values and yields follow on the calling thread in the order of
// the rows, as row by row. Effects that read pixels they have already changed, or that draw
// random numbers in a fixed order, keep their order on the calling thread.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "imaging/cDIBSection.h"
#include "platform/Baender.h"
#include "platform/Schrittmeldung.h"

namespace imaging::dib {

struct Pixelsicht {
    uint8_t* basis = nullptr;
    int32_t breite = 0;
    int32_t hoehe = 0;
    size_t stride = 0;

    [[nodiscard]] bool Leer() const { return basis == nullptr; }
    [[nodiscard]] uint8_t* Zeile(int32_t y) const { return basis + static_cast<size_t>(y) * stride; }
    // Bytes of the picture in a row (3 × width), without the fill bytes.
    [[nodiscard]] size_t Bildbytes() const { return 3 * static_cast<size_t>(breite); }
};

// The section's memory; `Leer()` when the object holds no section.
inline Pixelsicht Sicht(const cDIBSection& dib)
{
    if (!dib.m_lPtr())
        return {};
    return {dib.m_lPtr(), dib.Width(), dib.Height(), static_cast<size_t>(dib.BytesPerScanLine())};
}

// Sets the caller's progress value and reports the step (`platform::MeldeSchritt`).
inline void Melde(int32_t& pProgress, int32_t wert)
{
    pProgress = wert;
    platform::MeldeSchritt();
}

// (step × 100) \ steps, the progress after a step; 100 when there is nothing to divide by.
inline int32_t Anteil(int64_t schritt, int64_t schritte)
{
    return schritte > 0 ? static_cast<int32_t>(schritt * 100 / schritte) : 100;
}

// Runs `zeile(y)` for the rows y = 0 … zeilen − 1 in bands on the thread pool and returns when all
// are done; `danach(y)` runs on the calling thread after each row, in row order.
template <class Zeile, class Danach>
void JedeZeile(int32_t zeilen, Zeile zeile, Danach danach)
{
    platform::VerteileZeilen(
        zeilen,
        [&zeile](const platform::Band& b) {
            for (int32_t y = b.von; y < b.bis; ++y)
                zeile(y);
        },
        [&danach](int32_t y) { danach(y); });
}

template <class Zeile>
void JedeZeile(int32_t zeilen, Zeile zeile)
{
    platform::VerteileZeilen(zeilen, [&zeile](const platform::Band& b) {
        for (int32_t y = b.von; y < b.bis; ++y)
            zeile(y);
    });
}

// Half-to-even rounding for inner loops. While an object lives, the floating-point environment
// rounds to nearest (it restores the old mode at the end), so `Runde` gives exactly what
// platform::RundeHalbGerade gives without checking the mode on every call. The environment
// belongs to a thread: band work makes an object of its own.
class GeradeRundung {
public:
    GeradeRundung() : mAlt(std::fegetround())
    {
        if (mAlt != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~GeradeRundung()
    {
        if (mAlt != FE_TONEAREST)
            std::fesetround(mAlt);
    }
    GeradeRundung(const GeradeRundung&) = delete;
    GeradeRundung& operator=(const GeradeRundung&) = delete;
    [[nodiscard]] static double Runde(double wert) { return std::nearbyint(wert); }

private:
    int mAlt;
};

// A byte from a whole number, limited to 0 … 255.
inline uint8_t Byte(int64_t wert)
{
    return static_cast<uint8_t>(wert < 0 ? 0 : (wert > 255 ? 255 : wert));
}

}  // namespace imaging::dib
