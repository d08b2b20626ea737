#pragma once
// The program's one random generator. Every random number (effects, filters, names) comes from
// here, so a test can fix the seed and get the same pictures every run.

#include <cstdint>
#include <random>

namespace platform {

class Zufall {
public:
    // `Randomize seed`: restarts the sequence.
    void Setze(uint64_t saat) { mGenerator.seed(saat); }
    // `Rnd`: a single-precision number in [0, 1).
    float Rnd()
    {
        // 24 random bits give every float step in [0, 1) and never 1.0.
        return static_cast<float>(mGenerator() >> 40) * (1.0f / 16777216.0f);
    }
    // A whole number in [0, n) for n > 0; 0 otherwise.
    uint32_t Unter(uint32_t n) { return n ? static_cast<uint32_t>(mGenerator() % n) : 0; }

private:
    std::mt19937_64 mGenerator{5489u};
};

// The process-wide generator.
Zufall& zufall();

}  // namespace platform
