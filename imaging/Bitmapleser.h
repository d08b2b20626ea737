#pragma once
// What the PCX and TGA readers share: the last load's size (in pixels or, by the scale mode, in
// twips), why it gave no picture, its bitmap, and the drawing of that bitmap into a picture box.

#include <cstdint>
#include <functional>

#include "imaging/CBitmap.h"
#include "imaging/Leserhilfen.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

class Bitmapleser {
public:
    // Why the last load gave no picture (`Keiner` after a good one).
    [[nodiscard]] leser::Bildlesefehler Fehler() const { return mFehler; }
    [[nodiscard]] int16_t ScaleMode() const { return mScaleMode; }
    void SetScaleMode(int16_t wert) { mScaleMode = wert > 0 ? int16_t{1} : wert; }
    bool Autoscale = true;
    // The bitmap of the last load; empty after one that gave no picture.
    [[nodiscard]] const platform::HBitmap& CurrentBitmap() const { return mBitmap.CurrentBitmap(); }

protected:
    Bitmapleser() = default;
    ~Bitmapleser() = default;
    Bitmapleser(const Bitmapleser&) = default;
    Bitmapleser& operator=(const Bitmapleser&) = default;

    // The size in the scale mode: pixels (0), twips (1), else 0.
    [[nodiscard]] int32_t breiteImMass() const;
    [[nodiscard]] int32_t hoeheImMass() const;
    void zeichne(platform::PictureBox& box) const;
    // A file that cannot be read: no size, no bitmap.
    platform::PicturePtr unlesbar();
    // A load of a picture of the header's size: `dekodiere` makes the bitmap or says why not.
    platform::PicturePtr lade(int32_t breite, int32_t hoehe, const std::function<leser::Bildlesefehler()>& dekodiere);

    CBitmap mBitmap;
    int32_t mBreite = 0, mHoehe = 0;

private:
    leser::Bildlesefehler mFehler = leser::Bildlesefehler::Keiner;
    int32_t mBreiteTwips = 0, mHoeheTwips = 0;
    int16_t mScaleMode = 1;
};

}  // namespace imaging
