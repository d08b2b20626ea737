// The WebP reading of the picture helper (`imaging/WebpLeser.h`): our walk of the headers against
// libwebp's own reading of the bytes the decoder gets (a size or an alpha channel of its own is a
// finding), then the decoding of what declares a small picture, which must come out as large as
// the walk said or not at all.
#include <webp/decode.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/Speicherleser.h"
#include "imaging/WebpLeser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const imaging::Kopfleser lies = fuzzhilfe::Speicherleser(daten, groesse);
    const auto kopf = imaging::LiesWebpKopf(lies, groesse);
    if (!kopf)
        return 0;
    WebPBitstreamFeatures merkmale;
    if (WebPGetFeatures(daten + kopf->ab, kopf->laenge, &merkmale) == VP8_STATUS_OK &&
        (merkmale.width != kopf->groesse.breite || merkmale.height != kopf->groesse.hoehe ||
         (merkmale.has_alpha != 0) != kopf->durchsichtig))
        __builtin_trap();
    if (int64_t{kopf->groesse.breite} * kopf->groesse.hoehe > (int64_t{1} << 22))
        return 0;
    const auto bild = imaging::DekodiereWebp(lies, *kopf);
    if (bild && bild->groesse() != kopf->groesse)
        __builtin_trap();
    return 0;
}
