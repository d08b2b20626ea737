#pragma once
// The time a helper process had since a moment (its start, or the start of a request it serves):
// the clock's, less what its threads waited for a processor (the scheduler's count in
// /proc/PID/task/TID/schedstat) and less what its caller held it up meanwhile. A busy machine
// stretches the clock, not this; a helper that waits for nothing uses it up as fast as the clock.
// Where the kernel keeps no such count it is the clock's. It also tells the processor time the
// helper's threads ran since it was first looked at. One caller's thread asks it.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Eigenzeit {
public:
    using Uhr = std::chrono::steady_clock;

    // `beginn`: a moment before the helper was started, or the start of what is measured.
    Eigenzeit(pid_t pid, Uhr::time_point beginn);

    // The helper's own time since the beginning. The threads' counts are read at most every
    // 50 ms (a helper streaming a picture is asked after every read); between, the time stands,
    // and a bound is reached that much later.
    [[nodiscard]] Uhr::duration Jetzt();
    // Measures from `beginn` anew, the waits so far left behind (a helper that serves a request).
    void Neubeginn(Uhr::time_point beginn);
    // Time the caller held the helper up (it waited for an answer the caller was slow to give):
    // not the helper's.
    void Aufgehalten(Uhr::duration dauer);
    // How long the helper has stood stopped (a signal's stop, a debugger's) without a break, as
    // read last; zero while it runs.
    [[nodiscard]] Uhr::duration Angehalten() const;
    // The processor time the helper's threads ran, as read last (`Jetzt`, `Lies`).
    [[nodiscard]] std::chrono::nanoseconds Rechenzeit() const;
    // Reads the threads' counts now.
    void Lies();

private:
    std::filesystem::path mFaeden;
    std::filesystem::path mZustand;
    std::map<std::string, int64_t> mGewartet;  // per thread, in nanoseconds
    std::map<std::string, int64_t> mGelaufen;  // per thread, in nanoseconds
    int64_t mGewartetBeimBeginn = 0;
    Uhr::time_point mBeginn;
    Uhr::time_point mGelesen{};  // when the counts were read last
    std::optional<Uhr::time_point> mAngehaltenSeit;
    Uhr::duration mAufgehalten{};
    Uhr::duration mZeit{};
};

}  // namespace platform
