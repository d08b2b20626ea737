// Feeds arbitrary bytes to the TGA reader and draws the result into a picture box.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/LoadTGA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    imaging::LoadTGA leser;
    leser.Autoscale = false;
    (void)leser.LoadBytes(std::vector<uint8_t>(daten, daten + groesse));
    if (leser.IsTGA()) {
        platform::PictureBox box(8, 8);
        leser.DrawTGA(box);
    }
    return 0;
}
