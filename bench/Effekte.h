/*
 * Pairs each effect's name with a callable, so a caller can look one up by string or run the whole
 * list. The caller passes its section and an empty `ziel`, then takes `ziel` if it was filled and
 * the section otherwise. The list is built anew on every call, so an entry needed later has to be
 * copied out of it.
 */
#pragma once
// The benchmarked effects by name, shared by the in-process benchmark and the command driver.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imaging/cDIBSection.h"

namespace bench {

struct Effekt {
    std::string name;
    // Runs the effect; the result is the section itself or, for turns and resampling, `ziel`.
    std::function<void(imaging::cDIBSection& dib, std::unique_ptr<imaging::cDIBSection>& ziel)> lauf;
};

inline std::vector<Effekt> Effekte()
{
    using imaging::cDIBSection;
    using Ziel = std::unique_ptr<cDIBSection>;
    // The two halving entries take their sizes in opposite order: for 6000 × 4000, `Resample` gets
    // 2000, 3000 (height first) and `effectVerkleinern` gets 3000, 2000. The latter leaves the
    // section itself smaller, so a repeated run must restore its size first.
    return {
        {"3d", [](cDIBSection& d, Ziel&) { int32_t p; d.effect3D(p, 1); }},
        {"3d-i4", [](cDIBSection& d, Ziel&) { int32_t p; d.effect3D(p, 4); }},
        {"reducenoise-m2", [](cDIBSection& d, Ziel&) { int32_t p; d.EffectReduceNoise(p, 2, 10, 150, 2); }},
        {"reducenoise-m4", [](cDIBSection& d, Ziel&) { int32_t p; d.EffectReduceNoise(p, 2, 10, 150, 4); }},
        {"schaerfenbits", [](cDIBSection& d, Ziel&) { int32_t p; d.effectSchaerfenBits(p); }},
        {"schaerfen2", [](cDIBSection& d, Ziel&) { int32_t p; d.effectSchaerfen2(p, 0); }},
        {"weichzeichnen", [](cDIBSection& d, Ziel&) { int32_t p; d.effectWeichzeichnen(p, 0); }},
        {"gamma", [](cDIBSection& d, Ziel&) { int32_t p; d.effectGamma(200, p); }},
        {"kontrast", [](cDIBSection& d, Ziel&) { int32_t p; d.effectKontrastBits(20, p); }},
        {"drehen90", [](cDIBSection& d, Ziel& z) { int32_t p; z = std::make_unique<cDIBSection>(); d.effectBildDrehen90power(0, *z, p); }},
        {"resample-halb", [](cDIBSection& d, Ziel& z) { z = d.Resample(d.Height() / 2, d.Width() / 2); }},
        {"verkleinern-halb", [](cDIBSection& d, Ziel&) { d.effectVerkleinern(d.Width() / 2, d.Height() / 2, 0, 0); }},
    };
}

}  // namespace bench
