#pragma once
// Band work on a given number of threads for one scope: the number goes back to the processors'
// when the scope ends, also when a failed assertion leaves the test early.

#include "platform/Baender.h"

namespace testhilfe {

class Fadenzahl {
public:
    explicit Fadenzahl(int anzahl) { platform::SetzeFaeden(anzahl); }
    ~Fadenzahl() { platform::SetzeFaeden(0); }
    Fadenzahl(const Fadenzahl&) = delete;
    Fadenzahl& operator=(const Fadenzahl&) = delete;
};

}  // namespace testhilfe
