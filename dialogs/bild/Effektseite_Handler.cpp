// The "Animation" tab's handlers: loading, the option buttons, the sliders and boxes, the lake
// timer, the animation buttons and the preview builders.
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "album/Eingabe.h"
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

void zeigeZahl(QLineEdit& box, int wert)
{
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
    const auto setze = [this](QSlider& schieber, int wert, void (Effektseite::*handler)()) {
        {
            const QSignalBlocker sperre(schieber);
            schieber.setValue(wert);
        }
        (this->*handler)();
    };
    setze(*sldLakeSpeed, w.lakeSpeed, &Effektseite::sldLakeSpeed_Click);
    setze(*sldLakeGrenze, w.lakeGrenze, &Effektseite::sldLakeGrenze_Click);
    setze(*SldRainSnowSpeed, w.rainSnowSpeed, &Effektseite::SldRainSnowSpeed_Change);
    setze(*sldRainSnowAnzahl, w.rainSnowAnzahl, &Effektseite::sldRainSnowAnzahl_Change);
    setze(*sldUnderwaterSpeedDelay, w.underwaterSpeedDelay, &Effektseite::sldUnderwaterSpeedDelay_Change);
    setze(*sldUnderwaterSpeedFrames, w.underwaterSpeedFrames, &Effektseite::sldUnderwaterSpeedFrames_Change);
    setze(*sldUnderwaterWavehigh, w.underwaterWavehigh, &Effektseite::sldUnderwaterWavehigh_Change);
    setze(*sldUnderwaterWaveWidth, w.underwaterWaveWidth, &Effektseite::sldUnderwaterWaveWidth_Change);
    setze(*sldPanoSpeedDelay, w.panoSpeedDelay, &Effektseite::sldPanoSpeedDelay_Change);
    setze(*sldPanoStartSpeed, w.panoStartSpeed, &Effektseite::sldPanoStartSpeed_Change);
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
    w.lakeSpeed = sldLakeSpeed->value();
    w.lakeGrenze = sldLakeGrenze->value();
    w.rainSnowSpeed = SldRainSnowSpeed->value();
    w.rainSnowAnzahl = sldRainSnowAnzahl->value();
    w.underwaterSpeedDelay = sldUnderwaterSpeedDelay->value();
    w.underwaterSpeedFrames = sldUnderwaterSpeedFrames->value();
    w.underwaterWavehigh = sldUnderwaterWavehigh->value();
    w.underwaterWaveWidth = sldUnderwaterWaveWidth->value();
    w.panoSpeedDelay = sldPanoSpeedDelay->value();
    w.panoStartSpeed = sldPanoStartSpeed->value();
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

void Effektseite::SldRainSnowSpeed_Change()
{
    uscRainFx1->SetSpeed(SldRainSnowSpeed->value());
    zeigeZahl(*txtRainSnowSpeed, SldRainSnowSpeed->value());
}

void Effektseite::sldRainSnowAnzahl_Change()
{
    uscRainFx1->SettropfenAnzahl(seiten::TropfenAnzahl(sldRainSnowAnzahl->value(), uscRainFx1->width(),
                                                       uscRainFx1->height(), optSnow->isChecked()));
    zeigeZahl(*txtRainSnowAnzahl, sldRainSnowAnzahl->value());
}

void Effektseite::sldUnderwaterSpeedDelay_Change()
{
    uscWaterFx1->SetSpeed(sldUnderwaterSpeedDelay->value());
    zeigeZahl(*txtUnderwaterSpeedDelay, sldUnderwaterSpeedDelay->value());
}

void Effektseite::sldUnderwaterSpeedFrames_Change()
{
    uscWaterFx1->SetAnzahlFrames(sldUnderwaterSpeedFrames->value());
    zeigeZahl(*txtUnderwaterSpeedFrames, sldUnderwaterSpeedFrames->value());
}

void Effektseite::sldUnderwaterWavehigh_Change()
{
    uscWaterFx1->SetWellenHoehe(sldUnderwaterWavehigh->value());
    zeigeZahl(*txtUnderwaterWavehigh, sldUnderwaterWavehigh->value());
}

void Effektseite::sldUnderwaterWaveWidth_Change()
{
    uscWaterFx1->Setwellenbreite(sldUnderwaterWaveWidth->value());
    zeigeZahl(*txtUnderwaterWaveWidth, sldUnderwaterWaveWidth->value());
}

void Effektseite::sldPanoStartSpeed_Change()
{
    uscPanoFx1->SetStartSpeed(sldPanoStartSpeed->value());
    zeigeZahl(*txtPanoStartSpeed, sldPanoStartSpeed->value());
}

void Effektseite::sldPanoSpeedDelay_Change()
{
    uscPanoFx1->SetSpeed(sldPanoSpeedDelay->value());
    zeigeZahl(*txtPanoSpeedDelay, sldPanoSpeedDelay->value());
}

// ---- Text boxes --------------------------------------------------------------------------------

int Effektseite::pruefeText(QLineEdit& box, int maximum)
{
    const Parametereingabe e = PruefeParameter(box.text().toStdString(), maximum);
    const QString text = QString::fromStdString(e.text);
    if (box.text() != text)
        box.setText(text);  // runs this change once more, which finds the text valid
    return e.wert;
}

void Effektseite::txtLakeSpeed_Change()
{
    setzeLakeSchieber(*sldLakeSpeed, pruefeText(*txtLakeSpeed, kLakeSpeedMaximum));
    sldLakeSpeed_Click();
}

void Effektseite::txtLakeGrenze_Change()
{
    setzeLakeSchieber(*sldLakeGrenze, pruefeText(*txtLakeGrenze, kEffektMaximum));
    sldLakeGrenze_Click();
}

void Effektseite::txtRainSnowSpeed_Change()
{
    SldRainSnowSpeed->setValue(pruefeText(*txtRainSnowSpeed, kEffektMaximum));
}

void Effektseite::txtRainSnowAnzahl_Change()
{
    sldRainSnowAnzahl->setValue(pruefeText(*txtRainSnowAnzahl, kEffektMaximum));
}

void Effektseite::txtUnderwaterSpeedDelay_Change()
{
    sldUnderwaterSpeedDelay->setValue(pruefeText(*txtUnderwaterSpeedDelay, kEffektMaximum));
}

void Effektseite::txtUnderwaterSpeedFrames_Change()
{
    sldUnderwaterSpeedFrames->setValue(pruefeText(*txtUnderwaterSpeedFrames, kEffektMaximum));
}

void Effektseite::txtUnderwaterWavehigh_Change()
{
    sldUnderwaterWavehigh->setValue(pruefeText(*txtUnderwaterWavehigh, kEffektMaximum));
}

void Effektseite::txtUnderwaterWaveWidth_Change()
{
    sldUnderwaterWaveWidth->setValue(pruefeText(*txtUnderwaterWaveWidth, kEffektMaximum));
}

void Effektseite::txtPanoStartSpeed_Change()
{
    sldPanoStartSpeed->setValue(pruefeText(*txtPanoStartSpeed, kEffektMaximum));
}

void Effektseite::txtPanoSpeedDelay_Change()
{
    sldPanoSpeedDelay->setValue(pruefeText(*txtPanoSpeedDelay, kEffektMaximum));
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
    if (mDialogLaedt)
        return;
    const ui::Sanduhr sanduhr;
    imaging::cDIBSection bild;
    if (!QuadratVorschau(mVorschau, bild))
        return;
    uscRainFx1->resize(bild.Width(), bild.Height());
    uscRainFx1->SetPicture(bild.GibAlsPicture());
}

void Effektseite::machUnderwater()
{
    if (mDialogLaedt)
        return;
    const ui::Sanduhr sanduhr;
    imaging::cDIBSection bild;
    if (!QuadratVorschau(mVorschau, bild))
        return;
    uscWaterFx1->resize(bild.Width(), bild.Height());
    uscWaterFx1->SetPicture(bild.GibAlsPicture());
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
