// Feeds arbitrary bytes to the sound judgement as the helper process makes it (libsndfile opens
// the file and decodes its first frames), and its answer through the line it travels in. A hang
// found here is bounded in the program by the helper's limits; the fuzzer's timeout finds it.
// Whatever the bytes hold, the answer is one of its kinds and reads back as it was written.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Klangurteil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    // A file in memory: nothing is left behind by a crash or a timeout.
    static const int fd = ::memfd_create("klang", 0);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, daten, laenge, 0) != static_cast<ssize_t>(laenge))
        std::abort();
    const platform::Klangbefund befund = platform::UrteileImProzess(fd);
    const auto zurueck = platform::Klangbefund::AusZeile(befund.Zeile());
    if (!zurueck || zurueck->art != befund.art || zurueck->rate != befund.rate || zurueck->kanaele != befund.kanaele ||
        zurueck->frames != befund.frames)
        std::abort();
    if (befund.art == platform::Klangbefund::Art::Spielbar && (befund.rate < 1 || befund.kanaele < 1))
        std::abort();
    return 0;
}
