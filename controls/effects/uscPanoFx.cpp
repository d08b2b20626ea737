/*
 * Scrolls a panorama endlessly through a window inside the frame band. SetPicture builds a strip
 * with two picture widths side by side, so a window starting anywhere in the first can run on into
 * the second. mPosition is the strip column at the window's left edge and mSchritt the columns
 * moved per step; Weiter adds one to the other and wraps. A timer tick shifts the pixels on the
 * surface and fetches only the uncovered band, while Picture1_Paint copies the whole window.
 * Dragging with the mouse sets mSchritt, and the running timer turns it into motion.
 */
#include "controls/effects/uscPanoFx.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QMouseEvent>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Steuerregister.h"
#include "platform/Zahlen.h"

namespace effekte {

namespace {

int32_t gerundet(double wert) { return platform::Saettige32(static_cast<int64_t>(platform::RundeHalbGerade(wert))); }

// Copies a block between sections; a width or height of 0 or below, or a block whose place lies
// beyond the sections' reach, copies nothing.
void kopiere(const imaging::cDIBSection& quelle, imaging::cDIBSection& ziel, int64_t zx, int64_t zy, int64_t w,
             int64_t h, int64_t qx, int64_t qy)
{
    const auto passt = [](int64_t v) { return v >= 0 && v <= platform::kGroessteSeite; };
    // Both sections need a device context, so a missing picture or a failed strip simply copies
    // nothing.
    if (w > 0 && h > 0 && quelle.hdc() && ziel.hdc() && passt(zx) && passt(zy) && passt(qx) && passt(qy))
        quelle.PaintPicture(ziel.hdc(), static_cast<int32_t>(zx), static_cast<int32_t>(zy),
                            static_cast<int32_t>(std::min<int64_t>(w, platform::kGroessteSeite)),
                            static_cast<int32_t>(std::min<int64_t>(h, platform::kGroessteSeite)),
                            static_cast<int32_t>(qx), static_cast<int32_t>(qy));
}

}  // namespace

uscPanoFx::uscPanoFx(QWidget* container) : Effektsteuerelement(container), mTmrPano(20, [this] { tmrPano_Timer(); })
{
    RegistriereTakt(mTmrPano);
}

void uscPanoFx::initProperties()
{
    mRahmenbreite = 0;
    mInfoMerker = QStringLiteral("0");
    mStartSpeed = 10;
}

// Built from the strip, not kept from the write, so it differs from the picture handed to
// SetPicture; null when there is no strip.
platform::PicturePtr uscPanoFx::Picture() const { return mArbeit.hdc() ? mArbeit.pictureTo() : nullptr; }

void uscPanoFx::SetPicture(platform::PicturePtr wert)
{
    imaging::cDIBSection p;
    p.CreateFromPicture(wert);
    // Without a picture both sizes are 0.
    const int64_t ws = p.hdc() ? p.Width() : 0, hs = p.hdc() ? p.Height() : 0;
    mBildbreite = static_cast<int32_t>(ws);
    mStreifenhoehe = static_cast<int32_t>(hs);
    const int64_t R = mRahmenbreite, sw = width(), sh = height();
    if (R != 0) {
        // The picture's first view, frame included, stays behind `Picture1`.
        mHintergrund = steuerung::AlsQImage(wert).copy(0, 0, static_cast<int>(sw), static_cast<int>(sh));
        // Example: a picture of 1000 by 200 with a frame width of 10 gives a strip of 1960 by 180
        // and an mBildbreite of 980.
        mArbeit.Create(platform::Saettige32((ws - 2 * R) * 2), platform::Saettige32(hs - 2 * R));
        mStreifenhoehe = mArbeit.hdc() ? mArbeit.Height() : 0;
        mBildbreite = mArbeit.hdc() ? mArbeit.Width() / 2 : 0;
        UserControl_Resize();
        kopiere(p, mArbeit, 0, 0, sw - 2 * R, mStreifenhoehe, R, R);
        kopiere(p, mArbeit, sw - 2 * R, 0, ws - sw, mStreifenhoehe, sw, R);
        if (mArbeit.hdc()) {
            const int32_t haelfte = mArbeit.Width() / 2;
            // Repeats the first half in the second, which makes the wrap in Weiter seamless.
            kopiere(mArbeit, mArbeit, haelfte, 0, haelfte, mArbeit.Height(), 0, 0);
            mArbeit.effectKachelnSelbst(platform::Saettige32((sw - 2 * R) / mArbeit.Width()), 0);
        }
    } else {
        mArbeit.Create(platform::Saettige32(2 * ws), static_cast<int32_t>(hs));
        if (mArbeit.hdc()) {
            const int32_t haelfte = mArbeit.Width() / 2;
            kopiere(p, mArbeit, 0, 0, ws, hs, 0, 0);
            kopiere(p, mArbeit, haelfte, 0, haelfte, hs, 0, 0);
            // Whole-number division: a strip 600 wide in a control 1500 wide gives 2, a control
            // narrower than the strip gives 0. mBildbreite was set before and stays the width of
            // one picture.
            mArbeit.effectKachelnSelbst(platform::Saettige32(sw / mArbeit.Width()), 0);
        }
        // Without a frame band the window covers the whole control, so no background is needed.
        mHintergrund = QImage();
        UserControl_Resize();
    }
    melde("Picture");
    tmrPano_Timer();
}

void uscPanoFx::SetStartSpeed(qint32 wert)
{
    mStartSpeed = wert;
    melde("StartSpeed");
    // The new value is the current step at once, also replacing one left by a drag.
    mSchritt = wert;
}

void uscPanoFx::SetSpeed(qint32 wert)
{
    // A negative interval becomes 1; 0 is passed on as it is.
    mTmrPano.SetInterval(wert < 0 ? 1 : wert);
    melde("Speed");
}

void uscPanoFx::SetAnimationActiv(bool wert)
{
    mTmrPano.SetEnabled(wert);
    melde("AnimationActiv");
}

void uscPanoFx::UserControl_Resize()
{
    // Frame widths far beyond any control keep the rectangle within the range of its coordinates.
    constexpr int64_t kGrenze = int64_t{1} << 28;
    const int64_t R = mRahmenbreite;
    const auto mass = [&](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kGrenze)); };
    const int rand = static_cast<int>(std::clamp<int64_t>(R, -kGrenze, kGrenze));
    // In a control 300 wide, a frame width of 10 leaves a window 280 wide; one of 200 would leave
    // -100, which is held at 0 and makes the window empty.
    mPicture1 = QRect(rand, rand, mass(width() - 2 * R), mass(height() - 2 * R));
    mSichtbreite = mPicture1.width();
    Neuzeichnen();
}

