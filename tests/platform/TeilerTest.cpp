// Division by multiplication against the division operator, at the ends of the ranges the pixel
// loops use: divisors of either sign up to 2^22 and beyond, numerators up to just below 2^31.

#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "platform/Teiler.h"

namespace {

TEST(Teiler, GibtWasDerDivisionsoperatorGibt)
{
    std::mt19937_64 zufall(3);
    const int64_t teiler[] = {1, -1, 2, -2, 3, 5, 7, 8, -8, 9, 16, 108, -109, 255, 4194303, -4194304,
                              (int64_t{1} << 30) + 7, INT32_MAX, -int64_t{INT32_MAX}};
    const int32_t zaehler[] = {0, 1, -1, 2, -2, 7, -7, 255, -255, 4080, -4080, INT32_MAX, -INT32_MAX,
                               INT32_MAX - 1, 1 << 30, -(1 << 30)};
    for (const int64_t d : teiler) {
        const platform::Teiler t(d);
        auto pruefe = [&](int32_t n) {
            const auto erwartet = static_cast<int32_t>(n / d);
            ASSERT_EQ(t.Teile(n), erwartet) << n << " / " << d;
            const int32_t byte = erwartet > 255 ? 255 : (erwartet < 0 ? 0 : erwartet);
            ASSERT_EQ(t.TeileAufByte(n), byte) << n << " / " << d;
        };
        for (const int32_t n : zaehler)
            pruefe(n);
        for (int i = 0; i < 20000; ++i) {
            // Small and large numerators alike: pick a size, then a value of it.
            const int bits = static_cast<int>(zufall() % 31) + 1;
            auto n = static_cast<int32_t>(zufall() % (uint64_t{1} << bits));
            pruefe(zufall() % 2 ? n : -n);
        }
    }
}

}  // namespace
