// Feeds arbitrary bytes to the PCX reader and draws the result into a picture box.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/LoadPCX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    imaging::LoadPCX leser;
    leser.Autoscale = false;
    (void)leser.LoadBytes(std::vector<uint8_t>(daten, daten + groesse));
    if (leser.IsPCX()) {
        platform::PictureBox box(8, 8);
        leser.DrawPCX(box);
    }
    return 0;
}
