#pragma once
// `uscGifFx`: the animated GIF control. Given a GIF file (`GifDatei`) it composes the frames one
// after another and shows each stretched to its size, stepping with its timer at the frames' own
// delays, working out only the part of the control in view (`GezeigterTeil`); `BackColor` is the
// background and, with `BackStyle` 0, the colour that stays transparent. A file that cannot be
// decoded leaves the control empty and stopped, without an error.

#include <QImage>
#include <QTimer>

#include "controls/animgif/GifAnimation.h"
#include "controls/host/Steuerelement.h"

namespace gifbild {

class uscGifFx : public steuerung::Steuerelement {
    Q_OBJECT
    Q_PROPERTY(QVariant GifDatei READ GifDatei WRITE SetGifDatei)
    Q_PROPERTY(qint32 orgWidth READ orgWidth WRITE SetOrgWidth)
    Q_PROPERTY(qint32 orgHeight READ orgHeight WRITE SetOrgHeight)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool IsAnimatedGif READ IsAnimatedGif WRITE SetIsAnimatedGif)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool AutoPlay READ AutoPlay WRITE SetAutoPlay)

public:
    explicit uscGifFx(QWidget* container = nullptr);

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    [[nodiscard]] QVariant GifDatei() const { return mGifDatei; }
    void SetGifDatei(QVariant wert);
    [[nodiscard]] qint32 orgWidth() const { return mAnimation.ScreenWidth(); }
    void SetOrgWidth(qint32) {}
    [[nodiscard]] qint32 orgHeight() const { return mAnimation.ScreenHeight(); }
    void SetOrgHeight(qint32) {}
    [[nodiscard]] bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool wert);
    [[nodiscard]] bool IsAnimatedGif();
    void SetIsAnimatedGif(bool wert);
    [[nodiscard]] qint32 BackColor() const { return mBackColor; }
    void SetBackColor(qint32 wert);
    [[nodiscard]] qint16 BackStyle() const { return mBackStyle; }
    void SetBackStyle(qint16 wert);
    [[nodiscard]] qint16 BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(qint16 wert);
    [[nodiscard]] bool AutoPlay() const { return mAutoPlay; }
    void SetAutoPlay(bool wert);

    Q_INVOKABLE QVariant OrignalGroesse();
    Q_INVOKABLE void Refresh() { update(); }
    Q_INVOKABLE void PlayAnimation();
    Q_INVOKABLE void StopAnimation();

    // The timer's tick (and a single step): the next frame, shown.
    void tmrDelay_Timer();
    // Resize handling of the surface.
    void UserControl_Resize();

    // For tests and drawing: the timer, the engine and what the surface shows.
    [[nodiscard]] const QTimer& tmrDelay() const { return mTimer; }
    [[nodiscard]] const GifAnimation& Animation() const { return mAnimation; }
    [[nodiscard]] const QImage& Pic1() const { return mPic1; }
    // The part of the control `Pic1` holds, in the control's pixels: the part in view.
    [[nodiscard]] QRect Pic1Feld() const { return mPic1Feld; }

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseMove(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseUp(qint16& Button, qint16& Shift, float& x, float& y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    // The frame as shown, into `Pic1`; `zeigeAufPic1` also asks for a repaint.
    void zeigeAufPic1();
    void rechnePic1();
    void melde(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    [[nodiscard]] uint32_t maskenfarbe() const;

    GifAnimation mAnimation;
    QTimer mTimer;
    QImage mPic1;
    QRect mPic1Feld;
    QVariant mGifDatei = QVariant::fromValue<qint16>(0);
    bool mIsAnimatedGif = false;
    qint32 mOrgWidth = 0;
    qint32 mOrgHeight = 0;
    qint32 mBackColor = 1;
    qint16 mBackStyle = 0;
    qint16 mBorderStyle = 0;
    bool mAutoPlay = true;
};

}  // namespace gifbild
