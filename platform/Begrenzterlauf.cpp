#include "platform/Begrenzterlauf.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/Prozess.h"

namespace platform {

namespace {

using Uhr = std::chrono::steady_clock;

// Reaps the child, killed first when `toeten` or when it has not ended by `frist` after closing
// its output; its peak memory into the result.
void beende(pid_t pid, bool toeten, Uhr::time_point frist, Laufergebnis& ergebnis)
{
    int status = 0;
    rusage verbrauch{};
    for (;;) {
        if (toeten || Uhr::now() >= frist) {
            ::kill(pid, SIGKILL);
            ergebnis.getoetet = true;
            toeten = false;
            frist = Uhr::time_point::max();
        }
        const pid_t fertig = ::wait4(pid, &status, ergebnis.getoetet ? 0 : WNOHANG, &verbrauch);
        if (fertig == pid)
            break;
        if (fertig < 0 && errno != EINTR)
            return;
        if (fertig == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ergebnis.spitzeKb = verbrauch.ru_maxrss;
    ergebnis.fertig = !ergebnis.getoetet && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Laufergebnis LaufeBegrenzt(const std::string& programm, const std::vector<std::string>& argumente, int eingabe,
                           const Laufgrenzen& grenzen, const std::function<bool(std::string_view)>& zeile,
                           const std::function<bool()>& weiter,
                           const std::function<std::span<uint8_t>(std::string_view)>& daten)
{
    Laufergebnis ergebnis;
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0)
        return ergebnis;
    const long kind = Starte(programm, argumente, true, eingabe, rohr[1]);
    ::close(rohr[1]);
    if (kind < 0) {
        ::close(rohr[0]);
        return ergebnis;
    }
    const auto pid = static_cast<pid_t>(kind);
    ergebnis.gestartet = true;
    const auto beginn = Uhr::now();
    auto zuletzt = beginn;
    std::string rest;
    std::span<uint8_t> offen;  // where the announced data still go
    bool toeten = false;
    // Takes the bytes read: into the announced data, else lines (each of which may announce data).
    const auto nimm = [&](const char* bytes, size_t n) {
        while (n > 0 && !toeten) {
            if (!offen.empty()) {
                const size_t teil = std::min(n, offen.size());
                std::memcpy(offen.data(), bytes, teil);
                offen = offen.subspan(teil);
                bytes += teil;
                n -= teil;
                continue;
            }
            const char* ende = static_cast<const char*>(std::memchr(bytes, '\n', n));
            const size_t bisEnde = ende ? static_cast<size_t>(ende - bytes) : n;
            rest.append(bytes, bisEnde);
            if (!ende)
                break;
            bytes += bisEnde + 1;
            n -= bisEnde + 1;
            ergebnis.zeilen.push_back(std::move(rest));
            rest.clear();
            if (zeile && !zeile(ergebnis.zeilen.back()))
                toeten = true;
            else if (daten)
                offen = daten(ergebnis.zeilen.back());
        }
    };
    for (;;) {
        const auto jetzt = Uhr::now();
        if (jetzt - beginn >= grenzen.gesamt || jetzt - zuletzt >= grenzen.stille || (weiter && !weiter())) {
            toeten = true;
            break;
        }
        const auto bis = std::min({beginn + grenzen.gesamt, zuletzt + grenzen.stille, jetzt + std::chrono::milliseconds(100)});
        pollfd p{rohr[0], POLLIN, 0};
        const auto warten = std::chrono::ceil<std::chrono::milliseconds>(bis - jetzt).count();
        const int bereit = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(0, warten)));
        if (bereit < 0 && errno != EINTR) {
            toeten = true;
            break;
        }
        if (bereit <= 0)
            continue;
        // Announced data are read straight to where they go.
        char puffer[4096];
        const bool direkt = !offen.empty();
        const ssize_t n = direkt ? ::read(rohr[0], offen.data(), offen.size()) : ::read(rohr[0], puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;  // the helper closed its output: it ends
        zuletzt = Uhr::now();
        if (direkt)
            offen = offen.subspan(static_cast<size_t>(n));
        else
            nimm(puffer, static_cast<size_t>(n));
        // A helper of ours writes short lines; one that does not is not listened to.
        if (toeten || rest.size() > 65536) {
            toeten = true;
            break;
        }
    }
    ::close(rohr[0]);
    beende(pid, toeten, beginn + grenzen.gesamt, ergebnis);
    return ergebnis;
}

std::string Hilfsprogramm(const std::string& name)
{
    static const std::filesystem::path hier = std::filesystem::path(EigenesProgramm()).parent_path();
    const std::filesystem::path daneben = hier / name;
    std::error_code fehler;
    if (std::filesystem::is_regular_file(daneben, fehler))
        return daneben.string();
    return (std::filesystem::path(BRISORA_HILFSORDNER_BAU) / name).string();
}

}  // namespace platform
