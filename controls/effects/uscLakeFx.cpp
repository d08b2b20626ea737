/*
 * Animates a mirror image under the upper half of a picture. Writes to the picture, frame width or
 * frame count run LakeVorbereiten, which clears the surface, builds the upper half as working
 * picture and makes the ripple table, and then draw one frame at once. From there each timer tick
 * or expose advances mFrame, has the waves for it written into the working picture and copies that
 * below the upper half. Loading from the bag holds the preparation back until the values it needs
 * are in.
 */
#include "controls/effects/uscLakeFx.h"

#include <algorithm>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Steuerregister.h"
#include "platform/Zahlen.h"

namespace effekte {

uscLakeFx::uscLakeFx(QWidget* container)
    : Effektsteuerelement(container), mTmrAnimation(200, [this] { tmrAnimation_Timer(); })
{
    RegistriereTakt(mTmrAnimation);
}

void uscLakeFx::initProperties()
{
    mLakeWaveSpeed = 200;
    mAnzahlFrames = 12;
    mLakeHeight = 0;
    mRahmenbreite = 0;
    mAnimationActiv = false;
    mInfoMerker = QStringLiteral("0");
}

void uscLakeFx::SetPicture(platform::PicturePtr wert)
{
    // The base stores the picture first, since the preparation reads it from there.
    Effektsteuerelement::SetPicture(std::move(wert));
    LakeVorbereiten();
    tmrAnimation_Timer();
}

void uscLakeFx::RahmenGeaendert()
{
    LakeVorbereiten();
    tmrAnimation_Timer();
}

void uscLakeFx::SetLakeHeight(qint32 wert)
{
    mLakeHeight = wert;
    melde("LakeHeight");
}

void uscLakeFx::SetLakeWaveSpeed(qint32 wert)
{
    mLakeWaveSpeed = wert;
    melde("LakeWaveSpeed");
    mTmrAnimation.SetInterval(wert);
}

void uscLakeFx::SetAnimationActiv(bool wert)
{
    mAnimationActiv = wert;
    melde("AnimationActiv");
    mTmrAnimation.SetEnabled(wert);
}

void uscLakeFx::SetAnzahlFrames(qint32 wert)
{
    mAnzahlFrames = std::max(wert, 1);
    melde("AnzahlFrames");
    // The ripple table is made for a given number of frames, so a new count needs a new table.
    LakeVorbereiten();
    tmrAnimation_Timer();
}

void uscLakeFx::LakeVorbereiten()
{
    // Set while the bag is read, when picture, frame width and frame count may not belong together
    // yet.
    if (mLaden)
        return;
    Cls();
    BaueArbeitsbild();
    if (mArbeit.m_lPtr()) {
        const int64_t h = mArbeit.Height();
        // Cuts off the lower half: of 101 rows 51 go and 50 stay. An even height falls midway (100
        // gives 50.5), and the rounding helper settles it.
        mArbeit.effectCut(0, 0, 0, static_cast<int32_t>(platform::RundeHalbGerade((h + 1) / 2.0)));
    }
    // Attached only after both cuts, so that the view and the ripple table fit the final size.
    BindeAn();
    mArbeit.effectRippletable(mAnzahlFrames);
}

void uscLakeFx::tmrAnimation_Timer()
{
    // Runs 1 to mAnzahlFrames and back to 1. If the count drops from 12 to 5 while frame 9 shows,
    // the next frame is 1.
    mFrame = mFrame >= mAnzahlFrames ? 1 : mFrame + 1;
    mArbeit.effectVorWaves(mFrame);
    // With a frame width of 10 and 50 rows left, the mirror starts at row 60, right under rows 10
    // to 59.
    if (mArbeit.m_lPtr())
        ZeigeSection(mArbeit, mRahmenbreite, int64_t{mRahmenbreite} + mArbeit.Height());
}

void uscLakeFx::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    mLaden = true;
    // Calls the base version directly, since the override would also draw a frame from a picture
    // not yet prepared.
    Effektsteuerelement::SetPicture(LiesBild(bag));
    mRahmenbreite = bag.ReadProperty("Rahmenbreite", 0).toInt();
    mLakeHeight = bag.ReadProperty("LakeHeight", 0).toInt();
    mLakeWaveSpeed = bag.ReadProperty("LakeWaveSpeed", 200).toInt();
    setEnabled(bag.ReadProperty("Enabled").toBool());  // saved without a default: missing reads False
    mAnimationActiv = bag.ReadProperty("AnimationActiv", false).toBool();
    mAnzahlFrames = std::max(bag.ReadProperty("AnzahlFrames", 12).toInt(), 1);
    mLaden = false;
    LakeVorbereiten();
    mTmrAnimation.SetInterval(mLakeWaveSpeed);
    tmrAnimation_Timer();
    mTmrAnimation.SetEnabled(mAnimationActiv);
    mInfoMerker = bag.ReadProperty("InfoMerker", QStringLiteral("0")).toString();
}

void uscLakeFx::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    SchreibeBild(bag, mPicture);
    bag.WriteProperty("Rahmenbreite", mRahmenbreite, 0);
    bag.WriteProperty("LakeHeight", mLakeHeight, 0);
    bag.WriteProperty("LakeWaveSpeed", mLakeWaveSpeed, 200);
    // Written without a default, to match the read, where a missing key means disabled.
    bag.WriteProperty("Enabled", isEnabled());
    bag.WriteProperty("AnimationActiv", mAnimationActiv, false);
    bag.WriteProperty("AnzahlFrames", mAnzahlFrames, 12);
    bag.WriteProperty("InfoMerker", mInfoMerker, QStringLiteral("0"));
}

void RegistriereLakeFx(steuerung::Steuerregister& registry)
{
    registry.Registriere(kLakeFxProgId, [](QWidget* container) { return new uscLakeFx(container); });
}

}  // namespace effekte

#include "moc_uscLakeFx.cpp"
