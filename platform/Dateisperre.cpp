#include "platform/Dateisperre.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Dateisperre::Dateisperre(std::string pfad) : mPfad(std::move(pfad))
{
    // A holder that lets go removes the file; one opened just before that is a file nobody else
    // finds any more, so the lock is taken again on the file the name now gives.
    for (int versuch = 0; versuch < 8; ++versuch) {
        const int fd = ::open(mPfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0)
            return;
        struct stat offen {};
        if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) {
                ::close(fd);
                return;
            }
            // A program clearing away a left lock holds it for a moment before it removes it: one
            // removed meanwhile is taken again on the file the name now gives.
            ::usleep(2000);
            struct stat benannt {};
            const bool weg = ::stat(mPfad.c_str(), &benannt) != 0 || benannt.st_ino != offen.st_ino
                             || benannt.st_dev != offen.st_dev;
            const bool frei = !weg && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (!frei) {
                ::close(fd);
                if (weg)
                    continue;
                mStand = Stand::Anderswo;
                return;
            }
        }
        struct stat benannt {};
        if (::stat(mPfad.c_str(), &benannt) == 0 && benannt.st_dev == offen.st_dev && benannt.st_ino == offen.st_ino) {
            mFd = fd;
            mStand = Stand::Gehalten;
            return;
        }
        ::close(fd);
    }
}

bool Dateisperre::RaeumeVerwaisteAuf(const std::string& pfad)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat offen {};
    bool weg = false;
    // Held by nobody: taken here for the moment it takes to remove it, so no program that takes
    // it meanwhile loses it.
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && offen.st_uid == ::geteuid() && offen.st_nlink == 1
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat benannt {};
        weg = ::lstat(pfad.c_str(), &benannt) == 0 && benannt.st_dev == offen.st_dev && benannt.st_ino == offen.st_ino
              && ::unlink(pfad.c_str()) == 0;
    }
    ::close(fd);
    return weg;
}

Dateisperre::~Dateisperre()
{
    if (mFd < 0)
        return;
    ::unlink(mPfad.c_str());
    ::close(mFd);
}

}  // namespace platform
