// Whose files in a shared working folder are a running program's: a program runs while any of its
// threads does, also once its first thread has ended; killed, it runs no more, also before its
// parent took note of its end.

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Prozessdateien.h"
#include "support/Hilfsprozesse.h"
#include "support/Testkind.h"
#include "support/Wartefrist.h"

namespace fs = std::filesystem;

namespace {

// The state letter of process `pid` and how many threads it has; 0 threads when it is gone.
std::pair<char, long> zustand(pid_t pid)
{
    return {testhilfe::Prozesszustand(pid), testhilfe::Prozessfaeden(pid)};
}

bool warteBis(const std::function<bool()>& bedingung)
{
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (!bedingung() && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return bedingung();
}

}  // namespace

// Run as a child by the test below: the first thread ends, a second one goes on.
TEST(Prozessdateien, DISABLED_ErsterFadenEndetZweiterLaeuft)
{
    if (!std::getenv("BRISORA_FADENKIND"))
        GTEST_SKIP();
    pthread_t zweiter{};
    ASSERT_EQ(::pthread_create(&zweiter, nullptr, [](void*) -> void* {
        for (;;)
            ::pause();
    }, nullptr), 0);
    // The first thread ends alone, unwinding nothing: pthread_exit's unwinding would be caught by
    // GoogleTest's handler around the test, and glibc ends the whole process for that.
    ::syscall(SYS_exit, 0);
}

TEST(Prozessdateien, EinProgrammLaeuftBisSeinLetzterFadenEndet)
{
    const pid_t kind = testhilfe::StarteTestkind("Prozessdateien.DISABLED_ErsterFadenEndetZweiterLaeuft",
                                                 {"BRISORA_FADENKIND=1"});
    ASSERT_NE(kind, 0);
    const std::string name = platform::Prozessdateiname("test", "1.tmp", kind);

    std::pair<char, long> gesehen;
    ASSERT_TRUE(warteBis([&] { return (gesehen = zustand(kind)) == std::pair<char, long>{'Z', 2}; }))
        << "state " << gesehen.first << ", " << gesehen.second << " threads";
    EXPECT_TRUE(platform::GehoertAnderemLaufendenProzess(name));
    ::kill(kind, SIGKILL);
    ASSERT_TRUE(warteBis([&] { return (gesehen = zustand(kind)) == std::pair<char, long>{'Z', 1}; }))
        << "state " << gesehen.first << ", " << gesehen.second << " threads";
    EXPECT_FALSE(platform::GehoertAnderemLaufendenProzess(name));
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    EXPECT_FALSE(platform::GehoertAnderemLaufendenProzess(name));
}

// A number names a program only with its start time, and only as the number of a program: a later
// program of the number, or a thread of another program (whose number "/proc" answers too), is not
// the program a file names.
TEST(Prozessdateien, EinProgrammIstSeineNummerMitSeinerStartzeit)
{
    const long selbst = platform::EigenerProzess();
    const auto start = platform::Startzeit();
    ASSERT_TRUE(start);
    EXPECT_TRUE(platform::LaeuftProgramm(selbst));
    EXPECT_TRUE(platform::LaeuftProgramm(selbst, *start));
    EXPECT_FALSE(platform::LaeuftProgramm(selbst, *start + 1));
    EXPECT_FALSE(platform::LaeuftProgramm(selbst, *start - 1));

    std::atomic<long> faden{0};
    std::atomic<bool> ende{false};
    std::thread zweiter([&] {
        faden = static_cast<long>(::gettid());
        while (!ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(warteBis([&] { return faden != 0 && fs::exists("/proc/" + std::to_string(faden) + "/stat"); }));
    EXPECT_FALSE(platform::LaeuftProgramm(faden));
    EXPECT_FALSE(platform::GehoertAnderemLaufendenProzess(platform::Prozessdateiname("test", "1.tmp", faden)));
    ende = true;
    zweiter.join();
}
