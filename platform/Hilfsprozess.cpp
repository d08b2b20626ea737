#include "platform/Hilfsprozess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdio>

namespace platform::hilfsprozess {

void Beginne(uint64_t speicherBytes, unsigned sekunden)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#if defined(__SANITIZE_ADDRESS__)
    (void)speicherBytes;
#else
    const rlimit speicher{speicherBytes, speicherBytes};
    ::setrlimit(RLIMIT_AS, &speicher);
#endif
    const rlimit zeit{sekunden, sekunden};
    ::setrlimit(RLIMIT_CPU, &zeit);
    const rlimit abbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &abbild);
}

void Antworte(const std::string& zeile)
{
    std::fputs((zeile + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace platform::hilfsprozess
