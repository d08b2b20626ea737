#include "imaging/FreeImageHuelle.h"

#include <span>

#include <FreeImage.h>
#include <tiffio.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <memory>
#include <mutex>

#include "imaging/Bildkopf.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/IcoDatei.h"
#include "imaging/JpegDatei.h"
#include "imaging/Leserhilfen.h"
#include "imaging/PngDatei.h"
#include "imaging/TiffDatei.h"
#include "platform/Dateien.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// The last error of a load on this thread.
std::string& letzterFehler()
{
    thread_local std::string text;
    return text;
}

// The trace of the load running on this thread (`FreeImageSpur`).
thread_local const std::function<void(const std::string&)>* tSpur = nullptr;

void spur(const std::string& zeile)
{
    if (tSpur && *tSpur)
        (*tSpur)(zeile);
}

void merkeMeldung(FREE_IMAGE_FORMAT typ, const char* nachricht)
{
    letzterFehler() = nachricht ? nachricht : "";
    const char* format = typ == FIF_UNKNOWN ? nullptr : FreeImage_GetFormatFromFIF(typ);
    spur(std::string("FreeImage - ") + (format ? format : "?") + " -> " + letzterFehler());
}

std::string tiffText(const char* modul, const char* format, va_list argumente)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, argumente);
    return std::string("libtiff - ") + (modul ? modul : "?") + " -> " + text;
}

void tiffFehler(const char* modul, const char* format, va_list argumente)
{
    letzterFehler() = tiffText(modul, format, argumente);
    spur(letzterFehler());
}

void tiffWarnung(const char* modul, const char* format, va_list argumente)
{
    spur(tiffText(modul, format, argumente));
}

// FreeImage and the libtiff it reads TIFF files with keep their message handlers process-wide;
// libtiff's own print to the terminal. Set once FreeImage is initialised, which it stays.
void leiteMeldungenUm()
{
    FreeImage_SetOutputMessage(merkeMeldung);
    TIFFSetErrorHandler(tiffFehler);
    TIFFSetWarningHandler(tiffWarnung);
}

// A user's file, opened by the program's one opener (so a named pipe or device is never waited
// on), or the caller's open file.
class Quelle {
public:
    explicit Quelle(const std::string& pfad) : mFd(platform::OeffneZumLesen(pfad)), mEigen(true) {}
    explicit Quelle(int fd) : mFd(fd), mEigen(false) {}
    ~Quelle()
    {
        if (mEigen && mFd >= 0)
            ::close(mFd);
    }
    Quelle(const Quelle&) = delete;
    Quelle& operator=(const Quelle&) = delete;

