#pragma once
// How long a test waits for what must come: far past any normal run, also under the sanitizers
// and with every core busy several times over. A wait ends as soon as what it waits for is there,
// so only a test that fails waits this long.

#include <chrono>
#include <functional>
#include <thread>

namespace testhilfe {

inline constexpr int kWartefristMs = 120'000;
inline constexpr std::chrono::milliseconds kWartefrist{kWartefristMs};

// Waits, without a window's thread, until `bedingung` holds, at most the deadline; whether it does.
inline bool WartetOhneFensterBis(const std::function<bool()>& bedingung)
{
    const auto frist = std::chrono::steady_clock::now() + kWartefrist;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > frist)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testhilfe
