#pragma once
// A hook through which tests watch a step of work on any thread: set (or emptied) under its lock,
// called outside it, so that a hook may block, set hooks or reach the step again.

#include <functional>
#include <mutex>
#include <utility>

namespace platform {

template <typename... Argumente>
class Testhaken {
public:
    void Setze(std::function<void(Argumente...)> haken)
    {
        const std::lock_guard sperre(mSperre);
        mHaken = std::move(haken);
    }

    void Rufe(Argumente... argumente) const
    {
        std::unique_lock sperre(mSperre);
        const auto haken = mHaken;
        sperre.unlock();
        if (haken)
            haken(argumente...);
    }

private:
    mutable std::mutex mSperre;
    std::function<void(Argumente...)> mHaken;
};

}  // namespace platform
