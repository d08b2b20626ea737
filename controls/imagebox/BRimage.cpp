/*
 * Runs an image box whose setters change either the picture's pixels (mirror, mask, inversion) or
 * plain state (scale, angle, opacity, shadow). Changes to size or angle pass through Layout or
 * Platziere into RenderToBuffer, and pixel changes through Aktualisiere; from there the optional
 * buffer, the hit area and the shadow are rebuilt before a repaint is asked for. DrawImage paints
 * from the picture itself, using the place and drawn size those steps left behind. Buffer, hit
 * area and shadow depend on each other, so their order matters: buffer first, then hit area, then
 * shadow. Mouse and key events are turned into the control's own signals, with coordinates in the
 * container's units.
 */
#include "controls/imagebox/BRimage.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/host/Maustasten.h"
#include "controls/host/Nachzeichnen.h"
#include "controls/host/Mauszeiger.h"
#include "imaging/Nebenlesung.h"
#include "platform/Bildschirm.h"
#include "platform/Zahlen.h"

namespace bildbox {

namespace {

constexpr uint32_t kKaroHell = 0xFFFFFF;
constexpr uint32_t kKaroDunkel = 0xC0C0C0;


// System colours by their number (the low byte of a colour with the top bit set), as the
// classic desktop scheme has them; RGB with red in the low byte.
uint32_t systemfarbe(uint32_t nummer)
{
    // The index is the system colour number, 0 to 24; a higher number gives 0, which is black.
    static constexpr uint32_t kFarben[] = {
        0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF,
        0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4,
        0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF,
    };
    return nummer < std::size(kFarben) ? kFarben[nummer] : 0;
}

}  // namespace

BRimage::BRimage(QWidget* container) : Steuerelement(container), mLesung(new imaging::Nebenlesung(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
}

BRimage::~BRimage() = default;

// Gives a plain colour with red in the low byte. With the top bit set the low byte picks a table
// entry: 0x8000000F is entry 15 and gives 0xC8D0D4. Otherwise the highest byte is dropped.
uint32_t BRimage::ColorToRGB(int32_t farbe) const
{
    const auto c = static_cast<uint32_t>(farbe);
    return (c & 0x80000000u) ? systemfarbe(c & 0xFF) : c & 0xFFFFFF;
}

// Resets the settings and the drawn size, but leaves the picture, the buffer, the pointer and the
// hit area as they are. mHq is not among them, so a caller has to bring it in line with
// kStretchQuality itself.
void BRimage::setzeNeu()
{
    mFlags = kStretchQuality;
    mAutoRedrawGemeldet = false;
    mRotation = 0;
    mScaleMethod = aiScaled;
    mMirror = 0;
    mOpacity = 100;
    // The property is stored one lower, so -1 here reads as GrayScale 0.
    mGrauformel = -1;
    mIntensity = 0;
    mMaskColor = kMaskColorStandard;
    mMaskeAn = false;
    mMaskeWirksam = 0;
    mMaskSource = 0;
    mTrefferstil = 0;
    mGezeichnet = {};
    mPlatz = {};
    mOffsetX = mOffsetY = 0;
    mShadowColor = 0x404040;
    mShadowX = mShadowY = 2;
    mShadowDepth = 2;
    mShadowOpacity = 50;
    mIIndex = 0;
    mResizeSperre = false;
    mAspectratio = false;
}

void BRimage::initProperties()
{
    setzeNeu();
    mHq = true;
    mScaleModeContainer = containerScaleMode();
}

// ---- Setters ----

void BRimage::SetAutoRedraw(bool wert)
{
    // Set before the comparison, so the reported value follows the caller even when the switch bit
    // already agrees and nothing else happens.
    mAutoRedrawGemeldet = wert;
    if (bool(mFlags & kPufferSchalter) == wert)
        return;
    mFlags ^= kPufferSchalter;
    // Outside run time only the switch bit changes. Switching on draws nothing yet: the buffer is
    // filled by the next RenderToBuffer, while switching off frees it at once.
    if (laufzeit()) {
        mFlags ^= kPufferAktiv;
        if (!wert)
            mPuffer.DestroyDIB();
    }
    melde("AutoRedraw");
}

// The colour acts on the picture only while a mask from source 1 is in force; with a corner mask,
// or none, it is merely kept for later.
void BRimage::SetMaskColor(qint32 wert)
{
    if (mMaskeAn && mMaskSource == 1) {
        // The old mask has to go while mMaskeWirksam still holds its colour, since RemoveMask
        // paints that colour back.
        RemoveMask();
        uint32_t farbe = ColorToRGB(wert);
        // Mask colours name the picture as loaded, so on inverted pixels the complement is looked
        // for: 0x0000FF becomes 0xFFFF00.
        if (InversedImage())
            farbe ^= 0xFFFFFF;
        mBild.MakeTransparent(farbe);
        mMaskeWirksam = wert;
        Aktualisiere();
    }
    mMaskColor = wert;
    melde("MaskColor");
}

// Source 0 takes the mask away, 1 uses MaskColor, and 2 to 5 take the colour of a corner pixel. A
// picture with an alpha channel of its own is refused; one whose alpha comes from the present mask
// is not.
void BRimage::SetMaskUsed(qint32 s)
{
    if (s < 0 || s > 5 || s == mMaskSource || mBild.ImageType() == img_CheckerBoard || (mBild.Alpha() && !mMaskeAn))
        return;
    // Must come before the corner is read, or GetPixel would meet a pixel the old mask has already
    // made transparent.
    if (mMaskeAn)
        RemoveMask();
    if (s == 0) {
        mMaskeAn = false;
    } else {
        if (s == 1) {
            mMaskeWirksam = mMaskColor;
        } else {
            // Source less 2 is the index into both arrays: 2 reads (0, 0), 3 reads (r, 0), 4 reads
            // (0, u) and 5 reads (r, u).
            const int32_t r = mBild.Width() - 1;
            const int32_t u = mBild.Height() - 1;
            const int32_t xs[] = {0, r, 0, r};
            const int32_t ys[] = {0, 0, u, u};
            mMaskeWirksam = static_cast<int32_t>(mBild.GetPixel(xs[s - 2], ys[s - 2]));
        }
        mMaskeAn = true;
        uint32_t farbe;
        if (!InversedImage()) {
            farbe = ColorToRGB(mMaskeWirksam);
        } else if (s == 1) {
            farbe = ColorToRGB(mMaskeWirksam) ^ 0xFFFFFF;
        } else {
            // The corner was read from inverted pixels and so matches them as it is. Only the
            // stored colour is turned back, because RemoveMask inverts it again.
            farbe = static_cast<uint32_t>(mMaskeWirksam);
            mMaskeWirksam ^= 0xFFFFFF;  // names the colour of the picture as loaded
        }
        mBild.MakeTransparent(farbe);
    }
    Aktualisiere();
    mMaskSource = s;
    melde("MaskUsed");
}

void BRimage::SetInversedImage(bool wert)
{
    if (InversedImage() == wert)
        return;
    mFlags ^= kInversedImage;
    mBild.MakeImageInverse();
    melde("InversedImage");
    // The second argument leaves the hit area as it is; the shadow is still rebuilt inside when it
    // is enabled.
    RenderToBuffer(false, false);
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetScaleMethod(qint32 wert)
{
    if (wert == mScaleMethod)
        return;
    mScaleMethod = wert;
    ReLayout();
    // The change is announced as "Stretch", so a listener has to wait for that name and not for
    // the member's.
    melde("Stretch");
}

void BRimage::SetStretchQuality(bool wert)
{
    if (StretchQuality() == wert)
        return;
    mFlags ^= kStretchQuality;
    // DrawImage reads mHq and the getter reads the flag, so both must change together.
    mHq = wert;
    steuerung::ZeichneNeu(*this);
    melde("StretchQuality");
}

// Values are folded into 0 to 100 instead of being refused: 250 gives 50, -30 gives 30 and 200
// gives 100. Only a true 0 makes the picture invisible.
void BRimage::SetOpacity(qint32 wert)
{
    if (wert != 0) {
        wert = std::abs(wert % 100);
        if (wert == 0)
            wert = 100;
    }
    mOpacity = wert;
    melde("Opacity");
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetMirror(qint32 wert)
{
    if (wert < 0 || wert > 3)
        return;
    // Has to run before mMirror is replaced, since it works out the flips from the difference
    // between old and new.
    ApplyMirror(wert);
    mMirror = wert;
    Aktualisiere();
    melde("Mirror");
}

void BRimage::SetKeepOriginalFormat(bool wert)
{
    if (KeepOriginalFormat() == wert)
        return;
    mFlags ^= kKeepOriginalFormat;
    melde("KeepOriginalFormat");
}

void BRimage::SetGrayScale(qint32 wert)
{
    if (wert < 0 || wert > 8 || wert - 1 == mGrauformel)
        return;
    mGrauformel = wert - 1;
    steuerung::ZeichneNeu(*this);
    melde("GrayScale");
}

void BRimage::SetRotateEnabled(bool wert)
{
    if (RotateEnabled() == wert)
        return;
    mFlags ^= kRotateEnabled;
    // The scaled size depends on whether the picture may turn, so a repaint alone would keep a
    // size meant for the other state.
    ReLayout();
    melde("RotateEnabled");
}

// The remainder keeps its sign: 450 becomes 90, but -90 stays -90. While rotation is disabled a
// new angle is stored without a repaint or propertyChanged.
void BRimage::SetRotation(qint32 wert)
{
    const int32_t winkel = wert % 360;
    if (winkel != mRotation) {
        mRotation = winkel;
        if (RotateEnabled()) {
            if (!RenderToBuffer(false, true))
                UpdateHitArea();
            if (ShadowEnabled())
                UpdateShadow();
            steuerung::ZeichneNeu(*this);
            melde("Rotation");
        }
    }
    // With the buffer switch on at run time the buffer is made active and drawn afresh, even when
    // the angle did not change.
    if ((mFlags & kPufferSchalter) && laufzeit()) {
        mFlags |= kPufferAktiv;
        if (!RenderToBuffer(true, true))
            UpdateHitArea();
    }
}

void BRimage::SetEnabled(bool wert)
{
    if (wert == isEnabled())
        return;
    setEnabled(wert);
    // A disabled control drops its shaped hit area for the whole box, so the mask must be worked
    // out again on every change.
    if (laufzeit())
        UpdateHitArea();
    melde("Enabled");
}

void BRimage::SetShadowEnabled(bool wert)
{
    if (ShadowEnabled() == wert)
        return;
    mFlags ^= kShadowEnabled;
    UpdateShadow();
    melde("ShadowEnabled");
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetShadowColor(qint32 wert)
{
    if (wert == mShadowColor)
        return;
    mShadowColor = wert;
    UpdateShadow();
    melde("ShadowColor");
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetShadowOffsetX(qint32 wert)
{
    if (wert == mShadowX)
        return;
    mShadowX = wert;
    // The offsets only decide where the finished shadow is painted, so a repaint is enough; colour
    // and depth are part of the shadow image and need UpdateShadow.
    if (ShadowEnabled())
        steuerung::ZeichneNeu(*this);
    melde("ShadowOffsetX");
}

void BRimage::SetShadowOffsetY(qint32 wert)
{
    if (wert == mShadowY)
        return;
    mShadowY = wert;
    if (ShadowEnabled())
        steuerung::ZeichneNeu(*this);
    melde("ShadowOffsetY");
}

void BRimage::SetShadowDepth(qint32 wert)
{
    if (wert < 0 || wert > 10 || wert == mShadowDepth)
        return;
    mShadowDepth = wert;
    UpdateShadow();
    melde("ShadowDepth");
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetShadowOpacity(qint32 wert)
{
    if (wert < 0 || wert > 100 || wert == mShadowOpacity)
        return;
    mShadowOpacity = wert;
    if (ShadowEnabled())
        steuerung::ZeichneNeu(*this);
    melde("ShadowOpacity");
}

// Standard pointers come first, then 99 with a usable icon, then the inherited cursor. Both
// pointer setters end here, so the program may set icon and pointer in either order.
void BRimage::setzeZeiger()
{
    if (steuerung::SetzeStandardzeiger(*this, mMousePointer))
        return;
    const QImage icon = mMousePointer == 99 ? steuerung::AlsQImage(mMouseIcon) : QImage();
    if (!icon.isNull())
        setCursor(QCursor(QPixmap::fromImage(icon)));
    else
        unsetCursor();
}

void BRimage::SetMousePointer(qint16 wert)
{
    mMousePointer = wert;
    setzeZeiger();
    melde("MousePointer");
}

void BRimage::SetMouseIcon(platform::PicturePtr wert)
{
    mMouseIcon = std::move(wert);
    setzeZeiger();
    melde("MouseIcon");
}

void BRimage::SetIntensityOffset(float wert)
{
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(wert >= -100 && wert <= 100) || wert == mIntensity)
        return;
    mIntensity = wert;
    melde("Intensity");
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetPicture(platform::PicturePtr wert)
{
    LoadImage_FromStdPicture(std::move(wert));
    melde("Picture");
}

qint32 BRimage::ImageType() const
{
    const int32_t typ = mBild.ImageType();
    // The checkerboard is only a placeholder for an empty box and is reported as no picture.
    if (typ == img_None || typ == img_Error || typ == img_CheckerBoard)
        return img_None;
    if (KeepOriginalFormat())
        return typ;
    return img_PNG;  // what `GetImageBytes` delivers as a file: our PNG writer is always there
}

// ---- Methods ----

void BRimage::Refresh()
{
    // Mouse coordinates are converted with this stored scale mode, so a container that changed its
    // own is picked up here.
    mScaleModeContainer = containerScaleMode();
    steuerung::ZeichneNeu(*this);
}

void BRimage::GetImageScales(qint32& Width, qint32& Height, qint32 methode, qint32 desiredWidth, qint32 desiredHeight,
                             bool asRotatedImage)
{
    Skalierung s;
    s.bildBreite = mBild.Width();
    s.bildHoehe = mBild.Height();
    s.methode = methode;
    s.gewuenscht = {desiredWidth, desiredHeight};
    s.gedreht = asRotatedImage;
    // The member hides the free function of the same name, hence the qualifier. When no size comes
    // back, Width and Height keep what the caller put in, which Layout relies on.
    if (const auto g = bildbox::GetImageScales(s, mScaleMethod, box(), mRotation, mGezeichnet)) {
        Width = g->breite;
        Height = g->hoehe;
    }
}

void BRimage::OffsetShadow(qint32 X, qint32 Y)
{
    mShadowX = X;
    mShadowY = Y;
    if (ShadowEnabled())
        steuerung::ZeichneNeu(*this);
}

void BRimage::OffsetImage(bool SetOffsets, qint32& X, qint32& Y)
{
    // Zero means "leave the shadow offset alone" in the long form, so this short form moves only
    // the picture.
    qint32 sx = 0;
    qint32 sy = 0;
    OffsetImage(SetOffsets, X, Y, sx, sy);
}

void BRimage::OffsetImage(bool SetOffsets, qint32& X, qint32& Y, qint32& ShadowX, qint32& ShadowY)
{
    // With SetOffsets false the four references are outputs; with true they are inputs.
    if (!SetOffsets) {
        X = mOffsetX;
        Y = mOffsetY;
        ShadowX = mShadowX;
        ShadowY = mShadowY;
        return;
    }
    mOffsetX = X;
    mOffsetY = Y;
    // A shadow offset of 0 cannot be set this way; OffsetShadow or the property setters can do it.
    if (ShadowX != 0)
        mShadowX = ShadowX;
    if (ShadowY != 0)
        mShadowY = ShadowY;
    if (!mTrefferregion.isEmpty())
        mTrefferregion.translate(QPoint(X, Y) - mTrefferregion.boundingRect().topLeft());
    else
        mTrefferrechteck.moveTopLeft(QPoint(X, Y));
    if (mTrefferstil != 0 && laufzeit())
        setMask(mTrefferregion.isEmpty() ? QRegion(mTrefferrechteck) : mTrefferregion);
    steuerung::ZeichneNeu(*this);
}

QVariant BRimage::ImageSize2(qint32 iWidth, qint32 iHeight)
{
    // Only stores the size. Place, buffer and hit area stay as they were until the next layout or
    // placement.
    mGezeichnet = {iWidth, iHeight};
    return {};
}

// ---- Layout, buffer, hit area, shadow ----

void BRimage::Layout(platform::Bildgroesse b)
{
    // A locked control or a negative drawn width keeps its present size, place and buffer,
    // whatever happens to the box.
    if (mResizeSperre || mGezeichnet.breite < 0)
        return;
    // In design mode an empty box is given a visible pattern; at run time it stays empty.
    if (!laufzeit() && mBild.Leer())
        mBild.CreateCheckerBoard(b.breite, b.hoehe, 12, kKaroHell, kKaroDunkel);
    // Starts from the present drawn size, so this size survives if GetImageScales has no answer.
    qint32 w = mGezeichnet.breite;
    qint32 h = mGezeichnet.hoehe;
    GetImageScales(w, h, mScaleMethod, b.breite, b.hoehe, RotateEnabled());
    mGezeichnet = {w, h};
    mPlatz = Lage(mGezeichnet, {mBild.Width(), mBild.Height()}, b, RotateEnabled(), mScaleMethod);
    // RenderToBuffer updates the hit area itself when it succeeds; only its false leaves that to
    // the caller.
    if (!RenderToBuffer(true, true))
        UpdateHitArea();
}

void BRimage::ReLayout()
{
    Layout(box());
    steuerung::ZeichneNeu(*this);
}

void BRimage::SetImage_Width(qint32 wert)
{
    mGezeichnet.breite = wert;
    Platziere();
}

void BRimage::SetImage_Height(qint32 wert)
{
    mGezeichnet.hoehe = wert;
    Platziere();
}

void BRimage::Platziere()
{
    if (mResizeSperre || mGezeichnet.breite < 0)
        return;
    mPlatz = Lage(mGezeichnet, {mBild.Width(), mBild.Height()}, box(), RotateEnabled(), mScaleMethod);
    if (!RenderToBuffer(true, true))
        UpdateHitArea();
    steuerung::ZeichneNeu(*this);
}

// Draws the picture into the buffer and returns true only if that happened. False means the buffer
// is inactive, the drawn width is 0 or the memory could not be had. With an inactive buffer an
// enabled shadow is still rebuilt.
bool BRimage::RenderToBuffer(bool erzwingen, bool mitTrefferflaeche)
{
    if (!(mFlags & kPufferAktiv)) {
        if (ShadowEnabled())
            UpdateShadow();
        return false;
    }
    // Only a forced call compares the buffer with the control's size and allocates anew when they
    // differ; otherwise an existing buffer is cleared and used at the size it has.
    if (erzwingen || mPuffer.Leer()) {
        if (mGezeichnet.breite == 0)
            return false;
        if (mPuffer.Width() == width() && mPuffer.Height() == height())
            mPuffer.EraseDIB();
        else if (!mPuffer.InitializeDIB(width(), height()))
            return false;
    } else {
        mPuffer.EraseDIB();
    }
    {
        // The inner block ends the painter before the hit area and the shadow read the buffer's
        // pixels.
        QPainter maler(&mPuffer.Bild());
        Zeichner zeichner;
        Zeichenauftrag a;
        a.breite = mGezeichnet.breite;
        a.hoehe = mGezeichnet.hoehe;
        a.hohequalitaet = true;
        if (RotateEnabled()) {
            mPuffer.SetAlpha(true);
            // The image offsets are left out here and in the other branch; DrawImage adds them
            // when painting.
            a.x = mPuffer.Width() / 2;
            a.y = mPuffer.Height() / 2;
            a.winkel = static_cast<float>(mRotation);
            a.zentriert = true;
        } else {
            mPuffer.SetAlpha(mBild.Alpha());
            a.x = mPlatz.links;
            a.y = mPlatz.oben;
            a.hohequalitaet = false;
        }
        zeichner.Render(maler, mBild, a);
    }
    if (mitTrefferflaeche)
        UpdateHitArea();
    if (ShadowEnabled())
        UpdateShadow();
    return true;
}

void BRimage::UpdateHitArea()
{
    // A shaped hit area needs an enabled control at run time, a picture and a hit style other than
    // 0.
    if (isEnabled() && laufzeit() && !mBild.Leer() && mTrefferstil != 0) {
        mTrefferregion = QRegion();
        if (!mPuffer.Leer()) {
            mTrefferregion = mPuffer.CreateRegion(mTrefferstil - 1);
        } else {
            // No buffer is kept, so one is rendered just to read its pixels and then freed.
            // RenderToBuffer draws only with the active bit set, and its second argument is false
            // so that it does not call back into this method.
            mFlags |= kPufferAktiv;
            RenderToBuffer(true, false);
            mTrefferregion = mPuffer.CreateRegion(mTrefferstil - 1);
            mFlags ^= kPufferAktiv;
            mPuffer.DestroyDIB();
        }
        // Style 1 keeps just the bounding rectangle. The region is emptied because HitTest and the
        // mask prefer a region whenever there is one.
        if (mTrefferstil == 1) {
            mTrefferrechteck = mTrefferregion.boundingRect();
            mTrefferregion = QRegion();
        }
        // Clicks outside the hit area reach what lies beneath the control.
        setMask(mTrefferregion.isEmpty() ? QRegion(mTrefferrechteck) : mTrefferregion);
        return;
    }
    // In all other cases the whole box counts as hit.
    mTrefferregion = QRegion();
    mTrefferrechteck = QRect(0, 0, width(), height());
    clearMask();
}

// An empty region does not mean "no hit" but that the rectangle decides.
bool BRimage::HitTest(float x, float y) const
{
    const QPoint p(platform::Runde32(x), platform::Runde32(y));
    if (!mTrefferregion.isEmpty())
        return mTrefferregion.contains(p);
    return mTrefferrechteck.contains(p);
}

void BRimage::UpdateShadow()
{
    // Dropping the old shadow first means that every early return leaves none, which DrawImage
    // takes as nothing to paint.
    mSchatten.DestroyDIB();
    if (!ShadowEnabled())
        return;
    // A picture shown unrotated at its own size gets no shadow up to 128 pixels each way: 128 by
    // 128 has none, 129 by 128 has one.
    const bool klein = mPlatz.eigeneGroesse && !RotateEnabled() && mBild.Width() <= 128 && mBild.Height() <= 128;
    if (klein || mBild.Leer())
        return;
    const uint32_t farbe = ColorToRGB(mShadowColor);
    // A shadow made from the buffer covers the whole box with the picture already placed and
    // turned; one made below covers only the unrotated picture. DrawImage tells them apart by
    // whether the buffer is empty, so the two tests must agree.
    if (!mPuffer.Leer()) {
        mSchatten = mPuffer.CreateDropShadow(mShadowDepth, farbe);
        return;
    }
    c32bppDIB quelle;
    // The lower bound of 1 keeps a drawn size of 0 from asking for an image without pixels.
    if (!quelle.InitializeDIB(std::max(1, mGezeichnet.breite), std::max(1, mGezeichnet.hoehe)))
        return;
    QPainter maler(&quelle.Bild());
    Zeichner zeichner;
    Zeichenauftrag a;
    a.breite = mGezeichnet.breite;
    a.hoehe = mGezeichnet.hoehe;
    a.hohequalitaet = true;
    zeichner.Render(maler, mBild, a);
    // The painter must be finished before the pixels it wrote are read for the shadow.
    maler.end();
    mSchatten = quelle.CreateDropShadow(mShadowDepth, farbe);
}

void BRimage::Aktualisiere()
{
    if (!RenderToBuffer(false, true))
        UpdateHitArea();
    // UpdateHitArea may have rendered a passing buffer and, with it, a shadow the size of the box.
    // Building it once more, with that buffer gone, gives the picture-sized shadow DrawImage
    // expects.
    if (ShadowEnabled())
        UpdateShadow();
    steuerung::ZeichneNeu(*this);
}

// The pixels already carry the old mirroring, so only the bits that differ are flipped: from 1 to
// 3 gives 2 and flips one axis, from 3 to 0 gives 3 and flips both.
void BRimage::ApplyMirror(int32_t neu)
{
    const int32_t x = mMirror ^ neu;
    mBild.MirrorImage(x & 1, x & 2);
}

// Paints the mask colour, fully opaque, into every fully transparent pixel. It reads mMaskeWirksam
// and the inversion flag, so it must run before either changes.
void BRimage::RemoveMask()
{
    uint32_t c = ColorToRGB(mMaskeWirksam);
    if (InversedImage())
        c ^= 0xFFFFFF;
    // Colours here have red in the low byte while QRgb has blue there, so the channels are taken
    // apart and put together again.
    const QRgb voll = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    QImage& b = mBild.Bild();
    for (int y = 0; y < b.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < b.width(); ++x)
            if (qAlpha(z[x]) == 0)
                z[x] = voll;
    }
    mBild.Setze(b, mBild.ImageType(), mBild.Originalbytes());
}

// ---- Painting and input ----

void BRimage::DrawImage(QPainter& maler)
{
    if (mResizeSperre || mGezeichnet.breite < 0)
        return;
    Zeichenauftrag a;
    a.breite = mGezeichnet.breite;
    a.hoehe = mGezeichnet.hoehe;
    a.opacity = mOpacity;
    a.hohequalitaet = mHq;  // the kit's interpolation follows `StretchQuality`
    a.grauformel = mGrauformel;
    a.licht = mIntensity;
    if (RotateEnabled()) {
        a.x = mOffsetX + width() / 2;
        a.y = mOffsetY + height() / 2;
        a.winkel = static_cast<float>(mRotation);
        a.zentriert = true;
    } else {
        a.x = mOffsetX + mPlatz.links;
        a.y = mOffsetY + mPlatz.oben;
    }
    // The shadow lies under the picture, moved by the shadow offsets, at the shadow's opacity.
    if (ShadowEnabled() && !mSchatten.Leer() && mShadowOpacity > 0 && mOpacity != 0) {
        maler.save();
        maler.setOpacity(mShadowOpacity / 100.0);
        // The shadow image reaches beyond its source by the depth on each side, so it is drawn
        // that much further up and left: offset 5 with depth 2 starts at 3.
        const int32_t rand = std::clamp(mShadowDepth, 0, 10);
        if (!mPuffer.Leer())
            maler.drawImage(QPoint(mOffsetX + mShadowX - rand, mOffsetY + mShadowY - rand), mSchatten.Bild());
        else if (RotateEnabled()) {
            // Moving before turning keeps the shadow offset in screen directions at any angle.
            maler.translate(a.x + mShadowX, a.y + mShadowY);
            maler.rotate(a.winkel);
            maler.drawImage(QPointF(-a.breite / 2.0 - rand, -a.hoehe / 2.0 - rand), mSchatten.Bild());
        } else {
            maler.drawImage(QPoint(a.x + mShadowX - rand, a.y + mShadowY - rand), mSchatten.Bild());
        }
        // Ends the shadow's opacity and rotation, which would otherwise apply to the picture too.
        maler.restore();
    }
    mZeichner.Render(maler, mBild, a);
}

void BRimage::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    DrawImage(maler);
}

void BRimage::resizeEvent(QResizeEvent*)
{
    Layout(box());
}

void BRimage::showEvent(QShowEvent*)
{
    // A drawn width of 0 means no size has been worked out yet, so the first showing does it.
    if (mGezeichnet.breite == 0)
        ReLayout();
}

// Goes from pixels to twips and from there to the container's unit. At 15 twips a pixel, 96 pixels
// are 1440 twips, which is 72 in mode 2 and 1 in mode 5.
float BRimage::umrechnen(float pixel, bool horizontal) const
{
    const float twips = horizontal ? platform::Screen().TwipsPerPixelX : platform::Screen().TwipsPerPixelY;
    switch (mScaleModeContainer) {
    case platform::kSkalaTwips:
        return pixel * twips;
    case 2:
        return pixel * twips / 20.0f;
    case 4:
        return pixel * twips / (horizontal ? 120.0f : 240.0f);
    case 5:
        return pixel * twips / 1440.0f;
    case 6:
        return pixel * twips / 56.6929f;
    case 7:
        return pixel * twips / 566.929f;
    default:
        return pixel;  // pixels, a user scale or the container's own position units
    }
}

void BRimage::UserControl_MouseDown(qint16 button, qint16 shift, float x, float y)
{
    // The low four bits of mTasten collect pressed buttons; the four above them hold the button
    // last released, for Click.
    mTasten |= static_cast<uint16_t>(button & 0x0F);
    // The signals take references, so the converted values need variables of their own.
    float cx = umrechnen(x, true);
    float cy = umrechnen(y, false);
    emit MouseDown(button, shift, cx, cy);
}

void BRimage::UserControl_MouseMove(qint16 button, qint16 shift, float x, float y)
{
    float cx = umrechnen(x, true);
    float cy = umrechnen(y, false);
    emit MouseMove(button, shift, cx, cy);
}

void BRimage::UserControl_MouseUp(qint16 button, qint16 shift, float x, float y)
{
    // Clears the previously released button first. Left then right: 1 becomes 17, then 3 becomes
    // 35, and Click divides by 16 to get 1 and then 2. Without the clearing the second click would
    // report 3.
    mTasten &= 0x0F;
    if ((button & mTasten) == button)
        mTasten = static_cast<uint16_t>((button * 16) | mTasten);
    float cx = umrechnen(x, true);
    float cy = umrechnen(y, false);
    emit MouseUp(button, shift, cx, cy);
}

void BRimage::UserControl_Click()
{
    emit Click(static_cast<qint16>(mTasten / 16));
}

void BRimage::mousePressEvent(QMouseEvent* e)
{
    UserControl_MouseDown(steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                          static_cast<float>(e->position().y()));
}

void BRimage::mouseMoveEvent(QMouseEvent* e)
{
    // A move passes all the buttons held down, while press and release pass the one that changed.
    UserControl_MouseMove(steuerung::Maustasten(e->buttons()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                          static_cast<float>(e->position().y()));
}

void BRimage::mouseReleaseEvent(QMouseEvent* e)
{
    UserControl_MouseUp(steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                        static_cast<float>(e->position().y()));
    // Click comes after MouseUp because it reads the button stored there, and only when the
    // release lies inside the box.
    if (rect().contains(e->position().toPoint()))
        UserControl_Click();
}

void BRimage::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt delivers this in place of the second press, so no MouseDown is sent for it; the release
    // that follows still gives MouseUp and Click.
    emit DblClick();
}

void BRimage::keyPressEvent(QKeyEvent* e)
{
    qint16 code = static_cast<qint16>(e->key() & 0x7FFF);
    qint16 shift = steuerung::Umschalttasten(e->modifiers());
    emit KeyDown(code, shift);
    const QString text = e->text();
    // KeyPress follows KeyDown only if the key yields text whose first character is below 256: "é"
    // (233) is sent, "€" (8364) is not.
    if (!text.isEmpty() && text.at(0).unicode() < 256) {
        qint16 ascii = static_cast<qint16>(text.at(0).unicode());
        emit KeyPress(ascii);
    }
}

void BRimage::keyReleaseEvent(QKeyEvent* e)
{
    qint16 code = static_cast<qint16>(e->key() & 0x7FFF);
    qint16 shift = steuerung::Umschalttasten(e->modifiers());
    emit KeyUp(code, shift);
}

}  // namespace bildbox

#include "moc_BRimage.cpp"
