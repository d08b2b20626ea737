#pragma once
// Byte strings for hand-made file fixtures: headers and chunks are written as byte vectors and
// joined with "+".

#include <cstdint>
#include <vector>

namespace testhilfe {

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace testhilfe
