/*
 * Compresses a section to JPEG in memory with a TurboJPEG instance that lives for one call and is
 * destroyed on each way out.
 */
#include "tools/explorer/JpegWerkzeug.h"

#include <turbojpeg.h>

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
    // A copy would destroy the same handle twice.
    Tj(const Tj&) = delete;
    Tj& operator=(const Tj&) = delete;
};

}  // namespace

std::optional<platform::Bytes> KodiereJpeg(const imaging::cDIBSection& dib, int qualitaet)
{
    Tj tj(tjInitCompress());
    if (!tj.h || !dib.hdc() || qualitaet < 1 || qualitaet > 100)
        return std::nullopt;
    // Starting from null lets TurboJPEG allocate the buffer itself; it must go back through
    // `tjFree`, after the bytes are copied.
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
