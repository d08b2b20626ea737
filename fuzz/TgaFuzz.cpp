// Feeds arbitrary bytes to the TGA reader and decodes them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/LoadTGA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    imaging::LoadTGA leser;
    (void)leser.LoadBytes(std::vector<uint8_t>(daten, daten + groesse));
    return 0;
}
