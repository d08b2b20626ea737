#pragma once
// How long a test waits for what must come: far past any normal run, also under the sanitizers
// and with every core busy several times over. A wait ends as soon as what it waits for is there,
// so only a test that fails waits this long.

#include <chrono>

namespace testhilfe {

inline constexpr int kWartefristMs = 120'000;
inline constexpr std::chrono::milliseconds kWartefrist{kWartefristMs};

}  // namespace testhilfe
