#include "platform/Klangpruefung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <tuple>

#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"

namespace platform {

namespace {

// A file as it is now: another content gets another key.
using Schluessel = std::tuple<dev_t, ino_t, off_t, int64_t, int64_t>;

std::optional<Schluessel> schluessel(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Schluessel{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

struct Gedaechtnis {
    std::mutex sperre;
    std::map<Schluessel, Klangbefund> befunde;
};

Gedaechtnis& gedaechtnis()
{
    static Gedaechtnis g;
    return g;
}

// Bounds of one judgement in the helper's own time, which a busy machine does not stretch: a sound
// decodes its first frames in milliseconds, Qt's backend takes a second to start. A helper's own
// limit of processor time ends a decoder that loops; these only end one that waits for nothing.
constexpr Laufgrenzen kGrenzen{std::chrono::seconds(20), std::chrono::seconds(20)};
constexpr Laufgrenzen kMediengrenzen{std::chrono::seconds(30), std::chrono::seconds(30)};
constexpr size_t kGemerkteHoechstens = 4096;

}  // namespace

Klangbefund PruefeKlang(int fd)
{
    if (!NieImFensterfaden("platform::PruefeKlang"))
        return {};
    const std::optional<Schluessel> s = schluessel(fd);
    if (!s)
        return {};
    {
        Gedaechtnis& g = gedaechtnis();
        const std::lock_guard sperre(g.sperre);
        if (const auto it = g.befunde.find(*s); it != g.befunde.end())
            return it->second;
    }
    Klangbefund befund;
    Laufergebnis lauf = LaufeBegrenzt(Hilfsprogramm("brisora-pruefer"), {}, fd, kGrenzen);
    if (lauf.fertig && !lauf.zeilen.empty())
        befund = Klangbefund::AusZeile(lauf.zeilen.back()).value_or(Klangbefund{});
    // What libsndfile does not read counts as a sound only once Qt's backend decoded some of it.
    if (befund.art == Klangbefund::Art::Medien) {
        lauf = LaufeBegrenzt(Hilfsprogramm("brisora-medienpruefer"), {}, fd, kMediengrenzen);
        if (!lauf.fertig || lauf.zeilen.empty() || lauf.zeilen.back() != "medien ja")
            befund.art = Klangbefund::Art::Unlesbar;
    }
    // A helper that could not start, or that we killed at our bound (it waited for what did not
    // come), says nothing lasting of the file: it is judged again next time. One that died at its
    // own limits of processor time and memory judged the file.
    if (!lauf.gestartet || lauf.getoetet)
        return befund;
    Gedaechtnis& g = gedaechtnis();
    const std::lock_guard sperre(g.sperre);
    if (g.befunde.size() >= kGemerkteHoechstens)
        g.befunde.clear();
    g.befunde[*s] = befund;
    return befund;
}

Klangbefund PruefeKlang(const std::string& pfad)
{
    const int fd = OeffneZumLesen(pfad);
    if (fd < 0)
        return {};
    const Klangbefund befund = PruefeKlang(fd);
    ::close(fd);
    return befund;
}

std::optional<Klangbefund> GemerkterKlang(const std::string& pfad)
{
    const int fd = OeffneZumLesen(pfad);
    if (fd < 0)
        return Klangbefund{};
    const std::optional<Schluessel> s = schluessel(fd);
    ::close(fd);
    if (!s)
        return Klangbefund{};
    Gedaechtnis& g = gedaechtnis();
    const std::lock_guard sperre(g.sperre);
    if (const auto it = g.befunde.find(*s); it != g.befunde.end())
        return it->second;
    return std::nullopt;
}

bool IstSpielbarerKlang(int fd) { return PruefeKlang(fd).Spielt(); }

bool IstSpielbarerKlang(const std::string& pfad) { return PruefeKlang(pfad).Spielt(); }

}  // namespace platform
