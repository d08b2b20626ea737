#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "imaging/Bildmetadaten.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Leserhilfen.h"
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

// A flip or turn as a matrix on coordinates about the picture's centre (x to the right, y down):
// a point (x, y) of the source lands at (a x + b y, c x + d y).
struct Lage {
    int a, b, c, d;
    friend bool operator==(const Lage&, const Lage&) = default;
};

constexpr std::array<std::pair<int, Lage>, 8> kLagen = {{
    {TJXOP_NONE, {1, 0, 0, 1}},
    {TJXOP_HFLIP, {-1, 0, 0, 1}},
    {TJXOP_VFLIP, {1, 0, 0, -1}},
    {TJXOP_ROT180, {-1, 0, 0, -1}},
    {TJXOP_ROT90, {0, -1, 1, 0}},
    {TJXOP_ROT270, {0, 1, -1, 0}},
    {TJXOP_TRANSPOSE, {0, 1, 1, 0}},
    {TJXOP_TRANSVERSE, {0, -1, -1, 0}},
}};

Lage lageVon(int op)
{
    for (const auto& [o, lage] : kLagen)
        if (o == op)
            return lage;
    return kLagen[0].second;
}

// The transformation that puts a picture of the EXIF orientation upright.
int aufrichtung(int32_t ausrichtung)
{
    static constexpr std::array<int, 9> kOps = {TJXOP_NONE,   TJXOP_NONE,      TJXOP_HFLIP, TJXOP_ROT180,    TJXOP_VFLIP,
                                                TJXOP_TRANSPOSE, TJXOP_ROT90, TJXOP_TRANSVERSE, TJXOP_ROT270};
    return ausrichtung >= 1 && ausrichtung <= 8 ? kOps[static_cast<size_t>(ausrichtung)] : TJXOP_NONE;
}

// The one transformation that does `erst`, then `dann`.
int nacheinander(int erst, int dann)
{
    const Lage e = lageVon(erst), z = lageVon(dann);
    const Lage beide{z.a * e.a + z.b * e.c, z.a * e.b + z.b * e.d, z.c * e.a + z.d * e.c, z.c * e.b + z.d * e.d};
    for (const auto& [o, lage] : kLagen)
        if (lage == beide)
            return o;
    return TJXOP_NONE;
}

// Whether the stream's frame header, as the transformer's own library reads it, declares a size the
// readers take and its bytes can hold: the transformer allocates the coefficients of the whole
// declared picture before it reads them, so a few hundred bytes declaring a huge progressive
// picture would take gigabytes.
bool haeltSeineGroesse(tjhandle tj, std::span<const uint8_t> jpeg)
{
    int breite = 0, hoehe = 0, unterabtastung = 0, farbraum = 0;
    if (tjDecompressHeader3(tj, jpeg.data(), static_cast<unsigned long>(jpeg.size()), &breite, &hoehe, &unterabtastung,
                            &farbraum) != 0)
        return false;
    return leser::MassErlaubt(breite, hoehe, jpeg.size(), kJpegPixelJeByte);
}

// A stream the transformer wrote, in its own memory.
struct Jpegstrom {
    std::unique_ptr<unsigned char, decltype(&tjFree)> daten{nullptr, &tjFree};
    size_t groesse = 0;
    [[nodiscard]] std::span<uint8_t> Bytes() const { return {daten.get(), groesse}; }
};

// The stream transformed by the operation without decoding, markers kept; nothing when the
// transformer refuses it (with `TJXOPT_PERFECT`: also for partial blocks that would move inside).
std::optional<Jpegstrom> transformiere(std::span<const uint8_t> jpeg, int op, int optionen)
{
    Drehinstanz tj(tjInitTransform());
    if (!tj.h || jpeg.empty() || !haeltSeineGroesse(tj.h, jpeg))
        return std::nullopt;
    tjtransform t{};
    t.op = op;
    t.options = optionen;
    // Room for the whole result from the start, so the transformer does not grow its buffer by
    // copying: the blocks are the source's, so the result is about its size, and pages of the
    // reserve that are never written cost nothing. Past it the transformer still grows the buffer.
    unsigned long groesse = jpeg.size() + jpeg.size() / 4 + (uint64_t{1} << 16);
    unsigned char* vorab = tjAlloc(static_cast<int>(groesse));
    unsigned char* puffer = vorab;
    if (!vorab)
        groesse = 0;
    const int r = tjTransform(tj.h, jpeg.data(), static_cast<unsigned long>(jpeg.size()), 1, &puffer, &groesse, &t, 0);
    Jpegstrom strom;
    strom.daten.reset(puffer);
    if (puffer != vorab)
        tjFree(vorab);  // outgrown: the transformer frees only buffers of its own
    if (r != 0)
        return std::nullopt;
    strom.groesse = groesse;
    return strom;
}

