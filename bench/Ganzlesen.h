#pragma once
// How the floors of the picture rows get a file's bytes to their decoder: read whole into a buffer
// of the thread's own, with as few reads from the system as its size allows. No reader does less.

#include <cstddef>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

// Reads the file whole into `bytes` (grown as needed); its length, or 0 when it cannot be read.
inline size_t LiesGanz(const std::string& pfad, std::vector<unsigned char>& bytes)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size <= 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    const auto laenge = static_cast<size_t>(info.st_size);
    if (bytes.size() < laenge)
        bytes.resize(laenge);
    size_t gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, laenge - gelesen);
        if (n <= 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    ::close(fd);
    return gelesen == laenge ? laenge : 0;
}

}  // namespace bench
