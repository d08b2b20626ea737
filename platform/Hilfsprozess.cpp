#include "platform/Hilfsprozess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace platform::hilfsprozess {

namespace {

// `hart`: for good; else only until the next call, never past the bound for good.
void begrenzeSpeicher([[maybe_unused]] uint64_t bytes, [[maybe_unused]] bool hart)
{
#if !defined(__SANITIZE_ADDRESS__)
    rlimit bisher{};
    ::getrlimit(RLIMIT_AS, &bisher);
    const rlim_t neu = std::min<rlim_t>(bytes, bisher.rlim_max);
    const rlimit speicher{neu, hart ? neu : bisher.rlim_max};
    ::setrlimit(RLIMIT_AS, &speicher);
#endif
}

// SIGPROF, not caught, ends the process once it has used `rechenzeit` more of processor time.
void begrenzeRechenzeit(std::chrono::milliseconds rechenzeit)
{
#if defined(__SANITIZE_ADDRESS__)
    rechenzeit *= 4;
#endif
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(rechenzeit).count();
    const itimerval uhr{{0, 0}, {static_cast<time_t>(us / 1'000'000), static_cast<suseconds_t>(us % 1'000'000)}};
    ::setitimer(ITIMER_PROF, &uhr, nullptr);
}

// The bytes of address space the process has mapped now.
uint64_t gemappt()
{
    unsigned long seiten = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &seiten) != 1)
            seiten = 0;
        std::fclose(statm);
    }
    return uint64_t{seiten} * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

void Beginne(uint64_t speicherBytes, std::chrono::milliseconds rechenzeit)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    begrenzeSpeicher(speicherBytes, true);
    begrenzeRechenzeit(rechenzeit);
    const rlimit abbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &abbild);
}

void Begrenze(uint64_t weitereBytes, std::chrono::milliseconds rechenzeit)
{
    begrenzeSpeicher(gemappt() + weitereBytes, false);
    begrenzeRechenzeit(rechenzeit);
}

void Antworte(const std::string& zeile)
{
    std::fputs((zeile + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace platform::hilfsprozess
