// Feeds arbitrary bytes to the readers of the explorer that take outside bytes: the EXIF
// orientation read and fix of a JPEG stream and the size trailer of a thumbnail file.
#include <cstddef>
#include <cstdint>

#include "imaging/ExifAufrecht.h"
#include "tools/explorer/Thumbcache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    platform::Bytes bytes(daten, daten + groesse);
    (void)explorer::LeseThumbTrailer(bytes);
    (void)imaging::ExifAusrichtung(bytes);
    (void)imaging::ExifAusrichtungImBlock(daten, groesse);
    imaging::SetzeExifAufrecht(bytes);
    return 0;
}
