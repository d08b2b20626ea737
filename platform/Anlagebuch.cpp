#include "platform/Anlagebuch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/Prozessdateien.h"

namespace platform {

namespace {

// A book open in the process: its journal, open for appending, and what it named so far.
struct Buch {
    int fd = -1;
    std::string ordner;
    Zuruecknahme umfang = Zuruecknahme::Alles;
    // The records of each file the work made, the last standing (one it did not name after all goes).
    std::map<std::string, std::vector<Anlage>> dateien;
    std::set<std::string> zwischen;
    // A record failed: the journal may end in a cut record, after which nothing may follow.
    bool kaputt = false;

    std::optional<DateiFehler> schreibe(const std::string& zeile)
    {
        if (kaputt)
            return DateiFehler{std::strerror(EIO), EIO};
        for (size_t ab = 0; ab < zeile.size();) {
            const ssize_t n = ::write(fd, zeile.data() + ab, zeile.size() - ab);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int nummer = n < 0 ? errno : EIO;
                kaputt = true;
                return DateiFehler{std::strerror(nummer), nummer};
            }
            ab += static_cast<size_t>(n);
        }
        return std::nullopt;
    }
    // Whether the file at `pfad` is one the work made (the file `wie` names, when given).
    [[nodiscard]] bool gemacht(const std::string& pfad, const std::optional<struct stat>& wie = std::nullopt) const
    {
        const auto it = dateien.find(pfad);
        return it != dateien.end() && !it->second.empty()
               && (!wie || (it->second.back().geraet == static_cast<uint64_t>(wie->st_dev)
                            && it->second.back().knoten == static_cast<uint64_t>(wie->st_ino)));
    }
    [[nodiscard]] bool haelt(const std::string& pfad) const
    {
        return pfad.size() > ordner.size() + 1 && pfad.starts_with(ordner) && (ordner == "/" || pfad[ordner.size()] == '/');
    }
};

struct Buecher {
    std::mutex sperre;
    std::map<std::string, Buch> offen;  // by their journal's path
};

Buecher& buecher()
{
    static Buecher b;
    return b;
}

// `pfad` made absolute, with "." and ".." resolved by name.
std::string normal(const std::string& pfad)
{
    std::error_code f;
    const auto absolut = std::filesystem::absolute(pfad, f);
    std::string n = (f ? std::filesystem::path(pfad) : absolut).lexically_normal().string();
    while (n.size() > 1 && n.back() == '/')
        n.pop_back();
    return n;
}

}  // namespace

