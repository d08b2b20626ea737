#pragma once
// A folder the user may not write, for tests: its write bits are taken away, and where the tests
// run as root (whom the bits do not stop) it is marked unchangeable, which stops root too (the
// system then answers EPERM, not EACCES). All is given back when the lock ends.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace testhilfe {

class Ordnersperre {
public:
    explicit Ordnersperre(std::string ordner) : mOrdner(std::move(ordner))
    {
        if (::geteuid() == 0)
            mGesperrt = unveraenderlich(true);
        else
            mGesperrt = ::chmod(mOrdner.c_str(), 0555) == 0;
    }
    ~Ordnersperre()
    {
        if (!mGesperrt)
            return;
        if (::geteuid() == 0)
            (void)unveraenderlich(false);
        else
            (void)::chmod(mOrdner.c_str(), 0755);
    }
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;

    // False where the file system or the rights do not allow the mark; the test then has nothing
    // to show.
    [[nodiscard]] bool Gesperrt() const { return mGesperrt; }

private:
    bool unveraenderlich(bool an) const
    {
        const int fd = ::open(mOrdner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int merkmale = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) == 0;
        if (ok) {
            merkmale = an ? (merkmale | FS_IMMUTABLE_FL) : (merkmale & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &merkmale) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string mOrdner;
    bool mGesperrt = false;
};

}  // namespace testhilfe
