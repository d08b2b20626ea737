// The WebP reading of the picture helper (`imaging/WebpLeser.h`): our walk of the headers against
// libwebp's own reading of the bytes the decoder gets (a size or an alpha channel of its own is a
// finding), then the decoding of what declares a small picture, whole with its alpha and for a
// box of a quarter of its sides at 24 bits from the bottom: both give a picture or neither.
#include <webp/decode.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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
    const platform::Bildgroesse g = kopf->groesse;
    if (int64_t{g.breite} * g.hoehe > (int64_t{1} << 22))
        return 0;
    std::vector<uint8_t> pixel(size_t(g.breite) * size_t(g.hoehe) * 4);
    const bool ganz = imaging::DekodiereWebp(lies, *kopf, {g, true, false, pixel.data(), 4 * size_t(g.breite)});
    const platform::Bildgroesse k{std::max(1, g.breite / 4), std::max(1, g.hoehe / 4)};
    const bool klein = imaging::DekodiereWebp(lies, *kopf, {k, false, true, pixel.data(), (3 * size_t(k.breite) + 3) & ~size_t{3}});
    if (ganz != klein)
        __builtin_trap();
    return 0;
}
