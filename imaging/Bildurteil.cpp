#include "imaging/Bildurteil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

#include "imaging/Bildladen.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

Dateistand standAus(const struct stat& info)
{
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<uint64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// The judgements kept, by the state of the file and the ending that chose its reader. Bounded:
// when full it starts anew, as a judgement can always be made again.
class Urteile {
public:
    std::optional<bool> Hole(const Dateistand& stand, const std::string& name)
    {
        const std::lock_guard sperre(mSperre);
        const auto it = mUrteile.find({stand, platform::Endung(name)});
        return it == mUrteile.end() ? std::nullopt : std::optional(it->second);
    }
    void Merke(const Dateistand& stand, const std::string& name, bool ganz)
    {
        const std::lock_guard sperre(mSperre);
        if (mUrteile.size() >= kHoechstens)
            mUrteile.clear();
        mUrteile[{stand, platform::Endung(name)}] = ganz;
    }
    void Vergiss()
    {
        const std::lock_guard sperre(mSperre);
        mUrteile.clear();
    }

private:
    static constexpr size_t kHoechstens = 1 << 16;
    std::mutex mSperre;
    std::map<std::pair<Dateistand, std::string>, bool> mUrteile;
};

Urteile& urteile()
{
    static Urteile u;
    return u;
}

}  // namespace

std::optional<Dateistand> StandVon(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return standAus(info);
}

std::optional<Dateistand> StandVon(const std::string& pfad)
{
    struct stat info {};
    if (pfad.empty() || ::stat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return standAus(info);
}

bool IstGanzesBild(int fd, const std::string& name)
{
    const auto stand = StandVon(fd);
    if (!stand)
        return false;
    if (const auto bekannt = urteile().Hole(*stand, name))
        return *bekannt;
    bool ganz = false;
    (void)LadeBildAus(fd, name, {}, &ganz);
    // What changed while it was read is judged anew next time.
    if (StandVon(fd) == stand)
        urteile().Merke(*stand, name, ganz);
    return ganz;
}

bool IstGanzesBild(const std::string& pfad)
{
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return false;
    const bool ganz = IstGanzesBild(fd, pfad);
    ::close(fd);
    return ganz;
}

void MerkeBildurteil(const Dateistand& stand, const std::string& name, bool ganz)
{
    urteile().Merke(stand, name, ganz);
}

void VergissBildurteile() { urteile().Vergiss(); }

Leseurteil::Leseurteil(std::string pfad) : mPfad(std::move(pfad)), mStand(StandVon(mPfad)) {}

void Leseurteil::Merke(bool ganz) const
{
    if (mStand && StandVon(mPfad) == mStand)
        urteile().Merke(*mStand, mPfad, ganz);
}

}  // namespace imaging
