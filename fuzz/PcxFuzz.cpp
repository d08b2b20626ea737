// Feeds arbitrary bytes to the PCX reader and decodes them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/LoadPCX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    imaging::LoadPCX leser;
    (void)leser.LoadBytes(std::vector<uint8_t>(daten, daten + groesse));
    return 0;
}
