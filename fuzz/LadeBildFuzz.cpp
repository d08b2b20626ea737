// Feeds arbitrary bytes to the general picture loaders, as a TGA, a PCX, a GIF and a BMP (the
// platform loader) and a file of an ending they have no loader for (read by its contents).
// Run it with a memory limit: a header that makes a loader allocate for its claim is a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Fuzzordner.h"
#include "imaging/Bildladen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::string ordner = fuzzhilfe::Ordner("ladebild");
    for (const char* name : {"bild.tga", "bild.pcx", "bild.gif", "bild.bmp", "bild.dat"}) {
        const std::string pfad = fuzzhilfe::Schreibe(ordner, name, daten, groesse);
        (void)imaging::LadeBildDatei(pfad, platform::Ladeumgebung{}).bild;
    }
    return 0;
}