Anlagebuch::Anlagebuch(std::string journal, const std::string& ordner, const std::string& abschluss, Zuruecknahme umfang)
    : mJournal(std::move(journal))
{
    Anlagejournal kopf;
    kopf.prozess = EigenerProzess();
    kopf.startzeit = Startzeit().value_or(0);
    kopf.ordner = normal(ordner);
    kopf.umfang = umfang;
    if (!abschluss.empty()) {
        kopf.abschluss = normal(abschluss);
        struct stat info {};
        if (::stat(kopf.abschluss.c_str(), &info) == 0)
            kopf.vorAbschluss = AnlageAus(kopf.abschluss, info);
    }
    Buch buch;
    buch.ordner = kopf.ordner;
    buch.umfang = umfang;
    buch.fd = ::open(mJournal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (buch.fd < 0)
        return;
    if (buch.schreibe(journaltext::Kopf(kopf))) {
        ::close(buch.fd);
        ::unlink(mJournal.c_str());
        return;
    }
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    b.offen[mJournal] = std::move(buch);
    mOffen = true;
}

Anlagebuch::~Anlagebuch()
{
    if (!mOffen)
        return;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    const auto it = b.offen.find(mJournal);
    ::unlink(mJournal.c_str());
    ::close(it->second.fd);
    b.offen.erase(it);
}

void Anlagebuch::Hinterlasse()
{
    if (!mOffen)
        return;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    const auto it = b.offen.find(mJournal);
    ::close(it->second.fd);
    b.offen.erase(it);
    mOffen = false;
}

void Anlagebuch::OrdnerIstNeu()
{
    if (!mOffen)
        return;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    Buch& buch = b.offen.at(mJournal);
    struct stat info {};
    if (::lstat(buch.ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        (void)buch.schreibe(journaltext::NeuerOrdner(AnlageAus(buch.ordner, info)));
}

namespace anlagebuch {

std::optional<DateiFehler> ZwischendateiIn(const std::string& ordner)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (b.offen.empty())
        return std::nullopt;
    const std::string o = normal(ordner);
    for (auto& [journal, buch] : b.offen) {
        // The book's own folder is always looked through.
        if (!buch.haelt(o) || buch.zwischen.contains(o))
            continue;
        if (auto fehler = buch.schreibe(journaltext::Zwischenordner(o)))
            return fehler;
        buch.zwischen.insert(o);
    }
    return std::nullopt;
}

std::optional<DateiFehler> VorDemNamen(const std::string& pfad, int fd, const struct stat* ersetzt)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (b.offen.empty())
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return DateiFehler{std::strerror(errno), errno};
    const std::string datei = normal(pfad);
    for (auto& [journal, buch] : b.offen) {
        if (buch.umfang != Zuruecknahme::Alles || !buch.haelt(datei))
            continue;
        // A file the work did not make is replaced, not made: it is not the work's to take back.
        if (ersetzt && !buch.gemacht(datei, *ersetzt))
            continue;
        const Anlage neu = AnlageAus(datei, info);
        if (auto fehler = buch.schreibe(journaltext::NeueDatei(neu)))
            return fehler;
        buch.dateien[datei].push_back(neu);
    }
    return std::nullopt;
}

namespace {

// Runs `schritt` under the books' lock for each open book that made the open file `fd` at `pfad`,
// with that book's records of the file and the file as it is now.
template <typename Schritt>
void buecherDerDatei(const std::string& pfad, int fd, Schritt schritt)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    struct stat info {};
    if (b.offen.empty() || ::fstat(fd, &info) != 0)
        return;
    const std::string datei = normal(pfad);
    for (auto& [journal, buch] : b.offen)
        if (buch.gemacht(datei, info))
            schritt(buch, buch.dateien[datei], AnlageAus(datei, info));
}

}  // namespace

void Benannt(const std::string& pfad, int fd)
{
    buecherDerDatei(pfad, fd, [](Buch& buch, std::vector<Anlage>& verlauf, Anlage benannt) {
        if (verlauf.back().benannt)
            return;
        benannt.benannt = true;
        // Without this record the file stays unproven: the next start names it instead of removing it.
        if (!buch.schreibe(journaltext::NeueDatei(benannt)))
            verlauf.back() = benannt;
    });
}

void NichtBenannt(const std::string& pfad, int fd)
{
    buecherDerDatei(pfad, fd, [](Buch& buch, std::vector<Anlage>& verlauf, const Anlage&) {
        (void)buch.schreibe(journaltext::NichtBenannt(verlauf.back()));
        verlauf.pop_back();
    });
}

void OrdnerAngelegt(const std::string& pfad)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (b.offen.empty())
        return;
    const std::string ordner = normal(pfad);
    struct stat info {};
    if (::lstat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    for (auto& [journal, buch] : b.offen)
        if (buch.umfang == Zuruecknahme::Alles && buch.haelt(ordner))
            (void)buch.schreibe(journaltext::NeuerOrdner(AnlageAus(ordner, info)));
}

std::optional<DateiFehler> Verweist(const std::string& datei, const std::vector<std::string>& ziele)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (b.offen.empty())
        return std::nullopt;
    Verweis verweis;
    verweis.datei = normal(datei);
    struct stat info {};
    if (::lstat(verweis.datei.c_str(), &info) == 0)
        verweis.vorher = AnlageAus(verweis.datei, info);
    for (auto& [journal, buch] : b.offen) {
        if (buch.umfang != Zuruecknahme::Alles || !buch.haelt(verweis.datei))
            continue;
        // Only what the work made can be taken back, so only that needs keeping.
        Verweis hier{verweis.datei, verweis.vorher, {}};
        for (const auto& ziel : ziele)
            if (const std::string z = normal(ziel); buch.gemacht(z))
                hier.ziele.push_back(z);
        if (hier.ziele.empty())
            continue;
        if (auto fehler = buch.schreibe(journaltext::Verweis(hier)))
            return fehler;
    }
    return std::nullopt;
}

bool Erfasst(const std::string& ordner)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    const std::string o = normal(ordner);
    for (const auto& [journal, buch] : b.offen)
        if (buch.umfang == Zuruecknahme::Alles && (o == buch.ordner || buch.haelt(o)))
            return true;
    return false;
}

}  // namespace anlagebuch

}  // namespace platform
