/*
 * Opens and removes files by going from folder descriptor to folder descriptor instead of handing
 * whole paths to the system. `OeffneOrdnerUnten` does the walking. The entry functions split a
 * name with `TeileUnterOrdner`, reach the folder above its last part through `oeffneDarueber`, and
 * then act on that last part alone, relative to the open folder. `EntferneOrdnerbaum` opens the
 * parent the same way and empties the folder with the recursive `leere`. Nothing is kept between
 * calls: each descriptor belongs to a `Griff` until it is closed or handed to the caller.
 */
#include "platform/Ordnerweg.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor on every path.
struct Griff {
    int fd = -1;
    explicit Griff(int f) : fd(f) {}
    // A copy would close the same number twice, by then perhaps another file's.
    Griff(const Griff&) = delete;
    Griff& operator=(const Griff&) = delete;
    ~Griff()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Hands the descriptor over and leaves -1 behind, so the destructor no longer closes it. The
    // opening functions call it only on success; their early returns close what they hold.
    int gib() { return std::exchange(fd, -1); }
};

DateiFehler wegFehler(int nummer)
{
    return DateiFehler{std::strerror(nummer), nummer};
}

// The folder part and the last name of a path, as `OeffneOrdnerUnten` and the entry functions take
// them; none for a path that ends in '/' (it names no file).
std::optional<std::pair<std::string, std::string>> ordnerUndName(const std::string& pfad)
{
    // "a.png" gives "." and "a.png", "/a.png" gives "/" and "a.png", "/x/y" gives "/x" and "y".
    const size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos)
        return std::pair{std::string("."), pfad};
    if (schnitt + 1 == pfad.size())
        return std::nullopt;
    return std::pair{schnitt == 0 ? std::string("/") : pfad.substr(0, schnitt), pfad.substr(schnitt + 1)};
}

// The folder that holds the last of `teile` below `ordner`, open (path only).
int oeffneDarueber(const std::string& ordner, const std::vector<std::string>& teile, DateiFehler& f)
{
    // `teile` must not be empty, or `size() - 1` wraps around; `TeileUnterOrdner` returns at least
    // one part. For a single part the span is empty and `ordner` itself is opened.
    const std::span<const std::string> alle(teile);
    return OeffneOrdnerUnten(ordner, alle.first(alle.size() - 1), f);
}

