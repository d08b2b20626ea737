#pragma once
// What the PCX and TGA readers share: the last load's size in pixels, why it gave no picture and
// its bitmap.

#include <cstdint>
#include <functional>

#include "imaging/CBitmap.h"
#include "imaging/Leserhilfen.h"
#include "platform/Picture.h"

namespace imaging {

class Bitmapleser {
public:
    // Why the last load gave no picture (`Keiner` after a good one).
    [[nodiscard]] leser::Bildlesefehler Fehler() const { return mFehler; }
    // The bitmap of the last load; empty after one that gave no picture.
    [[nodiscard]] const platform::HBitmap& CurrentBitmap() const { return mBitmap.CurrentBitmap(); }

protected:
    Bitmapleser() = default;
    ~Bitmapleser() = default;
    Bitmapleser(const Bitmapleser&) = default;
    Bitmapleser& operator=(const Bitmapleser&) = default;

    // A file that cannot be read: no size, no bitmap.
    platform::PicturePtr unlesbar();
    // A load of a picture of the header's size: `dekodiere` makes the bitmap or says why not.
    platform::PicturePtr lade(int32_t breite, int32_t hoehe, const std::function<leser::Bildlesefehler()>& dekodiere);

    CBitmap mBitmap;
    int32_t mBreite = 0, mHoehe = 0;

private:
    leser::Bildlesefehler mFehler = leser::Bildlesefehler::Keiner;
};

}  // namespace imaging
