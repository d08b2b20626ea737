#pragma once
// A step measured alone in a fresh child process, for the drivers that tell what one file costs at
// its peak: the child's resident memory before the step, its answer (a plain struct) through a
// pipe, and the medians of the rounds.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

namespace bench {

// The resident memory of this process now, in kB.
inline long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long seiten = 0, resident = 0;
    statm >> seiten >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// What `schritt` gives (a struct of plain values) when it runs in a child, which is killed past
// `frist`; the struct made by default for a child that gave none.
template <class Ergebnis, class Schritt>
Ergebnis ImKind(const Schritt& schritt, std::chrono::seconds frist = std::chrono::seconds(600))
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        const Ergebnis e = schritt();
        (void)!::write(rohr[1], &e, sizeof e);
        ::_exit(0);
    }
    ::close(rohr[1]);
    const auto ende = std::chrono::steady_clock::now() + frist;
    int status = 0;
    while (kind > 0 && ::waitpid(kind, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Ergebnis e{};
    if (kind < 0 || ::read(rohr[0], &e, sizeof e) != static_cast<ssize_t>(sizeof e))
        e = {};
    ::close(rohr[0]);
    return e;
}

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace bench
