// The image box's pictures in and out (loading, bytes, PNG, the picture object) and its bag.
#include "controls/imagebox/BRimage.h"

#include <cerrno>
#include <cstring>

#include <QFile>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Nachzeichnen.h"
#include "controls/imagebox/Laden.h"
#include "controls/imagebox/Png.h"
#include "imaging/Nebenlesung.h"
#include "platform/Dateien.h"

namespace bildbox {

namespace {

// Copies the bytes, so the result stays valid after the buffer behind b is gone.
QByteArray alsBytes(const platform::Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

}  // namespace

// ---- Loading ----

void BRimage::ApplyLoadedImage()
{
    // mMirror is put back afterwards, so the property reads the same before and after a load.
    const int32_t gespiegelt = mMirror;
    mMirror = 0;
    ApplyMirror(gespiegelt);  // the new picture comes unmirrored
    mMirror = gespiegelt;
    if (mMaskeAn) {
        // A picture with its own alpha switches the colour mask off for good, not just for this
        // load: an opaque picture loaded next stays unmasked until the mask is turned on again.
        if (mBild.Alpha()) {
            mMaskeAn = false;
            mMaskSource = 0;
            melde("MaskUsed");
        } else {
            wendeMaskeAn();
        }
    }
    // Inverted only after masking, so the corner pixel and the mask colour are matched against the
    // colours as loaded.
    if (InversedImage())
        mBild.MakeImageInverse();
    ReLayout();
}

// Sources 2 to 5 take the mask colour from a corner: top left, top right, bottom left, bottom
// right. In a 100 x 80 picture source 5 reads pixel (99, 79). With another source the colour
// already in mMaskeWirksam is used.
void BRimage::wendeMaskeAn()
{
    if (mMaskSource >= 2 && mMaskSource <= 5) {
        const int32_t r = mBild.Width() - 1;
        const int32_t u = mBild.Height() - 1;
        const int32_t xs[] = {0, r, 0, r};
        const int32_t ys[] = {0, 0, u, u};
        mMaskeWirksam = static_cast<int32_t>(mBild.GetPixel(xs[mMaskSource - 2], ys[mMaskSource - 2]));
    }
    mBild.MakeTransparent(ColorToRGB(mMaskeWirksam));
}

// Fills in what the caller left below 1: the box's own size and 32 bits. In a 200 x 100 box, w = 0
// and h = 48 give 200 x 48. The results also go back through the non-null pointers, so callers get
// the desired size there, not that of the decoded picture.
QSize BRimage::wunschgroesse(qint32* w, qint32* h, qint32* bits) const
{
    qint32 breite = w ? *w : 0;
    qint32 hoehe = h ? *h : 0;
    qint32 tiefe = bits ? *bits : 0;
    if (hoehe < 1)
        hoehe = height();
    if (breite < 1)
        breite = width();
    if (tiefe < 1)
        tiefe = 32;
    if (w)
        *w = breite;
    if (h)
        *h = hoehe;
    if (bits)
        *bits = tiefe;
    return {breite, hoehe};
}

// The common path of the loads that decode. The old picture goes at once, the decoding runs in
// mLesung, and the callback installs the result later. Until then, and for good when decoding
// yields a null picture, the box stays empty.
void BRimage::lies(std::function<Dekodiert()> dekodiere, bool behalte)
{
    mBild.DestroyDIB();
    ReLayout();
    mLesung->Lies(std::move(dekodiere), [this, behalte](Dekodiert d) {
        if (d.bild.isNull())
            return;
        mBild.Setze(std::move(d.bild), d.typ, behalte ? d.bytes : QByteArray());
        ApplyLoadedImage();
    });
}

bool BRimage::Liest() const { return mLesung->Liest(); }

// True means only that a reading was started, not that the bytes hold a picture.
bool BRimage::ladeBytes(const QByteArray& bytes, qint32* w, qint32* h, qint32* bits, bool behalte)
{
    const QSize wunsch = wunschgroesse(w, h, bits);
    // Checked before lies, so refused bytes leave the present picture standing. DekodiereBytes
    // applies the same limit.
    if (bytes.size() <= 56)
        return false;
    // The lambda holds its own QByteArray, so the bytes outlive this call and the caller's
    // variable.
    lies([bytes, wunsch] { return DekodiereBytes(bytes, wunsch); }, behalte);
    return true;
}

bool BRimage::LoadImage_FromArray(QByteArray inStream)
{
    return ladeBytes(inStream, nullptr, nullptr, nullptr, KeepOriginalFormat());
}

bool BRimage::LoadImage_FromArray(QByteArray inStream, qint32& w, qint32& h, qint32& bits)
{
    return ladeBytes(inStream, &w, &h, &bits, KeepOriginalFormat());
}

bool BRimage::LoadImage_FromFile(QString FileName)
{
    qint32 w = 0;
    qint32 h = 0;
    qint32 bits = 0;
    return LoadImage_FromFile(std::move(FileName), w, h, bits);
}

bool BRimage::LoadImage_FromFile(QString FileName, qint32& w, qint32& h, qint32& bits)
{
    // Runs before the name is checked, so w, h and bits are filled in even when the call is
    // refused.
    const QSize wunsch = wunschgroesse(&w, &h, &bits);
    if (FileName.isEmpty())
        return false;
    // The file too is read beside the window: it may lie on a slow disk.
    lies([pfad = FileName.toStdString(), wunsch] {
        const auto bytes = platform::LeseDatei(pfad);
        // By now the call has returned true and the old picture is gone; an unreadable file just
        // yields a null picture and the box stays empty.
        return bytes ? DekodiereBytes(alsBytes(*bytes), wunsch) : Dekodiert{};
    }, KeepOriginalFormat());
    return true;
}

// A picture object brings no file bytes, so a PNG of it serves as the kept copy. It is made before
// ApplyLoadedImage, so that mirroring, mask and inversion do not get into it.
void BRimage::nachLaden(bool kopieBehalten)
{
    if (kopieBehalten && KeepOriginalFormat())
        mBild.SetzeOriginalbytes(KodierePng(mBild.Bild()));
    ApplyLoadedImage();
}

bool BRimage::LoadImage_FromStdPicture(platform::PicturePtr stdPic)
{
    if (!stdPic)
        return false;
    // A reading still under way is dropped, as its callback would otherwise replace this picture
    // later.
    mLesung->Vergiss();
    // Icons and pictures with an alpha channel keep their transparency and are drawn over what
    // lies under the box; any other picture is made opaque as it is copied, with no further pass.
    const bool icon = stdPic->art == platform::Picture::Art::Icon;
    const bool durchsichtig = icon || stdPic->alpha;
    const QImage bild = durchsichtig ? steuerung::AlsQImage(stdPic) : steuerung::AlsDeckendesQImage(stdPic);
    // Multiplied in 64 bits: 70000 x 70000 is 4.9 billion and would overflow an int32_t.
    if (bild.isNull() || int64_t{bild.width()} * bild.height() > platform::kGroesstePixelzahl)
        return false;
    mBild.Setze(bild, icon ? img_IconARGB : stdPic->alpha ? img_BmpARGB : img_Bitmap);
    nachLaden(true);
    return true;
}

bool BRimage::LoadImage_FromClipboard()
{
    // Only the window layer reaches the clipboard; a control holds no picture from there.
    return false;
}

bool BRimage::LoadImage_FromHandle(qint32)
{
    return false;  // handles of the platform's drawing objects do not exist here
}

// The first argument is ignored.
bool BRimage::LoadImage_FromResource(QVariant, QVariant ResSection, QVariant ResID)
{
    // A resource of the program: the Qt resource named by section and id (":/section/id").
    QFile datei(":/" + ResSection.toString() + "/" + ResID.toString());
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > (qint64{256} << 20))
        return false;
    // The bytes are not kept as the original, even with KeepOriginalFormat on.
    return ladeBytes(datei.readAll(), nullptr, nullptr, nullptr, false);
}

bool BRimage::LoadImage_FromOrignalBytes()
{
    qint32 w = 0;
    qint32 h = 0;
    qint32 bits = 0;
    return LoadImage_FromOrignalBytes(w, h, bits);
}

bool BRimage::LoadImage_FromOrignalBytes(qint32& w, qint32& h, qint32& bits)
{
    // Held in a local copy, because lies empties mBild before the decoder gets to the bytes.
    const QByteArray kopie = mBild.Originalbytes();
    if (kopie.isEmpty())
        return false;
    // Passes true whatever KeepOriginalFormat says, so the picture can be reloaded this way again.
    // For a kept icon file another w and h can select another of its pictures.
    if (!ladeBytes(kopie, &w, &h, &bits, true))
        return false;
    return true;
}

void BRimage::ClearImage()
{
    mLesung->Vergiss();
    if (mFlags & kPufferAktiv)
        mPuffer.DestroyDIB();
    mBild.DestroyDIB();
    mSchatten.DestroyDIB();
    if (laufzeit()) {
        steuerung::ZeichneNeu(*this);
    } else {
        // Outside run time the empty box shows a checkerboard in the size last drawn.
        // GetImageBytes refuses the type img_CheckerBoard, so such a pattern is not handed out as
        // a picture.
        mBild.CreateCheckerBoard(mGezeichnet.breite, mGezeichnet.hoehe, 12, 0xFFFFFF, 0xC0C0C0);
        ReLayout();
    }
}

// ---- Bytes and files out ----

bool BRimage::GetImageBytes(QByteArray& imgBytes, qint32& scanWidth, bool, bool asBGRformat, bool asBottomUp,
                            bool asPreMultiplied, bool asFileFormat)
{
    const int32_t typ = mBild.ImageType();
    if (typ == img_None || typ == img_Error || typ == img_CheckerBoard || mBild.Leer())
        return false;
    // Kept original bytes win over a fresh PNG. scanWidth is left untouched on this path, as a
    // file has no rows to step through.
    if (asFileFormat) {
        if (!mBild.Originalbytes().isEmpty()) {
            imgBytes = mBild.Originalbytes();
            return true;
        }
        imgBytes = KodierePng(mBild.Bild());
        return !imgBytes.isEmpty();
    }
    const QImage bild = asPreMultiplied ? mBild.Bild() : mBild.Bild().convertToFormat(QImage::Format_ARGB32);
    // Rows are packed without padding: a 100 x 80 picture gives a scanWidth of 400 and 32000
    // bytes.
    const int32_t zeile = bild.width() * 4;
    scanWidth = zeile;
    imgBytes.resize(static_cast<qsizetype>(zeile) * bild.height());
    for (int y = 0; y < bild.height(); ++y) {
        const uint8_t* q = bild.constScanLine(asBottomUp ? bild.height() - 1 - y : y);
        auto* z = reinterpret_cast<uint8_t*>(imgBytes.data()) + static_cast<size_t>(y) * zeile;
        std::memcpy(z, q, static_cast<size_t>(zeile));
        // Format_ARGB32 lies in memory as B, G, R, A on a little-endian machine; swapping bytes 0
        // and 2 gives R, G, B, A.
        if (!asBGRformat)
            for (int x = 0; x < zeile; x += 4)
                std::swap(z[x], z[x + 2]);
    }
    return true;
}

// Replaces the pixels of the picture already loaded and so needs one; size and type stay as they
// are. The bytes must be laid out as GetImageBytes gives them, four to a pixel and without
// padding.
bool BRimage::SetImageBytes(QByteArray imgBytes, bool isBGRformat, bool isBottomUp)
{
    if (mBild.ImageType() == img_Error || mBild.Leer())
        return false;
    QImage& bild = mBild.Bild();
    const qsizetype zeile = qsizetype{bild.width()} * 4;
    if (imgBytes.size() != zeile * bild.height())
        return false;  // too short or too long for the picture: refused, never read past
    QImage neu(bild.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bild.height(); ++y) {
        const auto* q = reinterpret_cast<const uint8_t*>(imgBytes.constData()) + (isBottomUp ? bild.height() - 1 - y : y) * zeile;
        uint8_t* z = neu.scanLine(y);
        for (qsizetype x = 0; x < zeile; x += 4) {
            // The input is taken as already premultiplied: channels are capped, not multiplied.
            // With alpha 128 a channel of 200 becomes 128 and one of 90 stays 90.
            const uint8_t a = q[x + 3];
            // Premultiplied channels never exceed alpha.
            z[x] = std::min(isBGRformat ? q[x] : q[x + 2], a);
            z[x + 1] = std::min(q[x + 1], a);
            z[x + 2] = std::min(isBGRformat ? q[x + 2] : q[x], a);
            z[x + 3] = a;
        }
    }
    // The kept original bytes are passed on unchanged, so LoadImage_FromOrignalBytes still brings
    // back the picture from before the edit.
    mBild.Setze(std::move(neu), mBild.ImageType(), mBild.Originalbytes());
    mBild.SetAlpha(true);
    Aktualisiere();
    return true;
}

// Saves the drawing buffer mPuffer, not the loaded picture in mBild; with an empty buffer it
// raises an error and writes nothing.
void BRimage::SaveToPNG(QString FileName)
{
    if (mPuffer.Leer()) {
        raiseError(steuerung::Fehler(steuerung::kFehlerObjektFehlt));
        return;
    }
    const QByteArray png = KodierePng(mPuffer.Bild());
    if (png.isEmpty()) {
        raiseError({75, "Path/File access error"});
        return;
    }
    // Written whole or not at all; a failure reaches the caller instead of a missing file later.
    const platform::Bytes bytes(png.begin(), png.end());
    if (const auto fehler = platform::SchreibeAtomar(FileName.toStdString(), bytes)) {
        // Missing rights and read-only media become 70; the rest, such as a full disk, becomes 75.
        const int32_t nummer = fehler->nummer == EACCES || fehler->nummer == EPERM || fehler->nummer == EROFS ? 70 : 75;
        raiseError({nummer, QString(nummer == 70 ? "Permission denied" : "Path/File access error") + ": " +
                                QString::fromStdString(fehler->beschreibung)});
    }
}

platform::PicturePtr BRimage::Picture() const
{
    return steuerung::AlsPicture(mBild.Bild());  // colour channels as stored: transparent comes out black
}

// ---- The bag ----

void BRimage::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    // The third argument is the key's default. Keep it in step with the one in readProperties,
    // which stands in when the bag lacks the key.
    bag.WriteProperty("Autoredraw", true, QVariant());
    bag.WriteProperty("Scaler", mScaleMethod, 0);
    bag.WriteProperty("Opacity", mOpacity, 100);
    bag.WriteProperty("Mirror", mMirror, 0);
    bag.WriteProperty("Angle", mRotation, 0);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("MPointer", mMousePointer, qint16(0));
    bag.WriteProperty("OLEdrop", qint16(0), qint16(0));
    bag.WriteProperty("MIcon", QVariant::fromValue(mMouseIcon), QVariant::fromValue(platform::PicturePtr()));
    bag.WriteProperty("GrayScale", mGrauformel, -1);
    bag.WriteProperty("HitTest", mTrefferstil, 0);
    // kPufferAktiv describes the running control and is left out of the saved flags.
    bag.WriteProperty("Props", mFlags & ~kPufferAktiv, 1);
    bag.WriteProperty("MaskUsed", mMaskeAn, false);
    bag.WriteProperty("MaskColor", mMaskColor, kMaskColorStandard);
    bag.WriteProperty("MaskSource", mMaskSource, 0);
    // Written only while the mask is on; readProperties asks for it under the same condition.
    if (mMaskeAn)
        bag.WriteProperty("Mask", mMaskeWirksam, kMaskColorStandard);
    bag.WriteProperty("ShadowColor", mShadowColor, 0x404040);
    bag.WriteProperty("ShadowDepth", mShadowDepth, 2);
    bag.WriteProperty("ShadowX", mShadowX, 2);
    bag.WriteProperty("ShadowY", mShadowY, 2);
    bag.WriteProperty("ShadowOpacity", mShadowOpacity, 50);
    bag.WriteProperty("Intensity", mIntensity, 0.0f);
    if (mScaleMethod == aiLockScale) {
        bag.WriteProperty("ScaleCx", mGezeichnet.breite, 0);
        bag.WriteProperty("ScaleCy", mGezeichnet.hoehe, 0);
    }
}

