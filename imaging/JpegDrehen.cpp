#include <turbojpeg.h>

#include <memory>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/cDIBSection.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

// JPEG files above this size are not ours to hold in memory for a turn.
constexpr uint64_t kGroessteDrehJpeg = uint64_t{1} << 30;

// Owns one TurboJPEG instance.
struct Drehinstanz {
    tjhandle h;
    explicit Drehinstanz(tjhandle handle) : h(handle) {}
    ~Drehinstanz()
    {
        if (h)
            tjDestroy(h);
    }
    Drehinstanz(const Drehinstanz&) = delete;
    Drehinstanz& operator=(const Drehinstanz&) = delete;
};

int transformation(int32_t wert)
{
    switch (wert) {
    case 13: return TJXOP_ROT90;
    case 14: return TJXOP_ROT180;
    case 15: return TJXOP_ROT270;
    case 16: return TJXOP_HFLIP;
    case 17: return TJXOP_VFLIP;
    default: return -1;
    }
}

// Whether the stream is a JPEG whose width or height is not a whole number of its blocks.
bool angeschnitteneBloecke(const platform::Bytes& jpeg)
{
    Drehinstanz tj(tjInitDecompress());
    int b = 0, h = 0, sub = 0, farbraum = 0;
    if (!tj.h || tjDecompressHeader3(tj.h, jpeg.data(), static_cast<unsigned long>(jpeg.size()), &b, &h, &sub,
                                     &farbraum) != 0 || sub < 0 || sub >= TJ_NUMSAMP)
        return false;
    return b % tjMCUWidth[sub] != 0 || h % tjMCUHeight[sub] != 0;
}

// The section turned or flipped by the value through its pixels; nullptr when it cannot be made.
std::unique_ptr<cDIBSection> transformiereBildpunkte(const cDIBSection& q, int32_t wert)
{
    const int32_t b = q.Width(), h = q.Height();
    const bool quer = wert == 13 || wert == 15;
    const int32_t nb = quer ? h : b, nh = quer ? b : h;
    auto z = std::make_unique<cDIBSection>();
    if (!z->CreateForOverwrite(nb, nh))
        return nullptr;
    // Rows counted from the top; the sections keep theirs bottom-up.
    const auto quellzeile = [&](int32_t y) { return q.DIBSectionBitsPtr() + size_t(h - 1 - y) * q.BytesPerScanLine(); };
    for (int32_t y = 0; y < nh; ++y) {
        uint8_t* ziel = z->DIBSectionBitsPtr() + size_t(nh - 1 - y) * z->BytesPerScanLine();
        for (int32_t x = 0; x < nb; ++x, ziel += 3) {
            int32_t sx = x, sy = y;
            switch (wert) {
            case 13: sx = y, sy = h - 1 - x; break;
            case 14: sx = b - 1 - x, sy = h - 1 - y; break;
            case 15: sx = b - 1 - y, sy = x; break;
            case 16: sx = b - 1 - x; break;
            default: sy = h - 1 - y; break;
            }
            const uint8_t* p = quellzeile(sy) + 3 * size_t(sx);
            ziel[0] = p[0];
            ziel[1] = p[1];
            ziel[2] = p[2];
        }
    }
    return z;
}

void meldeDrehfehler()
{
    album::ZeigeMeldung(album::Text("Das rotieren der JPG ist fehlgeschlagen.", "The rotation of the JPG is fault."), 0,
                        "Error");
}

void meldeDrehSchreibfehler(const std::string& pfad)
{
    album::ZeigeMeldung(album::Text("Fehler beim Schreiben der Datei: ", "Error while writing the file: ") + pfad, 16,
                        album::Text("Fehler", "Error"));
}

}  // namespace

std::optional<platform::Bytes> TransformJpg(const platform::Bytes& jpeg, int32_t wert)
{
    const int op = transformation(wert);
    Drehinstanz tj(tjInitTransform());
    if (op < 0 || !tj.h || jpeg.empty())
        return std::nullopt;
    tjtransform t{};
    t.op = op;
    t.options = TJXOPT_PERFECT;
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    const int r = tjTransform(tj.h, jpeg.data(), static_cast<unsigned long>(jpeg.size()), 1, &puffer, &groesse, &t, 0);
    std::optional<platform::Bytes> ergebnis;
    if (r == 0)
        ergebnis.emplace(puffer, puffer + groesse);
    tjFree(puffer);
    return ergebnis;
}

int32_t frmGDIPlusRotateJPGLoosless::Transformationswert(const std::string& wort)
{
    if (wort == "JpgTransformRotate90")
        return 13;
    if (wort == "JpgTransformRotate180")
        return 14;
    if (wort == "JpgTransformRotate270")
        return 15;
    if (wort == "JpgTransformFlipHorizontal")
        return 16;
    if (wort == "JpgTransformFlipVertical")
        return 17;
    return 0;
}

void frmGDIPlusRotateJPGLoosless::Form_Load()
{
    GdiPlusStarted = false;
    Drehinstanz tj(tjInitTransform());
    GdiPlusStarted = tj.h != nullptr;
}

bool frmGDIPlusRotateJPGLoosless::SaveAsRotatedJpgLossless(const std::string& wort, const std::string& dateiname,
                                                           const std::string& ordner)
{
    if (!GdiPlusStarted)
        return false;
    const std::string pfad = platform::MitTrenner(ordner) + dateiname;
    const int32_t wert = Transformationswert(wort);
    const auto bytes = wert ? platform::LeseDatei(pfad, nullptr, kGroessteDrehJpeg) : std::nullopt;
    if (!bytes) {
        meldeDrehfehler();
        return false;
    }
    if (auto neu = TransformJpg(*bytes, wert)) {
        SetzeExifAufrecht(*neu);
        if (platform::SchreibeAtomar(pfad, *neu)) {
            meldeDrehSchreibfehler(pfad);
            return false;
        }
        return true;
    }
    // Partial blocks at an edge: turned through the pixels, so no row or column is lost.
    cDIBSection quelle;
    std::unique_ptr<cDIBSection> gedreht;
    if (angeschnitteneBloecke(*bytes) && LoadJPG(quelle, pfad) && quelle.hdc())
        gedreht = transformiereBildpunkte(quelle, wert);
    if (!gedreht) {
        meldeDrehfehler();
        return false;
    }
    if (!SaveJPG(*gedreht, pfad, 95)) {
        meldeDrehSchreibfehler(pfad);
        return false;
    }
    album::ZeigeMeldung(album::Text("Die Größe des Bildes ist kein Vielfaches der JPEG-Blöcke; es wurde darum neu "
                                    "kodiert (Qualität 95) und nicht verlustfrei gedreht: ",
                                    "The size of the picture is no multiple of the JPEG blocks; it was therefore "
                                    "encoded again (quality 95) instead of being turned losslessly: ") +
                            pfad,
                        64, album::Text("Hinweis", "Notice"));
    return true;
}

}  // namespace imaging
