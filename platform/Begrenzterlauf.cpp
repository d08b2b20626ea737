#include "platform/Begrenzterlauf.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/Eigenzeit.h"
#include "platform/Helferausgabe.h"
#include "platform/Helferhoeren.h"
#include "platform/Prozess.h"

namespace platform {

namespace {

using Uhr = std::chrono::steady_clock;

// The helpers running, each by a descriptor of its process (which names that process alone, also
// once it has ended), for the program's end. Taken off under the lock before the descriptor closes.
struct Laufende {
    std::mutex sperre;
    std::set<int> prozesse;
};

Laufende& laufende()
{
    // Lives as long as the process: a helper may end while the program ends.
    static Laufende* l = new Laufende;
    return *l;
}

// Holds a helper on the record from its start until it was reaped.
class Eingetragen {
public:
    explicit Eingetragen(pid_t pid) : mProzess(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)))
    {
        if (mProzess < 0)
            return;
        Laufende& l = laufende();
        const std::lock_guard sperre(l.sperre);
        l.prozesse.insert(mProzess);
    }
    ~Eingetragen()
    {
        if (mProzess < 0)
            return;
        Laufende& l = laufende();
        const std::lock_guard sperre(l.sperre);
        l.prozesse.erase(mProzess);
        ::close(mProzess);
    }
    Eingetragen(const Eingetragen&) = delete;
    Eingetragen& operator=(const Eingetragen&) = delete;

private:
    const int mProzess;
};

// Reaps the child, killed first when `toeten` or when its own time reaches `grenze` after it
// closed its output; its peak memory into the result.
void beende(pid_t pid, bool toeten, Eigenzeit& zeit, Uhr::duration grenze, Laufergebnis& ergebnis)
{
    int status = 0;
    rusage verbrauch{};
    for (;;) {
        if (toeten || (!ergebnis.getoetet && zeit.Jetzt() >= grenze)) {
            ::kill(pid, SIGKILL);
            ergebnis.getoetet = true;
            toeten = false;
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
    const auto beginn = Uhr::now();
    const long kind = Starte(programm, argumente, true, eingabe, rohr[1]);
    ::close(rohr[1]);
    if (kind < 0) {
        ::close(rohr[0]);
        return ergebnis;
    }
    const auto pid = static_cast<pid_t>(kind);
    const Eingetragen eingetragen(pid);
    ergebnis.gestartet = true;
    Eigenzeit zeit(pid, beginn);
    const Uhr::duration gesamt = grenzen.gesamt, stille = grenzen.stille;
    Uhr::duration zuletzt{};  // the helper's own time at its last output
    bool toeten = false;
    Helferausgabe ausgabe([&](std::string text) -> std::optional<std::span<uint8_t>> {
        ergebnis.zeilen.push_back(std::move(text));
        if (zeile && !zeile(ergebnis.zeilen.back())) {
            toeten = true;
            return std::nullopt;
        }
        return daten ? daten(ergebnis.zeilen.back()) : std::span<uint8_t>();
    });
    for (;;) {
        const Hoerschritt schritt = HoereHelfer(rohr[0], ausgabe, zeit, gesamt, stille, zuletzt, weiter);
        if (schritt == Hoerschritt::Geendet)
            break;  // the helper closed its output: it ends
        if (schritt == Hoerschritt::Toeten || schritt == Hoerschritt::Grenze || toeten) {
            toeten = true;
            break;
        }
    }
    ::close(rohr[0]);
    beende(pid, toeten, zeit, gesamt, ergebnis);
    return ergebnis;
}

void BeendeBegrenzteLaeufe()
{
    Laufende& l = laufende();
    const std::lock_guard sperre(l.sperre);
    for (const int prozess : l.prozesse)
        (void)::syscall(SYS_pidfd_send_signal, prozess, SIGKILL, nullptr, 0);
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
