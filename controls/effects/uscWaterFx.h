#pragma once
// `uscWaterFx` (library `WaterFx`): the picture ripples as if seen through moving water. Each tick
// of `tmrVert` shifts every pixel sideways by a sine of its column and up or down by a sine of
// its row; the strength of the two shifts swings between frame 0 (none) and frame N (`WellenHöhe`
// pixels) with different periods. The click calls the page's "underwaterclick".
//
// Limits: `AnzahlFrames` at least 1, `wellenbreite` and `WellenHöhe` 1 … 100, from the members
// and from the bag alike, so the tables never divide by 0.

#include "controls/effects/Effektsteuerelement.h"

namespace effekte {

inline constexpr const char* kWaterFxProgId = "WaterFx.uscWaterFx";

class uscWaterFx : public Effektsteuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 Speed READ Speed WRITE SetSpeed)
    Q_PROPERTY(bool AnimationActiv READ AnimationActiv WRITE SetAnimationActiv)
    Q_PROPERTY(qint32 AnzahlFrames READ AnzahlFrames WRITE SetAnzahlFrames)
    Q_PROPERTY(qint32 wellenbreite READ wellenbreite WRITE Setwellenbreite)
    Q_PROPERTY(qint32 WellenHoehe READ WellenHoehe WRITE SetWellenHoehe)

public:
    explicit uscWaterFx(QWidget* container = nullptr);

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    void SetPicture(platform::PicturePtr wert) override;
    [[nodiscard]] qint32 Speed() const { return mSpeed; }
    void SetSpeed(qint32 wert);
    [[nodiscard]] bool AnimationActiv() const { return mAnimationActiv; }
    void SetAnimationActiv(bool wert);
    [[nodiscard]] qint32 AnzahlFrames() const { return mAnzahlFrames; }
    void SetAnzahlFrames(qint32 wert);
    [[nodiscard]] qint32 wellenbreite() const { return mWellenbreite; }
    void Setwellenbreite(qint32 wert);
    [[nodiscard]] qint32 WellenHoehe() const { return mWellenHoehe; }
    void SetWellenHoehe(qint32 wert);

    // The preparation: tables and working picture anew, the swing restarted.
    void UnderwaterVorbereiten();
    // One tick of `tmrVert`.
    void tmrVert_Timer();

    // For tests: the timer and the frames the last tick drew.
    [[nodiscard]] const Animationstakt& tmrVert() const { return mTmrVert; }
    [[nodiscard]] int32_t Spaltenframe() const;
    [[nodiscard]] int32_t Zeilenframe() const;

protected:
    [[nodiscard]] const char* Klickprozedur() const override { return "underwaterclick"; }
    void RahmenGeaendert() override { UnderwaterVorbereiten(); }

private:
    Animationstakt mTmrVert;
    qint32 mSpeed = 20;
    bool mAnimationActiv = false;
    qint32 mAnzahlFrames = 10;
    qint32 mWellenbreite = 10;
    qint32 mWellenHoehe = 5;
    float mSpaltenZaehler = 0, mZeilenZaehler = 0;
    float mSpaltenSchritt = 0, mZeilenSchritt = 0;
};

void RegistriereWaterFx(steuerung::Steuerregister& registry);

}  // namespace effekte
