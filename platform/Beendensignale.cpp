#include "platform/Beendensignale.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace platform {

namespace {

constexpr int kSignale[] = {SIGTERM, SIGHUP, SIGINT};

bool gGesperrt = false;
sigset_t gStartmaske;  // the mask the program was started with
sigset_t gGenommen;    // those of the three the program takes: not ignored at its start
std::atomic<int> gZiel{-1};

// In a signal handler and in a forked child: async-signal-safe only.
void gibWeiter(int signal)
{
    const int ziel = gZiel.load(std::memory_order_relaxed);
    if (ziel < 0)
        return;
    const auto zeichen = static_cast<unsigned char>(signal);
    (void)!::write(ziel, &zeichen, 1);
}

extern "C" void weiterleiten(int signal)
{
    const int vorher = errno;
    gibWeiter(signal);
    errno = vorher;
}

struct sigaction handler()
{
    struct sigaction art {};
    art.sa_handler = weiterleiten;
    art.sa_flags = SA_RESTART;
    art.sa_mask = gGenommen;
    return art;
}

// A child a library forks (SANE's reader) runs as a process of its own: TERM ends it, as the
// library that kills it with TERM expects, and nothing of it reaches the program's pipe.
void kindNachFork()
{
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    for (const int signal : kSignale)
        if (::sigismember(&gGenommen, signal) == 1)
            ::sigaction(signal, &standard, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &gStartmaske, nullptr);
}

bool einzigerFaden()
{
    DIR* faeden = ::opendir("/proc/self/task");
    if (!faeden)
        return true;
    int anzahl = 0;
    while (const dirent* eintrag = ::readdir(faeden))
        if (eintrag->d_name[0] != '.')
            ++anzahl;
    ::closedir(faeden);
    return anzahl == 1;
}

}  // namespace

bool SperreBeendensignale()
{
    if (gGesperrt)
        return einzigerFaden();
    ::pthread_sigmask(SIG_SETMASK, nullptr, &gStartmaske);
    ::sigemptyset(&gGenommen);
    for (const int signal : kSignale) {
        struct sigaction bisher {};
        if (::sigaction(signal, nullptr, &bisher) == 0 && bisher.sa_handler != SIG_IGN)
            ::sigaddset(&gGenommen, signal);
    }
    const bool allein = einzigerFaden();
    ::pthread_sigmask(SIG_BLOCK, &gGenommen, nullptr);
    ::pthread_atfork(nullptr, nullptr, kindNachFork);
    gGesperrt = true;
    return allein;
}

void LeiteBeendensignaleAn(int ziel)
{
    if (ziel < 0 || gZiel.load() >= 0)
        return;
    // Blocked late, a thread made before hears them through the handler.
    (void)SperreBeendensignale();
    gZiel = ziel;
    NimmBeendensignaleZurueck();
    // Made after the block, this thread has the signals blocked too: sigwaitinfo takes them
    // while they are pending, whatever their handling is meanwhile.
    std::thread([] {
        for (;;) {
            const int signal = ::sigwaitinfo(&gGenommen, nullptr);
            if (signal > 0)
                gibWeiter(signal);
        }
    }).detach();
}

void NimmBeendensignaleZurueck()
{
    if (gZiel.load() < 0)
        return;
    const struct sigaction eigener = handler();
    for (const int signal : kSignale) {
        struct sigaction jetzt {};
        if (::sigismember(&gGenommen, signal) == 1 && ::sigaction(signal, nullptr, &jetzt) == 0
            && jetzt.sa_handler != weiterleiten)
            ::sigaction(signal, &eigener, nullptr);
    }
}

void SetzeKindsignale(posix_spawnattr_t& attribute)
{
    if (!gGesperrt)
        return;
    ::posix_spawnattr_setsigmask(&attribute, &gStartmaske);
    ::posix_spawnattr_setsigdefault(&attribute, &gGenommen);
    short schalter = 0;
    ::posix_spawnattr_getflags(&attribute, &schalter);
    ::posix_spawnattr_setflags(&attribute, static_cast<short>(schalter | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
}

}  // namespace platform