    explicit operator bool() const { return mFd >= 0; }
    [[nodiscard]] int fd() const { return mFd; }
    [[nodiscard]] uintmax_t groesse() const
    {
        struct stat info {};
        return ::fstat(mFd, &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
    }
    // Up to `anzahl` bytes from the start.
    [[nodiscard]] std::vector<uint8_t> anfang(size_t anzahl) const
    {
        std::vector<uint8_t> bytes(std::min<uintmax_t>(anzahl, groesse()));
        if (!platform::LiesBei(mFd, 0, bytes.data(), bytes.size()))
            bytes.clear();
        return bytes;
    }

private:
    int mFd = -1;
    bool mEigen;
};

// The bytes the program's own look at a file takes: enough for a GIF's extensions before its
// first picture (`gifDurchsichtig`).
constexpr size_t kAnfang = size_t{64} << 10;

// The type of the formats the program decodes itself and knows by their first bytes: JPEG, PNG,
// TIFF and GIF (by their one decoder), BMP, PCX, and icons and cursors (as FreeImage's icons).
// Nothing for any other file, whose type only the helper asks FreeImage (`FrageBildwerk`): no
// library parses a stranger's file in the program unless it is the one decoder of the format this
// look found.
std::optional<FREE_IMAGE_FORMAT> eigenerTyp(std::span<const uint8_t> anfang)
{
    if (anfang.size() >= 3 && anfang[0] == 0xFF && anfang[1] == 0xD8 && anfang[2] == 0xFF)
        return FIF_JPEG;
    if (IstPng(anfang))
        return FIF_PNG;
    if (IstTiff(anfang))
        return FIF_TIFF;
    if (LiesKopfmass(Kopfformat::Gif, anfang))
        return FIF_GIF;
    if (anfang.size() >= 2 && anfang[0] == 'B' && anfang[1] == 'M')
        return FIF_BMP;
    if (IstPcxKopf(anfang))
        return FIF_PCX;
    if (IstIcon(anfang))
        return FIF_ICO;
    return std::nullopt;
}

// The most pixels one byte of a file of the type can give (`FreeImagePixelJeByte`).
int64_t pixelJeByte(FREE_IMAGE_FORMAT typ)
{
    switch (typ) {
    case FIF_RAW:
        return 8;  // a camera's sensor data take at least 1 bit a pixel
    case FIF_JPEG:
        return 512;  // Huffman coding takes at least 1 bit for each block of 8 × 8 pixels
    case FIF_PNG:
        return 8 * 1032;  // deflate gives at most 1032 bytes a byte, at 1 bit a pixel
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_WBMP:
    case FIF_XBM:
        return 8;  // at least 1 bit a pixel, or a character for 8
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_PFM:
    case FIF_XPM:
    case FIF_PCD:
        return 1;
    case FIF_RAS:
        return 8 * 86;  // a run of 256 bytes in 3, at 1 bit a pixel
    case FIF_PSD:
        return 8 * 64;  // PackBits, at 1 bit a pixel
    case FIF_CUT:
        return 64;
    case FIF_WEBP:
        return 0;  // no bound: `kBildwerkPixelJeByte`
    case FIF_HDR:
        // Each of a row's four channels in runs of at most 127 from 2 bytes (or 4 bytes a pixel
        // unpacked): 8 bytes for 127 pixels at the least.
        return 16;
    default:
        return ImBildwerk(typ) ? kBildwerkPixelJeByte : 0;
    }
}

platform::BitmapInfo infoVon(FIBITMAP* dib)
{
    platform::BitmapInfo info;
    const BITMAPINFOHEADER* k = FreeImage_GetInfoHeader(dib);
    info.kopf.biWidth = k->biWidth;
    info.kopf.biHeight = k->biHeight;
    info.kopf.biBitCount = k->biBitCount;
    info.kopf.biCompression = 0;
    const RGBQUAD* farben = FreeImage_GetPalette(dib);
    const unsigned anzahl = FreeImage_GetColorsUsed(dib);
    for (unsigned i = 0; farben && i < anzahl; ++i)
        info.farben.push_back(platform::RgbQuad{farben[i].rgbBlue, farben[i].rgbGreen, farben[i].rgbRed, 0});
    return info;
}

size_t bitsGroesse(FIBITMAP* dib)
{
    return size_t{FreeImage_GetPitch(dib)} * FreeImage_GetHeight(dib);
}

// A standard bitmap of 1, 4, 8, 24 or 32 bits made from one the bitmap layer cannot read as it
// is; empty when the bitmap needs no conversion (or cannot be converted).
FiBitmap umgewandelt(FIBITMAP* dib)
{
    const FREE_IMAGE_TYPE typ = FreeImage_GetImageType(dib);
    if (typ == FIT_RGBF || typ == FIT_RGBAF)
        return FiBitmap(FreeImage_ToneMapping(dib, FITMO_DRAGO03));
    // 16 bits a channel: 8, the alpha channel kept.
    if (typ == FIT_RGBA16)
        return FiBitmap(FreeImage_ConvertTo32Bits(dib));
    if (typ == FIT_RGB16)
        return FiBitmap(FreeImage_ConvertTo24Bits(dib));
    // 16-bit grey keeps its brightness: the high byte of each sample (a linear stretch to the
    // picture's own range would change its contrast).
    if (typ == FIT_UINT16)
        return FiBitmap(FreeImage_ConvertTo8Bits(dib));
    if (typ != FIT_BITMAP)
        return FiBitmap(FreeImage_ConvertToStandardType(dib, TRUE));
    if (FreeImage_GetBPP(dib) == 16 || FreeImage_GetBPP(dib) == 2)
        return FiBitmap(FreeImage_ConvertTo24Bits(dib));
    return {};
}

bool braucht(FIBITMAP* dib)
{
    const unsigned bpp = FreeImage_GetBPP(dib);
    return FreeImage_GetImageType(dib) != FIT_BITMAP || bpp == 16 || bpp == 2;
}

FiBitmap zeichenbar(FiBitmap dib)
{
    if (!dib || !braucht(dib.get()))
        return dib;
    return umgewandelt(dib.get());
}

}  // namespace

