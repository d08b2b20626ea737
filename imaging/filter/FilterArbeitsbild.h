#pragma once
// The picture a numbered filter (`mFilterG`) works on, and the loops the filters share. The
// filters change the bitmap's own rows in place: pixel (c, x, y) with channel c = 1 blue,
// 2 green, 3 red, column x = 1 … w and row y = 1 (top) … h is byte (c − 1) + S(x − 1) of
// `Zeile(y)`, S being 3 or 4 bytes a pixel. The fourth byte of 4-byte pixels, and the bytes that
// pad rows, are never touched.
//
// A filter that needs its neighbours' input values while it writes keeps copies of the few input
// rows it still needs (`FensterZeilen`), never a copy of the picture. Filters whose pixels depend
// on the input alone run in bands of rows on the thread pool (platform/Baender.h); progress values
// and the step reports stay on the calling thread, in the same order as row by row.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/Baender.h"

namespace imaging::filter {

template <int S>
struct FilterArbeitsbild {
    static_assert(S == 3 || S == 4);
    int32_t w = 0;
    int32_t h = 0;
    uint8_t* erste = nullptr;     // row 1, the top row
    std::ptrdiff_t abstand = 0;   // bytes from a row to the one below it (negative when bottom-up)
    std::array<int32_t, 766> FilterTabelle{};  // scratch table; a filter fills what it reads

    [[nodiscard]] uint8_t* Zeile(int32_t y) const { return erste + (y - 1) * abstand; }
    // Bytes of a row that hold pixels.
    [[nodiscard]] size_t Zeilenbytes() const { return static_cast<size_t>(S) * static_cast<size_t>(w); }
    // `FilterTabelle`(i) = i \ 3 for i = 0 … 765: the brightness of a channel sum.
    void FuelleHelligkeit()
    {
        for (int32_t i = 0; i <= 765; ++i)
            FilterTabelle[static_cast<size_t>(i)] = i / 3;
    }
};

// Runs `byte(i)` for every channel byte i (blue, green, red) of the pixels x = von … bis (1-based) of
// a row: one run of bytes for 3-byte pixels, which the compiler turns into vector code; the fourth
// byte of 4-byte pixels is left out.
template <int S, typename Byte>
inline void Kanalbytes(int32_t von, int32_t bis, Byte byte)
{
    const int32_t anfang = S * (von - 1), ende = S * bis;
    if constexpr (S == 3) {
        for (int32_t i = anfang; i < ende; ++i)
            byte(i);
    } else {
        for (int32_t i = anfang; i < ende; i += 4) {
            byte(i);
            byte(i + 1);
            byte(i + 2);
        }
    }
}

// Sets the caller's progress variable and reports the step (`platform::MeldeSchritt`): what every
// filter does after a row and at its end.
void Melde(int32_t& progress, int32_t wert);

// The end of a filter that processes no (further) row: progress 100 and its report.
inline void Fertig(int32_t& progress)
{
    Melde(progress, 100);
}

// Progress after row y of h in a pass that covers `anteil` percent starting at `basis`.
[[nodiscard]] inline int32_t Prozent(int32_t y, int32_t h, int32_t anteil = 100, int32_t basis = 0)
{
    return static_cast<int32_t>(int64_t{y} * anteil / h) + basis;
}

// Runs `zeile(y)` for rows y = 1 … h in bands on the pool. After each row, in order, the progress
// becomes Prozent(y, h, anteil, basis), reported as a step when `melden`.
template <typename Zeile>
void JedeZeile(int32_t h, int32_t& progress, Zeile zeile, bool melden = true, int32_t anteil = 100,
               int32_t basis = 0)
{
    platform::VerteileZeilen(
        h,
        [&zeile](const platform::Band& b) {
            for (int32_t y = b.von + 1; y <= b.bis; ++y)
                zeile(y);
        },
        [&](int32_t i) {
            if (melden)
                Melde(progress, Prozent(i + 1, h, anteil, basis));
            else
                progress = Prozent(i + 1, h, anteil, basis);
        });
}

// Fills the brightness table and returns the whole-number mean brightness of the picture; the
// rows are summed in bands, and whole-number sums do not depend on their order.
template <int S>
[[nodiscard]] int64_t MittlereHelligkeit(FilterArbeitsbild<S>& a)
{
    a.FuelleHelligkeit();
    std::mutex lock;
    int64_t summe = 0;
    platform::VerteileZeilen(a.h, [&](const platform::Band& b) {
        int64_t teil = 0;
        for (int32_t y = b.von + 1; y <= b.bis; ++y) {
            const uint8_t* px = a.Zeile(y);
            for (int32_t x = 0; x < a.w; ++x, px += S)
                teil += a.FilterTabelle[static_cast<size_t>(px[0] + px[1] + px[2])];
        }
        const std::lock_guard gesperrt(lock);
        summe += teil;
    });
    return summe / (int64_t{a.w} * a.h);
}

// Runs `pixel(px, x)` in place over every pixel (x = 0 … w − 1) of every row, in bands; progress
// after each row and at the end, as every filter reports it.
template <int S, typename Pixel>
void JederPunkt(const FilterArbeitsbild<S>& a, int32_t& progress, Pixel pixel)
{
    JedeZeile(a.h, progress, [&a, &pixel](int32_t y) {
        uint8_t* px = a.Zeile(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, px += S)
            pixel(px, x);
    });
    Fertig(progress);
}

// Input rows for filters that write row y in place while reading input rows y − oben … y + unten.
// For each band of rows it keeps, taken before any band writes, the input rows just above and
// below the band (which other bands write), and while the band runs, copies of its own rows
// above the current one and of the current one: every other row it reads is still unwritten.
template <int S>
class FensterZeilen {
public:
    FensterZeilen(const FilterArbeitsbild<S>& a, int32_t oben, int32_t unten) : mBild(a), mOben(oben), mUnten(unten) {}

