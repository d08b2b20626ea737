#pragma once
// The red-eye fixture: a 60 x 40 face with round red pupils of radius 4 at (20, 20) and (40, 20).

#include <memory>

#include "tests/explorer/Explorertestbilder.h"

namespace editortest {

inline constexpr explorertest::Farbe kHaut{120, 160, 210};   // blue, green, red: skin is not red by either test
inline constexpr explorertest::Farbe kPupille{40, 30, 200};  // a red pupil

inline bool inPupille(int32_t x, int32_t y)
{
    auto nahe = [&](int32_t cx) { return (x - cx) * (x - cx) + (y - 20) * (y - 20) <= 16; };
    return nahe(20) || nahe(40);
}

inline std::unique_ptr<imaging::cDIBSection> gesicht()
{
    return explorertest::Bild(60, 40, [](int32_t x, int32_t y) { return inPupille(x, y) ? kPupille : kHaut; });
}

}  // namespace editortest
