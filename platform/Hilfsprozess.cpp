#include "platform/Hilfsprozess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <cstdio>

namespace platform::hilfsprozess {

void Beginne(uint64_t speicherBytes, std::chrono::milliseconds rechenzeit)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#if defined(__SANITIZE_ADDRESS__)
    (void)speicherBytes;
    rechenzeit *= 4;
#else
    const rlimit speicher{speicherBytes, speicherBytes};
    ::setrlimit(RLIMIT_AS, &speicher);
#endif
    // SIGPROF, not caught, ends the process once it has used `rechenzeit` of processor time.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(rechenzeit).count();
    const itimerval uhr{{0, 0}, {static_cast<time_t>(us / 1'000'000), static_cast<suseconds_t>(us % 1'000'000)}};
    ::setitimer(ITIMER_PROF, &uhr, nullptr);
    const rlimit abbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &abbild);
}

void Antworte(const std::string& zeile)
{
    std::fputs((zeile + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace platform::hilfsprozess
