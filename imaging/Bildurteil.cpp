#include "imaging/Bildurteil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "imaging/Bildladen.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Pfade.h"
#include "platform/Testhaken.h"

namespace imaging {

namespace {

int64_t nanosekunden(const struct timespec& zeit)
{
    return static_cast<int64_t>(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec;
}

std::atomic<bool> gOhneAenderungszeit{false};

Dateistand standAus(const struct stat& info)
{
    const auto& geaendert = gOhneAenderungszeit ? info.st_mtim : info.st_ctim;
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<uint64_t>(info.st_size), nanosekunden(info.st_mtim), nanosekunden(geaendert)};
}

// The judgements kept, by the state of the file and the ending that chose its reader. Bounded:
// when full it starts anew, as a judgement can always be made again.
class Urteile {
public:
    std::optional<Leseausgang> Hole(const Dateistand& stand, const std::string& name)
    {
        const std::lock_guard sperre(mSperre);
        const auto it = mUrteile.find({stand, platform::Endung(name)});
        return it == mUrteile.end() ? std::nullopt : std::optional(it->second);
    }
    void Merke(const Dateistand& stand, const std::string& name, Leseausgang ausgang)
    {
        const std::lock_guard sperre(mSperre);
        if (mUrteile.size() >= kHoechstens)
            mUrteile.clear();
        mUrteile[{stand, platform::Endung(name)}] = ausgang;
    }
    void Vergiss()
    {
        const std::lock_guard sperre(mSperre);
        mUrteile.clear();
    }

private:
    static constexpr size_t kHoechstens = 1 << 16;
    std::mutex mSperre;
    std::map<std::pair<Dateistand, std::string>, Leseausgang> mUrteile;
};

Urteile& urteile()
{
    static Urteile u;
    return u;
}

// The tests' look at the judgements that read (`SetzeLesehaken`).
platform::Testhaken<const std::string&, bool>& lesehaken()
{
    static platform::Testhaken<const std::string&, bool> h;
    return h;
}

}  // namespace

std::optional<Dateistand> StandVon(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return standAus(info);
}

Leseausgang BeurteileBild(int fd, const std::string& name)
{
    const auto stand = StandVon(fd);
    if (!stand)
        return Leseausgang::KeinBild;
    if (const auto bekannt = urteile().Hole(*stand, name))
        return *bekannt;
    lesehaken().Rufe(name, true);
    const Leseausgang ausgang = LeseausgangAus(fd, name);
    lesehaken().Rufe(name, false);
    // What changed while it was read is judged anew next time, and a read that is no verdict of
    // the file (stopped, kept from its end) is no judgement.
    if (StandVon(fd) == stand && IstUrteil(ausgang))
        urteile().Merke(*stand, name, ausgang);
    return ausgang;
}

Leseausgang BeurteileBild(const std::string& pfad)
{
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return Leseausgang::KeinBild;
    const Leseausgang ausgang = BeurteileBild(fd, pfad);
    ::close(fd);
    return ausgang;
}

bool IstGanzesBild(int fd, const std::string& name)
{
    return BeurteileBild(fd, name) == Leseausgang::Bild;
}

bool IstGanzesBild(const std::string& pfad)
{
    return BeurteileBild(pfad) == Leseausgang::Bild;
}

void VergissBildurteile() { urteile().Vergiss(); }

void SetzeOhneAenderungszeit(bool ohne) { gOhneAenderungszeit = ohne; }

void SetzeLesehaken(std::function<void(const std::string& pfad, bool vorDemLesen)> haken)
{
    lesehaken().Setze(std::move(haken));
}

Leseurteil::Leseurteil(const std::string& pfad) : mName(pfad)
{
    if (pfad.empty())
        return;
    mFd = platform::OeffneZumLesen(pfad);
    if (mFd >= 0)
        mStand = StandVon(mFd);
    lesehaken().Rufe(mName, true);
}

Leseurteil::~Leseurteil()
{
    if (mFd >= 0)
        ::close(mFd);
}

void Leseurteil::Merke(Leseausgang ausgang) const
{
    // A read that is no verdict of the file (stopped, kept from its end) is no judgement.
    if (mName.empty() || !IstUrteil(ausgang))
        return;
    lesehaken().Rufe(mName, false);
    if (mStand && StandVon(mFd) == mStand)
        urteile().Merke(*mStand, mName, ausgang);
}

}  // namespace imaging
