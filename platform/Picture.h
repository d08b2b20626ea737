#pragma once
// The picture object that pictures travel in between the program's parts: a bitmap (or an icon
// with its mask, or a metafile kind that no loader of ours produces) and its size in pixels.
// Held by `PicturePtr` (shared ownership); the picture owns its bitmap, which nobody else draws
// into, and frees it with its last reference.

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"

namespace platform {

struct Picture {
    // The picture types of the platform's picture description.
    enum class Art : int32_t { Keine = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

    Art art = Art::Keine;
    HBitmap bitmap;  // the pixels: any depth for bitmaps, 24 or 32 bits for icons
    HBitmap maske;   // icons only: 1 bit a pixel, set where the icon is transparent
    // Bitmaps only: the bitmap has 32 bits a pixel and the fourth byte of each is its opacity
    // (0 transparent to 255 opaque, colours not premultiplied); the picture is drawn over what
    // lies under it. False: the fourth byte means nothing.
    bool alpha = false;
    // Bitmaps only: in the form an image box keeps (`DeckendesBild`): 32 bits a pixel, top-down,
    // every fourth byte 255, `alpha` false. Only `DeckendesBild` sets it.
    bool deckend = false;

    [[nodiscard]] int32_t Breite() const { return bitmap ? bitmap->Breite() : 0; }
    [[nodiscard]] int32_t Hoehe() const { return bitmap ? bitmap->Hoehe() : 0; }
    // The picture's `Handle`: 0 for a picture without pixels, else a number unique while it lives.
    [[nodiscard]] uintptr_t Handle() const { return reinterpret_cast<uintptr_t>(bitmap.get()); }
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace platform
