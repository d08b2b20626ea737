#pragma once
// Small helpers for the section tests: sections filled from a rule, with the fill bytes at the row
// ends set to a sentinel, pixel access in memory coordinates (row 0 the bottom row), and a
// recorder for the progress values seen at each yield.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "imaging/cDIBSection.h"
#include "platform/Schrittmeldung.h"

namespace testhilfe {

inline constexpr uint8_t kWaechter = 0xA5;

using Farbe = std::array<uint8_t, 3>;  // blue, green, red

inline Farbe Grau(uint8_t v)
{
    return {v, v, v};
}

inline uint8_t* Pixel(const imaging::cDIBSection& d, int c, int r)
{
    return d.m_lPtr() + static_cast<size_t>(r) * static_cast<size_t>(d.BytesPerScanLine()) + 3 * static_cast<size_t>(c);
}

inline Farbe Lies(const imaging::cDIBSection& d, int c, int r)
{
    const uint8_t* p = Pixel(d, c, r);
    return {p[0], p[1], p[2]};
}

inline void Setze(const imaging::cDIBSection& d, int c, int r, Farbe f)
{
    uint8_t* p = Pixel(d, c, r);
    p[0] = f[0];
    p[1] = f[1];
    p[2] = f[2];
}

// A w × h section whose pixel (c, r) is regel(c, r) and whose fill bytes hold the sentinel.
inline void Fuelle(imaging::cDIBSection& d, int w, int h, const std::function<Farbe(int, int)>& regel)
{
    ASSERT_TRUE(d.Create(w, h));
    const size_t stride = static_cast<size_t>(d.BytesPerScanLine());
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            Setze(d, c, r, regel(c, r));
        for (size_t i = 3 * static_cast<size_t>(w); i < stride; ++i)
            d.m_lPtr()[static_cast<size_t>(r) * stride + i] = kWaechter;
    }
}

inline void FuelleFlach(imaging::cDIBSection& d, int w, int h, Farbe f)
{
    Fuelle(d, w, h, [f](int, int) { return f; });
}

// Every fill byte still holds the sentinel.
inline bool FuellbytesUnberuehrt(const imaging::cDIBSection& d)
{
    const size_t stride = static_cast<size_t>(d.BytesPerScanLine());
    for (int r = 0; r < d.Height(); ++r)
        for (size_t i = 3 * static_cast<size_t>(d.Width()); i < stride; ++i)
            if (d.m_lPtr()[static_cast<size_t>(r) * stride + i] != kWaechter)
                return false;
    return true;
}

inline std::vector<uint8_t> Bytes(const imaging::cDIBSection& d)
{
    return {d.m_lPtr(), d.m_lPtr() + static_cast<size_t>(d.Height()) * static_cast<size_t>(d.BytesPerScanLine())};
}

// Records the caller's progress value at every step reported while it lives; restores the old watcher.
class Fortschrittsprotokoll {
public:
    explicit Fortschrittsprotokoll(const int32_t& fortschritt)
        : mAlt(platform::SetzeSchrittbeobachter([this, &fortschritt] { werte.push_back(fortschritt); }))
    {
    }
    ~Fortschrittsprotokoll() { platform::SetzeSchrittbeobachter(mAlt); }
    Fortschrittsprotokoll(const Fortschrittsprotokoll&) = delete;
    Fortschrittsprotokoll& operator=(const Fortschrittsprotokoll&) = delete;
    std::vector<int32_t> werte;

private:
    platform::Schrittbeobachter mAlt;
};

}  // namespace testhilfe
