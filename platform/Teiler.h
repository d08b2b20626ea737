#pragma once
// Whole-number division by a divisor fixed for a long run of divisions (a filter's weight sum), by
// one multiplication and one shift instead of a division instruction: for pixel loops where each
// result feeds the next and the division's latency is the cost.

#include <cstdint>

namespace platform {

class Teiler {
public:
    // `d` must not be 0.
    explicit Teiler(int64_t d) : mNegativ(d < 0)
    {
        const uint64_t betrag = d < 0 ? static_cast<uint64_t>(-d) : static_cast<uint64_t>(d);
        int l = 0;  // the smallest l with 2^l >= |d|
        while ((uint64_t{1} << l) < betrag)
            ++l;
        // m = floor(2^s / |d|) + 1 with s = 31 + l exceeds 2^s / |d| by less than 2^l / |d|, so
        // (u × m) >> s is floor(u / |d|) for every u below 2^31; the product fits in 64 bits.
        mSchieben = 31 + l;
        mFaktor = (uint64_t{1} << mSchieben) / betrag + 1;
    }

    // n / d truncated toward zero, as the division operator gives it; |n| must be below 2^31.
    [[nodiscard]] int32_t Teile(int32_t n) const
    {
        const uint64_t u = n < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(n)) : static_cast<uint64_t>(n);
        const auto q = static_cast<int32_t>((u * mFaktor) >> mSchieben);
        return (n < 0) != mNegativ ? -q : q;
    }

    // n / d truncated toward zero and then limited to 0 … 255; |n| must be below 2^31. For a
    // positive divisor a numerator of 0 or below gives 0 without dividing.
    [[nodiscard]] int32_t TeileAufByte(int32_t n) const
    {
        if (!mNegativ) {
            const auto u = static_cast<uint64_t>(n > 0 ? n : 0);
            const uint64_t q = (u * mFaktor) >> mSchieben;
            return static_cast<int32_t>(q < 255 ? q : 255);
        }
        const int32_t q = Teile(n);
        return q > 255 ? 255 : (q < 0 ? 0 : q);
    }

private:
    uint64_t mFaktor = 1;
    int mSchieben = 0;
    bool mNegativ = false;
};

}  // namespace platform
