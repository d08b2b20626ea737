#pragma once
// libsndfile over an open descriptor, read through a position of its own per reader: two readers
// of one file (a playing thread and the next start) never move each other's place.

#include <cstdint>
#include <optional>

#include <sndfile.h>

namespace platform {

struct Sndfileleser {
    int fd;
    sf_count_t stelle = 0;
};

// One open of `fd` for reading; `datei` is null when libsndfile refuses it.
struct Sndfile {
    Sndfileleser leser;
    SF_INFO info{};
    SNDFILE* datei;
    explicit Sndfile(int fd);
    ~Sndfile();
    Sndfile(const Sndfile&) = delete;
    Sndfile& operator=(const Sndfile&) = delete;
};

// What the header held of a file libsndfile just refused on this thread, where it refused it for
// its rate (none: 0, or 2³¹ Hz and more, which it keeps as a negative number) or its channels
// (none, or more than it takes): its log ends with what the header held. None for any other refusal.
struct Kopfangaben {
    int64_t rate;  // the header's 32 bits
    int64_t kanaele;
};
[[nodiscard]] std::optional<Kopfangaben> VerweigerterKopf();

}  // namespace platform
