#pragma once
// The working state of the numbered filters (`mFilterG`): the picture twice as 32-bit top-down
// pixels, `FilterZiel` (what the filter writes and what goes back into the bitmap) and
// `FilterQuelle` (the unchanged input), plus the scratch table `FilterTabelle`. Pixel (c, x, y)
// with channel c = 1 blue, 2 green, 3 red, 4 reserved, column x = 1 … w and row y = 1 (top) … h
// lies at byte (c − 1) + 4(x − 1) + 4w(y − 1); rows are exactly 4w bytes. One instance lives in
// the filter module; the filters get it by reference while `WendeFilterAn` runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imaging::filter {

struct FilterArbeitsbild {
    int32_t w = 0;
    int32_t h = 0;
    std::vector<uint8_t> FilterZiel;
    std::vector<uint8_t> FilterQuelle;
    std::array<int32_t, 766> FilterTabelle{};

    // Row y (1 = top) of each array; pixel x of the row starts at byte 4(x − 1).
    [[nodiscard]] uint8_t* Ziel(int32_t y) { return FilterZiel.data() + zeilenAnfang(y); }
    [[nodiscard]] const uint8_t* Quelle(int32_t y) const { return FilterQuelle.data() + zeilenAnfang(y); }

    // Both arrays sized for w × h pixels and zeroed; false when that much memory is not there.
    [[nodiscard]] bool Anlegen(int32_t breite, int32_t hoehe);
    // Gives the picture-sized memory back: both arrays shrink to 2 × 2 pixels (16 bytes) of zeros.
    void Freigeben();
    // `FilterTabelle`(i) = i \ 3 for i = 0 … 765: the brightness of a channel sum.
    void FuelleHelligkeit();
    // Fills the brightness table and returns the whole-number mean brightness of the input.
    [[nodiscard]] int64_t MittlereHelligkeit();

private:
    [[nodiscard]] size_t zeilenAnfang(int32_t y) const
    {
        return size_t{4} * static_cast<size_t>(w) * static_cast<size_t>(y - 1);
    }
};

// Sets the caller's progress variable and runs the event pump once: what every filter does after
// a row and at its end.
void Melde(int32_t& progress, int32_t wert);

// The end of a filter that processes no (further) row: progress 100 and the event pump.
inline void Fertig(int32_t& progress) { Melde(progress, 100); }

// Progress after row y of h in a pass that covers `anteil` percent starting at `basis`.
[[nodiscard]] inline int32_t Prozent(int32_t y, int32_t h, int32_t anteil = 100, int32_t basis = 0)
{
    return static_cast<int32_t>(int64_t{y} * anteil / h) + basis;
}

// Runs `pixel(ein, aus)` over every pixel of the input and the working image, rows down, columns
// right; progress after each row.
template <typename Pixel>
void JederPunkt(FilterArbeitsbild& a, int32_t& progress, Pixel pixel)
{
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        const uint8_t* ein = a.Quelle(y);
        uint8_t* aus = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, ein += 4, aus += 4)
            pixel(ein, aus);
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

// Runs `wert(o, m, u, i)` for every channel byte i of every inner pixel of a 3 × 3 window over the
// input rows above (o), at (m) and below (u) y, writing the result to the working image; the
// outermost rows and columns keep what they hold.
template <typename Wert>
void Fenster3x3(FilterArbeitsbild& a, int32_t& progress, Wert wert)
{
    const int32_t h = a.h;
    for (int32_t y = 2; y <= h - 1; ++y) {
        const uint8_t* o = a.Quelle(y - 1);
        const uint8_t* m = a.Quelle(y);
        const uint8_t* u = a.Quelle(y + 1);
        uint8_t* aus = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 2; x <= w - 1; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t i = 4 * (x - 1) + c;
                aus[i] = wert(o, m, u, i);
            }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

}  // namespace imaging::filter
