#pragma once
// Shrinking by area, the stretch mode HALFTONE: destination pixel d of m covers the whole source
// pixels of its share of n (`Flaechenblock`) and becomes their rounded mean, so fine detail is
// averaged instead of dropped. Row by row, so that a picture can be shrunk while it streams in:
// the source rows of a destination row's block are added one after the other, then that row is
// written.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// The source pixels [von, bis) that destination pixel d covers when n source pixels starting at
// `start` go onto m destination pixels (m <= n), clipped to the source's `grenze` pixels. The
// blocks of d = 0 … m-1 follow one another without gap or overlap.
[[nodiscard]] std::pair<int32_t, int32_t> Flaechenblock(int64_t d, int64_t start, int64_t n, int64_t m, int32_t grenze);

class Zeilenmittel {
public:
    // `bereiche`: the source columns [von, bis) of each destination column, in order; `px` bytes
    // a pixel (3 or 4), of which the first three are averaged.
    Zeilenmittel(std::vector<std::pair<int32_t, int32_t>> bereiche, size_t px);
    // Adds one source row of the current block.
    void Addiere(const uint8_t* zeile);
    // Writes the means of the rows added since the last call (`zeilen` of them, at least one) to
    // the destination row's pixels from `ziel` on, and starts the next block.
    void Schreibe(uint8_t* ziel, int32_t zeilen);

private:
    std::vector<std::pair<int32_t, int32_t>> mBereiche;
    size_t mPx;
    std::vector<uint64_t> mSumme;
};

}  // namespace platform
