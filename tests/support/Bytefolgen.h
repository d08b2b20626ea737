#pragma once
// Byte strings for hand-made file fixtures: headers and chunks are written as byte vectors and
// joined with "+".

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testhilfe {

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A PNG whose structure stays whole but whose pixel data is garbage: everything after the first
// "IDAT" chunk name up to the last 16 bytes (its checksum and the end chunk) is overwritten.
// False when the bytes hold no "IDAT".
inline bool VerwuerfelePngPixel(std::vector<uint8_t>& png)
{
    const char name[] = "IDAT";
    const auto idat = std::search(png.begin(), png.end(), std::begin(name), std::end(name) - 1);
    if (idat == png.end() || png.end() - idat < 4 + 16)
        return false;
    std::fill(idat + 4, png.end() - 16, uint8_t{0x5A});
    return true;
}

}  // namespace testhilfe
