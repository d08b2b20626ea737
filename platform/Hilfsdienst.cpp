#include "platform/Hilfsdienst.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <set>

#include "platform/Eigenzeit.h"
#include "platform/Helferausgabe.h"
#include "platform/Helferhoeren.h"
#include "platform/Hilfsprogrammfehler.h"
#include "platform/Hilfsprozess.h"
#include "platform/Prozess.h"
#include "platform/Sockelpost.h"

namespace platform {

namespace {

using Uhr = std::chrono::steady_clock;

// How long a helper that answered waits for the next request here: a moment less than it waits
// itself, so that it is not asked just as it ends.
constexpr std::chrono::milliseconds kBehalten = hilfsprozess::kDienstLeerlauf - std::chrono::milliseconds(1000);
// The most helpers of one program kept waiting: more than the pool's threads never ask at once.
constexpr size_t kHoechstensWartend = 32;
// The own time a helper may take to start and announce itself.
constexpr std::chrono::milliseconds kStart{10000};
// The most lines an answer has: a helper of ours answers a request in a few ("kopf", "pixel",
// "ende"); one that says more is not listened to, so what it says never piles up in the program.
constexpr size_t kHoechstensZeilen = 16;

struct Helfer {
    pid_t pid = -1;
    int prozess = -1;  // a descriptor of its process, -1 where it sent none
    int sockel = -1;
    bool kind = false;  // it stayed the program's child: reaped here
    std::chrono::nanoseconds gezaehlt{};  // its processor time counted so far
    Uhr::time_point wartetSeit{};
};

// The helpers waiting, by program, and those serving; a process that forks gives its child none.
struct Dienste {
    std::mutex sperre;
    std::map<std::string, std::vector<Helfer>> wartend;
    std::map<std::string, std::multiset<long>> dienend;
    Dienstverbrauch verbrauch;
};

Dienste& dienste()
{
    static Dienste* d = [] {
        auto* neu = new Dienste;
        ::pthread_atfork([] { dienste().sperre.lock(); }, [] { dienste().sperre.unlock(); },
                         [] {
                             Dienste& k = dienste();
                             for (auto& [programm, liste] : k.wartend)
                                 for (Helfer& h : liste) {
                                     ::close(h.sockel);
                                     if (h.prozess >= 0)
                                         ::close(h.prozess);
                                 }
                             k.wartend.clear();
                             k.dienend.clear();
                             k.verbrauch = {};
                             k.sperre.unlock();
                         });
        return neu;
    }();
    return *d;
}

void toete(const Helfer& h)
{
    if (h.prozess >= 0)
        (void)::syscall(SYS_pidfd_send_signal, h.prozess, SIGKILL, nullptr, 0);
    else if (h.kind)
        ::kill(h.pid, SIGKILL);
}

// Counts what the helper used since it was counted last.
void zaehle(Helfer& h, Eigenzeit& zeit, long spitzeKb)
{
    zeit.Lies();
    const std::chrono::nanoseconds neu = zeit.Rechenzeit() - h.gezaehlt;
    h.gezaehlt = zeit.Rechenzeit();
    const std::lock_guard sperre(dienste().sperre);
    Dienstverbrauch& v = dienste().verbrauch;
    v.rechenzeit += std::max(neu, std::chrono::nanoseconds{});
    v.spitzeKb = std::max(v.spitzeKb, spitzeKb);
}

// Ends the helper: killed (one that ended already is not hit: its process descriptor names it
// alone), its descriptors closed, and reaped where it is the program's child.
void beende(Helfer& h)
{
    toete(h);
    ::close(h.sockel);
    if (h.prozess >= 0)
        ::close(h.prozess);
    if (h.kind)
        (void)WarteAuf(h.pid);
    h.sockel = h.prozess = -1;
}

// A helper waiting that may still serve: not waiting too long, and nothing on its socket (an end,
// or words it was not asked for).
bool bereitGeblieben(const Helfer& h, Uhr::time_point jetzt)
{
    if (jetzt - h.wartetSeit > kBehalten)
        return false;
    pollfd p{h.sockel, POLLIN | POLLRDHUP, 0};
    return ::poll(&p, 1, 0) == 0;
}

// Takes a waiting helper of `programm`, ending those that can no longer serve.
std::optional<Helfer> nimmWartenden(const std::string& programm)
{
    std::vector<Helfer> vorbei;
    std::optional<Helfer> genommen;
    {
        const std::lock_guard sperre(dienste().sperre);
        std::vector<Helfer>& liste = dienste().wartend[programm];
        const Uhr::time_point jetzt = Uhr::now();
        while (!liste.empty() && !genommen) {
            Helfer h = liste.back();
            liste.pop_back();
            if (bereitGeblieben(h, jetzt))
                genommen = h;
            else
                vorbei.push_back(h);
        }
        if (genommen)
            dienste().dienend[programm].insert(genommen->pid);
    }
    for (Helfer& h : vorbei)
        beende(h);
    return genommen;
}

// Puts the helper back among the waiting, or ends it where too many wait or its caller has given
// up meanwhile: asked under the lock, so that the waiting ended after a stop never miss it.
void stelleZurueck(const std::string& programm, Helfer h, const std::function<bool()>& weiter)
{
    h.wartetSeit = Uhr::now();
    {
        const std::lock_guard sperre(dienste().sperre);
        auto& dienend = dienste().dienend[programm];
        if (const auto it = dienend.find(h.pid); it != dienend.end())
            dienend.erase(it);
        std::vector<Helfer>& liste = dienste().wartend[programm];
        if (liste.size() < kHoechstensWartend && (!weiter || weiter())) {
            liste.push_back(h);
            return;
        }
    }
    beende(h);
}

void nichtMehrDienend(const std::string& programm, pid_t pid)
{
    const std::lock_guard sperre(dienste().sperre);
    auto& dienend = dienste().dienend[programm];
    if (const auto it = dienend.find(pid); it != dienend.end())
        dienend.erase(it);
}

std::optional<long> zahl(std::string_view text)
{
    long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

// A helper started, or why none is: `fehlt` where its program is missing or does not start (the
// installation's fault), else the machine's (no process or socket to be had, killed or held while
// it started).
struct Start {
    std::optional<Helfer> helfer;
    bool fehlt = false;
};

// Whether a process that ended with `status` before it announced itself did so by its own doing:
// an exit code of its own (a library missing, a program of another kind) or a fault of its code.
// One killed from outside, or that went on in its child as it should and lost that, did not.
bool selbstGeendet(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status) != 0;
    if (!WIFSIGNALED(status))
        return false;
    const int signal = WTERMSIG(status);
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGABRT || signal == SIGFPE;
}

// Starts a helper of `programm` and waits for it to announce itself, within its own time and
// while `weiter` says so.
Start starte(const std::string& programm, const std::function<bool()>& weiter)
{
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
        return {};
    const auto beginn = Uhr::now();
    const long gestartet = Starte(programm, {"dienst"}, true, paar[1], paar[1]);
    const int startfehler = errno;
    ::close(paar[1]);
    if (gestartet < 0) {
        ::close(paar[0]);
        Start keiner;
        keiner.fehlt = startfehler == ENOENT || startfehler == EACCES || startfehler == ENOEXEC ||
                       startfehler == ENOTDIR || startfehler == ELOOP || startfehler == ENAMETOOLONG;
        return keiner;
    }
    {
        const std::lock_guard sperre(dienste().sperre);
        ++dienste().verbrauch.gestartet;
    }
    Helfer h;
    h.sockel = paar[0];
    h.pid = static_cast<pid_t>(gestartet);
    h.kind = true;
    Eigenzeit zeit(h.pid, beginn);
    std::string zeile;
    int prozess = -1;
    bool gemeldet = false;
    bool geschlossen = false;  // it closed its end before it announced itself
    while (!gemeldet && zeit.Jetzt() < kStart && (!weiter || weiter()) && zeile.size() < 256) {
        pollfd p{h.sockel, POLLIN, 0};
        const int bereit = ::poll(&p, 1, 100);
        if (bereit < 0 && errno != EINTR)
            break;
        if (bereit <= 0)
            continue;
        char zeichen[64];
        const ssize_t n = Empfange(h.sockel, zeichen, 1, &prozess);
        geschlossen = n == 0;
        if (n <= 0)
            break;
        if (zeichen[0] == '\n')
            gemeldet = true;
        else
            zeile += zeichen[0];
    }
    const std::optional<long> pid = gemeldet && zeile.rfind("bereit ", 0) == 0 ? zahl(std::string_view(zeile).substr(7))
                                                                            : std::nullopt;
    if (!pid || *pid <= 0) {
        if (prozess >= 0)
            ::close(prozess);
        Start keiner;
        // A program that says something else first is none of our helpers.
        keiner.fehlt = gemeldet || zeile.size() >= 256;
        if (geschlossen) {
            // Ended before it said a word: how tells whose doing that was.
            ::close(h.sockel);
            int status = 0;
            while (::waitpid(h.pid, &status, 0) < 0 && errno == EINTR) {
            }
            keiner.fehlt = keiner.fehlt || selbstGeendet(status);
        } else {
            beende(h);
        }
        return keiner;
    }
    if (*pid != h.pid) {
        // It left the program's children: what the program started has nothing left to do, and
        // is ended, not waited for (a stop from outside would hold it forever).
        ::kill(h.pid, SIGKILL);
        (void)WarteAuf(h.pid);
        h.pid = static_cast<pid_t>(*pid);
        h.kind = false;
        h.prozess = prozess;
    } else {
        if (prozess >= 0)
            ::close(prozess);
        h.prozess = static_cast<int>(::syscall(SYS_pidfd_open, h.pid, 0));
    }
    return {h};
}

// The end of an answer: "frei KB" or "aus KB".
struct Schluss {
    bool bleibt = false;
    long spitzeKb = 0;
};

std::optional<Schluss> schlussIn(std::string_view zeile)
{
    const bool frei = zeile.rfind("frei ", 0) == 0, aus = zeile.rfind("aus ", 0) == 0;
    if (!frei && !aus)
        return std::nullopt;
    const auto kb = zahl(zeile.substr(frei ? 5 : 4));
    if (!kb)
        return std::nullopt;
    return Schluss{frei, *kb};
}

// How one request with one helper went.
struct Verlauf {
    Laufergebnis ergebnis;
    std::optional<Schluss> schluss;
    bool angenommen = false;  // the request reached the helper
    bool gehoert = false;     // the helper said anything
};

Verlauf bediene(Helfer& h, const std::string& befehl, int datei, Laufgrenzen grenzen, const Dienstzeile& zeile,
                const std::function<bool()>& weiter)
{
    Verlauf v;
    v.ergebnis.gestartet = true;
    Eigenzeit zeit(h.pid, Uhr::now());
    zeit.Neubeginn(Uhr::now());
    v.angenommen = SendeZeile(h.sockel, befehl, datei);
    bool toeten = !v.angenommen;
    // The helper gone before it took the request.
    bool verloren = toeten;
    Uhr::duration zuletzt{};  // the request's own time at the helper's last output
    Helferausgabe ausgabe([&](std::string text) -> std::optional<std::span<uint8_t>> {
        v.gehoert = true;
        if ((v.schluss = schlussIn(text)))
            return std::nullopt;
        if (v.ergebnis.zeilen.size() >= kHoechstensZeilen) {
            toeten = true;
            return std::nullopt;
        }
        v.ergebnis.zeilen.push_back(std::move(text));
        if (!zeile)
            return std::span<uint8_t>();
        const auto vorher = Uhr::now();
        Dienstschritt schritt = zeile(v.ergebnis.zeilen.back());
        // The helper waited for the caller meanwhile: not its own time.
        zeit.Aufgehalten(Uhr::now() - vorher);
        if (!schritt.weiter) {
            toeten = true;
            return std::nullopt;
        }
        // A helper that can no longer be told is gone or going: how it ended is heard on.
        if (!schritt.antwort.empty() && !SendeZeile(h.sockel, schritt.antwort))
            return std::span<uint8_t>();
        if (schritt.grenzen)
            grenzen = *schritt.grenzen;
        return schritt.daten;
    });
    while (!toeten && !v.schluss) {
        const Hoerschritt schritt = HoereHelfer(h.sockel, ausgabe, zeit, Uhr::duration(grenzen.gesamt),
                                                Uhr::duration(grenzen.stille), zuletzt, weiter);
        if (schritt == Hoerschritt::Geendet) {
            // It ended without the end of its answer: killed from outside (its own faults end it
            // with that word, `Hilfsprozess.h`).
            verloren = !v.schluss;
            break;
        }
        if (schritt == Hoerschritt::Toeten || schritt == Hoerschritt::Grenze) {
            toeten = true;
            verloren = verloren || schritt == Hoerschritt::Grenze;
        }
    }
    v.ergebnis.getoetet = toeten;
    v.ergebnis.fertig = v.schluss && !toeten;
    v.ergebnis.verloren = verloren;
    v.ergebnis.spitzeKb = v.schluss ? v.schluss->spitzeKb : 0;
    zaehle(h, zeit, v.ergebnis.spitzeKb);
    return v;
}

}  // namespace

Laufergebnis FrageDienst(const std::string& programm, const std::string& befehl, int datei, const Laufgrenzen& grenzen,
                         const Dienstzeile& zeile, const std::function<bool()>& weiter)
{
    // Given up already: no helper is taken or started for it.
    if (weiter && !weiter())
        return {};
    // A helper that waited may have ended just as it was asked: the request goes to a new one then.
    for (int versuch = 0; versuch < 2; ++versuch) {
        std::optional<Helfer> h = versuch == 0 ? nimmWartenden(programm) : std::nullopt;
        const bool gewartet = h.has_value();
        if (!h) {
            Start start = starte(programm, weiter);
            if (!start.helfer) {
                // The installation's fault is named once, and nothing is asked again for it.
                Laufergebnis nichtGestartet;
                nichtGestartet.programmFehlt = start.fehlt;
                nichtGestartet.verloren = !start.fehlt;
                if (start.fehlt)
                    MeldeFehlendesHilfsprogramm(programm);
                return nichtGestartet;
            }
            h = std::move(start.helfer);
            const std::lock_guard sperre(dienste().sperre);
            dienste().dienend[programm].insert(h->pid);
        }
        Verlauf v = bediene(*h, befehl, datei, grenzen, zeile, weiter);
        if (v.schluss && v.schluss->bleibt && !h->kind) {
            stelleZurueck(programm, *h, weiter);
            return v.ergebnis;
        }
        nichtMehrDienend(programm, h->pid);
        beende(*h);
        if (gewartet && (!v.angenommen || (!v.gehoert && !v.ergebnis.getoetet)))
            continue;
        return v.ergebnis;
    }
    return {};
}

Dienstverbrauch HilfsdienstVerbrauch()
{
    const std::lock_guard sperre(dienste().sperre);
    return dienste().verbrauch;
}

void BeendeWartendeDienste()
{
    std::vector<Helfer> wartend;
    {
        const std::lock_guard sperre(dienste().sperre);
        for (auto& [programm, liste] : dienste().wartend)
            wartend.insert(wartend.end(), liste.begin(), liste.end());
        dienste().wartend.clear();
    }
    for (Helfer& h : wartend)
        beende(h);
}

std::vector<long> Dienstprozesse(const std::string& programm)
{
    const std::lock_guard sperre(dienste().sperre);
    std::vector<long> pids;
    for (const Helfer& h : dienste().wartend[programm])
        pids.push_back(h.pid);
    for (const long pid : dienste().dienend[programm])
        pids.push_back(pid);
    return pids;
}

}  // namespace platform
