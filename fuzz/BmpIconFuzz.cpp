// Feeds arbitrary bytes to the program's BMP and icon readers, and holds what their checks say
// against what their reads give: a BMP or an icon's bitmap the check takes must be read, and one
// the read gives must pass the check (one answer, however the file is met); an icon's PNG read
// whole must have passed its header's check, and every picture read is of the size its header
// declares. A disagreement aborts. Run it with a memory limit: a
// reader that allocates for a header's claim is a crash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/IcoDatei.h"
#include "imaging/PngDatei.h"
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
    const bool bmpGeprueft = platform::PruefeBmp(lies, groesse) == platform::BmpFehler::Keiner;
    const bool bmpGelesen = platform::LadeBmp(lies, groesse, fehler) != nullptr;
    if (bmpGeprueft != bmpGelesen && fehler != platform::BmpFehler::ZuGross)
        __builtin_trap();
    for (const imaging::Iconbild& bild : imaging::IconBilder(lies, groesse)) {
        const bool geprueft = imaging::IconbildLesbar(lies, bild);
        const platform::PicturePtr gelesen = imaging::LadeIconbild(lies, bild);
        uint8_t anfang[8] = {};
        const bool png = bild.laenge >= sizeof anfang && lies(bild.stelle, anfang, sizeof anfang) && imaging::IstPng(anfang);
        // A PNG's data are read only by its decoder, which may find them damaged.
        if (gelesen ? !geprueft : geprueft && !png)
            __builtin_trap();
        // The picture read is of the size its header declares.
        const auto mass = imaging::IconbildGroesse(lies, bild);
        if (gelesen && (!mass || *mass != platform::Bildgroesse{gelesen->Breite(), gelesen->Hoehe()}))
            __builtin_trap();
    }
    return 0;
}
