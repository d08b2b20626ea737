/*
 * Carries one load from the header's size to the finished picture, with the actual decoding left
 * to the function the caller passes in.
 */
#include "imaging/Bitmapleser.h"

namespace imaging {

platform::PicturePtr Bitmapleser::unlesbar()
{
    mBreite = mHoehe = 0;
    mFehler = leser::Bildlesefehler::Unlesbar;
    mBitmap.VergissBitmap();
    return nullptr;
}

platform::PicturePtr Bitmapleser::lade(int32_t breite, int32_t hoehe,
                                       const std::function<leser::Bildlesefehler()>& dekodiere)
{
    mBreite = breite;
    mHoehe = hoehe;
    mFehler = dekodiere();
    // A failed decode drops the bitmap but keeps the size, unlike `unlesbar`.
    if (mFehler != leser::Bildlesefehler::Keiner) {
        mBitmap.VergissBitmap();
        return nullptr;
    }
    return leser::BildAusBitmap(mBitmap.CurrentBitmap(), mBreite, mHoehe);
}

}  // namespace imaging
