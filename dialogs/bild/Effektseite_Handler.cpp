// The "Animation" tab's handlers: loading, the option buttons, the sliders and boxes, the lake
// timer, the animation buttons and the preview builders.
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "album/Eingabe.h"
#include "ui/Zahlfeld.h"
#include "controls/animgif/uscGifFx.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "dialogs/bild/Effektseite.h"
#include "dialogs/bild/Effektvorschau.h"
#include "pages/Spielmodus.h"
#include "ui/Sanduhr.h"

namespace bilddialog {

namespace {

// A lake slider set from code, which raises none of its handlers.
void setzeLakeSchieber(QSlider& schieber, int wert)
{
    const QSignalBlocker sperre(schieber);
    schieber.setValue(wert);
}

// A slider's value into its box; a box that already reads as that value keeps what is typed
// there (a half-typed "12," or "007" is not rewritten under the caret).
void zeigeZahl(QLineEdit& box, int wert)
{
    if (album::GetippteZahl(box.text().toStdString()) != wert)
        box.setText(QString::number(wert));
}

}  // namespace

// ---- Loading and the dialog's calls ------------------------------------------------------------

void Effektseite::Lade(const Effektwerte& werte)
{
    mDialogLaedt = true;
    tmrMAchLake.stop();
    if (werte.art != Effektart::Keine)
        waehle(werte.art);
    setzeSchieber(werte);
}

void Effektseite::LadenBeendet()
{
    mDialogLaedt = false;
}

void Effektseite::setzeSchieber(const Effektwerte& w)
{
    // Each slider passes its value on once, whether it changed or not (the water line starts no
    // rebuild while the dialog loads).
    for (const Parameterregler& r : mRegler) {
        {
            const QSignalBlocker sperre(*r.schieber);
            r.schieber->setValue(w.*r.feld);
        }
        r.geaendert();
    }
}

Effektwerte Effektseite::Werte() const
{
    Effektwerte w;
    if (optLake->isChecked())
        w.art = Effektart::Lake;
    else if (optRain->isChecked())
        w.art = Effektart::Rain;
    else if (optSnow->isChecked())
        w.art = Effektart::Snow;
    else if (optUnderWater->isChecked())
        w.art = Effektart::UnderWater;
    else if (optPano->isChecked())
        w.art = Effektart::Pano;
    else if (optAnimatedGif->isChecked())
        w.art = Effektart::AnimatedGif;
    for (const Parameterregler& r : mRegler)
        w.*r.feld = r.schieber->value();
    return w;
}

void Effektseite::SetzeBilddatei(const std::string& pfad, const Bildinfo& bild)
{
    mBilddateiname = pfad;
    mVorschau = bild.vorschau;
    // Only an animated GIF is decoded for the GIF preview.
    uscGifFx1->SetGifDatei(bild.animiert ? QVariant(QString::fromStdString(pfad)) : QVariant());
    passeGifAn();
    optAnimatedGif->setEnabled(bild.animiert);
    if (bild.animiert)
        waehle(Effektart::AnimatedGif);
}

void Effektseite::TabGezeigt()
{
    if (optPano->isChecked())
        optPano_Click();
    else if (optKeineAnimation->isChecked())
        optKeineAnimation_Click();
    else if (optLake->isChecked())
        optLake_Click();
    else if (optSnow->isChecked())
        optSnow_Click();
    else if (optRain->isChecked())
        optRain_Click();
    else if (optUnderWater->isChecked())
        optUnderWater_Click();
}

// ---- Option buttons ----------------------------------------------------------------------------

void Effektseite::zeigePanel(QWidget* panel)
{
    for (QWidget* p : {picLake, picRainSnow, picUnderwater, PicPano, picAniGif})
        p->setVisible(p == panel);
}

void Effektseite::waehle(Effektart art)
{
    switch (art) {
    case Effektart::Keine:
        optKeineAnimation->setChecked(true);
        optKeineAnimation_Click();
        break;
    case Effektart::Lake:
        optLake->setChecked(true);
        optLake_Click();
        break;
    case Effektart::Rain:
        optRain->setChecked(true);
        optRain_Click();
        break;
    case Effektart::Snow:
        optSnow->setChecked(true);
        optSnow_Click();
        break;
    case Effektart::UnderWater:
        optUnderWater->setChecked(true);
        optUnderWater_Click();
        break;
    case Effektart::Pano:
        optPano->setChecked(true);
        optPano_Click();
        break;
    case Effektart::AnimatedGif:
        optAnimatedGif->setChecked(true);
        optAnimatedGif_Click();
        break;
    }
}

void Effektseite::optKeineAnimation_Click()
{
    zeigePanel(nullptr);
    emit OriginalgroesseErlaubt(true);
}

void Effektseite::optLake_Click()
{
    zeigePanel(picLake);
    emit OriginalgroesseErlaubt(true);
    machLake();
}

void Effektseite::optRain_Click()
{
    zeigePanel(picRainSnow);
    emit OriginalgroesseErlaubt(true);
    uscRainFx1->SetSnowMode(false);
    machRainSnow();
}

void Effektseite::optSnow_Click()
{
    zeigePanel(picRainSnow);
    emit OriginalgroesseErlaubt(true);
    uscRainFx1->SetSnowMode(true);
    machRainSnow();
}

void Effektseite::optUnderWater_Click()
{
    zeigePanel(picUnderwater);
    emit OriginalgroesseErlaubt(true);
    machUnderwater();
}

void Effektseite::optPano_Click()
{
    zeigePanel(PicPano);
    emit OriginalgroesseErlaubt(true);
    machPano();
}

void Effektseite::optAnimatedGif_Click()
{
    zeigePanel(picAniGif);
    machAniGif();
}

// ---- Sliders -----------------------------------------------------------------------------------

void Effektseite::sldLakeSpeed_Click()
{
    uscLakeFx1->SetLakeWaveSpeed(sldLakeSpeed->value());
    zeigeZahl(*txtLakeSpeed, sldLakeSpeed->value());
}

void Effektseite::sldLakeGrenze_Click()
{
    zeigeZahl(*txtLakeGrenze, sldLakeGrenze->value());
    // Moves within 100 ms lead to one rebuild. No preview is wanted while the dialog loads.
    if (!mDialogLaedt && !tmrMAchLake.isActive())
        tmrMAchLake.start();
}

void Effektseite::sldRainSnowAnzahl_Change()
{
    uscRainFx1->SettropfenAnzahl(seiten::TropfenAnzahl(sldRainSnowAnzahl->value(), uscRainFx1->width(),
                                                       uscRainFx1->height(), optSnow->isChecked()));
    zeigeZahl(*txtRainSnowAnzahl, sldRainSnowAnzahl->value());
}

// ---- The parameter sliders and their boxes -------------------------------------------------------

void Effektseite::baueRegler()
{
    // A slider without a handler of its own passes its value to its preview and its box.
    const auto regler = [](QSlider* schieber, QLineEdit* box, int Effektwerte::*feld, auto setzeVorschau) {
        return Parameterregler{schieber, box, feld, kEffektMaximum, false, [schieber, box, setzeVorschau] {
                                   setzeVorschau(schieber->value());
                                   zeigeZahl(*box, schieber->value());
                               }};
    };
    mRegler = {
        {sldLakeSpeed, txtLakeSpeed, &Effektwerte::lakeSpeed, kLakeSpeedMaximum, true,
         [this] { sldLakeSpeed_Click(); }},
        {sldLakeGrenze, txtLakeGrenze, &Effektwerte::lakeGrenze, kEffektMaximum, true,
         [this] { sldLakeGrenze_Click(); }},
        regler(SldRainSnowSpeed, txtRainSnowSpeed, &Effektwerte::rainSnowSpeed,
               [this](int wert) { uscRainFx1->SetSpeed(wert); }),
        {sldRainSnowAnzahl, txtRainSnowAnzahl, &Effektwerte::rainSnowAnzahl, kEffektMaximum, false,
         [this] { sldRainSnowAnzahl_Change(); }},
        regler(sldUnderwaterSpeedDelay, txtUnderwaterSpeedDelay, &Effektwerte::underwaterSpeedDelay,
               [this](int wert) { uscWaterFx1->SetSpeed(wert); }),
        regler(sldUnderwaterSpeedFrames, txtUnderwaterSpeedFrames, &Effektwerte::underwaterSpeedFrames,
               [this](int wert) { uscWaterFx1->SetAnzahlFrames(wert); }),
        regler(sldUnderwaterWavehigh, txtUnderwaterWavehigh, &Effektwerte::underwaterWavehigh,
               [this](int wert) { uscWaterFx1->SetWellenHoehe(wert); }),
        regler(sldUnderwaterWaveWidth, txtUnderwaterWaveWidth, &Effektwerte::underwaterWaveWidth,
               [this](int wert) { uscWaterFx1->Setwellenbreite(wert); }),
        regler(sldPanoSpeedDelay, txtPanoSpeedDelay, &Effektwerte::panoSpeedDelay,
               [this](int wert) { uscPanoFx1->SetSpeed(wert); }),
        regler(sldPanoStartSpeed, txtPanoStartSpeed, &Effektwerte::panoStartSpeed,
               [this](int wert) { uscPanoFx1->SetStartSpeed(wert); }),
    };
    // The lake sliders are set from code with their signals blocked, so a value change is the
    // user's click or drag.
    for (const Parameterregler& r : mRegler) {
        ui::BewacheZahlfeld(*r.box, Regel(r));
        connect(r.schieber, &QSlider::valueChanged, this, [&r] { r.geaendert(); });
        connect(r.box, &QLineEdit::textChanged, this, [this, &r] { boxGeaendert(r); });
    }
}

// ---- Text boxes --------------------------------------------------------------------------------

void Effektseite::boxGeaendert(const Parameterregler& r)
{
    // The slider follows a number the box takes; the box refuses any other once it is left.
    const std::optional<int32_t> wert = album::FeldGanzzahl(r.box->text().toStdString(), Regel(r));
    if (!wert)
        return;
    if (!r.nurVomNutzer) {
        r.schieber->setValue(*wert);
        return;
    }
    setzeLakeSchieber(*r.schieber, *wert);
    r.geaendert();
}

// ---- Lake timer and animation buttons ----------------------------------------------------------

void Effektseite::tmrMAchLake_Timer()
{
    tmrMAchLake.stop();
    machLake();
}

void Effektseite::cmdWave_Click()
{
    uscLakeFx1->SetLakeWaveSpeed(sldLakeSpeed->value());
    uscLakeFx1->SetAnimationActiv(!uscLakeFx1->AnimationActiv());
}

void Effektseite::cmdAnimation_Click()
{
    uscRainFx1->SetAnimationActiv(!uscRainFx1->AnimationActiv());
}

void Effektseite::Command1_Click()
{
    uscWaterFx1->SetAnimationActiv(!uscWaterFx1->AnimationActiv());
}

void Effektseite::cmdPanoAnimation_Click()
{
    uscPanoFx1->SetAnimationActiv(!uscPanoFx1->AnimationActiv());
}

// ---- Preview builders --------------------------------------------------------------------------

void Effektseite::machLake()
{
    if (mDialogLaedt)
        return;
    const ui::Sanduhr sanduhr;
    imaging::cDIBSection leinwand;
    if (!LakeVorschau(mVorschau, sldLakeGrenze->value(), leinwand))
        return;
    // The control mirrors below the upper half of what it is given, one row short of the canvas.
    uscLakeFx1->resize(leinwand.Width(), std::max(1, leinwand.Height() - 1));
    uscLakeFx1->SetPicture(leinwand.GibAlsPicture());
}

void Effektseite::machRainSnow()
{
    zeigeQuadrat(*uscRainFx1);
}

void Effektseite::machUnderwater()
{
    zeigeQuadrat(*uscWaterFx1);
}

void Effektseite::zeigeQuadrat(effekte::Effektsteuerelement& vorschau)
{
    if (mDialogLaedt)
        return;
    const ui::Sanduhr sanduhr;
    imaging::cDIBSection bild;
    if (!QuadratVorschau(mVorschau, bild))
        return;
    vorschau.resize(bild.Width(), bild.Height());
    vorschau.SetPicture(bild.GibAlsPicture());
}

void Effektseite::machPano()
{
    if (mDialogLaedt)
        return;
    const ui::Sanduhr sanduhr;
    imaging::cDIBSection bild;
    if (!PanoVorschau(mVorschau, uscPanoFx1->height(), bild))
        return;
    uscPanoFx1->SetPicture(bild.GibAlsPicture());
}

void Effektseite::machAniGif()
{
    if (mDialogLaedt)
        return;
    // The control holds the file since `SetzeBilddatei`: it is decoded again only for another one.
    const QString datei = QString::fromStdString(mBilddateiname);
    if (uscGifFx1->GifDatei() != QVariant(datei))
        uscGifFx1->SetGifDatei(datei);  // read by the control beside the window
    passeGifAn();
}

void Effektseite::passeGifAn()
{
    // The GIF keeps its proportions within the preview's square, never enlarged.
    const int32_t w = uscGifFx1->orgWidth(), h = uscGifFx1->orgHeight();
    if (w < 1 || h < 1)
        return;
    const platform::Bildgroesse mass =
        album::BerechneBildGroesse(kVorschauKante, kVorschauKante, w, h, 0, true).groesse;
    uscGifFx1->resize(mass.breite, mass.hoehe);
}

}  // namespace bilddialog
