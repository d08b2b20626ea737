/*
 * Makes, fills and copies out a 24-bit section that stays selected into its own memory context:
 * block transfers go through `mDC`, direct access through `mPixel`. `Create` and
 * `CreateForOverwrite` meet in `erzeuge`, which drops the old state, builds a context, has
 * `legeSectionAn` set header, bitmap and address, and selects the bitmap. Loading a picture either
 * copies its pixels over an underlay colour or, through `TeileMitPicture`, adopts its bitmap.
 * Context, bitmap, address and header must describe the same picture, so they change together;
 * `ClearUp` leaves the header alone standing.
 */
#include "imaging/cDIBSection.h"

#include <algorithm>

#include "imaging/ToPicture.h"
#include "imaging/Verkleinerung.h"
#include "platform/Laufzeitfehler.h"

namespace imaging {

using platform::HDC;

namespace {

// The underlay in the pixels an icon's mask leaves out (its set bits).
void legeUnterlageUnterMaske(cDIBSection& dib, platform::Bitmap& maske, int32_t unterlage)
{
    // A mask of another size cannot be matched pixel by pixel, so the icon then stays as it was
    // copied.
    if (maske.Breite() != dib.Width() || maske.Hoehe() != dib.Height())
        return;
    const platform::DibAnsicht m = maske.Ansicht();
    const std::array<uint8_t, 3> unter = UnterlageBgr(unterlage);
    for (int32_t y = 0; y < dib.Height(); ++y) {
        const uint8_t* bits = m.Zeile(y);
        // The mask's rows are taken from the top, the section's memory starts at the bottom: with
        // 10 rows, y = 0 writes memory row 9.
        uint8_t* z = dib.DIBSectionBitsPtr()
                     + static_cast<size_t>(dib.Height() - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        // One mask bit a pixel, highest bit first: x = 10 tests byte 1 with 0x80 >> 2 = 0x20.
        for (int32_t x = 0; x < dib.Width(); ++x, z += 3)
            if (bits[x >> 3] & (0x80 >> (x & 7)))
                std::copy(unter.begin(), unter.end(), z);
    }
}

}  // namespace

bool cDIBSection::CreateDIB(HDC lhDC, int32_t lWidth, int32_t lHeight, platform::HBitmap& hDib)
{
    return legeSectionAn(lhDC, lWidth, lHeight, hDib, true);
}

bool cDIBSection::legeSectionAn(HDC lhDC, int32_t lWidth, int32_t lHeight, platform::HBitmap& hDib, bool genullt)
{
    mKopf = platform::BitmapInfoHeader{};
    mKopf.biWidth = lWidth;
    mKopf.biHeight = lHeight;
    mKopf.biBitCount = 24;
    // Needs `biWidth` set above, since `BytesPerScanLine` reads it. The product is formed in 64
    // bits, so a huge size does not overflow a signed `int32_t` before the bitmap is even asked
    // for.
    mKopf.biSizeImage = static_cast<uint32_t>(int64_t{lHeight} * BytesPerScanLine());
    if (!lhDC)
        hDib = nullptr;
    else
        hDib = genullt ? platform::Bitmap::Erzeuge(lWidth, lHeight, 24)
                       : platform::Bitmap::ErzeugeZumUeberschreiben(lWidth, lHeight, 24);
    // A bare address into the bitmap `hDib` holds; it lasts only as long as something keeps that
    // bitmap.
    mPixel = hDib ? hDib->Daten() : nullptr;
    return hDib != nullptr;
}

bool cDIBSection::Create(int32_t lWidth, int32_t lHeight)
{
    return erzeuge(lWidth, lHeight, true);
}

bool cDIBSection::CreateForOverwrite(int32_t lWidth, int32_t lHeight)
{
    return erzeuge(lWidth, lHeight, false);
}

bool cDIBSection::erzeuge(int32_t lWidth, int32_t lHeight, bool genullt)
{
    // A picture that is overwritten whole takes the old one's memory when it has the same size and
    // nothing but this object holds it: fresh pages would first be cleared by the kernel.
    platform::HBitmap wieder;
    // The two counted references are `mDib` and the context's selection. A third holder, such as a
    // picture sharing its bitmap through `TeileMitPicture`, rules reuse out, as overwriting would
    // change that picture too.
    if (!genullt && mDC && mDib && mDC->Gewaehlt() == mDib && mDib.use_count() == 2 && Width() == lWidth &&
        Height() == lHeight)
        wieder = mDib;
    // `wieder` keeps the bitmap alive across this call. The header survives it as well and already
    // has the right size, so the reuse branch need not set it.
    ClearUp();
    mDC = platform::ErzeugeKompatiblenDC(&platform::Bildschirm());
    if (wieder) {
        mDib = std::move(wieder);
        mPixel = mDib->Daten();
        const size_t stride = static_cast<size_t>(BytesPerScanLine());
        const size_t genutzt = 3 * static_cast<size_t>(lWidth);
        // Width 5 uses 15 of 16 bytes, so one byte a row is cleared; width 4 fills its 12 bytes
        // and the loop is skipped.
        if (genutzt < stride)
            for (int32_t y = 0; y < lHeight; ++y)
                std::fill_n(mPixel + static_cast<size_t>(y) * stride + genutzt, stride - genutzt, uint8_t{0});
    } else if (!legeSectionAn(mDC.get(), lWidth, lHeight, mDib, genullt)) {
        // Without a bitmap the context goes too, so `hdc()` tells callers that no picture is
        // there.
        mDC.reset();
        return false;
    }
    mVorher = mDC->Waehle(mDib);
    return true;
}

void cDIBSection::ClearUp()
{
    // The former bitmap is selected back before the context goes, which ends the context's hold on
    // the section. Calling this on an empty object does nothing harmful: each step finds null.
    if (mDC) {
        if (mDib)
            mDC->Waehle(mVorher);
        mDC.reset();
    }
    mDib.reset();
    mVorher.reset();
    mPixel = nullptr;
}

platform::PicturePtr cDIBSection::GibAlsPicture()
{
    if (!mDC || !mDib)
        return nullptr;
    // This extra reference carries the pixels through `ClearUp`, which deselects the bitmap and
    // drops the object's own hold.
    platform::HBitmap section = mDib;
    ClearUp();
    return PictureFromBitmap(std::move(section));
}

platform::PicturePtr cDIBSection::pictureTo() const
{
    return PictureFromDC(mDC.get(), 0, 0, Width(), Height());
}

void cDIBSection::CreateFromPicture(const platform::PicturePtr& picThis, int32_t unterlage)
{
    using Art = platform::Picture::Art;
    // Anything without usable pixels, null included, asks for 0 × 0, which cannot be made: the old
    // content is gone and the function returns before `picThis` is dereferenced.
    const bool mitPixeln = picThis && picThis->bitmap && (picThis->art == Art::Bitmap || picThis->art == Art::Icon);
    // Every pixel is written below.
    if (!CreateForOverwrite(mitPixeln ? picThis->Breite() : 0, mitPixeln ? picThis->Hoehe() : 0))
        return;
    if (picThis->alpha && picThis->bitmap->Bits() == 32) {
        // Each pixel over the underlay by its opacity.
        const platform::DibAnsicht quelle = picThis->bitmap->Ansicht();
        const std::array<uint8_t, 3> unter = UnterlageBgr(unterlage);
        for (int32_t y = 0; y < Height(); ++y) {
            const uint8_t* q = quelle.Zeile(y);
            uint8_t* z = mPixel + static_cast<size_t>(Height() - 1 - y) * static_cast<size_t>(BytesPerScanLine());
            for (int32_t x = 0; x < Width(); ++x, q += 4, z += 3)
                for (size_t k = 0; k < 3; ++k)
                    z[k] = UeberUnterlage(q[k], q[3], unter[k]);
        }
        return;
    }
    auto speicher = platform::ErzeugeKompatiblenDC(&platform::Bildschirm());
    speicher->Waehle(picThis->bitmap);
    LoadPictureBlt(speicher.get(), 0, 0, -1, -1, platform::SRCCOPY);
    // Must follow the transfer, which would otherwise paint over the underlay.
    if (picThis->art == Art::Icon && picThis->maske)
        legeUnterlageUnterMaske(*this, *picThis->maske, unterlage);
}

void cDIBSection::CreateFromPicture(platform::PicturePtr&& picThis, int32_t unterlage)
{
    // Taking the pointer over first means the caller's variable no longer counts, so a count of 1
    // proves sole ownership. Null counts 0 and goes to the copying overload, which empties the
    // section.
    const platform::PicturePtr bild = std::move(picThis);
    if (bild.use_count() == 1)
        TeileMitPicture(bild, unterlage);
    else
        CreateFromPicture(bild, unterlage);
}

void cDIBSection::TeileMitPicture(const platform::PicturePtr& picThis, int32_t unterlage)
{
    const platform::HBitmap bitmap = picThis ? picThis->bitmap : nullptr;
    // Only a 24-bit, bottom-up bitmap matches the section's layout; others are converted by
    // copying.
    if (!bitmap || picThis->art != platform::Picture::Art::Bitmap || bitmap->Bits() != 24 || bitmap->ObenZuerst()) {
        CreateFromPicture(picThis, unterlage);
        return;
    }
    ClearUp();
    mKopf = platform::BitmapInfoHeader{};
    mKopf.biWidth = bitmap->Breite();
    mKopf.biHeight = bitmap->Hoehe();
    mKopf.biBitCount = 24;
    mKopf.biSizeImage = static_cast<uint32_t>(bitmap->Groesse());
    mDC = platform::ErzeugeKompatiblenDC(&platform::Bildschirm());
    mDib = bitmap;
    mPixel = mDib->Daten();
    mVorher = mDC->Waehle(mDib);
}

void cDIBSection::LoadPictureBlt(HDC lhDC, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight,
                                 uint32_t eRop)
{
    if (!mDC)
        return;
    platform::BitBlt(mDC.get(), 0, 0, lSrcWidth < 0 ? Width() : lSrcWidth, lSrcHeight < 0 ? Height() : lSrcHeight,
                     lhDC, lSrcLeft, lSrcTop, eRop);
}

void cDIBSection::PaintPicture(HDC lhDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth, int32_t lDestHeight,
                               int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop) const
{
    if (!mDC)
        return;
    platform::BitBlt(lhDC, lDestLeft, lDestTop, lDestWidth < 0 ? Width() : lDestWidth,
                     lDestHeight < 0 ? Height() : lDestHeight, mDC.get(), lSrcLeft, lSrcTop, eRop);
}

void cDIBSection::StretchPicture(HDC lhDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                                 int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                 int32_t lSrcHeight, uint32_t eRop) const
{
    if (!lhDC)
        return;
    lhDC->SetzeStretchModus(platform::COLORONCOLOR);
    platform::StretchBlt(lhDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, mDC.get(), lSrcLeft, lSrcTop, lSrcWidth,
                         lSrcHeight, eRop);
}

void cDIBSection::StretchLoadPicture(HDC lhDCsrc, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                                     int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                     int32_t lSrcHeight, uint32_t eRop)
{
    if (!mDC)
        return;
    // COLORONCOLOR drops or repeats pixels without averaging them.
    mDC->SetzeStretchModus(platform::COLORONCOLOR);
    platform::StretchBlt(mDC.get(), lDestLeft, lDestTop, lDestWidth, lDestHeight, lhDCsrc, lSrcLeft, lSrcTop,
                         lSrcWidth, lSrcHeight, eRop);
}

void cDIBSection::CopyPicture(platform::PictureBox& DestP) const
{
    // Happens even when this section is empty; the transfer below then writes into the bitmap the
    // box now holds as its picture.
    DestP.SetPicture(DestP.Image());
    if (!mDC)
        return;
    auto speicher = platform::ErzeugeKompatiblenDC(&platform::Bildschirm());
    speicher->Waehle(DestP.Picture()->bitmap);
    PaintPicture(speicher.get(), 0, 0, -1, -1, 0, 0, platform::SRCCOPY);
}

platform::PicturePtr cDIBSection::PictureFromHandle(const platform::HBitmap& handle, int32_t PictureType, bool)
{
    constexpr int32_t kUngueltigesArgument = static_cast<int32_t>(0x80070057u);
    const auto art = static_cast<platform::Picture::Art>(PictureType);
    if (!handle || (art != platform::Picture::Art::Bitmap && art != platform::Picture::Art::Icon))
        throw platform::Laufzeitfehler(kUngueltigesArgument, "");
    auto picture = std::make_shared<platform::Picture>();
    picture->art = art;
    picture->bitmap = handle;
    // An all-zero mask leaves no pixel out, so the whole icon counts as opaque.
    if (art == platform::Picture::Art::Icon)
        picture->maske = platform::Bitmap::Erzeuge(handle->Breite(), handle->Hoehe(), 1, false,
                                                   {platform::RgbQuad{}, platform::RgbQuad{255, 255, 255, 0}});
    return picture;
}

}  // namespace imaging
