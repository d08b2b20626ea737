// Feeds arbitrary bytes to the JPEG reader through a file, as the program reads one: in full (put
// upright by an EXIF orientation the bytes may carry), reduced and its header alone.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "imaging/JpegDatei.h"

namespace {

// The one file each run is written to, removed when the fuzzer ends normally.
struct Eingabedatei {
    std::string pfad = "/tmp/brisora-fuzz-" + std::to_string(::getpid()) + ".jpg";
    ~Eingabedatei() { ::unlink(pfad.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const Eingabedatei datei;
    const std::string& pfad = datei.pfad;
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    imaging::cDIBSection dib;
    (void)imaging::LoadJPG(dib, pfad);
    imaging::cDIBSection klein;
    (void)imaging::LoadJPGVerkleinert(klein, pfad, 16, 16);
    int32_t breite = 0, hoehe = 0;
    (void)imaging::LiesJpegGroesse(pfad, breite, hoehe);
    return 0;
}
