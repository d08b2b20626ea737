/*
 * Starts child programs with posix_spawnp and collects their exit codes. Starte prepares
 * arguments, descriptors and signals and returns the process id, WarteAuf turns that id into an
 * exit code, and FuehreAus chains the two, so a failed start comes out as -1 there too.
 */
#include "platform/Prozess.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include "platform/Beendensignale.h"

extern char** environ;

namespace platform {

long Starte(const std::string& programm, const std::vector<std::string>& argumente, bool still, int eingabe,
            int ausgabe)
{
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `alle`, so it must be complete before this loop and
    // unchanged until the spawn.
    for (auto& a : alle)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    ::posix_spawn_file_actions_init(&aktionen);
    // The child carries out these actions in the order they were added: `eingabe` and `ausgabe`
    // are duplicated before everything above 2 is closed.
    if (eingabe >= 0)
        ::posix_spawn_file_actions_adddup2(&aktionen, eingabe, STDIN_FILENO);
    if (ausgabe >= 0)
        ::posix_spawn_file_actions_adddup2(&aktionen, ausgabe, STDOUT_FILENO);
    else if (still)
        ::posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (still)
        ::posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nothing else the program has open goes along: a browser that outlives it keeps none of its
    // pipes.
    ::posix_spawn_file_actions_addclosefrom_np(&aktionen, STDERR_FILENO + 1);
    // It ends on TERM as it would without the program: the signals the program blocks for itself
    // are its own again.
    posix_spawnattr_t attribute;
    ::posix_spawnattr_init(&attribute);
    SetzeKindsignale(attribute);
    pid_t pid = 0;
    const int fehler = ::posix_spawnp(&pid, programm.c_str(), &aktionen, &attribute, argv.data(), environ);
    ::posix_spawnattr_destroy(&attribute);
    ::posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        // posix_spawnp returns its error number; storing it after the clean-up keeps those calls
        // from overwriting errno.
        errno = fehler;
        return -1;
    }
    return static_cast<long>(pid);
}

int WarteAuf(long prozess)
{
    int status = 0;
    // To waitpid, the -1 of a failed start would mean any child, and it could take another one's
    // exit status.
    if (prozess < 0)
        return -1;
    while (::waitpid(static_cast<pid_t>(prozess), &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal has no exit code and gives -1 as well.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int FuehreAus(const std::string& programm, const std::vector<std::string>& argumente)
{
    return WarteAuf(Starte(programm, argumente));
}

std::string EigenesProgramm()
{
    std::error_code fehler;
    const auto pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : pfad.string();
}

}  // namespace platform
