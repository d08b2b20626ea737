#pragma once
// The helper processes the program starts, seen from a test: one caught while it works and held
// there (stopped, as a machine that gives it no time would hold it), its end, and the limits it
// runs under.

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Wartefrist.h"

namespace testhilfe {

// The state letter of process `pid` ('R', 'S', 'T', 'Z', …); 0 when it is gone.
inline char Prozesszustand(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    std::getline(stat, zeile);
    const size_t klammer = zeile.rfind(')');
    return klammer == std::string::npos || klammer + 2 >= zeile.size() ? '\0' : zeile[klammer + 2];
}

// A process held by a descriptor of its own, taken while it lives: whether it has ended. A helper
// that left the program's children is reaped by the system's first process (or a subreaper a
// watcher set up), when that gets to it or never: its number stays in /proc meanwhile, and once
// freed may name another process. Neither fools this.
class Prozessgriff {
public:
    explicit Prozessgriff(long pid)
        : mProzess(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0))),
          mSchonWeg(mProzess < 0 && errno == ESRCH)
    {
    }
    Prozessgriff(Prozessgriff&& anderer) noexcept
        : mProzess(std::exchange(anderer.mProzess, -1)), mSchonWeg(anderer.mSchonWeg)
    {
    }
    Prozessgriff(const Prozessgriff&) = delete;
    Prozessgriff& operator=(const Prozessgriff&) = delete;
    Prozessgriff& operator=(Prozessgriff&&) = delete;
    ~Prozessgriff()
    {
        if (mProzess >= 0)
            ::close(mProzess);
    }

    // Whether the process has ended, reaped or not (also where it was gone when held; never where
    // it could not be held for another cause).
    [[nodiscard]] bool Geendet() const
    {
        if (mProzess < 0)
            return mSchonWeg;
        pollfd p{mProzess, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    int mProzess;
    bool mSchonWeg;
};

// How many threads process `pid` has (a zombie's first thread counts); 0 when it is gone.
inline long Prozessfaeden(long pid)
{
    namespace fs = std::filesystem;
    long anzahl = 0;
    std::error_code fehler;
    for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", fehler);
         !fehler && it != fs::directory_iterator(); it.increment(fehler))
        ++anzahl;
    return fehler ? 0 : anzahl;
}

// The children of this process now named `name` (as its program file is named).
inline std::vector<long> KinderNamens(const std::string& name)
{
    namespace fs = std::filesystem;
    std::vector<long> gefunden;
    std::error_code f;
    for (const auto& faden : fs::directory_iterator("/proc/self/task", f)) {
        std::ifstream kinder(faden.path() / "children");
        for (long pid = 0; kinder >> pid;) {
            std::string programm;
            std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), programm);
            if (programm == name.substr(0, 15))
                gefunden.push_back(pid);
        }
    }
    return gefunden;
}

// Whether a child of this process named `name` runs with `argument` as its first argument.
inline bool HilfsprozessLaeuft(const std::string& name, const std::string& argument)
{
    for (const long pid : KinderNamens(name)) {
        std::ifstream aufruf("/proc/" + std::to_string(pid) + "/cmdline");
        std::string programm, erstes;
        if (std::getline(aufruf, programm, '\0') && std::getline(aufruf, erstes, '\0') && erstes == argument)
            return true;
    }
    return false;
}

// Stops the first child of this process named `name` that is seen while `suchen` says so (within
// the tests' waiting time), and returns its id once it stands stopped; none when none was caught alive. SIGCONT
// lets it go on, SIGKILL ends it.
inline std::optional<long> HalteHilfsprozessAn(const std::string& name, const std::function<bool()>& suchen = {})
{
    const auto ende = std::chrono::steady_clock::now() + kWartefrist;
    while (std::chrono::steady_clock::now() < ende && (!suchen || suchen())) {
        for (const long pid : KinderNamens(name)) {
            if (::kill(static_cast<pid_t>(pid), SIGSTOP) != 0)
                continue;
            // Stopped only when it had not ended already.
            for (;;) {
                const char zustand = Prozesszustand(pid);
                if (zustand == 'T' || zustand == 't')
                    return pid;
                if (zustand == 'Z' || zustand == '\0')
                    return std::nullopt;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// A stand-in for the picture helper (`imaging::SetzeBildwerk`), written to `pfad`: a shell script
// that serves one request with a picture of 2 × 1 (blue, green, red 1 2 3, then 4 5 6), after the
// shell lines `vorher` (`$$` its process, the folder of `pfad` its working folder). Returns `pfad`.
inline std::string Bildwerkattrappe(const std::string& pfad, const std::string& vorher)
{
    std::ofstream(pfad) << "#!/bin/sh\ncd '" << std::filesystem::path(pfad).parent_path().string() << "'\n"
                        << "echo bereit $$; read befehl\n"
                        << vorher << "\n"
                        << "printf 'kopf 2 1 0 2 4096\\n'; read los\n"
                        << "printf 'pixel 2 1 24\\n\\001\\002\\003\\004\\005\\006\\000\\000ende\\naus 0\\n'\n";
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_all);
    return pfad;
}

// The soft limit of the address space of process `pid` in bytes, as /proc tells it; none for
// "unlimited" or a process gone.
inline std::optional<uint64_t> Adressraumgrenze(long pid)
{
    std::ifstream grenzen("/proc/" + std::to_string(pid) + "/limits");
    for (std::string zeile; std::getline(grenzen, zeile);) {
        if (zeile.rfind("Max address space", 0) != 0)
            continue;
        std::istringstream werte(zeile.substr(std::string("Max address space").size()));
        std::string weich;
        werte >> weich;
        if (weich == "unlimited")
            return std::nullopt;
        return std::stoull(weich);
    }
    return std::nullopt;
}

}  // namespace testhilfe
