/*
 * Ties an open descriptor to the path it was opened by, its real place and its state, and closes
 * it with the object; place and state are asked of the descriptor, not of the name.
 */
#include "export/Medienquelle.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>


namespace webexport {

std::shared_ptr<const Medienquelle> Medienquelle::Oeffne(const std::string& pfad, platform::DateiFehler* fehler)
{
    const int fd = platform::OeffneZumLesen(pfad, fehler);
    if (fd < 0)
        return nullptr;
    struct stat stand {};
    if (::fstat(fd, &stand) != 0) {
        if (fehler)
            *fehler = {std::string(), errno};
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<const Medienquelle>(fd, pfad, stand);
}

Medienquelle::Medienquelle(int fd, std::string pfad, const struct stat& stand)
    : mFd(fd), mPfad(std::move(pfad)), mEcht(platform::EchterPfad(fd)), mStand(stand)
{
    // Links stay unresolved in this case: `a/../b` opened from `/x` becomes `/x/b`. `pfad` has
    // been moved from, so `mPfad` is read.
    if (mEcht.empty()) {
        std::error_code f;
        mEcht = std::filesystem::absolute(mPfad, f).lexically_normal().string();
    }
}

Medienquelle::~Medienquelle()
{
    ::close(mFd);
}

bool Medienquelle::Versteckt(const album::Versteckregel& regel) const
{
    return regel.Versteckt(mPfad, mEcht);
}

}  // namespace webexport
