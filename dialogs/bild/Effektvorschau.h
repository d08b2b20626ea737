#pragma once
// The pictures the effect previews of the "Animation" tab show, free of widgets. Every preview is
// fitted from the dialog's reduced copy of the picture (see `Bildinfo::vorschau`, no smaller than
// 280 × 210 in either direction unless the picture is), which is enough for the 150-pixel fits and
// the 110-pixel-high scrolling preview; no file is read.

#include <cstdint>

#include "imaging/cDIBSection.h"
#include "platform/Picture.h"

namespace bilddialog {

// The previews fit the picture into 150 pixels; the scrolling preview only limits the height.
inline constexpr int32_t kVorschauKante = 150;
inline constexpr int32_t kPanoVorschauBreiteMax = 150000;

// The picture fitted into bw × bh, keeping its proportions (a smaller picture is enlarged). False,
// with `bild` empty, without a picture.
bool LadeEingepasst(const platform::PicturePtr& vorschau, int32_t bw, int32_t bh, imaging::cDIBSection& bild);

// The height of the box the lake preview fits the picture into (150 wide): 7500 / water line,
// rounded half to even, so that water line 50 gives 150 × 150 and 100 gives 150 × 75.
[[nodiscard]] int32_t LakeBoxHoehe(int32_t grenze);

// The lake canvas over a fitted picture of w × h: w wide, 2 × water line × h / 100 high (whole
// pixels, at least 1), the picture at the top and black below it. For a water line above 50 that
// adds a black band under the picture; below 50 only the picture's upper part is on the canvas.
bool BaueLakeLeinwand(const imaging::cDIBSection& eingepasst, int32_t grenze, imaging::cDIBSection& leinwand);

// The three picture previews from the reduced copy. The lake control is sized to the canvas one pixel less
// in height (it mirrors below the upper half of what it is given); rain, snow and underwater take
// the fitted picture's size; the scrolling control keeps its size.
bool LakeVorschau(const platform::PicturePtr& vorschau, int32_t grenze, imaging::cDIBSection& leinwand);
bool QuadratVorschau(const platform::PicturePtr& vorschau, imaging::cDIBSection& bild);  // rain, snow, underwater
bool PanoVorschau(const platform::PicturePtr& vorschau, int32_t hoehe, imaging::cDIBSection& bild);

}  // namespace bilddialog
