#include "tools/explorer/JpegWerkzeug.h"

#include <turbojpeg.h>

#include <algorithm>
#include <utility>

#include "imaging/Ausrichtung.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegMassstab.h"

namespace explorer {

namespace {

// Owns one TurboJPEG instance.
struct Tj {
    tjhandle h;
    explicit Tj(tjhandle handle) : h(handle) {}
    ~Tj()
    {
        if (h)
            tjDestroy(h);
    }
    Tj(const Tj&) = delete;
    Tj& operator=(const Tj&) = delete;
};

unsigned long laenge(const platform::Bytes& b)
{
    return static_cast<unsigned long>(b.size());
}

}  // namespace

std::optional<JpegKopf> LeseJpegKopf(const platform::Bytes& jpeg)
{
    Tj tj(tjInitDecompress());
    if (!tj.h || jpeg.empty())
        return std::nullopt;
    int b = 0, h = 0, sub = 0, farbraum = 0;
    if (tjDecompressHeader3(tj.h, jpeg.data(), laenge(jpeg), &b, &h, &sub, &farbraum) != 0 || b < 1 || h < 1)
        return std::nullopt;
    if (imaging::TauschtSeiten(imaging::ExifAusrichtung(jpeg)))
        std::swap(b, h);
    JpegKopf kopf{b, h, 8, 8};
    if (sub >= 0 && sub < TJ_NUMSAMP) {
        kopf.mcuBreite = tjMCUWidth[sub];
        kopf.mcuHoehe = tjMCUHeight[sub];
    }
    return kopf;
}

bool DekodiereVerkleinert(const platform::Bytes& jpeg, int32_t minBreite, int32_t minHoehe, imaging::cDIBSection& ziel)
{
    Tj tj(tjInitDecompress());
    if (!tj.h || jpeg.empty())
        return false;
    int b = 0, h = 0, sub = 0, farbraum = 0;
    if (tjDecompressHeader3(tj.h, jpeg.data(), laenge(jpeg), &b, &h, &sub, &farbraum) != 0)
        return false;
    const int32_t ausrichtung = imaging::ExifAusrichtung(jpeg);
    if (imaging::TauschtSeiten(ausrichtung))
        std::swap(minBreite, minHoehe);
    const tjscalingfactor wahl{1, imaging::JpegTeiler(b, h, minBreite, minHoehe)};
    const int sb = TJSCALED(b, wahl), sh = TJSCALED(h, wahl);
    if (!ziel.Create(sb, sh))
        return false;
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING;
    return tjDecompress2(tj.h, jpeg.data(), laenge(jpeg), ziel.DIBSectionBitsPtr(), sb, ziel.BytesPerScanLine(), sh,
                         TJPF_BGR, flags) == 0 &&
           imaging::RichteAuf(ziel, ausrichtung);
}

std::optional<platform::Bytes> KodiereJpeg(const imaging::cDIBSection& dib, int qualitaet)
{
    Tj tj(tjInitCompress());
    if (!tj.h || !dib.hdc() || qualitaet < 1 || qualitaet > 100)
        return std::nullopt;
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    const int r = tjCompress2(tj.h, dib.DIBSectionBitsPtr(), dib.Width(), dib.BytesPerScanLine(), dib.Height(),
                              TJPF_BGR, &puffer, &groesse, TJSAMP_420, qualitaet, TJFLAG_BOTTOMUP);
    std::optional<platform::Bytes> ergebnis;
    if (r == 0)
        ergebnis.emplace(puffer, puffer + groesse);
    tjFree(puffer);
    return ergebnis;
}

}  // namespace explorer
