#include "imaging/FreeImageHuelle.h"

#include <FreeImage.h>

#include <cstdio>
#include <memory>

#include "platform/Dateien.h"

namespace imaging {

namespace {

std::string& letzterFehler()
{
    static std::string text;
    return text;
}

void merkeMeldung(FREE_IMAGE_FORMAT, const char* nachricht)
{
    letzterFehler() = nachricht ? nachricht : "";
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
    if (typ == FIT_RGB16 || typ == FIT_RGBA16)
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
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(merkeMeldung);
}

FreeImageSitzung::~FreeImageSitzung()
{
    FreeImage_DeInitialise();
}

const std::string& FreeImageLetzterFehler()
{
    return letzterFehler();
}

FiBitmap FreeImageLade(const std::string& pfad)
{
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileType(pfad.c_str(), 16);
    if (typ == FIF_UNKNOWN)
        return {};
    return zeichenbar(FiBitmap(FreeImage_Load(typ, pfad.c_str(), 0)));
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

bool FreeImage_BMP_From_DIB(const FiBitmap& dib, platform::HBitmap& bitmap)
{
    if (!dib)
        return false;
    const FiBitmap neu = braucht(dib.get()) ? umgewandelt(dib.get()) : FiBitmap();
    FIBITMAP* quelle = braucht(dib.get()) ? neu.get() : dib.get();
    if (!quelle)
        return false;
    bitmap = platform::CreateDIBitmap(platform::Bildschirm(), infoVon(quelle), true, FreeImage_GetBits(quelle),
                                      bitsGroesse(quelle));
    return bitmap != nullptr;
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

bool FreeImage_RenderBitmap(const platform::HBitmap& bitmap, platform::HDC hdc, int32_t x, int32_t y, int32_t breite,
                            int32_t hoehe, bool invertiere)
{
    if (!bitmap || !hdc)
        return false;
    auto speicher = platform::ErzeugeKompatiblenDC(hdc);
    speicher->Waehle(bitmap);
    return platform::BitBlt(hdc, x, y, breite < 1 ? bitmap->Breite() : breite, hoehe < 1 ? bitmap->Hoehe() : hoehe,
                            speicher.get(), 0, 0, invertiere ? platform::NOTSRCCOPY : platform::SRCCOPY);
}

int32_t FreeImage_GetBitmapWidth(const platform::HBitmap& bitmap)
{
    return bitmap ? bitmap->Breite() : 0;
}

int32_t FreeImage_GetBitmapHeight(const platform::HBitmap& bitmap)
{
    return bitmap ? bitmap->Hoehe() : 0;
}

int32_t FreeImage_DibWidth(const FiBitmap& dib)
{
    return dib ? static_cast<int32_t>(FreeImage_GetWidth(dib.get())) : 0;
}

int32_t FreeImage_DibHeight(const FiBitmap& dib)
{
    return dib ? static_cast<int32_t>(FreeImage_GetHeight(dib.get())) : 0;
}

bool FreeImage_MultiPage_Load(const std::string& pfad, std::vector<platform::HBitmap>& seiten, int32_t& anzahl)
{
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileType(pfad.c_str(), 16);
    if (typ == FIF_UNKNOWN)
        return false;
    FIMULTIBITMAP* mehr = FreeImage_OpenMultiBitmap(typ, pfad.c_str(), FALSE, TRUE, FALSE, 0);
    if (!mehr)
        return false;
    const int seitenzahl = FreeImage_GetPageCount(mehr);
    for (int i = 0; i < seitenzahl; ++i) {
        FIBITMAP* seite = FreeImage_LockPage(mehr, i);
        if (!seite)
            continue;
        platform::HBitmap bitmap;
        if (FreeImage_BMP_From_DIB(FiBitmap(FreeImage_Clone(seite)), bitmap))
            seiten.push_back(std::move(bitmap));
        FreeImage_UnlockPage(mehr, seite, FALSE);
    }
    FreeImage_CloseMultiBitmap(mehr, 0);
    anzahl = static_cast<int32_t>(seiten.size());
    return !seiten.empty();
}

bool FreeImageSpeichere24(const platform::HBitmap& bitmap, const std::string& pfad, bool tiff)
{
    FiBitmap dib;
    if (!FreeImage_DIB_From_BMP(bitmap, dib))
        return false;
    const FiBitmap dib24(FreeImage_ConvertTo24Bits(dib.get()));
    if (!dib24)
        return false;
    // Encoded in memory, then written by the one writer, which keeps an old file's mode and
    // refuses a file the user may not write.
    const std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> speicher(FreeImage_OpenMemory(nullptr, 0),
                                                                              &FreeImage_CloseMemory);
    if (!speicher || !FreeImage_SaveToMemory(tiff ? FIF_TIFF : FIF_PNG, dib24.get(), speicher.get(), 0))
        return false;
    BYTE* daten = nullptr;
    DWORD groesse = 0;
    if (!FreeImage_AcquireMemory(speicher.get(), &daten, &groesse))
        return false;
    return !platform::SchreibeAtomar(pfad, platform::Bytes(daten, daten + groesse));
}

}  // namespace imaging
