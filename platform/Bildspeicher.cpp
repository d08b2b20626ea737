#include "platform/Bildspeicher.h"

#include <malloc.h>

namespace platform {

namespace {

// Above any one picture buffer the program handles in a row: a 50 MP photo at four bytes a pixel,
// with room for its file and the turned copy.
constexpr int kBildblock = 256 * 1024 * 1024;

}  // namespace

void BehalteBildspeicher()
{
    // By default the C library maps every block above 32 MB on its own and unmaps it when freed,
    // and gives the heap's free top back soon after: each picture of a run (turn a selection,
    // insert or open many photos) then has its buffers faulted in page by page anew, which cost
    // more than the decoding itself. Blocks up to a picture's size now come from the heap and stay
    // there for the next picture; at most that much free memory is kept at the heap's top.
    ::mallopt(M_MMAP_THRESHOLD, kBildblock);
    ::mallopt(M_TRIM_THRESHOLD, kBildblock);
}

}  // namespace platform
