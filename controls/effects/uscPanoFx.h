#pragma once
// `uscPanoFx` (library `PanoFx`): a picture wider than the control scrolls sideways without end
// through `Picture1`, the window inside the frame band. The strip holds the picture's inner part
// twice side by side (more for very wide controls), so every band a tick uncovers is one block of
// it. Each tick of `tmrPano` moves the window's contents by the step and copies in the uncovered
// band; a drag sets step and direction, a press and release without a move stops the scroll, and
// the click calls the page's "rainclick". The pano raises no mouse events: its mouse drives the
// drag.
//
// `Speed` and `AnimationActiv` are the timer's own interval and state.

#include <QRect>

#include "controls/effects/Effektsteuerelement.h"

namespace effekte {

inline constexpr const char* kPanoFxProgId = "PanoFx.uscPanoFx";

class uscPanoFx : public Effektsteuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 StartSpeed READ StartSpeed WRITE SetStartSpeed)
    Q_PROPERTY(qint32 Speed READ Speed WRITE SetSpeed)
    Q_PROPERTY(bool AnimationActiv READ AnimationActiv WRITE SetAnimationActiv)

public:
    explicit uscPanoFx(QWidget* container = nullptr);

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    // The strip as a picture (nullptr before one was built); a write builds the strip.
    [[nodiscard]] platform::PicturePtr Picture() const override;
    void SetPicture(platform::PicturePtr wert) override;
    [[nodiscard]] qint32 StartSpeed() const { return mStartSpeed; }
    void SetStartSpeed(qint32 wert);
    [[nodiscard]] qint32 Speed() const { return mTmrPano.Interval(); }
    void SetSpeed(qint32 wert);
    [[nodiscard]] bool AnimationActiv() const { return mTmrPano.Enabled(); }
    void SetAnimationActiv(bool wert);

    void tmrPano_Timer();
    // A repaint of `Picture1`: the position advances, the whole window is copied anew.
    void Picture1_Paint();
    void UserControl_Paint() override { Neuzeichnen(); }
    // `Picture1` inside the frame band, on every resize.
    void UserControl_Resize();
    // The drag, with x in pixels of the control.
    void Druecken(double x);
    void Ziehen(double x);
    void Loslassen();

    // For tests.
    [[nodiscard]] const Animationstakt& tmrPano() const { return mTmrPano; }
    [[nodiscard]] int32_t Position() const { return mPosition; }
    void SetzePosition(int32_t p) { mPosition = p; }
    [[nodiscard]] int32_t Schritt() const { return mSchritt; }
    void SetzeSchritt(int32_t s) { mSchritt = s; }
    [[nodiscard]] int32_t Bildbreite() const { return mBildbreite; }
    [[nodiscard]] QRect Picture1() const { return mPicture1; }

protected:
    [[nodiscard]] const char* Klickprozedur() const override { return "rainclick"; }
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void Weiter();      // step 1 of a tick: the position moves by the step and wraps once
    void Neuzeichnen();  // the surface refreshed: background, then `Picture1`

    Animationstakt mTmrPano;
    qint32 mStartSpeed = 10;
    int32_t mBildbreite = 0;
    int32_t mStreifenhoehe = 0;
    int32_t mSichtbreite = 0;
    int32_t mPosition = 0;
    int32_t mSchritt = 0;
    bool mGedrueckt = false;
    int32_t mDruckX = 0;
    QRect mPicture1;
};

void RegistrierePanoFx(steuerung::Steuerregister& registry);

}  // namespace effekte
