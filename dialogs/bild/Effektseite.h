#pragma once
// `Effektseite`: the "Animation" tab of the picture dialog. Seven option buttons choose one
// animated effect (or none); each effect has a panel with its parameter sliders, the text boxes
// beside them and a live preview on the dialog's own copy of the effect control. At most one panel
// shows. The page only edits values: the dialog reads `Werte()` on OK.
//
// Use: the page starts loading. The dialog's load calls `SetzeBilddatei` with the picture (an
// animated GIF chooses "Anim.Gif"), then `Lade` with the record's effect, then `LadenBeendet`.
// While loading no preview is built and the lake timer stays off. Afterwards a preview is built
// when an option is chosen or the tab is shown (`TabGezeigt`); moving the water-line slider
// rebuilds the lake preview once, 100 ms later.
//
// The handlers carry the classic names and are plain methods: tests call them offscreen, the Qt
// signals only forward. Setting a control from code runs its change handler as the user's change
// does; the lake sliders react to the user's click and drag only.

#include <functional>
#include <string>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/Effektwerte.h"
#include "album/Eingabe.h"
#include "platform/Picture.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace effekte {
class Effektsteuerelement;
class uscLakeFx;
class uscPanoFx;
class uscRainFx;
class uscWaterFx;
}  // namespace effekte

namespace gifbild {
class uscGifFx;
}

namespace bilddialog {

class Effektseite : public QWidget {
    Q_OBJECT
public:
    explicit Effektseite(QWidget* eltern = nullptr);

    // Sets the sliders and boxes from the values and chooses the effect; no effect leaves the
    // choice as it is ("Keine", or "Anim.Gif" for an animated GIF).
    void Lade(const Effektwerte& werte);
    // Loading is over; previews may be built.
    void LadenBeendet();
    // The chosen effect and the sliders' values: what OK writes.
    [[nodiscard]] Effektwerte Werte() const;
    // The picture file and what the dialog read of it: the previews are fitted from its reduced
    // copy. An animated GIF goes to the GIF preview at once, enables and chooses "Anim.Gif"; any
    // other picture disables that option (a choice made before stays).
    void SetzeBilddatei(const std::string& pfad, const Bildinfo& bild);
    // The "Animation" tab was chosen: the chosen effect's preview is built anew (the animated
    // GIF's is not: it came with the picture).
    void TabGezeigt();
    // German or English captions.
    void SetzeSprache(bool englisch);
    // The tab's controls stand at fixed places: this is the room they need.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    // Option buttons: each shows its effect's panel, hides the others and builds the preview.
    void optKeineAnimation_Click();
    void optLake_Click();
    void optRain_Click();
    void optSnow_Click();
    void optUnderWater_Click();
    void optPano_Click();
    void optAnimatedGif_Click();

    // The sliders pass their value to their preview and their text box (the density: the number
    // of drops from it and the preview's size). The water line instead switches the lake timer on.
    // The lake sliders react to the user's click and drag only.
    void sldLakeSpeed_Click();
    void sldLakeSpeed_Scroll() { sldLakeSpeed_Click(); }
    void sldLakeGrenze_Click();
    void sldLakeGrenze_Scroll() { sldLakeGrenze_Click(); }
    void sldRainSnowAnzahl_Change();

    // The lake timer's tick: the lake preview once, the timer off.
    void tmrMAchLake_Timer();

    // Animation buttons: each starts or stops its preview's animation.
    void cmdWave_Click();  // the lake's wave interval from its slider first
    void cmdAnimation_Click();
    void Command1_Click();
    void cmdPanoAnimation_Click();

    // The preview builders; each does nothing while the dialog loads or without a readable picture.
    void machLake();
    void machRainSnow();
    void machUnderwater();
    void machPano();
    void machAniGif();

    [[nodiscard]] bool DialogLaedt() const { return mDialogLaedt; }
    [[nodiscard]] const std::string& Bilddateiname() const { return mBilddateiname; }

