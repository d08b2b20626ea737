#pragma once
// `uscGifFx`: the animated GIF control. Given a GIF file (`GifDatei`) it composes the frames one
// after another and shows each stretched to its size, stepping with its timer at the frames' own
// delays, working out only the part of the control in view (`GezeigterTeil`); `BackColor` is the
// background and, with `BackStyle` 0, the colour that stays transparent. The file is read and its
// frames decoded and composed beside the window's thread, one ahead of the one shown
// (`GifAbspieler`): until its first frame is in, the control is empty, and a step asked for before
// the next frame is ready shows it when it comes. Loading ends with the notice "IsAnimatedGif". A
// file that cannot be decoded leaves the control empty and stopped, without an error; a damaged
// frame past the first ends the animation, which then plays the frames before it.

#include <QImage>
#include <QTimer>

#include <memory>

#include "controls/animgif/GifAbspieler.h"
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
    [[nodiscard]] qint32 orgWidth() const { return mScreenBreite; }
    void SetOrgWidth(qint32) {}
    [[nodiscard]] qint32 orgHeight() const { return mScreenHoehe; }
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

    // The timer's tick (and a single step): the next frame, shown (once it is ready).
    void tmrDelay_Timer();
    // Resize handling of the surface.
    void UserControl_Resize();

    // For tests and drawing: the timer, the frame shown last (counting from 1; 0 before the
    // first), the composed frame it showed and what the surface shows.
    [[nodiscard]] const QTimer& tmrDelay() const { return mTimer; }
    [[nodiscard]] int32_t AktuellerFrame() const { return mAktuell; }
    [[nodiscard]] const QImage& Komponiert() const { return mKomponiert; }
    [[nodiscard]] const QImage& Pic1() const { return mPic1; }
    // Whether the file's reading came to its beginning: a first frame, or none; and whether a step
    // waits for its frame (tests wait for both).
    [[nodiscard]] bool Gelesen() const { return !mSpieler || mAngefangen; }
    [[nodiscard]] bool SchrittWartet() const { return mSchrittOffen; }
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
    // What the player has ready: the beginning (steps 3a to 3g of a load), then a step asked for.
    void abholen();
    void beginne(const GifAbspieler::Anfang& anfang);
    // A load that gave nothing: stopped and empty.
    void leer();
    // The frame as shown, into `Pic1`; `zeigeAufPic1` also asks for a repaint.
    void zeigeAufPic1();
    void rechnePic1();
    void melde(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    [[nodiscard]] uint32_t maskenfarbe() const;

    std::unique_ptr<GifAbspieler> mSpieler;
    bool mAngefangen = false;   // the first frame is in
    bool mMehrere = false;      // the file has a second frame
    bool mSchrittOffen = false; // a step waits for its frame
    int32_t mScreenBreite = 0;
    int32_t mScreenHoehe = 0;
    int32_t mAktuell = 0;
    QImage mKomponiert;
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