FiBitmap::~FiBitmap()
{
    if (mDib)
        FreeImage_Unload(mDib);
}

FiBitmap& FiBitmap::operator=(FiBitmap&& andere) noexcept
{
    if (this != &andere) {
        if (mDib)
            FreeImage_Unload(mDib);
        mDib = andere.mDib;
        andere.mDib = nullptr;
    }
    return *this;
}

FreeImageSitzung::FreeImageSitzung()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        FreeImage_Initialise(FALSE);
        leiteMeldungenUm();
    });
}

FreeImageSpur::FreeImageSpur(const std::function<void(const std::string&)>& spur) : mVorige(tSpur)
{
    tSpur = &spur;
}

FreeImageSpur::~FreeImageSpur()
{
    tSpur = mVorige;
}

const std::string& FreeImageLetzterFehler()
{
    return letzterFehler();
}

int64_t FreeImagePixelJeByte(int format)
{
    return pixelJeByte(static_cast<FREE_IMAGE_FORMAT>(format));
}

Kopfmass FreeImageKopfmass(int format, int64_t breite, int64_t hoehe)
{
    return Kopfmass{{platform::Saettige32(breite), platform::Saettige32(hoehe)},
                    pixelJeByte(static_cast<FREE_IMAGE_FORMAT>(format)), false};
}

FiBitmap FreeImageZeichenbar(FiBitmap dib)
{
    return zeichenbar(std::move(dib));
}

std::optional<platform::Bildgroesse> UebergrosserEigenerKopf(int fd, bool tga)
{
    if (fd < 0)
        return std::nullopt;
    const Quelle quelle(fd);
    const auto anfang = quelle.anfang(kAnfang);
    auto typ = eigenerTyp(anfang);
    std::optional<platform::Bildgroesse> groesse;
    // A TGA is known by its contents to the helper alone.
    if (!typ && !tga)
        return std::nullopt;
    if (!typ)
        typ = FIF_TARGA;
    if (typ == FIF_TIFF) {
        platform::Bildgroesse erklaert;
        (void)LiesTiffKopf(quelle.fd(), nullptr, &erklaert);
        groesse = erklaert;
    } else if (typ == FIF_PNG && anfang.size() >= 24 && std::memcmp(anfang.data() + 12, "IHDR", 4) == 0) {
        // libpng refuses the side it does not take before it tells it: the header's own words.
        const auto wort = [&anfang](size_t o) {
            return platform::Saettige32(int64_t{anfang[o]} << 24 | anfang[o + 1] << 16 | anfang[o + 2] << 8 | anfang[o + 3]);
        };
        groesse = platform::Bildgroesse{wort(16), wort(20)};
    } else if (typ == FIF_JPEG) {
        groesse = LiesJpegKopfAus(quelle.fd());
    } else if (typ == FIF_BMP || typ == FIF_GIF) {
        // The header's own words, which the reader refuses beyond the limit before it tells them.
        if (const auto mass = LiesKopfmass(typ == FIF_BMP ? Kopfformat::Bmp : Kopfformat::Gif, anfang))
            groesse = mass->groesse;
    } else if (typ == FIF_ICO) {
        const Kopfleser lies = platform::BytequelleAus(quelle.fd());
        const std::vector<Iconbild> bilder = IconBilder(lies, quelle.groesse());
        if (const Iconbild* bild = GroesstesIconbild(bilder))
            groesse = IconbildGroesse(lies, *bild);
    } else if (typ) {
        // A PCX or TGA, by our look at its header.
        if (const auto mass = LiesKopfmass(typ == FIF_PCX ? Kopfformat::Pcx : Kopfformat::Tga, anfang))
            groesse = mass->groesse;
    }
    if (!groesse || groesse->breite < 1 || groesse->hoehe < 1 || leser::GroesseErlaubt(groesse->breite, groesse->hoehe))
        return std::nullopt;
    return groesse;
}

bool IstWebp(std::span<const uint8_t> anfang)
{
    return anfang.size() >= 12 && std::memcmp(anfang.data(), "RIFF", 4) == 0 && std::memcmp(anfang.data() + 8, "WEBP", 4) == 0;
}