// Clears first, since Cls paints over the window too. Picture1_Paint calls Weiter, so every full
// redraw also moves the panorama one step.
void uscPanoFx::Neuzeichnen()
{
    Cls();
    Picture1_Paint();
}

void uscPanoFx::Weiter()
{
    // With mBildbreite 980 and a step of 10, position 975 becomes 985 and wraps to 5; with -10,
    // position 3 becomes -7 and wraps to 973. One width is added or taken at most, so the position
    // stays within 0 to mBildbreite as long as the step is no longer than that.
    int64_t p = int64_t{mPosition} + mSchritt;
    if (p < 0)
        p += mBildbreite;
    else if (p > mBildbreite)
        p -= mBildbreite;
    mPosition = platform::Saettige32(p);
}

void uscPanoFx::tmrPano_Timer()
{
    // The position moves on even when no part of the window is in view, so the panorama does not
    // stand still while scrolled away.
    Weiter();
    QImage& f = FlaecheZumZeichnen();
    const QRect flaeche = Flaechenfeld();
    const QRect feld = mPicture1.intersected(flaeche);
    if (feld.isEmpty() || mSchritt == 0)
        return;
    // The window's contents move by -step; the band the move uncovers comes from the strip.
    const int64_t schritt = mSchritt;
    const int64_t breite = feld.width();
    // A step as wide as the visible part or wider leaves nothing to reuse; the band then covers
    // all of it.
    if (std::abs(schritt) < breite) {
        // With 280 columns in view and a step of 10, 270 pixels per row move. Source and target
        // overlap, which memmove allows and memcpy does not.
        const size_t bytes = static_cast<size_t>(breite - std::abs(schritt)) * sizeof(QRgb);
        for (int y = feld.top(); y <= feld.bottom(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(f.scanLine(y - flaeche.top())) + (feld.left() - flaeche.left());
            if (schritt > 0)
                std::memmove(zeile, zeile + schritt, bytes);
            else
                std::memmove(zeile - schritt, zeile, bytes);
        }
    }
    // The band lies at the edge of the part in view, which is the window's own edge only when all
    // of it shows; window column c shows strip column `mPosition` + c.
    const int64_t x0 = mPicture1.left(), y0 = mPicture1.top();
    // With columns 10 to 289 in view and a step of 10, the band is 280 to 289 and reads the strip
    // from column 270 + mPosition. With a step of -10 it starts at column 10.
    const int64_t band = schritt >= 0 ? int64_t{feld.right()} + 1 - schritt : feld.left();
    KopiereBlock(mArbeit, band, y0, std::abs(schritt), mStreifenhoehe, band - x0 + mPosition, 0, feld);
    ZeigeFlaeche();
}

void uscPanoFx::Picture1_Paint()
{
    Weiter();
    KopiereBlock(mArbeit, mPicture1.left(), mPicture1.top(), mSichtbreite, mStreifenhoehe, mPosition, 0, mPicture1);
    ZeigeFlaeche();
}

void uscPanoFx::Druecken(double x)
{
    mDruckX = gerundet(x);
    // The press holds the picture still. The timer is switched on even if the animation was off,
    // as only its ticks carry out the steps set by Ziehen.
    mSchritt = 0;
    mTmrPano.SetEnabled(true);
    mGedrueckt = true;
}

void uscPanoFx::Ziehen(double x)
{
    if (!mGedrueckt || width() <= 0)
        return;
    const double streifen = mArbeit.hdc() ? mArbeit.Width() : 0;
    // The distance counts from the point of the press, so a mouse held still keeps the panorama
    // running. Dragging 30 pixels in a control 300 wide over a strip of 1960 gives 65 columns per
    // tick.
    mSchritt = gerundet((x - mDruckX) * streifen / width() / 3);
}

void uscPanoFx::Loslassen()
{
    // A press without a drag stops the panorama; after a drag it runs on with the last step.
    if (mSchritt == 0)
        mTmrPano.SetEnabled(false);
    UserControl_Resize();
    mGedrueckt = false;
}

// Runs on every resize, unlike the base version, because the window's size follows the control's.
void uscPanoFx::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

// Replaces the base handler, as the move and release handlers do, so MouseDown, MouseMove and
// MouseUp are not raised here.
void uscPanoFx::mousePressEvent(QMouseEvent* e) { Druecken(e->position().x()); }

void uscPanoFx::mouseMoveEvent(QMouseEvent* e) { Ziehen(e->position().x()); }

void uscPanoFx::mouseReleaseEvent(QMouseEvent* e)
{
    Loslassen();
    if (rect().contains(e->position().toPoint()))
        UserControl_Click();
}

void uscPanoFx::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    // Has to come before SetPicture, which sizes the strip by the frame width.
    mRahmenbreite = bag.ReadProperty("Rahmenbreite", 0).toInt();
    SetPicture(LiesBild(bag));
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    mInfoMerker = bag.ReadProperty("InfoMerker", QStringLiteral("0")).toString();
    mStartSpeed = bag.ReadProperty("StartSpeed", 10).toInt();
    const qint32 speed = bag.ReadProperty("Speed", 20).toInt();
    mTmrPano.SetInterval(speed < 0 ? 1 : speed);
    mTmrPano.SetEnabled(bag.ReadProperty("AnimationActiv", false).toBool());
    // Set directly, since SetStartSpeed would also report a change. The redraw after it fills the
    // whole window, not just a band.
    mSchritt = mStartSpeed;
    Neuzeichnen();
}

void uscPanoFx::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    SchreibeBild(bag, Picture());
    bag.WriteProperty("Rahmenbreite", mRahmenbreite, 0);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("InfoMerker", mInfoMerker, QStringLiteral("0"));
    bag.WriteProperty("StartSpeed", mStartSpeed, 10);
    // Speed and AnimationActiv are read from the timer, which holds their current state; a timer
    // started by a drag is saved as active.
    bag.WriteProperty("Speed", mTmrPano.Interval(), 20);
    bag.WriteProperty("AnimationActiv", mTmrPano.Enabled(), false);
}

void RegistrierePanoFx(steuerung::Steuerregister& registry)
{
    registry.Registriere(kPanoFxProgId, [](QWidget* container) { return new uscPanoFx(container); });
}

}  // namespace effekte

#include "moc_uscPanoFx.cpp"