    // One band's view, for rows y = von … bis (1-based, inclusive) processed top to bottom.
    class Band {
    public:
        Band(const FensterZeilen& f, int32_t von, int32_t bis, std::vector<uint8_t> rand)
            : mF(f), mVon(von), mBis(bis), mRand(std::move(rand)),
              mKopien(static_cast<size_t>(f.mOben + 1) * f.mBild.Zeilenbytes())
        {
        }
        // Call before row y is written: keeps its input values.
        void Vor(int32_t y)
        {
            std::memcpy(mKopien.data() + platz(y), mF.mBild.Zeile(y), mF.mBild.Zeilenbytes());
        }
        // Input row z, for y − oben ≤ z ≤ y + unten while row y is processed.
        [[nodiscard]] const uint8_t* Eingabe(int32_t z, int32_t y) const
        {
            if (z < mVon)
                return mRand.data() + static_cast<size_t>(z - (mVon - mF.mOben)) * mF.mBild.Zeilenbytes();
            if (z > mBis)
                return mRand.data() + static_cast<size_t>(mF.mOben + z - mBis - 1) * mF.mBild.Zeilenbytes();
            if (z <= y)
                return mKopien.data() + platz(z);
            return mF.mBild.Zeile(z);
        }

    private:
        // Where the copy of row z lies: the rows above the current one and the current one take
        // turns in oben + 1 places.
        [[nodiscard]] size_t platz(int32_t z) const
        {
            return static_cast<size_t>(z % (mF.mOben + 1)) * mF.mBild.Zeilenbytes();
        }
        const FensterZeilen& mF;
        int32_t mVon, mBis;
        std::vector<uint8_t> mRand;
        std::vector<uint8_t> mKopien;
    };

    // The input rows above and below the rows von … bis, as long as they exist (1 … h).
    [[nodiscard]] std::vector<uint8_t> Rand(int32_t von, int32_t bis) const
    {
        const size_t n = mBild.Zeilenbytes();
        std::vector<uint8_t> rand(static_cast<size_t>(mOben + mUnten) * n);
        for (int32_t i = 0; i < mOben; ++i)
            if (const int32_t z = von - mOben + i; z >= 1 && z <= mBild.h)
                std::memcpy(rand.data() + static_cast<size_t>(i) * n, mBild.Zeile(z), n);
        for (int32_t i = 0; i < mUnten; ++i)
            if (const int32_t z = bis + 1 + i; z >= 1 && z <= mBild.h)
                std::memcpy(rand.data() + static_cast<size_t>(mOben + i) * n, mBild.Zeile(z), n);
        return rand;
    }

private:
    const FilterArbeitsbild<S>& mBild;
    int32_t mOben, mUnten;
};

// Runs `zeile(band, y)` for the rows y = von … bis (1-based) in bands on the pool, each band with
// its `FensterZeilen` view (call `band.Vor(y)` before writing row y). Progress after each row
// (y × 100) \ h with its report, and at the end.
template <int S, typename Zeile>
void ImFenster(const FilterArbeitsbild<S>& a, int32_t& progress, int32_t von, int32_t bis, int32_t oben, int32_t unten,
               Zeile zeile)
{
    if (von <= bis) {
        const FensterZeilen<S> fenster(a, oben, unten);
        const std::vector<platform::Band> baender = platform::Baender(bis - von + 1);
        // The rows around every band are kept before the first band writes.
        std::vector<std::vector<uint8_t>> raender;
        raender.reserve(baender.size());
        for (const platform::Band& b : baender)
            raender.push_back(fenster.Rand(von + b.von, von + b.bis - 1));
        platform::Verteile(
            baender,
            [&](const platform::Band& b) {
                const size_t i = static_cast<size_t>(&b - baender.data());
                typename FensterZeilen<S>::Band band(fenster, von + b.von, von + b.bis - 1, std::move(raender[i]));
                for (int32_t y = von + b.von; y < von + b.bis; ++y)
                    zeile(band, y);
            },
            [&](const platform::Band& b) {
                for (int32_t y = von + b.von; y < von + b.bis; ++y)
                    Melde(progress, Prozent(y, a.h));
            });
    }
    Fertig(progress);
}

// Runs `wert(o, m, u, i)` for every channel byte i of every inner pixel over the input rows above
// (o), at (m) and below (u) the row; the outermost rows and columns keep their values.
template <int S, typename Wert>
void Fenster3x3(const FilterArbeitsbild<S>& a, int32_t& progress, Wert wert)
{
    ImFenster(a, progress, 2, a.h - 1, 1, 1, [&a, &wert](auto& band, int32_t y) {
        band.Vor(y);
        const uint8_t* o = band.Eingabe(y - 1, y);
        const uint8_t* m = band.Eingabe(y, y);
        const uint8_t* u = band.Eingabe(y + 1, y);
        uint8_t* aus = a.Zeile(y);
        Kanalbytes<S>(2, a.w - 1, [&](int32_t i) { aus[i] = wert(o, m, u, i); });
    });
}

}  // namespace imaging::filter
