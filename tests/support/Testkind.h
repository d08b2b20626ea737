#pragma once
// This test program run once more as a child, for a test that must see a process end or be killed:
// only the named (disabled) test runs there, with the parent's environment and `dazu`, in "/" (an
// earlier test may have removed the working folder), its output dropped.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/Wartefrist.h"

extern char** environ;

namespace testhilfe {

// The child's pid, or 0 when it could not be started.
inline pid_t StarteTestkind(const std::string& test, const std::vector<std::string>& dazu)
{
    std::vector<std::string> argumente{"/proc/self/exe", "--gtest_filter=" + test, "--gtest_also_run_disabled_tests"};
    std::vector<std::string> umgebung = dazu;
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("GTEST_"))
            umgebung.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& u : umgebung)
        envp.push_back(u.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t dateien;
    posix_spawn_file_actions_init(&dateien);
    posix_spawn_file_actions_addopen(&dateien, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&dateien, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&dateien, "/");
    pid_t kind = 0;
    const int gestartet = ::posix_spawn(&kind, argv[0], &dateien, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&dateien);
    return gestartet == 0 ? kind : 0;
}

// Waits until the child ends by itself: its exit status, or -1 when it was killed or did not end
// within the tests' waiting time (it is killed then).
inline int EndeDesTestkinds(pid_t kind)
{
    if (kind == 0)
        return -1;
    int status = 0;
    const auto frist = std::chrono::steady_clock::now() + kWartefrist;
    while (::waitpid(kind, &status, WNOHANG) != kind) {
        if (std::chrono::steady_clock::now() > frist) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testhilfe
