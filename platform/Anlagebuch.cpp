#include "platform/Anlagebuch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kKennung = "brisora-anlagen 1\n";

// Set while this thread writes a journal: that write is no file of the work.
thread_local bool tImJournal = false;

// The books open in the process, by their journal's path.
struct Buecher {
    std::mutex sperre;
    std::map<std::string, Anlagejournal> offen;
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

bool liegtUnter(const std::string& pfad, const std::string& ordner)
{
    return pfad.size() > ordner.size() + 1 && pfad.starts_with(ordner) && (ordner == "/" || pfad[ordner.size()] == '/');
}

int64_t nanosekunden(const struct timespec& zeit)
{
    return static_cast<int64_t>(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec;
}

Anlage anlageAus(const std::string& pfad, const struct stat& info)
{
    return {pfad, static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<uint64_t>(info.st_size), nanosekunden(info.st_mtim)};
}

bool dieselbe(const Anlage& a, const struct stat& info)
{
    return a.geraet == static_cast<uint64_t>(info.st_dev) && a.knoten == static_cast<uint64_t>(info.st_ino);
}

// The journal's text: a line per entry, each path as its length and its bytes, so any name fits.
void schreibeText(std::string& text, const std::string& wort) { text += std::to_string(wort.size()) + ":" + wort; }

void schreibeAnlage(std::string& text, const Anlage& a)
{
    text += std::to_string(a.geraet) + " " + std::to_string(a.knoten) + " " + std::to_string(a.groesse) + " "
            + std::to_string(a.geaendert) + " ";
    schreibeText(text, a.pfad);
}

Bytes journaltext(const Anlagejournal& j)
{
    std::string text(kKennung);
    text += "ordner ";
    schreibeText(text, j.ordner);
    text += "\nabschluss ";
    schreibeText(text, j.abschluss);
    text += "\n";
    if (j.vorAbschluss) {
        text += "vorher ";
        schreibeAnlage(text, *j.vorAbschluss);
        text += "\n";
    }
    for (const auto& ordner : j.ordnerNeu) {
        text += "neuordner ";
        schreibeText(text, ordner);
        text += "\n";
    }
    for (const auto& datei : j.dateienNeu) {
        text += "neudatei ";
        schreibeAnlage(text, datei);
        text += "\n";
    }
    return {text.begin(), text.end()};
}

std::optional<DateiFehler> schreibeJournal(const std::string& pfad, const Anlagejournal& j)
{
    tImJournal = true;
    auto fehler = SchreibeAtomar(pfad, journaltext(j), Sicherung::Zwischenstand);
    tImJournal = false;
    return fehler;
}

// Reads a journal's text from the front.
class Leser {
public:
    explicit Leser(std::string_view text) : mText(text) {}
    bool Wort(std::string_view& wort)
    {
        const size_t ende = mText.find_first_of(" \n");
        if (ende == std::string_view::npos || ende == 0)
            return false;
        wort = mText.substr(0, ende);
        mText.remove_prefix(ende);
        return true;
    }
    bool Zahl(uint64_t& zahl)
    {
        std::string_view wort;
        if (!Wort(wort) || !Zeichen(' '))
            return false;
        zahl = 0;
        for (const char z : wort) {
            if (z < '0' || z > '9' || zahl > (UINT64_MAX - 9) / 10)
                return false;
            zahl = zahl * 10 + static_cast<uint64_t>(z - '0');
        }
        return true;
    }
    bool Text(std::string& text)
    {
        const size_t doppelpunkt = mText.find(':');
        uint64_t laenge = 0;
        if (doppelpunkt == std::string_view::npos || doppelpunkt == 0 || doppelpunkt > 19)
            return false;
        for (const char z : mText.substr(0, doppelpunkt)) {
            if (z < '0' || z > '9')
                return false;
            laenge = laenge * 10 + static_cast<uint64_t>(z - '0');
        }
        mText.remove_prefix(doppelpunkt + 1);
        if (laenge > mText.size())
            return false;
        text.assign(mText.substr(0, laenge));
        mText.remove_prefix(laenge);
        return true;
    }
    bool Anlage(platform::Anlage& a)
    {
        uint64_t geaendert = 0;
        if (!Zahl(a.geraet) || !Zahl(a.knoten) || !Zahl(a.groesse) || !Zahl(geaendert) || !Text(a.pfad))
            return false;
        a.geaendert = static_cast<int64_t>(geaendert);
        return true;
    }
    bool Zeichen(char z)
    {
        if (mText.empty() || mText.front() != z)
            return false;
        mText.remove_prefix(1);
        return true;
    }
    [[nodiscard]] bool Ende() const { return mText.empty(); }

private:
    std::string_view mText;
};

// The folder of `pfad`, opened path-only as the user named it, and the entry's name in it.
struct Eintrag {
    int ordner = -1;
    std::string name;
    explicit Eintrag(const std::string& pfad)
    {
        const size_t schnitt = pfad.rfind('/');
        if (schnitt == std::string::npos || schnitt + 1 >= pfad.size())
            return;
        name = pfad.substr(schnitt + 1);
        ordner = ::open(schnitt == 0 ? "/" : pfad.substr(0, schnitt).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~Eintrag()
    {
        if (ordner >= 0)
            ::close(ordner);
    }
    Eintrag(const Eintrag&) = delete;
    Eintrag& operator=(const Eintrag&) = delete;
};

// Whether the work's `abschluss` was written: the file there is another than before.
bool abgeschlossen(const Anlagejournal& j)
{
    if (j.abschluss.empty())
        return false;
    struct stat jetzt {};
    if (::stat(j.abschluss.c_str(), &jetzt) != 0)
        return false;
    return !j.vorAbschluss || !dieselbe(*j.vorAbschluss, jetzt);
}

}  // namespace

Anlagebuch::Anlagebuch(std::string journal, const std::string& ordner, const std::string& abschluss)
    : mJournal(std::move(journal))
{
    Anlagejournal j;
    j.ordner = normal(ordner);
    if (!abschluss.empty()) {
        j.abschluss = normal(abschluss);
        struct stat info {};
        if (::stat(j.abschluss.c_str(), &info) == 0)
            j.vorAbschluss = anlageAus(j.abschluss, info);
    }
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (schreibeJournal(mJournal, j))
        return;
    b.offen[mJournal] = std::move(j);
    mOffen = true;
}

Anlagebuch::~Anlagebuch()
{
    if (!mOffen)
        return;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    b.offen.erase(mJournal);
    ::unlink(mJournal.c_str());
}

std::optional<Anlagejournal> LiesAnlagejournal(const std::string& pfad)
{
    const auto bytes = LeseDatei(pfad, nullptr, uint64_t{64} << 20);
    if (!bytes)
        return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!text.starts_with(kKennung))
        return std::nullopt;
    Leser leser(text.substr(kKennung.size()));
    Anlagejournal j;
    std::string_view wort;
    while (!leser.Ende()) {
        if (!leser.Wort(wort) || !leser.Zeichen(' '))
            return std::nullopt;
        bool gelesen = false;
        if (wort == "ordner") {
            gelesen = leser.Text(j.ordner);
        } else if (wort == "abschluss") {
            gelesen = leser.Text(j.abschluss);
        } else if (wort == "vorher") {
            gelesen = leser.Anlage(j.vorAbschluss.emplace());
        } else if (wort == "neuordner") {
            gelesen = leser.Text(j.ordnerNeu.emplace_back());
        } else if (wort == "neudatei") {
            gelesen = leser.Anlage(j.dateienNeu.emplace_back());
        }
        if (!gelesen || !leser.Zeichen('\n'))
            return std::nullopt;
    }
    // Only absolute paths: a journal names nothing relative to wherever the program starts.
    const auto absolut = [](const std::string& p) { return p.starts_with('/'); };
    if (!absolut(j.ordner) || (!j.abschluss.empty() && !absolut(j.abschluss))
        || !std::all_of(j.ordnerNeu.begin(), j.ordnerNeu.end(), absolut)
        || !std::all_of(j.dateienNeu.begin(), j.dateienNeu.end(), [&](const Anlage& a) { return absolut(a.pfad); }))
        return std::nullopt;
    return j;
}

std::vector<std::string> RaeumeAnlagenAuf(const Anlagejournal& journal, bool auchVeraenderte)
{
    (void)RaeumeZwischendateienAuf(journal.ordner);
    for (const auto& ordner : journal.ordnerNeu)
        (void)RaeumeZwischendateienAuf(ordner);
    if (abgeschlossen(journal))
        return {};
    std::vector<std::string> veraendert;
    for (auto datei = journal.dateienNeu.rbegin(); datei != journal.dateienNeu.rend(); ++datei) {
        const Eintrag eintrag(datei->pfad);
        struct stat info {};
        if (eintrag.ordner < 0 || ::fstatat(eintrag.ordner, eintrag.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool wieGemacht = S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1
                                && dieselbe(*datei, info) && datei->groesse == static_cast<uint64_t>(info.st_size)
                                && datei->geaendert == nanosekunden(info.st_mtim);
        if (wieGemacht || (auchVeraenderte && S_ISREG(info.st_mode)))
            (void)::unlinkat(eintrag.ordner, eintrag.name.c_str(), 0);
        else
            veraendert.push_back(datei->pfad);
    }
    for (auto ordner = journal.ordnerNeu.rbegin(); ordner != journal.ordnerNeu.rend(); ++ordner) {
        const Eintrag eintrag(*ordner);
        if (eintrag.ordner >= 0)
            (void)::unlinkat(eintrag.ordner, eintrag.name.c_str(), AT_REMOVEDIR);
    }
    std::reverse(veraendert.begin(), veraendert.end());
    return veraendert;
}

namespace anlagebuch {

std::optional<DateiFehler> VorDemNamen(const std::string& pfad, int fd, const struct stat* ersetzt)
{
    if (tImJournal)
        return std::nullopt;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    if (b.offen.empty())
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return DateiFehler{std::strerror(errno), errno};
    const std::string datei = normal(pfad);
    for (auto& [journal, j] : b.offen) {
        if (!liegtUnter(datei, j.ordner))
            continue;
        auto gleich = std::find_if(j.dateienNeu.begin(), j.dateienNeu.end(), [&](const Anlage& a) { return a.pfad == datei; });
        // A file the work did not make is replaced, not made: it is not the work's to take back.
        if (ersetzt && (gleich == j.dateienNeu.end() || !dieselbe(*gleich, *ersetzt)))
            continue;
        if (gleich == j.dateienNeu.end())
            gleich = j.dateienNeu.insert(j.dateienNeu.end(), Anlage{});
        *gleich = anlageAus(datei, info);
        if (auto fehler = schreibeJournal(journal, j))
            return fehler;
    }
    return std::nullopt;
}

void NichtBenannt(const std::string& pfad, int fd)
{
    if (tImJournal)
        return;
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    struct stat info {};
    if (b.offen.empty() || ::fstat(fd, &info) != 0)
        return;
    const std::string datei = normal(pfad);
    for (auto& [journal, j] : b.offen) {
        const auto gleich = std::find_if(j.dateienNeu.begin(), j.dateienNeu.end(),
                                         [&](const Anlage& a) { return a.pfad == datei && dieselbe(a, info); });
        if (gleich == j.dateienNeu.end())
            continue;
        j.dateienNeu.erase(gleich);
        (void)schreibeJournal(journal, j);
    }
}

void OrdnerAngelegt(const std::string& pfad)
{
    Buecher& b = buecher();
    const std::lock_guard halt(b.sperre);
    const std::string ordner = normal(pfad);
    for (auto& [journal, j] : b.offen)
        if (liegtUnter(ordner, j.ordner) && std::find(j.ordnerNeu.begin(), j.ordnerNeu.end(), ordner) == j.ordnerNeu.end()) {
            j.ordnerNeu.push_back(ordner);
            (void)schreibeJournal(journal, j);
        }
}

}  // namespace anlagebuch

}  // namespace platform
