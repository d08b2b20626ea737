// Feeds arbitrary bytes to the judgement of a picture file (`imaging::IstGanzesBild`: the file read
// whole by the reading a page shows it with) under the names of two formats the program reads
// itself and of one read by its contents. Run it with a memory limit: a reader that allocates for a
// header's claim is a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Fuzzordner.h"
#include "imaging/Bildurteil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::string ordner = fuzzhilfe::Ordner("bildurteil");
    for (const char* name : {"bild.jpg", "bild.ico", "bild.dat"}) {
        // Each input is judged anew, whatever the file's times say.
        imaging::VergissBildurteile();
        (void)imaging::IstGanzesBild(fuzzhilfe::Schreibe(ordner, name, daten, groesse));
    }
    return 0;
}
