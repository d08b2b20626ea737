#pragma once
// `uscLakeFx` (library `LakeFx`): the upper half of the picture's inner area with its rippling
// mirror image below, as if the scene stood on a lake shore. The background picture shows the
// whole picture; each tick of `tmrAnimation` (and each repaint the platform asks for) writes the
// next mirrored frame of the upper part and draws it directly below that part. The click calls
// the page's "lakeclick".
//
// `AnzahlFrames` is at least 1, from the member and from the bag alike (the ripple table divides
// by it).

#include "controls/effects/Effektsteuerelement.h"

namespace effekte {

inline constexpr const char* kLakeFxProgId = "LakeFx.uscLakeFx";

class uscLakeFx : public Effektsteuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 LakeHeight READ LakeHeight WRITE SetLakeHeight)
    Q_PROPERTY(qint32 LakeWaveSpeed READ LakeWaveSpeed WRITE SetLakeWaveSpeed)
    Q_PROPERTY(bool AnimationActiv READ AnimationActiv WRITE SetAnimationActiv)
    Q_PROPERTY(qint32 AnzahlFrames READ AnzahlFrames WRITE SetAnzahlFrames)

public:
    explicit uscLakeFx(QWidget* container = nullptr);

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    void SetPicture(platform::PicturePtr wert) override;
    [[nodiscard]] qint32 LakeHeight() const { return mLakeHeight; }
    void SetLakeHeight(qint32 wert);
    [[nodiscard]] qint32 LakeWaveSpeed() const { return mLakeWaveSpeed; }
    void SetLakeWaveSpeed(qint32 wert);
    [[nodiscard]] bool AnimationActiv() const { return mAnimationActiv; }
    void SetAnimationActiv(bool wert);
    [[nodiscard]] qint32 AnzahlFrames() const { return mAnzahlFrames; }
    void SetAnzahlFrames(qint32 wert);

    // The preparation: the upper part of the inner area as the working picture, the ripple table.
    Q_INVOKABLE void LakeVorbereiten();
    // One tick: the next frame, drawn below the upper part.
    void tmrAnimation_Timer();
    void UserControl_Paint() override { tmrAnimation_Timer(); }

    // For tests: the timer and the frame shown last.
    [[nodiscard]] const Animationstakt& tmrAnimation() const { return mTmrAnimation; }
    [[nodiscard]] int32_t Frame() const { return mFrame; }

protected:
    [[nodiscard]] const char* Klickprozedur() const override { return "lakeclick"; }
    void RahmenGeaendert() override;

private:
    Animationstakt mTmrAnimation;
    qint32 mLakeHeight = 0;
    qint32 mLakeWaveSpeed = 200;
    bool mAnimationActiv = false;
    qint32 mAnzahlFrames = 12;
    int32_t mFrame = 0;
};

void RegistriereLakeFx(steuerung::Steuerregister& registry);

}  // namespace effekte
