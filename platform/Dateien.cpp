#include "platform/Dateien.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string systemText(int nummer)
{
    return std::strerror(nummer);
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

bool schreibeAlles(int fd, const uint8_t* daten, size_t laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        daten += n;
        laenge -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int OeffneZumLesen(const std::string& pfad, DateiFehler* fehler)
{
    auto scheitern = [&](int nummer) {
        if (fehler)
            *fehler = DateiFehler{systemText(nummer), nummer};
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
    if (!S_ISREG(info.st_mode))
        return scheitern(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    return std::exchange(d.fd, -1);
}

std::optional<Bytes> LeseDatei(const std::string& pfad, DateiFehler* fehler, uint64_t grenze)
{
    auto scheitern = [&](int nummer) -> std::optional<Bytes> {
        if (fehler)
            *fehler = DateiFehler{systemText(nummer), nummer};
        return std::nullopt;
    };
    Deskriptor d{OeffneZumLesen(pfad, fehler)};
    if (d.fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(d.fd, &info) != 0)
        return scheitern(errno);
    if (static_cast<uint64_t>(info.st_size) > grenze)
        return scheitern(EFBIG);
    Bytes inhalt(static_cast<size_t>(info.st_size));
    size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(d.fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return scheitern(errno);
        }
        if (n == 0)
            break;  // the file shrank while we read it
        gelesen += static_cast<size_t>(n);
    }
    inhalt.resize(gelesen);
    return inhalt;
}

std::optional<DateiFehler> SchreibeAtomar(const std::string& pfad, const Bytes& inhalt)
{
    return SchreibeAtomarDurch(pfad, [&](int fd) { return schreibeAlles(fd, inhalt.data(), inhalt.size()); });
}

std::optional<DateiFehler> SchreibeAtomarDurch(const std::string& pfad, const std::function<bool(int fd)>& schreibe)
{
    std::string vorlage = pfad + ".tmpXXXXXX";
    Deskriptor d{::mkostemp(vorlage.data(), O_CLOEXEC)};
    if (d.fd < 0)
        return DateiFehler{systemText(errno), errno};

    auto scheitern = [&](int nummer) {
        ::unlink(vorlage.c_str());
        return DateiFehler{systemText(nummer), nummer};
    };

    // mkstemp creates the file private; give it the old file's bits or the usual default.
    struct stat alt {};
    mode_t modus = 0;
    if (::stat(pfad.c_str(), &alt) == 0) {
        modus = alt.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    if (::fchmod(d.fd, modus) != 0)
        return scheitern(errno);
    errno = 0;
    if (!schreibe(d.fd))
        return scheitern(errno != 0 ? errno : EIO);
    if (::fsync(d.fd) != 0)
        return scheitern(errno);
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0)
        return scheitern(errno);
    if (::rename(vorlage.c_str(), pfad.c_str()) != 0)
        return scheitern(errno);
    return std::nullopt;
}

void HaengeZeileAn(const std::string& pfad, std::string_view text)
{
    std::FILE* datei = std::fopen(pfad.c_str(), "ab");
    if (!datei)
        return;
    std::fwrite(text.data(), 1, text.size(), datei);
    std::fwrite("\r\n", 1, 2, datei);
    std::fclose(datei);
}

}  // namespace platform
