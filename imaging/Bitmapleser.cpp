#include "imaging/Bitmapleser.h"

#include <tuple>

namespace imaging {

int32_t Bitmapleser::breiteImMass() const
{
    return mScaleMode == 0 ? mBreite : mScaleMode == 1 ? mBreiteTwips : 0;
}

int32_t Bitmapleser::hoeheImMass() const
{
    return mScaleMode == 0 ? mHoehe : mScaleMode == 1 ? mHoeheTwips : 0;
}

void Bitmapleser::zeichne(platform::PictureBox& box) const
{
    mBitmap.DrawBitmapToBox(mBreite, mHoehe, box, Autoscale);
}

platform::PicturePtr Bitmapleser::unlesbar()
{
    mBreite = mHoehe = mBreiteTwips = mHoeheTwips = 0;
    mFehler = leser::Bildlesefehler::Unlesbar;
    mBitmap.VergissBitmap();
    return nullptr;
}

platform::PicturePtr Bitmapleser::lade(int32_t breite, int32_t hoehe,
                                       const std::function<leser::Bildlesefehler()>& dekodiere)
{
    mBreite = breite;
    mHoehe = hoehe;
    std::tie(mBreiteTwips, mHoeheTwips) = CBitmap::PixelsToTwips(mBreite, mHoehe);
    mFehler = dekodiere();
    if (mFehler != leser::Bildlesefehler::Keiner) {
        mBitmap.VergissBitmap();
        return nullptr;
    }
    return leser::BildAusBitmap(mBitmap.CurrentBitmap(), mBreite, mHoehe);
}

}  // namespace imaging