std::optional<platform::Bildgroesse> VerkleinerbarerBildkopf(const std::string& pfad)
{
    Quelle quelle(pfad);
    if (!quelle || !IstWebp(quelle.anfang(12)))
        return std::nullopt;
    const auto kopf = FrageBildwerk(quelle.fd());
    if (!kopf || kopf->eigenerTyp || kopf->zuGross || kopf->groesse.breite < 1 || kopf->groesse.hoehe < 1)
        return std::nullopt;
    return kopf->groesse;
}

Leseergebnis FreeImageLade(const std::string& pfad, FreeImageArt* art, const Verkleinerung* fuer)
{
    const auto artVon = [](std::optional<int> typ) {
        return !typ               ? FreeImageArt::Unbekannt
               : *typ == FIF_TARGA ? FreeImageArt::Tga
               : *typ == FIF_PCX   ? FreeImageArt::Pcx
               : *typ == FIF_BMP || *typ == FIF_GIF || *typ == FIF_ICO ? FreeImageArt::Plattform
                                                                       : FreeImageArt::Andere;
    };
    Quelle quelle(pfad);
    if (!quelle) {
        if (art)
            *art = FreeImageArt::Unbekannt;
        return {};
    }
    // Every type but those of the helper has its own reader in the program.
    if (const auto typ = eigenerTyp(quelle.anfang(16))) {
        if (art)
            *art = artVon(*typ);
        return {};
    }
    std::optional<int> typ;
    Leseergebnis gelesen = LiesImBildwerk(quelle.fd(), &typ, fuer);
    if (art)
        *art = gelesen.bild ? FreeImageArt::Andere : artVon(typ);
    return gelesen;
}

bool FreeImage_DIB_From_BMP(const platform::HBitmap& bitmap, FiBitmap& dib)
{
    if (!bitmap)
        return false;
    const int bits = bitmap->Bits() == 16 ? 24 : bitmap->Bits();
    FiBitmap neu(FreeImage_Allocate(bitmap->Breite(), bitmap->Hoehe(), bits));
    if (!neu)
        return false;
    platform::BitmapInfo info = infoVon(neu.get());
    if (platform::GetDIBits(*bitmap, 0, static_cast<uint32_t>(bitmap->Hoehe()), FreeImage_GetBits(neu.get()),
                            bitsGroesse(neu.get()), info) != bitmap->Hoehe())
        return false;
    if (RGBQUAD* farben = FreeImage_GetPalette(neu.get()))
        for (size_t i = 0; i < info.farben.size() && i < FreeImage_GetColorsUsed(neu.get()); ++i)
            farben[i] = RGBQUAD{info.farben[i].blau, info.farben[i].gruen, info.farben[i].rot, 0};
    dib = std::move(neu);
    return true;
}

bool FreeImage_RenderDIB(const FiBitmap& dib, platform::HDC hdc, int32_t x, int32_t y, int32_t breite,
                         int32_t hoehe)
{
    if (!dib)
        return false;
    const int32_t b = breite < 1 ? static_cast<int32_t>(FreeImage_GetWidth(dib.get())) : breite;
    const int32_t h = hoehe < 1 ? static_cast<int32_t>(FreeImage_GetHeight(dib.get())) : hoehe;
    return platform::SetDIBitsToDevice(hdc, x, y, b, h, 0, 0, FreeImage_GetBits(dib.get()), bitsGroesse(dib.get()),
                                       infoVon(dib.get())) > 0;
}

int32_t FreeImage_DibWidth(const FiBitmap& dib)
{
    return dib ? static_cast<int32_t>(FreeImage_GetWidth(dib.get())) : 0;
}

int32_t FreeImage_DibHeight(const FiBitmap& dib)
{
    return dib ? static_cast<int32_t>(FreeImage_GetHeight(dib.get())) : 0;
}

