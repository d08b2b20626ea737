// Feeds arbitrary bytes to the program's BMP and icon readers: every icon picture read is of the
// size its header declares, or the run aborts. Run it with a memory limit: a reader that allocates
// for a header's claim is a crash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/IcoDatei.h"
#include "platform/BmpDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const platform::Bytequelle lies = [&](uint64_t stelle, uint8_t* ziel, size_t n) {
        if (stelle > groesse || n > groesse - stelle)
            return false;
        std::copy_n(daten + stelle, n, ziel);
        return true;
    };
    platform::BmpFehler fehler = platform::BmpFehler::Keiner;
    (void)platform::LadeBmp(lies, groesse, fehler);
    for (const imaging::Iconbild& bild : imaging::IconBilder(lies, groesse)) {
        const platform::PicturePtr gelesen = imaging::LadeIconbild(lies, bild);
        // The picture read is of the size its header declares.
        const auto mass = imaging::IconbildGroesse(lies, bild);
        if (gelesen && (!mass || *mass != platform::Bildgroesse{gelesen->Breite(), gelesen->Hoehe()}))
            __builtin_trap();
    }
    return 0;
}