// Whether the stream is a JPEG whose width or height is not a whole number of its blocks.
bool angeschnitteneBloecke(std::span<const uint8_t> jpeg)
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

// The picture decoded (upright), turned through its pixels and encoded at quality 95, so no row or
// column is lost; the new file carries the source's metadata, upright. The file stays as it was on failure.
Drehergebnis dreheNeuKodiert(const std::string& pfad, int32_t wert)
{
    // Picture and metadata from the one open file.
    const platform::OffeneDatei datei(pfad);
    cDIBSection quelle;
    std::unique_ptr<cDIBSection> gedreht;
    if (LoadJPGAus(quelle, datei.Fd()) && quelle.hdc())
        gedreht = transformiereBildpunkte(quelle, wert);
    if (!gedreht)
        return Drehergebnis::Drehfehler;
    const Bildmetadaten metadaten = Bildmetadaten::Aus(datei.Fd());
    if (!SaveJPG(*gedreht, pfad, 95))
        return Drehergebnis::Schreibfehler;
    metadaten.SchreibeIn(pfad);
    return Drehergebnis::Gedreht;
}

}  // namespace

std::optional<platform::Bytes> TransformJpg(const platform::Bytes& jpeg, int32_t wert)
{
    const int op = transformation(wert);
    if (op < 0)
        return std::nullopt;
    const auto strom = transformiere(jpeg, op, TJXOPT_PERFECT);
    return strom ? std::optional(platform::Bytes(strom->Bytes().begin(), strom->Bytes().end())) : std::nullopt;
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

Drehergebnis frmGDIPlusRotateJPGLoosless::SaveAsRotatedJpgLossless(const std::string& wort, const std::string& dateiname,
                                                                   const std::string& ordner,
                                                                   const Randblockwahl& randbloecke)
{
    if (!GdiPlusStarted)
        return Drehergebnis::NichtGestartet;
    const std::string pfad = platform::MitTrenner(ordner) + dateiname;
    const int32_t wert = Transformationswert(wort);
    const auto bytes = wert ? platform::LeseDatei(pfad, nullptr, kGroessteDrehJpeg) : std::nullopt;
    if (!bytes)
        return Drehergebnis::Drehfehler;
    // The user turns the picture as shown, upright by its EXIF orientation: the blocks are put
    // upright and turned in one transformation, and the tag then says upright.
    const int op = nacheinander(aufrichtung(ExifAusrichtung(*bytes)), transformation(wert));
    std::optional<Jpegstrom> neu = transformiere(*bytes, op, TJXOPT_PERFECT);
    if (!neu && angeschnitteneBloecke(*bytes)) {
        // Partial blocks at an edge cannot move losslessly: the caller chooses the loss.
        switch (randbloecke ? randbloecke(pfad) : Randbloecke::Abbrechen) {
        case Randbloecke::NeuKodieren:
            return dreheNeuKodiert(pfad, wert);
        case Randbloecke::Abschneiden:
            neu = transformiere(*bytes, op, TJXOPT_TRIM);
            break;
        case Randbloecke::Abbrechen:
            break;
        }
    }
    if (!neu)
        return Drehergebnis::Drehfehler;
    SetzeExifAufrecht(neu->Bytes());
    const std::span<const uint8_t> strom = neu->Bytes();
    // The markers moved along with the blocks; the pixel sizes and the thumbnail follow the turn.
    // Only the head is made anew: the picture data go from the transformer's buffer to the file.
    const auto kopf = Bildmetadaten::AusBytes(*bytes).KopfFuer(strom);
    const auto fehler = kopf ? platform::SchreibeAtomarInStuecken(pfad, {kopf->kopf, strom.subspan(kopf->rest)})
                             : platform::SchreibeAtomarInStuecken(pfad, {strom});
    return fehler ? Drehergebnis::Schreibfehler : Drehergebnis::Gedreht;
}

}  // namespace imaging
