/*
 * Wraps a bitmap in a new picture by moving the handle in; a context's rectangle is first blitted
 * into a fresh bitmap through a temporary memory context, then wrapped the same way.
 */
#include "imaging/ToPicture.h"

namespace imaging {

platform::PicturePtr PictureFromBitmap(platform::HBitmap bitmap)
{
    if (!bitmap)
        return nullptr;
    auto picture = std::make_shared<platform::Picture>();
    picture->art = platform::Picture::Art::Bitmap;
    picture->bitmap = std::move(bitmap);
    return picture;
}

platform::PicturePtr PictureFromDC(platform::HDC hdc, int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (!hdc)
        return nullptr;
    platform::HBitmap bitmap = platform::ErzeugeKompatibleBitmap(*hdc, width, height);
    if (!bitmap)
        return nullptr;
    auto speicher = platform::ErzeugeKompatiblenDC(hdc);
    // Must come before the blit, which draws into the bitmap the context has selected.
    speicher->Waehle(bitmap);
    platform::BitBlt(speicher.get(), 0, 0, width, height, hdc, left, top, platform::SRCCOPY);
    // Selecting nullptr hands back the filled bitmap, so the picture gets it out of the temporary
    // context before that goes out of scope.
    return PictureFromBitmap(speicher->Waehle(nullptr));
}

}  // namespace imaging
