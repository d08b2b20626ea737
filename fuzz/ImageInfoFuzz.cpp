// Feeds arbitrary bytes to the picture-information reader.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    imaging::CImageInfo info;
    info.ReadImageInfo(std::vector<uint8_t>(daten, daten + groesse));
    return 0;
}
