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
            const bool belegt = errno == EWOULDBLOCK;
            ::close(fd);
            if (belegt)
                mStand = Stand::Anderswo;
            return;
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

Dateisperre::~Dateisperre()
{
    if (mFd < 0)
        return;
    ::unlink(mPfad.c_str());
    ::close(mFd);
}

}  // namespace platform
