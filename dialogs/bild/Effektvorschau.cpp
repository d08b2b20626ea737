/*
 * Fits the dialog's reduced picture into a box for each kind of preview and reports false when
 * there is no usable bitmap. The lake preview takes a second step, painting the fitted picture
 * onto a canvas whose height depends on the water line.
 */
#include "dialogs/bild/Effektvorschau.h"

#include <algorithm>

#include "platform/Zahlen.h"

namespace bilddialog {

namespace {

int32_t gueltigeGrenze(int32_t grenze)
{
    // Keeps 0 from reaching the division in `LakeBoxHoehe`.
    return std::clamp(grenze, 1, 100);
}

}  // namespace

bool LadeEingepasst(const platform::PicturePtr& vorschau, int32_t bw, int32_t bh, imaging::cDIBSection& bild)
{
    // Emptied first, so a missing picture leaves no earlier image behind.
    bild.ClearUp();
    if (!vorschau)
        return false;
    bild.CreateFromPicture(vorschau);
    if (!bild.hdc())
        return false;
    bild.effectFitTo(bw, bh);
    return true;
}

int32_t LakeBoxHoehe(int32_t grenze)
{
    // Offsets the canvas factor: at 75 the box is 100 high and the canvas at most 2 * 75 * 100 /
    // 100 = 150.
    return platform::Runde32(7500.0 / gueltigeGrenze(grenze));
}

bool BaueLakeLeinwand(const imaging::cDIBSection& eingepasst, int32_t grenze, imaging::cDIBSection& leinwand)
{
    const int32_t w = eingepasst.Width(), h = eingepasst.Height();
    if (!eingepasst.hdc() || w < 1 || h < 1)
        return false;
    // Half the canvas is the part above the water line. Small values round down to 0, hence the
    // minimum of 1.
    const int64_t hoehe = std::max<int64_t>(1, int64_t{2} * gueltigeGrenze(grenze) * h / 100);
    if (!leinwand.Create(w, static_cast<int32_t>(hoehe)))
        return false;
    eingepasst.PaintPicture(leinwand.hdc(), 0, 0, w, h);
    return true;
}

bool LakeVorschau(const platform::PicturePtr& vorschau, int32_t grenze, imaging::cDIBSection& leinwand)
{
    imaging::cDIBSection bild;
    leinwand.ClearUp();
    return LadeEingepasst(vorschau, kVorschauKante, LakeBoxHoehe(grenze), bild) &&
           BaueLakeLeinwand(bild, grenze, leinwand);
}

bool QuadratVorschau(const platform::PicturePtr& vorschau, imaging::cDIBSection& bild)
{
    return LadeEingepasst(vorschau, kVorschauKante, kVorschauKante, bild);
}

bool PanoVorschau(const platform::PicturePtr& vorschau, int32_t hoehe, imaging::cDIBSection& bild)
{
    return LadeEingepasst(vorschau, kPanoVorschauBreiteMax, std::max(1, hoehe), bild);
}

}  // namespace bilddialog