void BRimage::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    // Comes first, so that the values read below are not reset again.
    setzeNeu();
    const auto lang = [&](const char* key, int32_t standard) { return bag.ReadProperty(key, standard).toInt(); };
    mAutoRedrawGemeldet = bag.ReadProperty("Autoredraw", true).toBool();
    mScaleMethod = lang("Scaler", 0);
    mOpacity = lang("Opacity", 100);
    mMirror = lang("Mirror", 0);
    mRotation = lang("Angle", 0);
    // Values outside a setter's range would reach the drawing and the tables as they are; they
    // are held to the same limits as the setters' (a formula outside the table means none).
    mGrauformel = lang("GrayScale", -1);
    if (mGrauformel < -1 || mGrauformel > 7)
        mGrauformel = -1;
    mTrefferstil = std::clamp(lang("HitTest", 0), 0, 3);
    mFlags = lang("Props", 1);
    mMaskeAn = bag.ReadProperty("MaskUsed", false).toBool();
    mMaskColor = lang("MaskColor", kMaskColorStandard);
    mMaskSource = lang("MaskSource", 0);
    if (mMaskSource < 0 || mMaskSource > 5)
        mMaskSource = 0;
    if (mMaskeAn)
        mMaskeWirksam = lang("Mask", kMaskColorStandard);
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    mMouseIcon = bag.ReadProperty("MIcon", QVariant::fromValue(platform::PicturePtr())).value<platform::PicturePtr>();
    mMousePointer = static_cast<int16_t>(bag.ReadProperty("MPointer", qint16(0)).toInt());
    if (mScaleMethod == aiLockScale)
        mGezeichnet = {lang("ScaleCx", 0), lang("ScaleCy", 0)};
    mShadowColor = lang("ShadowColor", 0x404040);
    mShadowDepth = std::clamp(lang("ShadowDepth", 2), 0, 10);
    mShadowX = lang("ShadowX", 2);
    mShadowY = lang("ShadowY", 2);
    mShadowOpacity = std::clamp(lang("ShadowOpacity", 50), 0, 100);
    const float licht = bag.ReadProperty("Intensity", 0.0f).toFloat();
    // Out of range means 0 here, not the nearest limit: 150 gives 0, and so does NaN, since its
    // comparisons fail.
    mIntensity = licht >= -100 && licht <= 100 ? licht : 0.0f;
    mScaleModeContainer = containerScaleMode();
    setzeZeiger();
    // The bag holds no picture: what belongs to one starts afresh.
    if (mScaleMethod == aiLockScale)
        mScaleMethod = aiScaled;
    // Only these two flags survive loading; other bits stored under Props are dropped. mHq repeats
    // the first one and has to be set after the masking.
    mFlags &= kStretchQuality | kKeepOriginalFormat;
    mHq = mFlags & kStretchQuality;
    mRotation = 0;
    mOpacity = 100;
    mMirror = 0;
    mGezeichnet = {};
    // Last, so that the layout works with the final values.
    Layout(box());
}

}  // namespace bildbox