// Opens the regular file `name` in the open folder `oben` for reading, never through a link.
int oeffneDarin(int oben, const std::string& name, DateiFehler& f)
{
    // Without O_NONBLOCK, opening a named pipe for reading would wait until someone writes to it.
    Griff d{::openat(oben, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) {
        f = wegFehler(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(d.fd, &info) != 0) {
        f = wegFehler(errno);
        return -1;
    }
    // Judged on the open descriptor, so the file checked is the very one that is returned.
    if (!S_ISREG(info.st_mode)) {
        f = wegFehler(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return -1;
    }
    return d.gib();
}

// Empties the folder open as `ordner` (read access), entry by entry through its descriptor.
bool leere(int ordner)
{
    std::vector<std::string> namen;
    {
        // Opened anew through ".", because `fdopendir` takes the descriptor over and `closedir`
        // closes it, while `ordner` is still needed for the removals below.
        const int lesbar = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* liste = lesbar < 0 ? nullptr : ::fdopendir(lesbar);
        if (!liste) {
            // When `fdopendir` fails, the descriptor is still ours to close.
            if (lesbar >= 0)
                ::close(lesbar);
            return false;
        }
        // The names are gathered first and the listing is closed at the end of this block, so no
        // folder changes while it is being read and the recursion holds no open listings.
        const std::unique_ptr<DIR, int (*)(DIR*)> zu(liste, &::closedir);
        while (const dirent* e = ::readdir(liste))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                namen.emplace_back(e->d_name);
    }
    // One failure does not end the loop: the rest is still removed, and the result tells that
    // something stayed.
    bool alles = true;
    for (const auto& name : namen) {
        struct stat info {};
        if (::fstatat(ordner, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished in the meantime counts as removed.
            alles = alles && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW makes this fail if the folder was replaced by a link since the look
            // above.
            const Griff unten{::openat(ordner, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
            if (unten.fd < 0 || !leere(unten.fd) || ::unlinkat(ordner, name.c_str(), AT_REMOVEDIR) != 0)
                alles = false;
        } else if (::unlinkat(ordner, name.c_str(), 0) != 0 && errno != ENOENT) {
            alles = false;
        }
    }
    return alles;
}

}  // namespace

int OeffneOrdnerUnten(const std::string& basis, std::span<const std::string> teile, DateiFehler& f)
{
    // O_PATH needs no read permission on the folder and is enough for the `...at` calls, but the
    // descriptor cannot be used to list it.
    Griff d{::open(basis.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0) {
        f = wegFehler(errno);
        return -1;
    }
    for (const auto& teil : teile) {
        Griff unten{::openat(d.fd, teil.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (unten.fd < 0) {
            // A link opened as a folder without following it says "not a folder".
            const int nummer = errno;
            struct stat info {};
            // The second look only chooses the error to report: ELOOP for a link, while a plain
            // file in the way keeps ENOTDIR.
            f = wegFehler(nummer == ENOTDIR && ::fstatat(d.fd, teil.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                                  S_ISLNK(info.st_mode)
                              ? ELOOP
                              : nummer);
            return -1;
        }
        // The folder just opened becomes the current one, and `unten` closes the previous one at
        // the end of the round.
        std::swap(d.fd, unten.fd);
    }
    return d.gib();
}

std::optional<std::vector<std::string>> TeileUnterOrdner(std::string_view name)
{
    // A NUL would cut the name short in `c_str()`, so the name used would not be the name checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> teile;
    // The `<=` gives a trailing '/' one more round: for "a/" the second part starts at 2, is empty
    // and refuses the name. For "a/b" the start reaches 4 and the loop ends.
    for (size_t anfang = 0; anfang <= name.size();) {
        const size_t ende = std::min(name.find('/', anfang), name.size());
        const std::string_view teil = name.substr(anfang, ende - anfang);
        if (teil.empty() || teil == "." || teil == "..")
            return std::nullopt;
        teile.emplace_back(teil);
        anfang = ende + 1;
    }
    return teile;
}

int OeffneImOrdner(const std::string& ordner, std::string_view name, DateiFehler* fehler)
{
    DateiFehler f;
    const auto teile = TeileUnterOrdner(name);
    int fd = -1;
    if (!teile) {
        f = wegFehler(EINVAL);
    } else {
        const Griff oben{oeffneDarueber(ordner, *teile, f)};
        if (oben.fd >= 0)
            fd = oeffneDarin(oben.fd, teile->back(), f);
    }
    if (fd < 0 && fehler)
        *fehler = f;
    return fd;
}

int OeffneOhneVerweis(const std::string& pfad, DateiFehler* fehler)
{
    const auto teile = ordnerUndName(pfad);
    if (!teile) {
        if (fehler)
            *fehler = wegFehler(EISDIR);
        return -1;
    }
    // The last name goes through `TeileUnterOrdner` too, so an empty path or one ending in "/.."
    // fails with EINVAL.
    return OeffneImOrdner(teile->first, teile->second, fehler);
}

std::optional<DateiFehler> EntferneImOrdner(const std::string& ordner, std::string_view name,
                                            const Entfernpruefung& darf)
{
    const auto teile = TeileUnterOrdner(name);
    if (!teile)
        return wegFehler(EINVAL);
    DateiFehler f;
    const Griff oben{oeffneDarueber(ordner, *teile, f)};
    if (oben.fd < 0)
        return f;
    const char* eintrag = teile->back().c_str();
    struct stat info {};
    if (::fstatat(oben.fd, eintrag, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return wegFehler(errno);
    if (S_ISDIR(info.st_mode))
        return wegFehler(EISDIR);
    // Asked after the folder check, so `darf` never gets to see a folder.
    if (darf)
        if (auto nein = darf(info))
            return nein;
    // Without AT_REMOVEDIR this refuses a folder, even one put in the entry's place after the
    // look.
    if (::unlinkat(oben.fd, eintrag, 0) != 0)
        return Eintragsfehler(errno, ordner + "/" + std::string(name));
    return std::nullopt;
}

std::optional<DateiFehler> NurEineDatei(const struct stat& eintrag)
{
    return S_ISREG(eintrag.st_mode) ? std::nullopt : std::optional(wegFehler(EINVAL));
}

bool EntferneOrdnerbaum(const std::string& ordner)
{
    std::string pfad = ordner;
    // `ordnerUndName` refuses a trailing '/', so "/x/tmp//" is cut to "/x/tmp". "/" keeps its
    // slash, is refused there and so never emptied.
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    const auto teile = ordnerUndName(pfad);
    if (!teile)
        return false;
    DateiFehler f;
    const Griff oben{OeffneOrdnerUnten(teile->first, {}, f)};
    if (oben.fd < 0)
        return false;
    const char* name = teile->second.c_str();
    struct stat info {};
    // A folder that is already missing counts as success.
    if (::fstatat(oben.fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    // A link standing for the folder goes itself; what it leads to is not ours to empty.
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(oben.fd, name, 0) == 0;
    // Opened for reading, since `leere` has to list it; the folder itself can go only once it is
    // empty.
    const Griff darin{::openat(oben.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    return darin.fd >= 0 && leere(darin.fd) && ::unlinkat(oben.fd, name, AT_REMOVEDIR) == 0;
}

}  // namespace platform
