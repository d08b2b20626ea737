// Compares our header walks with FreeImage's decoding for the formats it reads only in the helper
// process: the size the helper takes from a walk bounds its memory, so a picture FreeImage decodes
// larger than the walk declared is a finding (a trap; a decoder that allocates far past it trips the
// fuzzer's malloc limit first). Inputs whose walk declares more than a small picture are not
// decoded, to keep each run fast. The walks of what must follow a header (`Chunkdaten.h`) go over
// every input of their type, and an input they refuse is not decoded, as the helper decodes none
// (FreeImage's decoders loop on some of them, reading past the end of the bytes in memory, which
// the helper stops at once).
#include <cstddef>
#include <cstdint>

#include <FreeImage.h>

#include "fuzz/Speicherleser.h"
#include "imaging/Bildkopf.h"
#include "imaging/Chunkdaten.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const imaging::FreeImageSitzung sitzung;
    FIMEMORY* speicher = FreeImage_OpenMemory(const_cast<BYTE*>(daten), static_cast<DWORD>(groesse));
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileTypeFromMemory(speicher, 16);
    const imaging::Kopfleser lies = fuzzhilfe::Speicherleser(daten, groesse);
    const bool datenDa = typ == FIF_IFF                     ? imaging::IffDatenDa(lies, groesse)
                         : typ == FIF_JNG || typ == FIF_MNG ? imaging::MngDatenDa(lies, groesse)
                                                            : true;
    std::optional<imaging::Kopfmass> mass;
    if (const auto format = imaging::KopfformatVon(typ))
        mass = imaging::LiesKopfmass(*format, {daten, groesse});
    const int64_t pixel = mass ? int64_t{mass->groesse.breite} * mass->groesse.hoehe : 0;
    if (datenDa && mass && pixel <= (int64_t{1} << 16)) {
        if (FIBITMAP* dib = FreeImage_LoadFromMemory(typ, speicher, 0)) {
            const int64_t gelesen = int64_t{FreeImage_GetWidth(dib)} * FreeImage_GetHeight(dib);
            FreeImage_Unload(dib);
            if (gelesen > pixel)
                __builtin_trap();
        }
    }
    FreeImage_CloseMemory(speicher);
    return 0;
}
