#include "controls/effects/uscRainFx.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Steuerregister.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace effekte {

namespace {

int32_t gerundet(double wert) { return platform::Saettige32(static_cast<int64_t>(platform::RundeHalbGerade(wert))); }

}  // namespace

uscRainFx::uscRainFx(QWidget* container)
    : Effektsteuerelement(container),
      mTmrRain(30, [this] { tmrRain_Timer(); }),
      mTmrSnow(200, [this] { tmrSnow_Timer(); })
{
    RegistriereTakt(mTmrRain);
    RegistriereTakt(mTmrSnow);
}

void uscRainFx::initProperties()
{
    mSpeed = 200;
    mAnzahlFrames = 12;
    mTropfenAnzahl = 1000;
    mRainHeight = 0;
    mRainBig = false;
    mSnowMode = false;
    mRahmenbreite = 0;
    mAnimationActiv = false;
    mInfoMerker = QStringLiteral("0");
}

void uscRainFx::SetPicture(platform::PicturePtr wert)
{
    Effektsteuerelement::SetPicture(std::move(wert));
    SnowVorbereiten();
}

void uscRainFx::SetRainHeight(qint32 wert)
{
    mRainHeight = wert;
    melde("RainHeight");
}

void uscRainFx::SetSpeed(qint32 wert)
{
    mSpeed = wert;
    melde("Speed");
    mTmrSnow.SetInterval(wert);
    mTmrRain.SetInterval(wert);
}

void uscRainFx::SetAnimationActiv(bool wert)
{
    mAnimationActiv = wert;
    melde("AnimationActiv");
    StelleTakte();
}

void uscRainFx::SetAnzahlFrames(qint32 wert)
{
    mAnzahlFrames = wert;
    melde("AnzahlFrames");
    SnowVorbereiten();
}

void uscRainFx::SettropfenAnzahl(qint32 wert)
{
    mTropfenAnzahl = wert;
    melde("tropfenAnzahl");
    SnowVorbereiten();
}

void uscRainFx::SetrainBig(bool wert)
{
    mRainBig = wert;
    melde("rainBig");
    SnowVorbereiten();
    mLinienbreite = wert ? 2 : 1;
}

void uscRainFx::SetSnowMode(bool wert)
{
    mSnowMode = wert;
    melde("SnowMode");
    StelleTakte();
}

void uscRainFx::StelleTakte()
{
    mTmrSnow.SetEnabled(mSnowMode && mAnimationActiv);
    mTmrRain.SetEnabled(!mSnowMode && mAnimationActiv);
}

int32_t uscRainFx::Tropfen() const { return std::min(mTropfenAnzahl, kMeisteTropfen - 1); }

void uscRainFx::SnowVorbereiten()
{
    if (mLaden)
        return;
    if (mSnowMode) {
        Cls();
        BaueArbeitsbild();
        BindeAn();
        int32_t anzahl = Tropfen();
        bool gross = mRainBig;
        mArbeit.RainFxArray(anzahl, gross, 0);
        tmrSnow_Timer();
        return;
    }
    // The picture shows at once, as in snow mode, not only from the first drops on.
    Cls();
    const double sw = width(), sh = height();
    mTropfenlaenge = gerundet(sh / 50 + 4);
    mRegenbreite = gerundet(sw - 2.0 * mRahmenbreite);
    mRegenhoehe = gerundet(sh - 2.0 * mRahmenbreite - mTropfenlaenge);
}

void uscRainFx::tmrSnow_Timer()
{
    mRainBig ? mArbeit.effectSnowBig() : mArbeit.effectSnow();
    ZeigeSection(mArbeit, mRahmenbreite, mRahmenbreite);
}

void uscRainFx::tmrRain_Timer()
{
    Cls();
    QImage& flaeche = FlaecheZumZeichnen();
    if (flaeche.isNull())
        return;
    QPainter maler(&flaeche);
    maler.translate(-Flaechenfeld().topLeft());
    auto& z = platform::zufall();
    const int32_t anzahl = Tropfen();
    for (int32_t i = 0; i <= anzahl; ++i) {
        const double x = std::floor(mRegenbreite * static_cast<double>(z.Rnd()) + mRahmenbreite);
        const double y = std::floor(mRegenhoehe * static_cast<double>(z.Rnd()) + mRahmenbreite);
        // A line from (x, y) to (x, y + drop length), its end point left out as the platform draws it.
        maler.fillRect(QRectF(x, y, mLinienbreite, mTropfenlaenge), QColor::fromRgb(kRegenfarbe));
    }
    ZeigeFlaeche();
}

void uscRainFx::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    mLaden = true;
    Effektsteuerelement::SetPicture(LiesBild(bag));
    mRahmenbreite = bag.ReadProperty("Rahmenbreite", 0).toInt();
    mRainHeight = bag.ReadProperty("RainHeight", 0).toInt();
    mSpeed = bag.ReadProperty("Speed", 200).toInt();
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    mAnimationActiv = bag.ReadProperty("AnimationActiv", false).toBool();
    mAnzahlFrames = bag.ReadProperty("AnzahlFrames", 12).toInt();
    mInfoMerker = bag.ReadProperty("InfoMerker", QStringLiteral("0")).toString();
    mTropfenAnzahl = bag.ReadProperty("tropfenAnzahl", 1000).toInt();
    mRainBig = bag.ReadProperty("rainBig", false).toBool();
    mLinienbreite = mRainBig ? 2 : 1;
    mSnowMode = bag.ReadProperty("SnowMode", false).toBool();
    mLaden = false;
    SnowVorbereiten();
    mTmrSnow.SetInterval(mSpeed);
    mTmrRain.SetInterval(mSpeed);
    StelleTakte();
}

void uscRainFx::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    SchreibeBild(bag, mPicture);
    bag.WriteProperty("Rahmenbreite", mRahmenbreite, 0);
    bag.WriteProperty("RainHeight", mRainHeight, 0);
    bag.WriteProperty("Speed", mSpeed, 200);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("AnimationActiv", mAnimationActiv, false);
    bag.WriteProperty("AnzahlFrames", mAnzahlFrames, 12);
    bag.WriteProperty("InfoMerker", mInfoMerker, QStringLiteral("0"));
    bag.WriteProperty("tropfenAnzahl", mTropfenAnzahl, 1000);
    bag.WriteProperty("rainBig", mRainBig, false);
    bag.WriteProperty("SnowMode", mSnowMode, false);
}

void RegistriereRainFx(steuerung::Steuerregister& registry)
{
    registry.Registriere(kRainFxProgId, [](QWidget* container) { return new uscRainFx(container); });
}

}  // namespace effekte

#include "moc_uscRainFx.cpp"
