#include "tools/explorer/JpegWerkzeug.h"

#include <turbojpeg.h>

#include <algorithm>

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
    const tjscalingfactor wahl{1, imaging::JpegTeiler(b, h, minBreite, minHoehe)};
    const int sb = TJSCALED(b, wahl), sh = TJSCALED(h, wahl);
    if (!ziel.Create(sb, sh))
        return false;
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING;
    return tjDecompress2(tj.h, jpeg.data(), laenge(jpeg), ziel.DIBSectionBitsPtr(), sb, ziel.BytesPerScanLine(), sh,
                         TJPF_BGR, flags) == 0;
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

std::optional<platform::Bytes> DreheJpegVerlustfrei(const platform::Bytes& jpeg, bool rechts)
{
    Tj tj(tjInitTransform());
    if (!tj.h || jpeg.empty())
        return std::nullopt;
    tjtransform t{};
    t.op = rechts ? TJXOP_ROT90 : TJXOP_ROT270;
    t.options = TJXOPT_PERFECT;
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    const int r = tjTransform(tj.h, jpeg.data(), laenge(jpeg), 1, &puffer, &groesse, &t, 0);
    std::optional<platform::Bytes> ergebnis;
    if (r == 0)
        ergebnis.emplace(puffer, puffer + groesse);
    tjFree(puffer);
    return ergebnis;
}

bool SetzeExifAufrecht(platform::Bytes& jpeg)
{
    // The markers before the picture data: SOI, then segments of FF xx and a 2-byte big-endian length.
    size_t pos = 2;
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return false;
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        const uint8_t marker = jpeg[pos + 1];
        if (marker == 0xDA || marker == 0xD9)
            return false;  // picture data: no EXIF block before it
        const size_t laenge = size_t{jpeg[pos + 2]} << 8 | jpeg[pos + 3];
        if (laenge < 2 || pos + 2 + laenge > jpeg.size())
            return false;
        const size_t daten = pos + 4, ende = pos + 2 + laenge;
        if (marker == 0xE1 && ende - daten >= 14 && std::equal(jpeg.begin() + daten, jpeg.begin() + daten + 6,
                                                               "Exif\0\0")) {
            const size_t tiff = daten + 6;
            const bool intel = jpeg[tiff] == 'I' && jpeg[tiff + 1] == 'I';
            if (!intel && !(jpeg[tiff] == 'M' && jpeg[tiff + 1] == 'M'))
                return false;
            auto u16 = [&](size_t o) -> uint32_t {
                return intel ? (jpeg[o] | jpeg[o + 1] << 8) : (jpeg[o] << 8 | jpeg[o + 1]);
            };
            auto u32 = [&](size_t o) -> uint32_t {
                return intel ? (u16(o) | u16(o + 2) << 16) : (u16(o) << 16 | u16(o + 2));
            };
            const uint64_t ifd = tiff + uint64_t{u32(tiff + 4)};
            if (ifd + 2 > ende)
                return false;
            const uint32_t anzahl = u16(static_cast<size_t>(ifd));
            for (uint32_t i = 0; i < anzahl; ++i) {
                const uint64_t e = ifd + 2 + uint64_t{i} * 12;
                if (e + 12 > ende)
                    return false;
                const size_t o = static_cast<size_t>(e);
                if (u16(o) == 0x0112 && u16(o + 2) == 3 && u32(o + 4) == 1) {  // SHORT, one value
                    if (u16(o + 8) == 1)
                        return false;
                    jpeg[o + 8] = intel ? 1 : 0;
                    jpeg[o + 9] = intel ? 0 : 1;
                    return true;
                }
            }
            return false;
        }
        pos = ende;
    }
    return false;
}

}  // namespace explorer