namespace {

// Encodes the bitmap in memory, then writes it by the one writer, which keeps an old file's mode
// and refuses a file the user may not write.
bool speichere(FREE_IMAGE_FORMAT format, FIBITMAP* dib, const std::string& pfad)
{
    const std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> speicher(FreeImage_OpenMemory(nullptr, 0),
                                                                              &FreeImage_CloseMemory);
    if (!speicher || !FreeImage_SaveToMemory(format, dib, speicher.get(), 0))
        return false;
    BYTE* daten = nullptr;
    DWORD groesse = 0;
    if (!FreeImage_AcquireMemory(speicher.get(), &daten, &groesse))
        return false;
    return !platform::SchreibeAtomar(pfad, platform::Bytes(daten, daten + groesse));
}

}  // namespace

bool FreeImageSpeichere24(const platform::HBitmap& bitmap, const std::string& pfad, bool tiff)
{
    FiBitmap dib;
    if (!FreeImage_DIB_From_BMP(bitmap, dib))
        return false;
    const FiBitmap dib24(FreeImage_ConvertTo24Bits(dib.get()));
    return dib24 && speichere(tiff ? FIF_TIFF : FIF_PNG, dib24.get(), pfad);
}

bool FreeImageSpeicherePngMitAlpha(const platform::HBitmap& bitmap, const std::string& pfad)
{
    if (!bitmap || bitmap->Bits() != 32)
        return false;
    const FreeImageSitzung sitzung;
    const int32_t breite = bitmap->Breite(), hoehe = bitmap->Hoehe();
    const FiBitmap dib(FreeImage_Allocate(breite, hoehe, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
    if (!dib)
        return false;
    const platform::DibAnsicht quelle = bitmap->Ansicht();
    for (int32_t y = 0; y < hoehe; ++y) {
        // FreeImage keeps its rows bottom-up, blue, green, red, alpha.
        const uint8_t* q = quelle.Zeile(y);
        BYTE* z = FreeImage_GetScanLine(dib.get(), hoehe - 1 - y);
        for (int32_t x = 0; x < breite; ++x, q += 4, z += 4) {
            z[FI_RGBA_BLUE] = q[0];
            z[FI_RGBA_GREEN] = q[1];
            z[FI_RGBA_RED] = q[2];
            z[FI_RGBA_ALPHA] = q[3];
        }
    }
    return speichere(FIF_PNG, dib.get(), pfad);
}

namespace {

// Whether a GIF's first picture has a transparent colour: a graphic control extension with its
// transparency flag before the first image descriptor (FreeImage reads no extension without the
// pixels). False for a start cut short.
bool gifDurchsichtig(std::span<const uint8_t> b)
{
    size_t i = 13;
    if (b.size() < i)
        return false;
    if (b[10] & 0x80)
        i += 3 * (size_t{2} << (b[10] & 7));  // the global colour table
    while (i + 1 < b.size() && b[i] == 0x21) {
        if (b[i + 1] == 0xF9 && i + 3 < b.size())
            return (b[i + 3] & 1) != 0;
        // Any other extension: its data blocks up to the empty one.
        for (i += 2; i < b.size() && b[i] != 0; i += size_t{b[i]} + 1) {
        }
        ++i;
    }
    return false;
}

}  // namespace

bool FreeImageKopfDurchsichtig(const std::string& pfad)
{
    Quelle quelle(pfad);
    if (!quelle)
        return false;
    const auto anfang = quelle.anfang(kAnfang);
    const auto typ = eigenerTyp(anfang);
    if (typ == FIF_GIF)
        return gifDurchsichtig(anfang);
    // A PNG as libpng, which reads it for the page, declares it; a TIFF as libtiff does.
    if (typ == FIF_PNG) {
        const auto kopf = LiesPngKopf(quelle.fd());
        return kopf && kopf->durchsichtig;
    }
    if (typ == FIF_TIFF) {
        const auto kopf = LiesTiffKopf(quelle.fd());
        return kopf && kopf->durchsichtig;
    }
    // Our JPEG, PCX, BMP and TGA readers keep no transparency.
    if (typ)
        return false;
    const auto kopf = FrageBildwerk(quelle.fd());
    return kopf && kopf->durchsichtig;
}

bool FreeImageKopfDurchsichtig(const FiBitmap& kopf)
{
    const FREE_IMAGE_TYPE art = FreeImage_GetImageType(kopf.get());
    return art == FIT_RGBA16 || art == FIT_RGBAF
           || (art == FIT_BITMAP && (FreeImage_GetColorType(kopf.get()) == FIC_RGBALPHA || FreeImage_IsTransparent(kopf.get())));
}

}  // namespace imaging
