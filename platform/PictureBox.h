#pragma once
// The model of a picture box: a display surface with an assignable picture and a persistent
// drawing surface (`Image`, `hdc`) that the picture and the background colour are painted onto.
// The box owns its surface; a window that shows the box paints that surface. Sizes: `Width` and
// `Height` are the outer size in the units of the container (`einheitenProPixel` units a pixel,
// 1 for a container measured in pixels, 15 for twips), `ScaleWidth` and `ScaleHeight` the inner
// size in the box's own scale mode (1 twips, 3 pixels).

#include <cstdint>
#include <memory>

#include "platform/Bildschirm.h"
#include "platform/Geraetekontext.h"
#include "platform/Picture.h"

namespace platform {

class PictureBox {
public:
    static constexpr int32_t kGroessteSeite = 32767;  // pixels a side of the surface and of pictures

    explicit PictureBox(int32_t breitePixel = 100, int32_t hoehePixel = 100, float einheitenProPixel = 1.0f,
                        int32_t randPixel = 0);

    [[nodiscard]] const PicturePtr& Picture() const { return mPicture; }
    // Shows the picture (nullptr for none) on a fresh background; with `AutoSize` the box takes
    // the picture's size. Raises error 481 for a picture larger than `kGroessteSeite` a side.
    void SetPicture(PicturePtr picture);
    // A new bitmap picture of the persistent surface as it is now.
    [[nodiscard]] PicturePtr Image() const;
    // The device context of the persistent surface.
    [[nodiscard]] HDC hdc() { return &mDC; }
    // Clears what was drawn: background colour, then the picture.
    void Cls();

    bool AutoRedraw = false;
    bool AutoSize = false;
    [[nodiscard]] uint32_t BackColor() const { return mBackColor; }
    // Sets the colour (red in the low byte) and clears the surface to it.
    void SetBackColor(uint32_t farbe);

    [[nodiscard]] float Width() const { return mWidth; }
    [[nodiscard]] float Height() const { return mHeight; }
    void SetWidth(float wert);
    void SetHeight(float wert);
    [[nodiscard]] int16_t ScaleMode() const { return mScaleMode; }
    void SetScaleMode(int16_t modus) { mScaleMode = modus; }
    [[nodiscard]] float ScaleWidth() const;
    [[nodiscard]] float ScaleHeight() const;

private:
    [[nodiscard]] int32_t innenPixel(float aussen) const;
    void passeFlaecheAn();
    void maleHintergrund();

    float mEinheiten;
    int32_t mRand;
    float mWidth;
    float mHeight;
    int16_t mScaleMode = kSkalaTwips;
    uint32_t mBackColor = 0x00C0C0C0;
    PicturePtr mPicture;
    Geraetekontext mDC;
};

}  // namespace platform
