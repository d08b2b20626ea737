// Feeds arbitrary bytes to the picture check (`imaging::IstLesbaresBild`: the header a reader
// would read, the size it declares against what its bytes can hold, a JPEG's end) under the names
// of the formats whose headers we read ourselves and one read by its contents. Run it with a
// memory limit: a check that lets a decoder allocate for a header's claim is a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Fuzzordner.h"
#include "imaging/Bildpruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::string ordner = fuzzhilfe::Ordner("bildpruefung");
    for (const char* name : {"bild.jpg", "bild.ico", "bild.dat"})
        (void)imaging::IstLesbaresBild(fuzzhilfe::Schreibe(ordner, name, daten, groesse));
    return 0;
}
