#include "platform/Hilfsprozess.h"

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/Sockelpost.h"

// The sanitizers' shadow memory reserves terabytes of address space, and their checks slow the work.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRISORA_SCHATTENSPEICHER 1
#endif

namespace platform::hilfsprozess {

namespace {

// `hart`: for good; else only until the next call, never past the bound for good.
void begrenzeSpeicher([[maybe_unused]] uint64_t bytes, [[maybe_unused]] bool hart)
{
#if !defined(BRISORA_SCHATTENSPEICHER)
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
#if defined(BRISORA_SCHATTENSPEICHER)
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

namespace {

// Reads from the socket up to a line's end: the line without it; nothing when the program is
// gone. `datei` receives a descriptor sent along, where one is.
std::optional<std::string> liesZeile(int* datei)
{
    std::string zeile;
    while (zeile.size() < 256) {
        char zeichen = 0;
        if (Empfange(STDIN_FILENO, &zeichen, 1, datei) <= 0)
            return std::nullopt;
        if (zeichen == '\n')
            return zeile;
        zeile += zeichen;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// What a helper that serves keeps of the memory its requests freed, for the next one: the blocks
// of small pictures, which handed back and taken anew cost more than their work (the system
// clears every page it hands out again).
constexpr size_t kBehaltenerSpeicher = size_t{8} << 20;

}  // namespace

namespace {

// The peak resident memory in kB, for the end of an answer.
long spitzeKb()
{
    rusage verbrauch{};
    ::getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
}

// A fault of the work on a file (a decoder's crash, its limits of processor time or memory
// reached, an abort) ends the helper with its answer ended as meant: what it said of the file is
// the file's verdict. Only a helper that vanishes without that word was lost to the machine (killed
// from outside, stopped): the program tries the file once more. In a signal's handler: no lock,
// no allocation, one write.
void endeMitFehler(int signal)
{
    char zeile[32] = "aus ";
    size_t n = 4;
    char ziffern[20];
    size_t anzahl = 0;
    for (long kb = std::max(spitzeKb(), 0L); anzahl == 0 || kb > 0; kb /= 10)
        ziffern[anzahl++] = static_cast<char>('0' + kb % 10);
    while (anzahl > 0)
        zeile[n++] = ziffern[--anzahl];
    zeile[n++] = '\n';
    (void)!::write(STDOUT_FILENO, zeile, n);
    ::_exit(128 + signal);
}

void fehlerEndenMitWort()
{
    // A stack overflown by a decoder's recursion still runs the handler.
    static char stapel[64 << 10];
    const stack_t eigener{stapel, 0, sizeof stapel};
    ::sigaltstack(&eigener, nullptr);
    struct sigaction fehler {};
    fehler.sa_handler = endeMitFehler;
    fehler.sa_flags = SA_ONSTACK | SA_RESETHAND;
    ::sigfillset(&fehler.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGPROF, SIGXCPU})
        ::sigaction(signal, &fehler, nullptr);
}

}  // namespace

bool BeginneDienst(uint64_t speicherBytes)
{
    // The program reaps the process it started at once; the helper goes on in its child.
    const pid_t kind = ::fork();
    if (kind < 0)
        return false;
    if (kind > 0)
        ::_exit(0);
    begrenzeSpeicher(speicherBytes, true);
    const rlimit abbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &abbild);
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBehaltenerSpeicher));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kBehaltenerSpeicher));
    // A socket whose program is gone takes no more answers: writing to it ends the helper.
    std::signal(SIGPIPE, SIG_DFL);
    fehlerEndenMitWort();
    // The program's end, or its giving up on a request, closes its end: the helper ends then,
    // whatever it is doing.
    std::thread([] {
        pollfd ende{STDIN_FILENO, POLLRDHUP, 0};
        while (::poll(&ende, 1, -1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }).detach();
    const int prozess = static_cast<int>(::syscall(SYS_pidfd_open, ::getpid(), 0));
    const bool gesendet = SendeZeile(STDOUT_FILENO, "bereit " + std::to_string(::getpid()), prozess);
    if (prozess >= 0)
        ::close(prozess);
    return gesendet;
}

std::optional<Anfrage> NaechsteAnfrage()
{
    pollfd warte{STDIN_FILENO, POLLIN, 0};
    int bereit = 0;
    while ((bereit = ::poll(&warte, 1, static_cast<int>(kDienstLeerlauf.count()))) < 0 && errno == EINTR) {
    }
    if (bereit <= 0)
        return std::nullopt;
    Anfrage anfrage;
    const auto zeile = liesZeile(&anfrage.datei);
    if (!zeile || anfrage.datei < 0) {
        if (anfrage.datei >= 0)
            ::close(anfrage.datei);
        return std::nullopt;
    }
    anfrage.befehl = *zeile;
    return anfrage;
}

bool WarteAufLos()
{
    const auto zeile = liesZeile(nullptr);
    return zeile && *zeile == "los";
}

void BeendeAnfrage(bool bleibt)
{
    const itimerval aus{};
    ::setitimer(ITIMER_PROF, &aus, nullptr);
#if !defined(BRISORA_SCHATTENSPEICHER)
    rlimit speicher{};
    ::getrlimit(RLIMIT_AS, &speicher);
    speicher.rlim_cur = speicher.rlim_max;
    ::setrlimit(RLIMIT_AS, &speicher);
#endif
    if (::mallinfo2().fordblks > kBehaltenerSpeicher)
        ::malloc_trim(0);
    Antworte(std::string(bleibt ? "frei " : "aus ") + std::to_string(spitzeKb()));
}

}  // namespace platform::hilfsprozess
