#pragma once
// `BRimage`: the image box control. It holds one picture in the kit's 32-bit premultiplied form,
// fits it into its box by a scale method, turns it about the box's centre and draws it with an
// opacity, a grayscale formula and a brightness offset; mirror, mask and inversion live in the
// picture's pixels. It keeps a rendered copy of its box (the render buffer) while `AutoRedraw` is
// on at run time, answers hit tests from its opaque pixels (clicks elsewhere fall through to
// what lies beneath) and builds a drop shadow. Members, dispatch ids, events and bag keys are the
// contract with the program; setters ignore values outside their range without an error.

#include <cstdint>
#include <functional>

#include <QRegion>

#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerelement.h"
#include "controls/imagebox/Layout.h"
#include "controls/imagebox/Zeichner.h"
#include "controls/imagebox/c32bppDIB.h"

namespace imaging {
class Nebenlesung;
}

namespace bildbox {

struct Dekodiert;

// The bits of the bag key "Props".
enum Flag : int32_t {
    kStretchQuality = 1, kPufferSchalter = 8, kKeepOriginalFormat = 16, kPufferAktiv = 32, kInversedImage = 64,
    kShadowEnabled = 128, kRotateEnabled = 256
};

inline constexpr int32_t kMaskColorStandard = static_cast<int32_t>(0x8000000F);

class BRimage : public steuerung::Steuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 ImageType READ ImageType)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw)
    Q_PROPERTY(qint32 MaskColor READ MaskColor WRITE SetMaskColor)
    Q_PROPERTY(qint32 MaskUsed READ MaskUsed WRITE SetMaskUsed)
    Q_PROPERTY(bool InversedImage READ InversedImage WRITE SetInversedImage)
    Q_PROPERTY(qint32 ScaleMethod READ ScaleMethod WRITE SetScaleMethod)
    Q_PROPERTY(bool StretchQuality READ StretchQuality WRITE SetStretchQuality)
    Q_PROPERTY(bool ResizeSperre READ ResizeSperre WRITE SetResizeSperre)
    Q_PROPERTY(qint32 Opacity READ Opacity WRITE SetOpacity)
    Q_PROPERTY(qint32 Mirror READ Mirror WRITE SetMirror)
    Q_PROPERTY(bool KeepOriginalFormat READ KeepOriginalFormat WRITE SetKeepOriginalFormat)
    Q_PROPERTY(qint32 grayScale READ grayScale WRITE SetGrayScale)
    Q_PROPERTY(bool RotateEnabled READ RotateEnabled WRITE SetRotateEnabled)
    Q_PROPERTY(qint32 Rotation READ Rotation WRITE SetRotation)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool ShadowEnabled READ ShadowEnabled WRITE SetShadowEnabled)
    Q_PROPERTY(qint32 ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(qint32 ShadowOffsetX READ ShadowOffsetX WRITE SetShadowOffsetX)
    Q_PROPERTY(qint32 ShadowOffsetY READ ShadowOffsetY WRITE SetShadowOffsetY)
    Q_PROPERTY(qint32 ShadowDepth READ ShadowDepth WRITE SetShadowDepth)
    Q_PROPERTY(qint32 ShadowOpacity READ ShadowOpacity WRITE SetShadowOpacity)
    Q_PROPERTY(qint16 MousePointer READ MousePointer WRITE SetMousePointer)
    Q_PROPERTY(platform::PicturePtr MouseIcon READ MouseIcon WRITE SetMouseIcon)
    Q_PROPERTY(bool GDIplusInitialized READ GDIplusInitialized)
    Q_PROPERTY(bool GDIplusEnabled READ GDIplusEnabled)
    Q_PROPERTY(float IntensityOffset READ IntensityOffset WRITE SetIntensityOffset)
    Q_PROPERTY(platform::PicturePtr Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(qint32 iIndex READ IIndexIntern WRITE SetIIndex)
    Q_PROPERTY(qint32 Image_Top READ Image_Top)
    Q_PROPERTY(qint32 Image_left READ Image_left)
    Q_PROPERTY(qint32 Image_Width READ Image_Width WRITE SetImage_Width)
    Q_PROPERTY(bool Aspectratio READ Aspectratio WRITE SetAspectratio)
    Q_PROPERTY(qint32 Image_Height READ Image_Height WRITE SetImage_Height)

public:
    explicit BRimage(QWidget* container = nullptr);
    ~BRimage() override;

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    // Properties.
    [[nodiscard]] qint32 ImageType() const;
    [[nodiscard]] bool AutoRedraw() const { return mAutoRedrawGemeldet; }
    void SetAutoRedraw(bool wert);
    [[nodiscard]] qint32 MaskColor() const { return mMaskColor; }
    void SetMaskColor(qint32 wert);
    [[nodiscard]] qint32 MaskUsed() const { return mMaskSource; }
    void SetMaskUsed(qint32 wert);
    [[nodiscard]] bool InversedImage() const { return mFlags & kInversedImage; }
    void SetInversedImage(bool wert);
    [[nodiscard]] qint32 ScaleMethod() const { return mScaleMethod; }
    void SetScaleMethod(qint32 wert);
    [[nodiscard]] bool StretchQuality() const { return mFlags & kStretchQuality; }
    void SetStretchQuality(bool wert);
    [[nodiscard]] bool ResizeSperre() const { return mResizeSperre; }
    void SetResizeSperre(bool wert) { mResizeSperre = wert; }
    [[nodiscard]] qint32 Opacity() const { return mOpacity; }
    void SetOpacity(qint32 wert);
    [[nodiscard]] qint32 Mirror() const { return mMirror; }
    void SetMirror(qint32 wert);
    [[nodiscard]] bool KeepOriginalFormat() const { return mFlags & kKeepOriginalFormat; }
    void SetKeepOriginalFormat(bool wert);
    [[nodiscard]] qint32 grayScale() const { return mGrauformel + 1; }
    void SetGrayScale(qint32 wert);
    [[nodiscard]] bool RotateEnabled() const { return mFlags & kRotateEnabled; }
    void SetRotateEnabled(bool wert);
    [[nodiscard]] qint32 Rotation() const { return mRotation; }
    void SetRotation(qint32 wert);
    [[nodiscard]] bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool wert);
    [[nodiscard]] bool ShadowEnabled() const { return mFlags & kShadowEnabled; }
    void SetShadowEnabled(bool wert);
    [[nodiscard]] qint32 ShadowColor() const { return mShadowColor; }
    void SetShadowColor(qint32 wert);
    [[nodiscard]] qint32 ShadowOffsetX() const { return mShadowX; }
    void SetShadowOffsetX(qint32 wert);
    [[nodiscard]] qint32 ShadowOffsetY() const { return mShadowY; }
    void SetShadowOffsetY(qint32 wert);
    [[nodiscard]] qint32 ShadowDepth() const { return mShadowDepth; }
    void SetShadowDepth(qint32 wert);
    [[nodiscard]] qint32 ShadowOpacity() const { return mShadowOpacity; }
    void SetShadowOpacity(qint32 wert);
    [[nodiscard]] qint16 MousePointer() const { return mMousePointer; }
    void SetMousePointer(qint16 wert);
    [[nodiscard]] platform::PicturePtr MouseIcon() const { return mMouseIcon; }
    void SetMouseIcon(platform::PicturePtr wert);
    [[nodiscard]] bool GDIplusInitialized() const { return false; }
    [[nodiscard]] bool GDIplusEnabled() const { return false; }  // no GDI+ on Linux
    [[nodiscard]] float IntensityOffset() const { return mIntensity; }
    void SetIntensityOffset(float wert);
    [[nodiscard]] platform::PicturePtr Picture() const;
    void SetPicture(platform::PicturePtr wert);
    [[nodiscard]] qint32 IIndexIntern() const { return mIIndex; }
    void SetIIndex(qint32 wert) { mIIndex = wert; }
    [[nodiscard]] qint32 Image_Top() const { return 0; }
    [[nodiscard]] qint32 Image_left() const { return 0; }
    // The drawn size; a new one is placed in the box at once (centred unless the scale is
    // locked), so a box resized before its drawn size never keeps the old size's place.
    [[nodiscard]] qint32 Image_Width() const { return mGezeichnet.breite; }
    void SetImage_Width(qint32 wert);
    [[nodiscard]] qint32 Image_Height() const { return mGezeichnet.hoehe; }
    void SetImage_Height(qint32 wert);
    [[nodiscard]] bool Aspectratio() const { return mAspectratio; }
    void SetAspectratio(bool wert) { mAspectratio = wert; }

    // Methods. The loads from bytes, a file, a resource or the kept bytes decode on the picture
    // workers: each empties the picture and returns at once, true when there was something to
    // decode (more than 56 bytes; a file name); the picture comes in from the event loop, and one
    // that cannot be decoded leaves the box empty (the window's thread decodes nothing). A later
    // load or picture replaces one under way. Linux has no handles of drawing objects, so a load
    // from a handle answers false; a resource is the program's own (":/section/id"), never another
    // program's; the formats are the program's reading's (no metafile renderer here).
    Q_INVOKABLE void ClearImage();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE bool LoadImage_FromArray(QByteArray inStream);
    Q_INVOKABLE bool LoadImage_FromArray(QByteArray inStream, qint32& w, qint32& h, qint32& bits);
    Q_INVOKABLE bool LoadImage_FromFile(QString FileName);
    Q_INVOKABLE bool LoadImage_FromFile(QString FileName, qint32& w, qint32& h, qint32& bits);
    Q_INVOKABLE bool LoadImage_FromStdPicture(platform::PicturePtr stdPic);
    Q_INVOKABLE bool LoadImage_FromClipboard();
    Q_INVOKABLE bool LoadImage_FromHandle(qint32 Handle);
    Q_INVOKABLE bool LoadImage_FromResource(QVariant VBglobal, QVariant ResSection, QVariant ResID);
    Q_INVOKABLE bool LoadImage_FromOrignalBytes();
    Q_INVOKABLE bool LoadImage_FromOrignalBytes(qint32& w, qint32& h, qint32& bits);
    Q_INVOKABLE bool GetImageBytes(QByteArray& imgBytes, qint32& scanWidth, bool asArray2D = false,
                                   bool asBGRformat = true, bool asBottomUp = false, bool asPreMultiplied = false,
                                   bool asFileFormat = false);
    Q_INVOKABLE bool SetImageBytes(QByteArray imgBytes, bool isBGRformat = true, bool isBottomUp = false);
    Q_INVOKABLE void GetImageScales(qint32& Width, qint32& Height, qint32 ScaleMethod = -1, qint32 desiredWidth = 0,
                                    qint32 desiredHeight = 0, bool asRotatedImage = false);
    Q_INVOKABLE void OffsetShadow(qint32 X, qint32 Y);
    Q_INVOKABLE void OffsetImage(bool SetOffsets, qint32& X, qint32& Y);
    Q_INVOKABLE void OffsetImage(bool SetOffsets, qint32& X, qint32& Y, qint32& ShadowX, qint32& ShadowY);
    Q_INVOKABLE bool isMouseOver() { return false; }
    Q_INVOKABLE void SaveToPNG(QString FileName);
    Q_INVOKABLE QVariant ImageSize2(qint32 iWidth, qint32 iHeight);

    // The control surface's input, as plain handlers (the widget's events forward to them).
    // Coordinates in pixels of the surface; buttons 1 left, 2 right, 4 middle.
    void UserControl_MouseDown(qint16 button, qint16 shift, float x, float y);
    void UserControl_MouseMove(qint16 button, qint16 shift, float x, float y);
    void UserControl_MouseUp(qint16 button, qint16 shift, float x, float y);
    void UserControl_Click();
    // Whether a point of the surface hits the control (its hit region or hit rectangle).
    [[nodiscard]] bool HitTest(float x, float y) const;

    // State for tests and the program's drawing.
    [[nodiscard]] const c32bppDIB& Bild() const { return mBild; }
    // Whether a load is still being decoded.
    [[nodiscard]] bool Liest() const;
    [[nodiscard]] const c32bppDIB& Renderpuffer() const { return mPuffer; }
    [[nodiscard]] const c32bppDIB& Schattenbild() const { return mSchatten; }
    [[nodiscard]] int32_t Flags() const { return mFlags; }
    [[nodiscard]] Platz Bildplatz() const { return mPlatz; }
    [[nodiscard]] int32_t Trefferstil() const { return mTrefferstil; }
    [[nodiscard]] const QRegion& Trefferregion() const { return mTrefferregion; }
    [[nodiscard]] QRect Trefferrechteck() const { return mTrefferrechteck; }
    // `DrawImage`: paints the box as it shows now.
    void DrawImage(QPainter& maler);

signals:
    void Click(qint16 Button);
    void DblClick();
    void MouseExit();
    void MouseEnter();
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void FadeTerminated(qint32 CurrentOpacity);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

private:
    [[nodiscard]] platform::Bildgroesse box() const { return {width(), height()}; }
    [[nodiscard]] bool laufzeit() const { return userMode(); }
    void setzeNeu();
    void Layout(platform::Bildgroesse box);
    void ReLayout();
    // Places the present drawn size in the box, without scaling it anew.
    void Platziere();
    bool RenderToBuffer(bool erzwingen, bool mitTrefferflaeche);
    void UpdateHitArea();
    void UpdateShadow();
    void Aktualisiere();  // the update sequence
    void ApplyMirror(int32_t neu);
    void RemoveMask();
    void ApplyLoadedImage();
    [[nodiscard]] uint32_t ColorToRGB(int32_t farbe) const;
    // The desired size of a load (an icon's image): the box's where not given; writes it back.
    QSize wunschgroesse(qint32* w, qint32* h, qint32* bits) const;
    // Empties the picture and has `dekodiere` run on the picture workers; its picture comes in
    // from the event loop, with its bytes where `behalte`.
    void lies(std::function<Dekodiert()> dekodiere, bool behalte);
    bool ladeBytes(const QByteArray& bytes, qint32* w, qint32* h, qint32* bits, bool behalte);
    void nachLaden(bool kopieBehalten);
    void wendeMaskeAn();
    [[nodiscard]] float umrechnen(float pixel, bool horizontal) const;
    void setzeZeiger();
    void melde(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

    // The picture being decoded for the box; a later load or picture forgets it.
    imaging::Nebenlesung* mLesung;
    c32bppDIB mBild;
    c32bppDIB mPuffer;
    c32bppDIB mSchatten;
    Zeichner mZeichner;
    QRegion mTrefferregion;
    QRect mTrefferrechteck;
    int32_t mFlags = kStretchQuality;
    bool mAutoRedrawGemeldet = false;
    int32_t mRotation = 0;
    int32_t mScaleMethod = aiScaled;
    int32_t mMirror = 0;
    int32_t mOpacity = 100;
    int32_t mGrauformel = -1;
    float mIntensity = 0;
    int32_t mMaskColor = kMaskColorStandard;
    bool mMaskeAn = false;
    int32_t mMaskeWirksam = 0;
    int32_t mMaskSource = 0;
    int32_t mTrefferstil = 0;
    platform::Bildgroesse mGezeichnet;
    Platz mPlatz;
    int32_t mOffsetX = 0;
    int32_t mOffsetY = 0;
    int32_t mShadowColor = 0x404040;
    int32_t mShadowX = 2;
    int32_t mShadowY = 2;
    int32_t mShadowDepth = 2;
    int32_t mShadowOpacity = 50;
    int32_t mIIndex = 0;
    bool mResizeSperre = false;
    bool mAspectratio = false;
    int16_t mScaleModeContainer = 9;
    int16_t mMousePointer = 0;
    platform::PicturePtr mMouseIcon;
    uint16_t mTasten = 0;
    bool mHq = true;
};

}  // namespace bildbox
