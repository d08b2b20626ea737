// The program blocks TERM, HUP and INT for itself in every thread; what it starts gets them back as
// the program was started with them, so a program it starts, one of its helpers and a child a
// library forks still end on TERM, also after a library set TERM to ignored. Each case runs in a
// child of its own that blocks the signals first, as the program's `main` does.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Beendensignale.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Prozess.h"
#include "support/Testkind.h"

namespace {

// What the child exits with: 0 when the process it started ended by TERM.
constexpr int kKindNichtGestartet = 2;
constexpr int kKindAndersGeendet = 3;  // it ended otherwise, or not within the waiting time

struct Kindfall {
    const char* name;
    // Starts the process in the child; its id, or -1.
    std::function<pid_t()> starte;
};

// A pipe whose writing end the child keeps open: a helper reading it waits.
int wartendeHelfereingabe()
{
    int rohr[2];
    return ::pipe(rohr) == 0 ? rohr[0] : -1;
}

void ignoriereTermWieEineBibliothek()
{
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    ::sigemptyset(&ignorieren.sa_mask);
    ::sigaction(SIGTERM, &ignorieren, nullptr);
}

const std::vector<Kindfall>& kindfaelle()
{
    static const std::vector<Kindfall> f = {
        {"a program started", [] { return static_cast<pid_t>(platform::Starte("sleep", {"60"}, true)); }},
        {"a program started after a library ignored TERM",
         [] {
             ignoriereTermWieEineBibliothek();
             return static_cast<pid_t>(platform::Starte("sleep", {"60"}, true));
         }},
        {"one of the program's helpers, waiting for its file",
         [] {
             return static_cast<pid_t>(
                 platform::Starte(platform::Hilfsprogramm("brisora-pruefer"), {}, true, wartendeHelfereingabe()));
         }},
        {"a child a library forks",
         [] {
             const pid_t kind = ::fork();
             if (kind == 0)
                 for (;;)
                     ::pause();
             return kind;
         }},
    };
    return f;
}

// In the child: case BRISORA_KINDFALL.
TEST(Beendensignale, DISABLED_KindEndetAufTerm)
{
    (void)platform::SperreBeendensignale();
    const char* nummer = std::getenv("BRISORA_KINDFALL");
    if (!nummer)
        GTEST_SKIP() << "run by Beendensignale.WasDasProgrammStartetEndetAufTerm";
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    platform::LeiteBeendensignaleAn(rohr[1]);
    const pid_t kind = kindfaelle().at(std::stoul(nummer)).starte();
    if (kind <= 0)
        std::_Exit(kKindNichtGestartet);
    ::kill(kind, SIGTERM);
    int status = 0;
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (::waitpid(kind, &status, WNOHANG) != kind) {
        if (std::chrono::steady_clock::now() > frist) {
            ::kill(kind, SIGKILL);
            std::_Exit(kKindAndersGeendet);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::_Exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : kKindAndersGeendet);
}

TEST(Beendensignale, WasDasProgrammStartetEndetAufTerm)
{
    for (size_t nr = 0; nr < kindfaelle().size(); ++nr) {
        SCOPED_TRACE(kindfaelle()[nr].name);
        EXPECT_EQ(testhilfe::EndeDesTestkinds(
                      testhilfe::StarteTestkind("Beendensignale.DISABLED_KindEndetAufTerm", {"BRISORA_KINDFALL=" + std::to_string(nr)})),
                  0);
    }
}

}  // namespace
