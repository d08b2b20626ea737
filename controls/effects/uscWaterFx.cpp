#include "controls/effects/uscWaterFx.h"

#include <algorithm>
#include <cmath>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Steuerregister.h"
#include "platform/Zahlen.h"

namespace effekte {

namespace {

qint32 mindestensEins(qint32 wert) { return std::max(wert, 1); }
qint32 wellenmass(qint32 wert) { return std::clamp(wert, 1, 100); }

}  // namespace

uscWaterFx::uscWaterFx(QWidget* container)
    : Effektsteuerelement(container), mTmrVert(200, [this] { tmrVert_Timer(); })
{
    RegistriereTakt(mTmrVert);
}

void uscWaterFx::initProperties()
{
    mSpeed = 20;
    mAnzahlFrames = 10;
    mWellenbreite = 10;
    mWellenHoehe = 5;
    mRahmenbreite = 0;
    mAnimationActiv = false;
    mInfoMerker = QStringLiteral("0");
}

void uscWaterFx::SetPicture(platform::PicturePtr wert)
{
    Effektsteuerelement::SetPicture(std::move(wert));
    UnderwaterVorbereiten();
}

void uscWaterFx::SetSpeed(qint32 wert)
{
    mSpeed = wert;
    melde("Speed");
    mTmrVert.SetInterval(wert);
}

void uscWaterFx::SetAnimationActiv(bool wert)
{
    mAnimationActiv = wert;
    melde("AnimationActiv");
    mTmrVert.SetEnabled(wert);
}

void uscWaterFx::SetAnzahlFrames(qint32 wert)
{
    mAnzahlFrames = mindestensEins(wert);
    melde("AnzahlFrames");
    UnderwaterVorbereiten();
}

void uscWaterFx::Setwellenbreite(qint32 wert)
{
    mWellenbreite = wellenmass(wert);
    melde("wellenbreite");
    UnderwaterVorbereiten();
}

void uscWaterFx::SetWellenHoehe(qint32 wert)
{
    mWellenHoehe = wellenmass(wert);
    melde("WellenHöhe");
    UnderwaterVorbereiten();
}

void uscWaterFx::UnderwaterVorbereiten()
{
    if (mLaden)
        return;
    mTmrVert.SetInterval(mSpeed);
    mSpaltenZaehler = mZeilenZaehler = mSpaltenSchritt = mZeilenSchritt = 0;
    Cls();
    BaueArbeitsbild();
    mArbeit.WaterFxTable(mAnzahlFrames, mWellenbreite, mWellenHoehe);
    BindeAn();
}

void uscWaterFx::tmrVert_Timer()
{
    const auto n = static_cast<float>(mAnzahlFrames);
    if (mSpaltenSchritt * mZeilenSchritt == 0) {
        mSpaltenSchritt = 0.8f;
        mZeilenSchritt = -1;
        mSpaltenZaehler = 0;
        mZeilenZaehler = n;
    }
    mSpaltenZaehler += mSpaltenSchritt;
    mZeilenZaehler += mZeilenSchritt;
    if (mSpaltenZaehler >= n)
        mSpaltenSchritt = -0.8f;
    if (mZeilenZaehler >= n)
        mZeilenSchritt = -1;
    if (mSpaltenZaehler < 1)
        mSpaltenSchritt = 0.8f;
    if (mZeilenZaehler <= 0)
        mZeilenSchritt = 1;
    int32_t zeile = Zeilenframe();
    mArbeit.effectVorUnderwater(Spaltenframe(), zeile);
    ZeigeSection(mArbeit, mRahmenbreite, mRahmenbreite);
}

int32_t uscWaterFx::Spaltenframe() const
{
    return platform::Saettige32(static_cast<int64_t>(std::floor(static_cast<double>(mSpaltenZaehler))));
}

int32_t uscWaterFx::Zeilenframe() const
{
    return platform::Saettige32(static_cast<int64_t>(std::floor(static_cast<double>(mZeilenZaehler))));
}

void uscWaterFx::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    mLaden = true;
    Effektsteuerelement::SetPicture(LiesBild(bag));
    mRahmenbreite = bag.ReadProperty("Rahmenbreite", 0).toInt();
    mSpeed = bag.ReadProperty("Speed", 20).toInt();
    mTmrVert.SetInterval(mSpeed);
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    mAnimationActiv = bag.ReadProperty("AnimationActiv", false).toBool();
    // Saved values keep the members' limits: a bag of another origin must not divide by 0.
    mAnzahlFrames = mindestensEins(bag.ReadProperty("AnzahlFrames", 10).toInt());
    mInfoMerker = bag.ReadProperty("InfoMerker", QStringLiteral("0")).toString();
    mWellenbreite = wellenmass(bag.ReadProperty("wellenbreite", 10).toInt());
    mWellenHoehe = wellenmass(bag.ReadProperty("WellenHöhe", 5).toInt());
    mLaden = false;
    UnderwaterVorbereiten();
    mTmrVert.SetEnabled(mAnimationActiv);
}

void uscWaterFx::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    SchreibeBild(bag, mPicture);
    bag.WriteProperty("Rahmenbreite", mRahmenbreite, 0);
    bag.WriteProperty("Speed", mSpeed, 20);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("AnimationActiv", mAnimationActiv, false);
    bag.WriteProperty("AnzahlFrames", mAnzahlFrames, 10);
    bag.WriteProperty("InfoMerker", mInfoMerker, QStringLiteral("0"));
    bag.WriteProperty("wellenbreite", mWellenbreite, 10);
    bag.WriteProperty("WellenHöhe", mWellenHoehe, 5);
}

void RegistriereWaterFx(steuerung::Steuerregister& registry)
{
    registry.Registriere(kWaterFxProgId, [](QWidget* container) { return new uscWaterFx(container); });
}

}  // namespace effekte

#include "moc_uscWaterFx.cpp"
