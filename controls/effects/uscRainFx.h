#pragma once
// `uscRainFx` (library `RainFx`): rain or snow over the picture. In rain mode each tick of
// `tmrRain` draws a fresh set of short vertical lines at random places within the frame over the
// background picture; in snow mode each tick of `tmrSnow` moves white flakes one or two rows down
// the working picture with a random drift. `tropfenAnzahl` n gives n + 1 lines or flakes, none
// for a negative n. The click calls the page's "Rainclick".
//
// A tick draws at most `kMeisteTropfen` lines or flakes, so a count at the type's limit neither
// exhausts memory nor stalls the page; the member keeps the value written.

#include "controls/effects/Effektsteuerelement.h"

namespace effekte {

inline constexpr const char* kRainFxProgId = "RainFx.uscRainFx";

class uscRainFx : public Effektsteuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 RainHeight READ RainHeight WRITE SetRainHeight)
    Q_PROPERTY(qint32 Speed READ Speed WRITE SetSpeed)
    Q_PROPERTY(bool AnimationActiv READ AnimationActiv WRITE SetAnimationActiv)
    Q_PROPERTY(qint32 AnzahlFrames READ AnzahlFrames WRITE SetAnzahlFrames)
    Q_PROPERTY(qint32 tropfenAnzahl READ tropfenAnzahl WRITE SettropfenAnzahl)
    Q_PROPERTY(bool rainBig READ rainBig WRITE SetrainBig)
    Q_PROPERTY(bool SnowMode READ SnowMode WRITE SetSnowMode)

public:
    static constexpr int32_t kMeisteTropfen = 100'000;
    // The surface's fore colour, in which rain falls.
    static constexpr QRgb kRegenfarbe = 0xFFC8D4E0;

    explicit uscRainFx(QWidget* container = nullptr);

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    void SetPicture(platform::PicturePtr wert) override;
    [[nodiscard]] qint32 RainHeight() const { return mRainHeight; }
    void SetRainHeight(qint32 wert);
    [[nodiscard]] qint32 Speed() const { return mSpeed; }
    void SetSpeed(qint32 wert);
    [[nodiscard]] bool AnimationActiv() const { return mAnimationActiv; }
    void SetAnimationActiv(bool wert);
    [[nodiscard]] qint32 AnzahlFrames() const { return mAnzahlFrames; }
    void SetAnzahlFrames(qint32 wert);
    [[nodiscard]] qint32 tropfenAnzahl() const { return mTropfenAnzahl; }
    void SettropfenAnzahl(qint32 wert);
    [[nodiscard]] bool rainBig() const { return mRainBig; }
    void SetrainBig(bool wert);
    [[nodiscard]] bool SnowMode() const { return mSnowMode; }
    void SetSnowMode(bool wert);

    // The preparation: in snow mode the working picture and its flakes (and one snow tick), in
    // rain mode the drop length and the area the lines start in; in both the surface shows the
    // picture at once.
    Q_INVOKABLE void SnowVorbereiten();
    void tmrRain_Timer();
    void tmrSnow_Timer();

    // For tests: the timers, the drop length and the rain area.
    [[nodiscard]] const Animationstakt& tmrRain() const { return mTmrRain; }
    [[nodiscard]] const Animationstakt& tmrSnow() const { return mTmrSnow; }
    [[nodiscard]] int32_t Tropfenlaenge() const { return mTropfenlaenge; }
    [[nodiscard]] int32_t Regenbreite() const { return mRegenbreite; }
    [[nodiscard]] int32_t Regenhoehe() const { return mRegenhoehe; }
    [[nodiscard]] int32_t Linienbreite() const { return mLinienbreite; }

protected:
    [[nodiscard]] const char* Klickprozedur() const override { return "Rainclick"; }
    void RahmenGeaendert() override { SnowVorbereiten(); }

private:
    void StelleTakte();
    [[nodiscard]] int32_t Tropfen() const;  // the count a tick works with

    Animationstakt mTmrRain;
    Animationstakt mTmrSnow;
    qint32 mRainHeight = 0;
    qint32 mSpeed = 200;
    bool mAnimationActiv = false;
    qint32 mAnzahlFrames = 12;
    qint32 mTropfenAnzahl = 1000;
    bool mRainBig = false;
    bool mSnowMode = false;
    int32_t mTropfenlaenge = 0;
    int32_t mRegenbreite = 0;
    int32_t mRegenhoehe = 0;
    int32_t mLinienbreite = 1;
};

void RegistriereRainFx(steuerung::Steuerregister& registry);

}  // namespace effekte
