// Feeds arbitrary bytes to the two readers of the printing and video tools: the BMP file class
// (through a file, as it reads) and the print template reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Fuzzordner.h"
#include "tools/print/Druckvorlage.h"
#include "tools/print/cDib.h"

namespace {
volatile uint8_t gelesen;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    (void)druck::LiesDruckvorlageText(std::string(reinterpret_cast<const char*>(daten), groesse), 3);

    static const std::string ordner = fuzzhilfe::Ordner("druck");
    const std::string pfad = fuzzhilfe::Schreibe(ordner, "bild.bmp", daten, groesse);
    druck::cDib dib;
    if (dib.CreateFromFile(pfad)) {
        // Every byte the class hands out must be readable; the sum is stored, so no read is left out.
        uint8_t summe = 0;
        for (int32_t i = 0; i < dib.SizeImage(); ++i)
            summe = static_cast<uint8_t>(summe + dib.PointerToBits()[i]);
        for (int32_t i = 0; i < dib.SizeBitmapInfo(); ++i)
            summe = static_cast<uint8_t>(summe + dib.PointerToBitmapInfo()[i]);
        gelesen = summe;
    }
    return 0;
}
