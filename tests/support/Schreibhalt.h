#pragma once
// A work that writes, killed at a chosen write: a child (`StarteTestkind`) runs the work and stops
// itself at the `mal`-th step `schritt` of a file below a folder whose name ends in `endung` (any
// for "", as the temporary files are named); the parent kills it there and looks at what the next
// start makes of what it left.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "album/Speicherjournal.h"
#include <gtest/gtest.h>

#include "platform/Dateien.h"
#include "support/Hilfsprozesse.h"
#include "support/Testkind.h"
#include "support/Wartefrist.h"

namespace testhilfe {

struct Schreibhalt {
    const char* name;
    platform::Schreibschritt schritt;
    const char* endung;
    int mal;
};

// What the child is told: where (`ordner`, below which the writes count) and at which step it stops.
inline std::vector<std::string> HaltFuerKind(const std::string& ordner, const Schreibhalt& halt)
{
    return {"BRISORA_HALT_ZIEL=" + ordner, "BRISORA_HALT=" + std::to_string(static_cast<int>(halt.schritt)) + ":"
                                              + std::to_string(halt.mal) + ":" + halt.endung};
}

// In the child: stops at the step the parent named; `weiter`, when given, runs where it stopped
// once the parent let it go on. False where it named none (the test was not started by its parent).
inline bool HalteWoGenannt(std::function<void()> weiter = {})
{
    const char* ziel = std::getenv("BRISORA_HALT_ZIEL");
    const char* halt = std::getenv("BRISORA_HALT");
    int schritt = 0, mal = 0, gelesen = 0;
    if (!ziel || !halt || std::sscanf(halt, "%d:%d:%n", &schritt, &mal, &gelesen) != 2)
        return false;
    struct Zaehler {
        std::atomic<int> gezaehlt{0}, vorDemNamen{0}, benannt{0};
    };
    auto zaehler = std::make_shared<Zaehler>();
    platform::SetzeSchreibhaken([=, ziel = std::string(ziel), endung = std::string(halt + gelesen)](
                                    const std::string& pfad, platform::Schreibschritt s) {
        if (!pfad.starts_with(ziel) || !pfad.ends_with(endung))
            return;
        zaehler->vorDemNamen += s == platform::Schreibschritt::VorDemNamen ? 1 : 0;
        zaehler->benannt += s == platform::Schreibschritt::Benannt ? 1 : 0;
        if (static_cast<int>(s) != schritt || ++zaehler->gezaehlt != mal)
            return;
        // Writes run side by side (the copies): every other one that got its name by now has it
        // recorded too, so the point is the same in every run.
        const int noetig = zaehler->vorDemNamen - (s == platform::Schreibschritt::VorDemNamen ? 1 : 0);
        const auto frist = std::chrono::steady_clock::now() + kWartefrist;
        while (zaehler->benannt < noetig && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // This thread stops here: a stop sent to the whole program would let it go on a step.
        ::raise(SIGSTOP);
        if (weiter)
            weiter();
    });
    return true;
}

// In the parent: waits until the child stopped at its point, sends it `signal` and lets it go on.
// How it ended: its exit status, or -1 when it did not stop there or did not end by itself (it is
// killed then).
inline int SignalImHalt(pid_t kind, int signal)
{
    if (kind == 0)
        return -1;
    int status = 0;
    const auto frist = std::chrono::steady_clock::now() + kWartefrist;
    pid_t gehalten = 0;
    while ((gehalten = ::waitpid(kind, &status, WNOHANG | WUNTRACED)) != kind && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (gehalten != kind || !WIFSTOPPED(status)) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        return -1;
    }
    ::kill(kind, signal);
    ::kill(kind, SIGCONT);
    return EndeDesTestkinds(kind);
}

// In the parent: waits until the child stopped at its point, kills it and takes note of its end;
// `alsLeiche` runs once it is dead and before its end is taken note of (as a parent busy elsewhere
// leaves it). Whether it was caught there (not ended before its point).
inline bool ToeteImHalt(pid_t kind, const std::function<void()>& alsLeiche = {})
{
    if (kind == 0)
        return false;
    bool angehalten = false;
    const auto frist = std::chrono::steady_clock::now() + kWartefrist;
    for (;;) {
        int status = 0;
        const pid_t fertig = ::waitpid(kind, &status, WNOHANG | WUNTRACED);
        if (fertig == kind && WIFSTOPPED(status)) {
            angehalten = true;
            break;
        }
        if (fertig == kind || std::chrono::steady_clock::now() > frist)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(kind, SIGKILL);
    if (angehalten && alsLeiche) {
        // Dead with all its threads, its end not yet taken note of.
        const auto getoetet = std::chrono::steady_clock::now();
        char zustand = '\0';
        long faeden = 0;
        const auto tot = [&] {
            zustand = Prozesszustand(kind);
            faeden = Prozessfaeden(kind);
            return zustand == 'Z' && faeden == 1;
        };
        while (!tot() && std::chrono::steady_clock::now() < getoetet + kWartefrist)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!tot()) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - getoetet);
            ADD_FAILURE() << "the killed child " << kind << " was last seen in state "
                          << (zustand ? std::string(1, zustand) : "(gone)") << " with " << faeden << " threads, "
                          << ms.count() << " ms after the kill";
            ::waitpid(kind, nullptr, 0);
            return false;
        }
        alsLeiche();
    }
    ::waitpid(kind, nullptr, 0);
    return angehalten;
}

// In this process, a stand-in for a work killed while it wrote below `ordner`: at the first temporary
// file made there, the journals the program keeps then are copied as a killed program would have
// left them; once the work has ended, `RaeumtDerNaechsteStartAuf` puts a temporary file beside
// where that one was made, as a write cut off leaves it, and runs the start's clean-up
// (`album::RaeumeSpeicherjournaleAuf`) on them.
class Liegengelassenes {
public:
    Liegengelassenes(const std::string& programmordner, const std::string& ordner)
    {
        platform::SetzeSchreibhaken([this, programmordner, ordner](const std::string& pfad, platform::Schreibschritt s) {
            if (s != platform::Schreibschritt::Angelegt || !pfad.starts_with(ordner) || mGenommen.exchange(true))
                return;
            namespace fs = std::filesystem;
            mZwischendatei = fs::path(pfad).parent_path().string() + "/.brisora-Tot000";
            int nummer = 0;
            for (const auto& e : fs::directory_iterator(programmordner))
                if (e.path().filename().string().starts_with("brisjournal-")) {
                    fs::copy_file(e.path(), programmordner + "brisjournal-" + std::to_string(::getpid()) + "-tot"
                                                + std::to_string(++nummer));
                    ++mJournale;
                }
        });
    }
    ~Liegengelassenes() { platform::SetzeSchreibhaken({}); }
    Liegengelassenes(const Liegengelassenes&) = delete;
    Liegengelassenes& operator=(const Liegengelassenes&) = delete;
    // How many journals there were when the work made its first temporary file there.
    [[nodiscard]] int Journale() const { return mJournale; }
    // Whether the start's clean-up removes the temporary file left; false when the work made none there.
    [[nodiscard]] bool RaeumtDerNaechsteStartAuf(const std::string& programmordner) const
    {
        if (mZwischendatei.empty())
            return false;
        std::ofstream(mZwischendatei) << "halb";
        album::RaeumeSpeicherjournaleAuf(programmordner, [](const album::Nachricht&) { return album::Antwort::Nein; });
        return !std::filesystem::exists(mZwischendatei);
    }

private:
    std::atomic<bool> mGenommen{false};
    std::atomic<int> mJournale{0};
    std::string mZwischendatei;
};

}  // namespace testhilfe