    // The controls, for the dialog's styling and for tests.
    QRadioButton* optKeineAnimation;
    QRadioButton* optLake;
    QRadioButton* optRain;
    QRadioButton* optSnow;
    QRadioButton* optPano;
    QRadioButton* optAnimatedGif;
    QRadioButton* optUnderWater;
    QLabel* Label15;

    QWidget* picLake;
    QWidget* picRainSnow;
    QWidget* picUnderwater;
    QWidget* PicPano;
    QWidget* picAniGif;

    effekte::uscLakeFx* uscLakeFx1;
    effekte::uscRainFx* uscRainFx1;
    effekte::uscWaterFx* uscWaterFx1;
    effekte::uscPanoFx* uscPanoFx1;
    gifbild::uscGifFx* uscGifFx1;

    QPushButton* cmdWave;
    QPushButton* cmdAnimation;
    QPushButton* Command1;
    QPushButton* cmdPanoAnimation;

    QSlider* sldLakeSpeed;
    QSlider* sldLakeGrenze;
    QSlider* SldRainSnowSpeed;
    QSlider* sldRainSnowAnzahl;
    QSlider* sldUnderwaterSpeedDelay;
    QSlider* sldUnderwaterSpeedFrames;
    QSlider* sldUnderwaterWavehigh;
    QSlider* sldUnderwaterWaveWidth;
    QSlider* sldPanoStartSpeed;
    QSlider* sldPanoSpeedDelay;

    QLineEdit* txtLakeSpeed;
    QLineEdit* txtLakeGrenze;
    QLineEdit* txtRainSnowSpeed;
    QLineEdit* txtRainSnowAnzahl;
    QLineEdit* txtUnderwaterSpeedDelay;
    QLineEdit* txtUnderwaterSpeedFrames;
    QLineEdit* txtUnderwaterWavehigh;
    QLineEdit* txtUnderwaterWaveWidth;
    QLineEdit* txtPanoStartSpeed;
    QLineEdit* txtPanoSpeedDelay;

    QLabel* lblSpeed;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label10;
    QLabel* Label9;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label14;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label11;

    QTimer tmrMAchLake;

signals:
    // The effect options other than "Anim.Gif" allow the picture's own size.
    void OriginalgroesseErlaubt(bool erlaubt);

private:
    void baueOptionen();
    void baueLake();
    void baueRainSnow();
    void baueUnderwater();
    void bauePano();
    void baueAniGif();
    void verbinde();

    // A parameter slider, its text box and its value in the record. A change of the box corrects
    // its text (1 … 100, the lake speed 1 … 200, no message) and moves the slider.
    struct Parameterregler {
        QSlider* schieber;
        QLineEdit* box;
        int Effektwerte::*feld;
        int maximum;
        bool nurVomNutzer;                // the lake's: set from code with its signals blocked
        std::function<void()> geaendert;  // the slider's change
    };
    // What a parameter box takes: the whole numbers of its slider, 1 to its maximum.
    [[nodiscard]] static album::Zahlregel Regel(const Parameterregler& r) { return album::GanzeZahlen(1, r.maximum); }
    void baueRegler();
    void boxGeaendert(const Parameterregler& r);

    void zeigePanel(QWidget* panel);  // nullptr hides all
    void waehle(Effektart art);       // the option chosen by code, with its click handler
    void setzeSchieber(const Effektwerte& w);
    void passeGifAn();  // the GIF preview's size from the file's
    // The rain and underwater previews: the picture fitted into 150 × 150, the control its size.
    void zeigeQuadrat(effekte::Effektsteuerelement& vorschau);

    std::vector<Parameterregler> mRegler;  // made once: the signals hold its elements
    std::string mBilddateiname;
    platform::PicturePtr mVorschau;
    bool mDialogLaedt = true;
};

}  // namespace bilddialog
