#include "platform/Dateien.h"

#include "platform/Anlagebuch.h"
#include "platform/Lesehalt.h"
#include "platform/Ordnerweg.h"
#include "platform/Testhaken.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <random>
#include <dirent.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

DateiFehler fehler(int nummer)
{
    return DateiFehler{std::strerror(nummer), nummer};
}

// Closes a descriptor on every path.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Closes a folder listing on every path.
struct SchliesseOrdnerliste {
    void operator()(DIR* liste) const { ::closedir(liste); }
};

// Reads until `laenge` bytes are in or the file ends; the count read, -1 on a failure (errno set).
ssize_t liesVoll(int fd, uint8_t* ziel, size_t laenge)
{
    size_t gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t n = ::read(fd, ziel + gelesen, laenge - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(gelesen);
}

// The refusal for an existing file's status, see `PruefeSchreibziel`.
std::optional<DateiFehler> pruefe(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return fehler(EISDIR);
    if (!S_ISREG(info.st_mode))
        return fehler(EINVAL);
    if (info.st_uid != ::geteuid())
        return fehler(EPERM);
    if ((info.st_mode & S_IWUSR) == 0)
        return fehler(EACCES);
    return std::nullopt;
}

std::string ordnerVon(const std::string& pfad)
{
    const size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos)
        return ".";
    return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

// Flushes the entries (a rename) of the folder open as `ordner` (also a path-only descriptor) to
// disk. File systems that cannot flush a folder say so with EINVAL; that is no failure of ours.
std::optional<DateiFehler> synchronisiere(int ordner)
{
    Deskriptor d{::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0)
        return fehler(errno);
    if (::fsync(d.fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fehler(errno);
    return std::nullopt;
}

std::optional<DateiFehler> synchronisiereOrdner(const std::string& ordner)
{
    const Deskriptor d{::open(ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    return d.fd < 0 ? fehler(errno) : synchronisiere(d.fd);
}

// The areas open in the process: their folders, absolute, as `Schreibbereich` keeps them.
struct Bereiche {
    std::mutex lock;
    std::vector<std::string> ordner;
};

Bereiche& bereiche()
{
    static Bereiche b;
    return b;
}

// `pfad` made absolute, with "." and ".." resolved by name.
std::filesystem::path normalerPfad(const std::string& pfad)
{
    std::error_code f;
    const auto absolut = std::filesystem::absolute(pfad.empty() ? "." : pfad, f);
    return (f ? std::filesystem::path(pfad) : absolut).lexically_normal();
}

// The names from an area's folder down to `pfad`, when the area holds it (none for the folder itself).
std::optional<std::vector<std::string>> unterBereich(const std::filesystem::path& pfad, const std::string& ordner)
{
    const auto rest = pfad.lexically_relative(ordner);
    if (rest.empty() || *rest.begin() == "..")
        return std::nullopt;
    std::vector<std::string> teile;
    for (const auto& teil : rest)
        if (!teil.empty() && teil != ".")
            teile.push_back(teil.string());
    return teile;
}

// The folder a write starts from and the names below it: the innermost area that holds `pfad`,
// or else the path's own folder and its last name.
struct Weg {
    std::string ordner;
    std::vector<std::string> teile;
};

std::optional<Weg> imBereich(const std::string& pfad)
{
    const auto ordner = Schreibbereich::Fuer(pfad);
    if (!ordner)
        return std::nullopt;
    return Weg{*ordner, *unterBereich(normalerPfad(pfad), *ordner)};
}

Weg wegZu(const std::string& pfad)
{
    if (auto bereich = imBereich(pfad))
        return std::move(*bereich);
    const size_t schnitt = pfad.rfind('/');
    return {ordnerVon(pfad), {schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1)}};
}

// Where a write goes: its folder, open (path only), the file's name in it and what stands there.
struct Zielort {
    Deskriptor ordner;
    std::string ordnerpfad;
    std::string name;
    bool vorhanden = false;  // a file (not a link we replace) stands there; `alt` is its status
    struct stat alt {};
    [[nodiscard]] std::string pfad() const { return ordnerpfad + "/" + name; }
};

// The place of the file `pfad` names, reached without following a link below the folder the write
// starts from (`wegZu`); a link standing in the file's place counts as no file.
std::optional<DateiFehler> findeZiel(const std::string& pfad, Zielort& ort)
{
    const Weg weg = wegZu(pfad);
    if (weg.teile.empty() || weg.teile.back().empty())
        return fehler(EISDIR);
    DateiFehler f;
    const std::span<const std::string> teile(weg.teile);
    ort.ordner.fd = OeffneOrdnerUnten(weg.ordner, teile.first(teile.size() - 1), f);
    if (ort.ordner.fd < 0)
        return f.nummer == ELOOP ? f : Eintragsfehler(f.nummer, pfad);
    ort.ordnerpfad = weg.ordner == "/" ? std::string() : weg.ordner;
    for (const auto& teil : teile.first(teile.size() - 1))
        ort.ordnerpfad += "/" + teil;
    ort.name = teile.back();
    if (::fstatat(ort.ordner.fd, ort.name.c_str(), &ort.alt, AT_SYMLINK_NOFOLLOW) == 0)
        ort.vorhanden = !S_ISLNK(ort.alt.st_mode);
    else if (errno != ENOENT)
        return fehler(errno);
    return std::nullopt;
}

// Makes a temporary file in the open folder under a fresh name, `.brisora-` and six letters or
// digits (`RaeumeZwischendateienAuf` knows them by it), for us alone; its descriptor, -1 on failure.
// A name of fixed length: the target's own name may already use the whole name limit.
int legeZwischendateiAn(int ordner, std::string& name)
{
    static constexpr std::string_view kZeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 zufall{std::random_device{}()};
    std::uniform_int_distribution<size_t> wahl(0, kZeichen.size() - 1);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ".brisora-";
        for (int i = 0; i < 6; ++i)
            name += kZeichen[wahl(zufall)];
        const int fd = ::openat(ordner, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The tests' look at the steps of the writes (`SetzeSchreibhaken`).
Testhaken<const std::string&, Schreibschritt>& schreibhaken()
{
    static Testhaken<const std::string&, Schreibschritt> h;
    return h;
}

}  // namespace

void SetzeSchreibhaken(std::function<void(const std::string& pfad, Schreibschritt schritt)> haken)
{
    schreibhaken().Setze(std::move(haken));
}

OffeneDatei::~OffeneDatei()
{
    if (mFd >= 0)
        ::close(mFd);
}

OffeneDatei& OffeneDatei::operator=(OffeneDatei&& andere) noexcept
{
    if (this != &andere) {
        if (mFd >= 0)
            ::close(mFd);
        mFd = andere.mFd;
        andere.mFd = -1;
    }
    return *this;
}

int OeffneZumLesen(const std::string& pfad, DateiFehler* fehlerAus, Lesbar art)
{
    auto scheitern = [&](int nummer) {
        if (fehlerAus)
            *fehlerAus = fehler(nummer);
        return -1;
    };
    // Non-blocking open: a named pipe or device with that name must not hang the reader; only
    // regular files are read, and for them the flag changes nothing.
    Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.fd < 0)
        return scheitern(errno);
    struct stat info {};
    if (::fstat(d.fd, &info) != 0)
        return scheitern(errno);
    if (!S_ISREG(info.st_mode) && !(art == Lesbar::DateiOderBlockgeraet && S_ISBLK(info.st_mode)))
        return scheitern(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    return std::exchange(d.fd, -1);
}

bool LiesBei(int fd, uint64_t stelle, uint8_t* ziel, size_t laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::pread(fd, ziel, laenge, static_cast<off_t>(stelle));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ziel += n;
        stelle += static_cast<uint64_t>(n);
        laenge -= static_cast<size_t>(n);
    }
    return true;
}

Bytequelle BytequelleAus(int fd)
{
    return [fd](uint64_t stelle, uint8_t* ziel, size_t n) { return LiesBei(fd, stelle, ziel, n); };
}

bool SchreibeAlles(int fd, const void* daten, size_t laenge)
{
    const auto* p = static_cast<const uint8_t*>(daten);
    while (laenge > 0) {
        const ssize_t n = ::write(fd, p, laenge);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        laenge -= static_cast<size_t>(n);
    }
    return true;
}

namespace {

// The offset of `fd` moved by `suche` (SEEK_DATA or SEEK_HOLE from `stelle`) and put back; -1
// with errno where the system refuses.
off_t sucheUndZurueck(int fd, uint64_t stelle, int suche)
{
    const off_t vorher = ::lseek(fd, 0, SEEK_CUR);
    const off_t gefunden = ::lseek(fd, static_cast<off_t>(stelle), suche);
    const int fehler = errno;
    if (vorher >= 0)
        (void)::lseek(fd, vorher, SEEK_SET);
    errno = fehler;
    return gefunden;
}

}  // namespace

uint64_t DatenAb(int fd, uint64_t stelle, uint64_t groesse)
{
    if (stelle >= groesse)
        return stelle;
    const off_t daten = sucheUndZurueck(fd, stelle, SEEK_DATA);
    if (daten >= 0)
        return std::min(static_cast<uint64_t>(daten), groesse);
    return errno == ENXIO ? groesse : stelle;  // ENXIO: nothing but a hole up to the end
}

bool HatLoch(int fd, uint64_t groesse)
{
    const off_t loch = sucheUndZurueck(fd, 0, SEEK_HOLE);
    return loch >= 0 && static_cast<uint64_t>(loch) < groesse;
}

std::optional<Bytes> LeseDatei(const std::string& pfad, DateiFehler* fehlerAus, uint64_t grenze)
{
    auto scheitern = [&](int nummer) -> std::optional<Bytes> {
        if (fehlerAus)
            *fehlerAus = fehler(nummer);
        return std::nullopt;
    };
    Deskriptor d{OeffneZumLesen(pfad, fehlerAus)};
    if (d.fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(d.fd, &info) != 0)
        return scheitern(errno);
    if (static_cast<uint64_t>(info.st_size) > grenze)
        return scheitern(EFBIG);
    Bytes inhalt(static_cast<size_t>(info.st_size));
    const ssize_t gelesen = liesVoll(d.fd, inhalt.data(), inhalt.size());
    if (gelesen < 0)
        return scheitern(errno);
    inhalt.resize(static_cast<size_t>(gelesen));  // the file may have shrunk while we read it
    return inhalt;
}

namespace {

std::optional<DateiFehler> schreibeAtomarGemeldet(const std::string& pfad, const std::function<bool(int fd)>& schreibe,
                                                  Sicherung sicherung, const std::function<bool()>& weiter = {});

}  // namespace

namespace {

// Whether the system keeps `datei` in its folder for its owner: the folder carries the sticky bit
// (as /tmp does) and neither it nor the file is the user's, who is no administrator (they may
// change any folder's entries).
bool fremdImKlebrigenOrdner(const std::string& datei)
{
    const uid_t ich = ::geteuid();
    struct stat ordner {}, eintrag {};
    return ich != 0 && ::stat(ordnerVon(datei).c_str(), &ordner) == 0 && (ordner.st_mode & S_ISVTX) != 0 &&
           ordner.st_uid != ich && ::lstat(datei.c_str(), &eintrag) == 0 && eintrag.st_uid != ich;
}

}  // namespace

DateiFehler Eintragsfehler(int nummer, const std::string& datei)
{
    DateiFehler f = fehler(nummer);
    // Anywhere else EPERM is the folder's: one marked unchangeable refuses also its owner and root.
    f.imOrdner = !(nummer == EPERM && fremdImKlebrigenOrdner(datei));
    return f;
}

std::optional<DateiFehler> PruefeEntfernen(const std::string& datei)
{
    if (::faccessat(AT_FDCWD, ordnerVon(datei).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return Eintragsfehler(errno, datei);
    if (fremdImKlebrigenOrdner(datei))
        return Eintragsfehler(EPERM, datei);
    return std::nullopt;
}

std::optional<DateiFehler> PruefeSchreibziel(const std::string& pfad)
{
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(fehler(errno));
    return S_ISLNK(info.st_mode) ? std::nullopt : pruefe(info);
}

std::string GewaehlteDatei(const std::string& pfad)
{
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return pfad;
    const std::unique_ptr<char, decltype(&std::free)> echt(::realpath(pfad.c_str(), nullptr), &std::free);
    return echt ? std::string(echt.get()) : pfad;
}

std::optional<DateiFehler> SchreibeAtomar(const std::string& pfad, const Bytes& inhalt, Sicherung sicherung)
{
    return schreibeAtomarGemeldet(pfad, [&](int fd) { return SchreibeAlles(fd, inhalt.data(), inhalt.size()); },
                                  sicherung);
}

std::optional<DateiFehler> SchreibeAtomarInStuecken(const std::string& pfad,
                                                    std::initializer_list<std::span<const uint8_t>> stuecke)
{
    return SchreibeAtomarDurch(pfad, [&](int fd) {
        return std::all_of(stuecke.begin(), stuecke.end(),
                           [fd](std::span<const uint8_t> s) { return SchreibeAlles(fd, s.data(), s.size()); });
    });
}

std::optional<DateiFehler> SchreibeAtomarBisZumHalt(const std::string& pfad,
                                                    std::initializer_list<std::span<const uint8_t>> stuecke)
{
    // Written in parts of a megabyte, so that a stop is seen within one.
    constexpr size_t kTeil = size_t{1} << 20;
    const auto weiter = [] { return !LesenAngehalten(); };
    return schreibeAtomarGemeldet(
        pfad,
        [&](int fd) {
            for (std::span<const uint8_t> stueck : stuecke)
                for (size_t von = 0; von < stueck.size(); von += kTeil) {
                    if (!weiter()) {
                        errno = ECANCELED;
                        return false;
                    }
                    if (!SchreibeAlles(fd, stueck.data() + von, std::min(kTeil, stueck.size() - von)))
                        return false;
                }
            return true;
        },
        Sicherung::Platte, weiter);
}

namespace {

thread_local Schreibfehlerfang* tFang = nullptr;

// The simulated small disk of `SetzeSchreibgrenze`.
struct Schreibgrenze {
    std::mutex lock;
    std::string ordner;
    uint64_t rest = 0;
};

Schreibgrenze& schreibgrenze()
{
    static Schreibgrenze g;
    return g;
}

// Whether `bytes` more fit under the limit for a file in `ordner`; they are counted when they do.
bool passtUnterGrenze(const std::string& ordner, uint64_t bytes)
{
    Schreibgrenze& g = schreibgrenze();
    const std::lock_guard halt(g.lock);
    if (g.ordner.empty() || (ordner != g.ordner && !ordner.starts_with(g.ordner + "/")))
        return true;
    if (bytes > g.rest)
        return false;
    g.rest -= bytes;
    return true;
}

std::optional<DateiFehler> schreibeAtomarDurch(const std::string& pfad, const std::function<bool(int fd)>& schreibe,
                                               Sicherung sicherung, const std::function<bool()>& weiter);

}  // namespace

void SetzeSchreibgrenze(const std::string& ordner, uint64_t bytes)
{
    Schreibgrenze& g = schreibgrenze();
    const std::lock_guard halt(g.lock);
    g.ordner = ordner;
    while (g.ordner.size() > 1 && g.ordner.back() == '/')
        g.ordner.pop_back();
    g.rest = bytes;
}

Schreibfehlerfang::Schreibfehlerfang() : mAussen(std::exchange(tFang, this)) {}

Schreibfehlerfang::~Schreibfehlerfang()
{
    tFang = mAussen;
}

void Schreibfehlerfang::Melde(const DateiFehler& fehler)
{
    for (Schreibfehlerfang* f = tFang; f; f = f->mAussen)
        f->mFehler = fehler;
}

bool IstPlatzmangel(const DateiFehler& fehler)
{
    return fehler.nummer == ENOSPC || fehler.nummer == EDQUOT;
}

std::optional<DateiFehler> SchreibeAtomarDurch(const std::string& pfad, const std::function<bool(int fd)>& schreibe)
{
    return schreibeAtomarGemeldet(pfad, schreibe, Sicherung::Platte);
}

namespace {

std::optional<DateiFehler> schreibeAtomarGemeldet(const std::string& pfad, const std::function<bool(int fd)>& schreibe,
                                                  Sicherung sicherung, const std::function<bool()>& weiter)
{
    auto ergebnis = schreibeAtomarDurch(pfad, schreibe, sicherung, weiter);
    if (ergebnis)
        Schreibfehlerfang::Melde(*ergebnis);
    return ergebnis;
}

// The process's file mode mask, read without changing it (umask() would change it for a moment,
// for every thread); 022 where the system does not tell.
mode_t dateimaske()
{
    const int fd = OeffneZumLesen("/proc/self/status");
    if (fd < 0)
        return 022;
    std::string text;
    char puffer[4096];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0)
            text.append(puffer, static_cast<size_t>(n));
    ::close(fd);
    const size_t stelle = text.find("\nUmask:");
    if (stelle == std::string::npos)
        return 022;
    return static_cast<mode_t>(std::strtoul(text.c_str() + stelle + 7, nullptr, 8) & 0777);
}

std::optional<DateiFehler> schreibeAtomarDurch(const std::string& pfad, const std::function<bool(int fd)>& schreibe,
                                               Sicherung sicherung, const std::function<bool()>& weiter)
{
    Zielort ort;
    if (auto nein = findeZiel(pfad, ort))
        return nein;
    if (ort.vorhanden)
        if (auto nein = pruefe(ort.alt))
            return nein;

    // A journal names where a temporary file may be left before it is made.
    if (auto nein = anlagebuch::ZwischendateiIn(ort.ordnerpfad.empty() ? "/" : ort.ordnerpfad))
        return nein;
    std::string zwischen;
    Deskriptor d{legeZwischendateiAn(ort.ordner.fd, zwischen)};
    if (d.fd < 0)
        return Eintragsfehler(errno, ort.ordnerpfad + "/" + zwischen);
    // The lock tells a clean-up at another start that this file is still being written.
    (void)::flock(d.fd, LOCK_EX | LOCK_NB);
    schreibhaken().Rufe(ort.ordnerpfad + "/" + zwischen, Schreibschritt::Angelegt);
    auto scheitern = [&](int nummer) {
        ::unlinkat(ort.ordner.fd, zwischen.c_str(), 0);
        return fehler(nummer);
    };

    // The temporary file is made private; give it the old file's bits or the usual default.
    mode_t modus = 0;
    if (ort.vorhanden) {
        modus = ort.alt.st_mode & 07777;
        if (ort.alt.st_gid != ::getegid())
            (void)::fchown(d.fd, static_cast<uid_t>(-1), ort.alt.st_gid);  // a group we are not in stays ours
    } else {
        modus = 0666 & ~dateimaske();
    }
    if (::fchmod(d.fd, modus) != 0)
        return scheitern(errno);
    errno = 0;
    if (!schreibe(d.fd))
        return scheitern(errno != 0 ? errno : EIO);
    struct stat geschrieben {};
    if (::fstat(d.fd, &geschrieben) != 0)
        return scheitern(errno);
    if (!passtUnterGrenze(ort.ordnerpfad, static_cast<uint64_t>(geschrieben.st_size)))
        return scheitern(ENOSPC);
    const bool aufDiePlatte = sicherung == Sicherung::Platte;
    if (aufDiePlatte && ::fsync(d.fd) != 0)
        return scheitern(errno);
    // A new file is recorded where a long write records what it makes, before it has its name.
    if (auto nein = anlagebuch::VorDemNamen(ort.pfad(), d.fd, ort.vorhanden ? &ort.alt : nullptr)) {
        ::unlinkat(ort.ordner.fd, zwischen.c_str(), 0);
        return nein;
    }
    schreibhaken().Rufe(ort.pfad(), Schreibschritt::VorDemNamen);
    const int fd = d.fd;
    d.fd = -1;
    // A second descriptor keeps the lock while the first is closed and the file renamed.
    const Deskriptor halt{::fcntl(fd, F_DUPFD_CLOEXEC, 0)};
    if (::close(fd) != 0) {
        const int nummer = errno;
        anlagebuch::NichtBenannt(ort.pfad(), halt.fd);
        return scheitern(nummer);
    }
    // Asked last, just before the name: a stop during the write or its flush still leaves nothing.
    if (weiter && !weiter()) {
        anlagebuch::NichtBenannt(ort.pfad(), halt.fd);
        return scheitern(ECANCELED);
    }
    // The rename replaces whatever entry has the name, a link itself too, never what it leads to.
    if (::renameat(ort.ordner.fd, zwischen.c_str(), ort.ordner.fd, ort.name.c_str()) != 0) {
        DateiFehler verweigert = Eintragsfehler(errno, ort.pfad());
        anlagebuch::NichtBenannt(ort.pfad(), halt.fd);
        ::unlinkat(ort.ordner.fd, zwischen.c_str(), 0);
        return verweigert;
    }
    anlagebuch::Benannt(ort.pfad(), halt.fd);
    schreibhaken().Rufe(ort.pfad(), Schreibschritt::Benannt);
    return aufDiePlatte ? synchronisiere(ort.ordner.fd) : std::nullopt;
}

}  // namespace

Schreibbereich::Schreibbereich(const std::string& ordner) : mOrdner(normalerPfad(ordner).string())
{
    while (mOrdner.size() > 1 && mOrdner.back() == '/')
        mOrdner.pop_back();
    Bereiche& b = bereiche();
    const std::lock_guard halt(b.lock);
    b.ordner.push_back(mOrdner);
}

Schreibbereich::~Schreibbereich()
{
    Bereiche& b = bereiche();
    const std::lock_guard halt(b.lock);
    b.ordner.erase(std::find(b.ordner.begin(), b.ordner.end(), mOrdner));
}

std::optional<std::string> Schreibbereich::Fuer(const std::string& pfad)
{
    Bereiche& b = bereiche();
    const std::lock_guard halt(b.lock);
    if (b.ordner.empty())
        return std::nullopt;
    const auto normal = normalerPfad(pfad);
    std::optional<std::string> innen;
    for (const auto& ordner : b.ordner)
        if ((!innen || ordner.size() > innen->size()) && unterBereich(normal, ordner))
            innen = ordner;
    return innen;
}

std::optional<DateiFehler> LegeOrdnerAn(const std::string& pfad)
{
    const auto bereich = imBereich(pfad);
    if (!bereich || bereich->teile.empty()) {
        if (::mkdir(pfad.c_str(), 0777) == 0) {
            anlagebuch::OrdnerAngelegt(pfad);
            return std::nullopt;
        }
        const int nummer = errno;
        struct stat info {};
        if (nummer == EEXIST && ::stat(pfad.c_str(), &info) == 0)
            return S_ISDIR(info.st_mode) ? std::nullopt : std::optional(fehler(ENOTDIR));
        return Eintragsfehler(nummer, pfad);
    }
    DateiFehler f;
    const std::span<const std::string> teile(bereich->teile);
    const Deskriptor oben{OeffneOrdnerUnten(bereich->ordner, teile.first(teile.size() - 1), f)};
    if (oben.fd < 0)
        return f;
    const char* name = teile.back().c_str();
    struct stat info {};
    if (::fstatat(oben.fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::nullopt;
        if (!S_ISLNK(info.st_mode))
            return fehler(ENOTDIR);
        // Only the link goes; what it leads to stays as it is.
        if (::unlinkat(oben.fd, name, 0) != 0)
            return Eintragsfehler(errno, pfad);
    }
    if (::mkdirat(oben.fd, name, 0777) != 0)
        return Eintragsfehler(errno, pfad);
    anlagebuch::OrdnerAngelegt(pfad);
    return std::nullopt;
}

int RaeumeZwischendateienAuf(const std::string& ordner)
{
    DIR* offen = nullptr;
    if (const auto bereich = imBereich(ordner)) {
        DateiFehler egal;
        const Deskriptor pfad{OeffneOrdnerUnten(bereich->ordner, bereich->teile, egal)};
        const int lesbar = pfad.fd < 0 ? -1 : ::openat(pfad.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        offen = lesbar < 0 ? nullptr : ::fdopendir(lesbar);
        if (lesbar >= 0 && !offen)
            ::close(lesbar);
    } else {
        offen = ::opendir(ordner.c_str());
    }
    const std::unique_ptr<DIR, SchliesseOrdnerliste> liste(offen);
    if (!liste)
        return 0;
    const int ordnerFd = ::dirfd(liste.get());
    constexpr std::string_view kVorsilbe = ".brisora-";
    int entfernt = 0;
    while (const dirent* eintrag = ::readdir(liste.get())) {
        const std::string_view name(eintrag->d_name);
        if (name.size() != kVorsilbe.size() + 6 || !name.starts_with(kVorsilbe) ||
            !std::all_of(name.begin() + static_cast<ptrdiff_t>(kVorsilbe.size()), name.end(),
                         [](char z) { return (z >= '0' && z <= '9') || (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'); }))
            continue;
        // Opened without following a link or waiting on a pipe; what is judged is what is removed.
        const Deskriptor d{::openat(ordnerFd, eintrag->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        struct stat info {};
        if (d.fd < 0 || ::fstat(d.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            info.st_nlink != 1 || ::flock(d.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat jetzt {};
        if (::fstatat(ordnerFd, eintrag->d_name, &jetzt, AT_SYMLINK_NOFOLLOW) != 0 || jetzt.st_dev != info.st_dev ||
            jetzt.st_ino != info.st_ino)
            continue;
        if (::unlinkat(ordnerFd, eintrag->d_name, 0) == 0)
            ++entfernt;
    }
    return entfernt;
}

std::optional<DateiFehler> KopiereAtomar(const std::string& quelle, const std::string& ziel, bool* anDerQuelle)
{
    DateiFehler f;
    Deskriptor q{OeffneZumLesen(quelle, &f)};
    struct stat info {};
    if (q.fd >= 0 && ::fstat(q.fd, &info) != 0)
        f = fehler(errno);
    else if (q.fd >= 0)
        return KopiereAtomarAus(q.fd, static_cast<uint64_t>(info.st_size), ziel, {}, anDerQuelle);
    if (anDerQuelle)
        *anDerQuelle = true;
    return f;
}

namespace {

// Copies the first `laenge` bytes of `quelle` into `ziel`, written to the disk as it goes, and
// gives it the source's modification time; false on a failure (errno set), with `lesefehler`
// telling whether it was reading, and `angehalten` when `weiter` stopped it.
bool kopiere(int quelle, uint64_t laenge, int ziel, const std::function<bool(uint64_t kopiert)>& weiter,
             bool& lesefehler, bool& angehalten)
{
    struct stat info {};
    lesefehler = true;
    if (::fstat(quelle, &info) != 0)
        return false;
    lesefehler = false;
    constexpr size_t kStueck = size_t{1} << 20;
    // What the disk has not taken yet stays small, so that a stop is quick and the flush at the end
    // does not wait for a whole large file.
    constexpr uint64_t kVorlauf = uint64_t{32} << 20;
    std::vector<uint8_t> puffer(kStueck);
    uint64_t stelle = 0;
    while (stelle < laenge) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kStueck, laenge - stelle));
        ssize_t gelesen;
        do
            gelesen = ::pread(quelle, puffer.data(), n, static_cast<off_t>(stelle));
        while (gelesen < 0 && errno == EINTR);
        lesefehler = gelesen < 0;
        if (gelesen < 0)
            return false;
        if (gelesen == 0)
            break;  // the file shrank meanwhile
        if (!SchreibeAlles(ziel, puffer.data(), static_cast<size_t>(gelesen)))
            return false;
        (void)::sync_file_range(ziel, static_cast<off_t>(stelle), gelesen, SYNC_FILE_RANGE_WRITE);
        stelle += static_cast<uint64_t>(gelesen);
        if (stelle > kVorlauf)
            (void)::sync_file_range(ziel, 0, static_cast<off_t>(stelle - kVorlauf),
                                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        if (weiter && !weiter(stelle)) {
            angehalten = true;
            errno = ECANCELED;
            return false;
        }
    }
    const timespec zeiten[2] = {info.st_atim, info.st_mtim};
    (void)::futimens(ziel, zeiten);
    return true;
}

// The refusal of a source that is no regular file, none for one that is.
std::optional<DateiFehler> keineQuelle(int quelle)
{
    struct stat info {};
    if (::fstat(quelle, &info) != 0)
        return fehler(errno);
    if (!S_ISREG(info.st_mode))
        return fehler(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    return std::nullopt;
}

}  // namespace

std::optional<DateiFehler> KopiereAtomarAus(int quelle, uint64_t laenge, const std::string& ziel,
                                            const std::function<bool(uint64_t kopiert)>& weiter, bool* anDerQuelle)
{
    bool lesefehler = true;
    const auto melde = [&](std::optional<DateiFehler> ergebnis) {
        if (anDerQuelle)
            *anDerQuelle = ergebnis && lesefehler;
        return ergebnis;
    };
    if (auto nein = keineQuelle(quelle))
        return melde(std::move(nein));
    lesefehler = false;
    // The file the copy would replace: the entry itself, since a link there is replaced, not followed.
    struct stat info {}, zielInfo {};
    if (::fstat(quelle, &info) == 0 && ::lstat(ziel.c_str(), &zielInfo) == 0 && zielInfo.st_dev == info.st_dev
        && zielInfo.st_ino == info.st_ino)
        return melde(fehler(EINVAL));  // a file copied onto itself would be lost
    bool angehalten = false;
    auto ergebnis = SchreibeAtomarDurch(ziel, [&](int fd) { return kopiere(quelle, laenge, fd, weiter, lesefehler, angehalten); });
    if (angehalten)
        lesefehler = false;
    return melde(std::move(ergebnis));
}

std::optional<DateiFehler> KopiereIn(int quelle, uint64_t laenge, Zwischendatei& ziel,
                                     const std::function<bool(uint64_t kopiert)>& weiter, bool* anDerQuelle)
{
    bool lesefehler = true;
    const auto melde = [&](std::optional<DateiFehler> ergebnis) {
        if (anDerQuelle)
            *anDerQuelle = ergebnis && lesefehler;
        return ergebnis;
    };
    if (auto nein = keineQuelle(quelle))
        return melde(std::move(nein));
    if (ziel.Fd() < 0) {
        lesefehler = false;
        return melde(ziel.Fehler().value_or(fehler(EBADF)));
    }
    bool angehalten = false;
    if (kopiere(quelle, laenge, ziel.Fd(), weiter, lesefehler, angehalten))
        return melde(std::nullopt);
    const int nummer = errno != 0 ? errno : EIO;
    if (angehalten)
        lesefehler = false;
    return melde(fehler(nummer));
}

Zwischendatei::Zwischendatei(const std::string& ordner)
{
    DateiFehler f;
    if (const auto bereich = imBereich(ordner)) {
        mOrdner = OeffneOrdnerUnten(bereich->ordner, bereich->teile, f);
        mOrdnerpfad = normalerPfad(ordner).string();
    } else {
        mOrdner = ::open(ordner.empty() ? "." : ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        f = fehler(errno);
        mOrdnerpfad = ordner;
    }
    while (mOrdnerpfad.size() > 1 && mOrdnerpfad.back() == '/')
        mOrdnerpfad.pop_back();
    if (mOrdner < 0) {
        mFehler = f.nummer == ELOOP ? f : Eintragsfehler(f.nummer, ordner);
        return;
    }
    if (auto nein = anlagebuch::ZwischendateiIn(mOrdnerpfad.empty() ? "/" : mOrdnerpfad)) {
        mFehler = nein;
        return;
    }
    mFd = legeZwischendateiAn(mOrdner, mName);
    if (mFd < 0) {
        mFehler = Eintragsfehler(errno, mOrdnerpfad + "/" + mName);
        return;
    }
    (void)::flock(mFd, LOCK_EX | LOCK_NB);
    schreibhaken().Rufe(mOrdnerpfad + "/" + mName, Schreibschritt::Angelegt);
}

Zwischendatei::~Zwischendatei()
{
    if (mFd >= 0) {
        ::unlinkat(mOrdner, mName.c_str(), 0);
        ::close(mFd);
    }
    if (mOrdner >= 0)
        ::close(mOrdner);
}

std::optional<DateiFehler> Zwischendatei::Benenne(const std::string& ziel)
{
    if (mFd < 0)
        return mFehler.value_or(fehler(EBADF));
    Zielort ort;
    if (auto nein = findeZiel(ziel, ort))
        return nein;
    struct stat geschrieben {};
    if (::fstat(mFd, &geschrieben) != 0)
        return fehler(errno);
    if (!passtUnterGrenze(ort.ordnerpfad, static_cast<uint64_t>(geschrieben.st_size)))
        return fehler(ENOSPC);
    if (::fchmod(mFd, 0666 & ~dateimaske()) != 0 || ::fsync(mFd) != 0)
        return fehler(errno);
    if (auto nein = anlagebuch::VorDemNamen(ort.pfad(), mFd, nullptr))
        return nein;
    schreibhaken().Rufe(ort.pfad(), Schreibschritt::VorDemNamen);
    // Never over what stands there; where the file system cannot rename so, a second name made
    // for it refuses the same way.
    int benannt = ::renameat2(mOrdner, mName.c_str(), ort.ordner.fd, ort.name.c_str(), RENAME_NOREPLACE);
    if (benannt != 0 && (errno == EINVAL || errno == ENOSYS)) {
        benannt = ::linkat(mOrdner, mName.c_str(), ort.ordner.fd, ort.name.c_str(), 0);
        if (benannt == 0)
            (void)::unlinkat(mOrdner, mName.c_str(), 0);
    }
    if (benannt != 0) {
        const int nummer = errno;
        anlagebuch::NichtBenannt(ort.pfad(), mFd);
        return nummer == EEXIST ? fehler(EEXIST) : Eintragsfehler(nummer, ort.pfad());
    }
    anlagebuch::Benannt(ort.pfad(), mFd);
    schreibhaken().Rufe(ort.pfad(), Schreibschritt::Benannt);
    ::close(std::exchange(mFd, -1));
    if (auto nein = synchronisiere(ort.ordner.fd))
        return nein;
    return synchronisiere(mOrdner);
}

std::string DeskriptorPfad(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

std::string EchterPfad(int fd)
{
    std::error_code fehler;
    const auto ziel = std::filesystem::read_symlink(DeskriptorPfad(fd), fehler);
    const std::string pfad = fehler ? std::string() : ziel.string();
    // A file removed since it was opened is named with " (deleted)" behind it; its place is not known.
    return pfad.starts_with('/') && !pfad.ends_with(" (deleted)") ? pfad : std::string();
}

namespace {

// Whether the file at `ort` holds exactly `inhalt` and is one a write would simply replace: opened
// once without following a link, judged and read through that descriptor.
bool haeltSchon(const Zielort& ort, std::span<const uint8_t> inhalt)
{
    if (!ort.vorhanden)
        return false;
    const Deskriptor d{::openat(ort.ordner.fd, ort.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (d.fd < 0 || ::fstat(d.fd, &info) != 0 || pruefe(info) || info.st_nlink != 1
        || static_cast<uint64_t>(info.st_size) != inhalt.size())
        return false;
    // One byte more than is left: a file that grew since shows it.
    std::vector<uint8_t> puffer(std::min<size_t>(inhalt.size(), size_t{1} << 16) + 1);
    size_t stelle = 0;
    for (;;) {
        const ssize_t n = liesVoll(d.fd, puffer.data(), std::min(puffer.size(), inhalt.size() - stelle + 1));
        if (n < 0)
            return false;
        if (n == 0)
            return stelle == inhalt.size();
        const auto gelesen = static_cast<size_t>(n);
        if (gelesen > inhalt.size() - stelle || !std::equal(puffer.begin(), puffer.begin() + n, inhalt.begin() + static_cast<ptrdiff_t>(stelle)))
            return false;
        stelle += gelesen;
    }
}

}  // namespace

std::optional<DateiFehler> SchreibeWennGeaendert(const std::string& pfad, const Bytes& inhalt)
{
    Zielort ort;
    if (!findeZiel(pfad, ort) && haeltSchon(ort, inhalt))
        return std::nullopt;
    return SchreibeAtomar(pfad, inhalt);
}

bool GleicherInhalt(const std::string& a, const std::string& b)
{
    const Deskriptor da{OeffneZumLesen(a)};
    return da.fd >= 0 && GleicherInhalt(da.fd, b);
}

bool GleicherInhalt(int a, const std::string& b)
{
    const Deskriptor db{OeffneZumLesen(b)};
    struct stat ia {}, ib {};
    if (db.fd < 0 || ::fstat(a, &ia) != 0 || ::fstat(db.fd, &ib) != 0 || ia.st_size != ib.st_size)
        return false;
    std::vector<uint8_t> pa(size_t{1} << 16), pb(pa.size());
    for (uint64_t stelle = 0;;) {
        ssize_t na;
        do
            na = ::pread(a, pa.data(), pa.size(), static_cast<off_t>(stelle));
        while (na < 0 && errno == EINTR);
        const ssize_t nb = liesVoll(db.fd, pb.data(), pb.size());
        if (na < 0 || na != nb || !std::equal(pa.begin(), pa.begin() + na, pb.begin()))
            return false;
        if (na == 0)
            return true;
        stelle += static_cast<uint64_t>(na);
    }
}

std::optional<DateiFehler> BenenneUm(const std::string& alt, const std::string& neu, bool ersetzen)
{
    struct stat info {};
    if (::lstat(neu.c_str(), &info) == 0) {
        if (!ersetzen)
            return fehler(EEXIST);
        if (auto nein = PruefeSchreibziel(neu))
            return nein;
    } else if (errno != ENOENT) {
        return fehler(errno);
    }
    if (::rename(alt.c_str(), neu.c_str()) != 0)
        return Eintragsfehler(errno, alt);
    return synchronisiereOrdner(ordnerVon(neu));
}

void HaengeZeileAn(const std::string& pfad, std::string_view text)
{
    Deskriptor d{::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666)};
    if (d.fd < 0)
        return;
    struct stat info {};
    if (::fstat(d.fd, &info) != 0 || pruefe(info))
        return;
    std::string zeile(text);
    zeile += "\r\n";
    (void)SchreibeAlles(d.fd, reinterpret_cast<const uint8_t*>(zeile.data()), zeile.size());
}

EigenerOrdner::EigenerOrdner(std::string muster)
{
    if (::mkdtemp(muster.data()))
        mOrdner = muster + "/";
}

std::optional<DateiFehler> EigenerOrdner::GibUeblicheRechte() const
{
    if (mOrdner.empty())
        return fehler(ENOENT);
    if (::chmod(mOrdner.c_str(), 0777 & ~dateimaske()) != 0)
        return fehler(errno);
    return std::nullopt;
}

EigenerOrdner::~EigenerOrdner()
{
    if (!mOrdner.empty())
        (void)EntferneOrdnerbaum(mOrdner);
}

}  // namespace platform
