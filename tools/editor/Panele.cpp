/*
 * Runs the editor's effect panels: sliders and fields hold the parameters, test buttons try an
 * effect on the test picture, and add buttons put it into the list as a text entry. As a rule a
 * new value moves the slider, whose handler writes the number into the text beside it and lets
 * `autoTest` run the panel's test. The usual test fills a fresh working DIB from the source,
 * applies the effect, then clears the old result and shows the new one, so effects do not pile up.
 * A frame with a picture is drawn later, once that picture has been read beside the window.
 */
#include "tools/editor/Panele.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "album/Albumladeumgebung.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "imaging/filter/mFilterG.h"
#include "platform/Zahlen.h"
#include "tools/editor/Anpassung.h"

namespace editor {

namespace {

std::string zahl(int32_t wert)
{
    return std::to_string(wert);
}

// A frame picture path would be cut apart where the entry is split.
album::Nachricht rahmenpfadNachricht(const std::string& pfad)
{
    return {album::Text("Ein Rahmenbild, dessen Pfad ein Komma oder eine Klammer enthält, kann nicht in "
                        "die Liste übernommen werden: ",
                        "A frame picture whose path holds a comma or a parenthesis cannot be taken into "
                        "the list: ") +
                pfad,
            album::Stil::Ausrufezeichen, album::Text("Hinweis", "Notice")};
}

}  // namespace

// The brightness caption set here is the text `cmdBrightTets_Click` remembers and later puts its
// measured time behind.
Panele::Panele(Testansicht& ansicht, Anpassungsliste& liste)
    : frmHelligkeitCaption(album::Text("2) Parameter auswählen (Helligkeit)", "2) parameters (brightness)")),
      mAnsicht(ansicht),
      mListe(liste)
{
}

// Gives true only when the slider really moved, which is what lets callers run its handler. This
// ends the mutual calls of the two noise thresholds and spares a test when nothing changed.
bool Panele::setze(Regler& regler, int32_t wert)
{
    // Clamped before comparing: with a range of 0 to 10, a 15 is stored as 10, and a second 15
    // then counts as no change.
    wert = std::clamp(wert, regler.min, regler.max);
    if (wert == regler.wert)
        return false;
    regler.wert = wert;
    return true;
}

// The number a test works with: the field's text if it passes the slider's rule, otherwise the
// slider's position, so a half-typed field still gives a usable value.
int32_t Panele::wert(const std::string& text, const Regler& regler)
{
    return album::FeldGanzzahl(text, Zahlregel(regler)).value_or(regler.wert);
}

// Takes typed text over into the slider and runs the slider's handler. Text that gives no number
// leaves the slider where it was, and a number it already holds starts no test.
void Panele::folge(Regler& regler, std::string& text, void (Panele::*change)())
{
    const std::optional<int32_t> v = album::FeldGanzzahl(text, Zahlregel(regler));
    if (!v || !setze(regler, *v))
        return;
    // The handler overwrites the field with the slider's number. The test it may start reads that
    // number; afterwards the user's own spelling comes back, so the text does not change under the
    // typing.
    const std::string getippt = text;
    (this->*change)();
    text = getippt;
}

// Takes the test as a member pointer, so each handler names its own panel's test and the switch is
// asked in this one place.
void Panele::autoTest(void (Panele::*test)())
{
    if (mAnsicht.AutoTest())
        (this->*test)();
}

// Common start of the tests that work on their own DIB: turns the test display on, counts the run
// and fills `arbeit` from the source. The run is counted before the effect, whatever comes of it.
void Panele::beginne(imaging::cDIBSection& arbeit)
{
    mAnsicht.chkTestAnzeigen = true;
    ++testlaeufe;
    mAnsicht.Quelle(arbeit);
}

// ---- Soften, blur, sharpen, contrast, brightness -------------------------------------------------

void Panele::SetzeWeichz(int32_t wert)
{
    // Setting a value from code acts like moving the slider: the handler runs, with field and
    // test, but only if the position changed. The other setters of this kind work the same way.
    if (setze(sldWeichz, wert))
        sldWeichz_Change();
}

void Panele::sldWeichz_Change()
{
    txtWeichz = zahl(sldWeichz.wert);
    autoTest(&Panele::cmdWeichz_Click);
}

void Panele::txtWeichz_Change()
{
    folge(sldWeichz, txtWeichz, &Panele::sldWeichz_Change);
}

void Panele::cmdWeichz_Click()
{
    mAnsicht.chkTestAnzeigen = true;
    ++testlaeufe;
    // The filter changes the DIB of `Picture2` in place, so the source has to be put there first;
    // otherwise it would work on whatever the last test left.
    mAnsicht.ZeigeUnskaliert(mAnsicht.Picture1);
    imaging::WendeFilterAn(5, mAnsicht.Picture2.hDib(), wert(txtWeichz, sldWeichz), mAnsicht.Fortschritt);
}

void Panele::CmdBlur_Click()
{
    mAnsicht.chkTestAnzeigen = true;
    ++testlaeufe;
    // As in `cmdWeichz_Click`, the source is shown before the filter works in place on the result.
    // This effect has no setting, hence the fixed 0.
    mAnsicht.ZeigeUnskaliert(mAnsicht.Picture1);
    imaging::WendeFilterAn(3, mAnsicht.Picture2.hDib(), 0, mAnsicht.Fortschritt);
}

void Panele::SetzeSchaerfen(int32_t wert)
{
    if (setze(sldSchaerfen, wert))
        sldSchaerfen_Change();
}

void Panele::sldSchaerfen_Change()
{
    txtSchaerfen = zahl(sldSchaerfen.wert);
    autoTest(&Panele::cmdSchaerfen_Click);
}

void Panele::cmdSchaerfen_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectSchaerfen2(mAnsicht.Fortschritt, wert(txtSchaerfen, sldSchaerfen));
    // Cleared only now, when the effect is finished: the previous result is kept while the new one
    // is being computed.
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::SetzeKontrast(int32_t wert)
{
    if (setze(sldKontrast, wert))
        sldKontrast_Change();
}

void Panele::sldKontrast_Change()
{
    txtKontrast = zahl(sldKontrast.wert);
    autoTest(&Panele::cmdKontrast_Click);
}

void Panele::txtKontrast_Change()
{
    folge(sldKontrast, txtKontrast, &Panele::sldKontrast_Change);
}

void Panele::cmdKontrast_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectKontrastBits(wert(txtKontrast, sldKontrast), mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::SetzeHelligkeit(int32_t wert)
{
    if (setze(Slider1, wert))
        Slider1_Change();
}

void Panele::Slider1_Change()
{
    txtBrightness = zahl(Slider1.wert);
    autoTest(&Panele::cmdBrightTets_Click);
}

void Panele::txtBrightness_Change()
{
    folge(Slider1, txtBrightness, &Panele::Slider1_Change);
}

void Panele::cmdBrightTets_Click()
{
    // The first run remembers the bare caption, later runs put it back before they start. Without
    // this the times would line up: after runs of 12 ms and 3 ms the caption ends in the 3 ms
    // alone.
    if (mHelligkeitGemerkt.empty())
        mHelligkeitGemerkt = frmHelligkeitCaption;
    else
        frmHelligkeitCaption = mHelligkeitGemerkt;
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    // The clock starts after the source has been fetched and stops before the result is shown, so
    // the time compares the two brightness methods and not the drawing.
    const auto start = std::chrono::steady_clock::now();
    const int32_t v = wert(txtBrightness, Slider1);
    if (chkMethode)
        arbeit.effectBrightnessBitsFast(v, mAnsicht.Fortschritt);
    else
        arbeit.effectBrightnessBitsTest(v, mAnsicht.Fortschritt);
    const float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
    // Seven significant digits in the program's language, directly after the caption.
    frmHelligkeitCaption = mHelligkeitGemerkt + album::Zahlanzeige(ms, 7) + " ms";
}

// ---- Colour intensity, black-and-white photo, emboss, noise --------------------------------------

void Panele::SetzeColor(int32_t wert)
{
    if (setze(sldColor, wert))
        sldColor_Change();
}

void Panele::sldColor_Change()
{
    txtColor = zahl(sldColor.wert);
    autoTest(&Panele::cmdFarbeTest_Click);
}

void Panele::txtColor_Change()
{
    folge(sldColor, txtColor, &Panele::sldColor_Change);
}

void Panele::cmdFarbeTest_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    // The strength comes from the field or slider, while `Farbmaske()` is asked anew at each test,
    // so a changed channel choice counts from the next run.
    arbeit.effectFarbeSaturation(wert(txtColor, sldColor), Farbmaske(), mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::cmdSWWeiss_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectGrayBits(mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::cmdBlurtest_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectEmbossBits(mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::cmdZufall_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectRandomiseBits(mAnsicht.Fortschritt, false);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

// ---- Noise removal ------------------------------------------------------------------------------

void Panele::OptRedNoiseMethode_Click(int32_t index)
{
    // Kept as the option's index from 0; the test and the list entry both add 1, so index 2 is
    // passed on as method 3. Change both places together.
    OptRedNoiseMethode = index;
    radiusAn = index >= 2;  // only the "Einzeln" methods count differing neighbours
    autoTest(&Panele::cmdTestRedNoise_Click);
}

void Panele::SetzeRedNoiseRadius(int32_t wert)
{
    if (setze(sldRedNoiseRadius, wert))
        sldRedNoiseRadius_Change();
}

void Panele::SetzeRedNoiseSchwelle(int32_t wert)
{
    if (setze(sldRedNoiseSchwelle, wert))
        sldRedNoiseSchwelle_Change();
}

void Panele::SetzeRedNoiseSchwelleOben(int32_t wert)
{
    if (setze(sldRedNoiseSchwelleOben, wert))
        sldRedNoiseSchwelleOben_Change();
}

void Panele::sldRedNoiseRadius_Change()
{
    txtRedNoiseRadius = zahl(sldRedNoiseRadius.wert);
    autoTest(&Panele::cmdTestRedNoise_Click);
}

// Example: moved to 60 with the upper threshold at 50, the upper one is set to 61. Its handler
// finds 61 not below 60, so it does not push back and the calls end there.
void Panele::sldRedNoiseSchwelle_Change()
{
    txtRedNoiseSchwelle = zahl(sldRedNoiseSchwelle.wert);
    // The lower threshold never stays above the upper one (at the end of the range they meet).
    if (sldRedNoiseSchwelle.wert > sldRedNoiseSchwelleOben.wert)
        SetzeRedNoiseSchwelleOben(sldRedNoiseSchwelle.wert + 1);
    autoTest(&Panele::cmdTestRedNoise_Click);
}

// The mirror of the lower threshold's handler: moved to 30 with the lower one at 40, it sets that
// to 29. The test is left to that handler, so it does not run twice.
void Panele::sldRedNoiseSchwelleOben_Change()
{
    txtRedNoiseSchwelleOben = zahl(sldRedNoiseSchwelleOben.wert);
    if (sldRedNoiseSchwelleOben.wert < sldRedNoiseSchwelle.wert)
        SetzeRedNoiseSchwelle(sldRedNoiseSchwelleOben.wert - 1);  // its handler tests
    else
        autoTest(&Panele::cmdTestRedNoise_Click);
}

void Panele::txtRedNoiseRadius_Change()
{
    folge(sldRedNoiseRadius, txtRedNoiseRadius, &Panele::sldRedNoiseRadius_Change);
}

void Panele::txtRedNoiseSchwelle_Change()
{
    folge(sldRedNoiseSchwelle, txtRedNoiseSchwelle, &Panele::sldRedNoiseSchwelle_Change);
}

void Panele::txtRedNoiseSchwelleOben_Change()
{
    folge(sldRedNoiseSchwelleOben, txtRedNoiseSchwelleOben, &Panele::sldRedNoiseSchwelleOben_Change);
}

void Panele::cmdTestRedNoise_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    // The order is radius, lower threshold, upper threshold, method. The two thresholds are plain
    // numbers of the same type, so swapping them would still compile.
    arbeit.EffectReduceNoise(mAnsicht.Fortschritt, wert(txtRedNoiseRadius, sldRedNoiseRadius),
                             wert(txtRedNoiseSchwelle, sldRedNoiseSchwelle),
                             wert(txtRedNoiseSchwelleOben, sldRedNoiseSchwelleOben), OptRedNoiseMethode + 1,
                             chkRedNoise);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

// ---- Rotation, mirror, tiles ----------------------------------------------------------------------

void Panele::cmdDrehen_Click()
{
    // The turned picture gets a DIB of its own, because a quarter turn swaps width and height. For
    // the same reason it is shown stretched, not unscaled.
    imaging::cDIBSection arbeit, gedreht;
    beginne(arbeit);
    mAnsicht.LoescheErgebnis();
    arbeit.effectBildDrehen90power(opt90GradLinks ? 1 : 0, gedreht, mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeGestreckt(gedreht);
}

void Panele::cmdSpiegeln_Click()
{
    mAnsicht.chkTestAnzeigen = true;
    ++testlaeufe;
    // Mirrors while drawing, straight from the source into the result, so no working DIB is
    // needed. Without a source picture the run has been counted but nothing is drawn.
    const imaging::cDIBSection& q = mAnsicht.Picture1;
    if (!q.hdc())
        return;
    // A negative extent runs backwards from its origin pixel: the last column or row of the box.
    constexpr int32_t W = Testansicht::kBreite, H = Testansicht::kHoehe;
    // For a box 200 wide the source starts at column 199 with extent -200: column 199 lands at 0
    // and column 0 at 199. Starting at 200 would read one column past the edge.
    if (optHorizontal)
        q.StretchPicture(mAnsicht.Picture2.hdc(), 0, 0, W, H, W - 1, 0, -W, H);
    else
        q.StretchPicture(mAnsicht.Picture2.hdc(), 0, 0, W, H, 0, H - 1, W, -H);
}

void Panele::cmdKachel_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    // A local counter: the tiling does not touch the progress value in `mAnsicht`, unlike the
    // other effects.
    int32_t fortschritt = 0;
    // Keeping the size is a choice of method 0 only; for the other method a fixed 0 is passed,
    // whatever the box says.
    if (optKachelMethode == 0)
        arbeit.effectKachel(0, chkKachelGroesseBeibehalten ? 1 : 0, fortschritt);
    else
        arbeit.effectKachel(1, 0, fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeGestreckt(arbeit);
}

// ---- Frame and button -----------------------------------------------------------------------------

void Panele::sldRahmen_Click()
{
    // The test and the list entry read these labels, not the sliders, so all three are refreshed
    // before the test may run.
    lblRahmenDicke = zahl(sldRahmenDicke.wert);
    lblRahmenLicht = zahl(sldRahmenLicht.wert);
    lblRahmenSchatten = zahl(sldRahmenSchatten.wert);
    autoTest(&Panele::cmdTestRahmen_Click);
}

// Draws on a canvas of the box's size instead of a copy of the source. With a plain colour this is
// finished on return; with a frame picture the function returns while the picture is still being
// read, and the drawing follows.
void Panele::cmdTestRahmen_Click()
{
    ++testlaeufe;
    constexpr int32_t W = Testansicht::kBreite, H = Testansicht::kHoehe;
    // The band over the canvas, the picture inside it, the result shown.
    const auto zeichne = [this](imaging::cDIBSection& leinwand) {
        // Read when the drawing happens, so after a slow load the labels of that moment count.
        // With a thickness of 20 in a box 200 wide, the picture is drawn from 20 on, 160 wide.
        const int32_t d = Ganz(lblRahmenDicke).value_or(sldRahmenDicke.wert);
        leinwand.effectRahmen(Ganz(lblRahmenLicht).value_or(sldRahmenLicht.wert),
                              Ganz(lblRahmenSchatten).value_or(sldRahmenSchatten.wert), d, 1, mAnsicht.Fortschritt);
        // A band as wide as half the box leaves no room for the picture.
        if (mAnsicht.Picture1.hdc() && W - 2 * d > 0 && H - 2 * d > 0)
            leinwand.StretchLoadPicture(mAnsicht.Picture1.hdc(), d, d, W - 2 * d, H - 2 * d, 0, 0, W, H);
        mAnsicht.LoescheErgebnis();
        mAnsicht.ZeigeUnskaliert(leinwand);
    };
    if (RahmenTextur.empty()) {
        imaging::cDIBSection leinwand;
        leinwand.Create(W, H);
        leinwand.effectFarbflaeche(RahmenFarbe);
        zeichne(leinwand);
        return;
    }
    // The frame picture is tiled over the canvas beside the window; a read the user stopped
    // draws nothing.
    auto leinwand = std::make_shared<imaging::cDIBSection>();
    // Canvas and path must outlast this call: the canvas is shared by both functions, and the path
    // is copied, so choosing another frame meanwhile does not disturb the read.
    album::LiesNebenher(
        [leinwand, textur = RahmenTextur](const platform::Ladeumgebung& umgebung, album::Fortgang&) {
            // The work beside the window touches only the canvas and its own copy of the path.
            // Fields and test view are left to the continuation.
            leinwand->Create(W, H);
            KachleRahmenbild(*leinwand, textur, umgebung);
        },
        [zeichne, leinwand, lebt = std::weak_ptr<int>(mLeben), &ansicht = mAnsicht](bool gelesen) {
            if (!gelesen || lebt.expired())
                return;
            // `zeichne` holds `this`, so it may run only after the check that the panels still
            // exist.
            zeichne(*leinwand);
            ansicht.Gezeigt();
        });
}

void Panele::CmdColor_Click()
{
    const std::optional<int32_t> farbe = album::dialogdienst().Farbe(RahmenFarbe);
    if (!farbe)
        return;
    // A frame picture takes precedence over the colour in the test, so choosing a colour has to
    // drop it. A dialog that gives no colour leaves both as they were.
    RahmenFarbe = *farbe;
    RahmenTextur.clear();
}

album::Erfolg Panele::CmdSuchen_Click()
{
    // The picture chooser may answer with several files: the first counts.
    const std::string pfad = album::DialogMedienOeffnen().ErsteDatei();
    if (pfad.empty())
        return {};
    // A trial entry with dummy numbers, made only to learn whether the path can stand in the list.
    // A refused path is reported and the frame picture chosen before stays.
    if (!eintrag::Rahmen("0", "0", "0", 0, pfad))
        return rahmenpfadNachricht(pfad);
    RahmenTextur = pfad;
    return {};
}

void Panele::sldButton_Change()
{
    // As with the frame, the labels are what the test and the list entry read, so they are set
    // before the test.
    lblButtonDicke = zahl(sldButtonDicke.wert);
    lblButtonLicht = zahl(SldButtonLicht.wert);
    lblButtonSchatten = zahl(sldButtonSchatten.wert);
    autoTest(&Panele::cmdButton_Click);
}

void Panele::cmdButton_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    arbeit.effectButtonize(Ganz(lblButtonLicht).value_or(SldButtonLicht.wert),
                           Ganz(lblButtonSchatten).value_or(sldButtonSchatten.wert),
                           Ganz(lblButtonDicke).value_or(sldButtonDicke.wert), mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

// ---- Ripple and wave ------------------------------------------------------------------------------

void Panele::SetzeRipple(int32_t wert)
{
    if (setze(sldRipple, wert))
        sldRipple_Change();
}

void Panele::sldRipple_Change()
{
    txtRipple = zahl(sldRipple.wert);
    autoTest(&Panele::cmdRipple_Click);
}

void Panele::sldRippleVert_Click()
{
    // Called for clicks on this slider, so it always passes the position on and does not ask
    // whether it changed.
    txtRippleVert = zahl(sldRippleVert.wert);
    autoTest(&Panele::cmdRipple_Click);
}

void Panele::txtRipple_Change()
{
    folge(sldRipple, txtRipple, &Panele::sldRipple_Change);
}

void Panele::txtRippleVert_Change()
{
    // This slider answers clicks only: moving it from code writes nothing back.
    if (const auto v = album::FeldGanzzahl(txtRippleVert, Zahlregel(sldRippleVert)))
        sldRippleVert.wert = *v;
}

void Panele::cmdRipple_Click()
{
    imaging::cDIBSection arbeit;
    beginne(arbeit);
    // Reads both fields itself, so a vertical value typed without starting a test is used here at
    // the next run.
    arbeit.effectRippleBits(wert(txtRipple, sldRipple), wert(txtRippleVert, sldRippleVert), mAnsicht.Fortschritt);
    mAnsicht.LoescheErgebnis();
    mAnsicht.ZeigeUnskaliert(arbeit);
}

void Panele::SldWave_Click()
{
    // Fetched anew on every call, since the steps below shorten and distort `mWellenDib`;
    // otherwise the timer would add wave upon wave.
    mAnsicht.Quelle(mWellenDib);
    if (!mWellenDib.hdc())
        return;
    const int32_t W = mWellenDib.Width(), H = mWellenDib.Height();
    // Half the height, with the odd row counted in: 201 gives exactly 101. An even height such as
    // 200 gives 100.5, and `Runde32` settles the half.
    const int32_t halb = platform::Runde32((H + 1) / 2.0);
    mAnsicht.ZeigeUnskaliert(mWellenDib);
    if (chkWaveBildHalb) {
        // The whole picture squeezed into its own upper rows.
        imaging::cDIBSection ganz;
        // A second copy of the source, because the squeezed rows are written into `mWellenDib`
        // itself and would overwrite rows still to be read.
        mAnsicht.Quelle(ganz);
        ganz.StretchPicture(mWellenDib.hdc(), 0, 0, W, halb, 0, 0, W, H);
        mWellenDib.effectCut(0, 0, 0, halb);
        mAnsicht.ZeigeUnskaliert(mWellenDib);
    } else {
        mWellenDib.effectCut(0, 0, 0, halb);
    }
    mWellenDib.effectWaves(SldWave.wert, 1, mAnsicht.Fortschritt);
    // Drawn at an offset of the height left after the cut, so the waves begin directly below the
    // upper part shown before.
    mAnsicht.ZeigeUnskaliert(mWellenDib, 0, mWellenDib.Height());
}

void Panele::tmrWave_Timer()
{
    // Runs through 1 to 12 and starts over: 11 becomes 12, and 12 becomes 1 because 13 is never
    // used.
    SldWave.wert = SldWave.wert + 1 >= 13 ? 1 : SldWave.wert + 1;
    SldWave_Click();
}

// ---- Add buttons ----------------------------------------------------------------------------------

void Panele::cmdWeichzeichnenUebern_Click()
{
    // The field's text goes into the entry as it stands, without the fall-back to the slider that
    // `wert` gives the test.
    mListe.FuegeEin(eintrag::Mit("WeichZ", {txtWeichz}));
}

void Panele::cmdSchaerfenUebern_Click()
{
    mListe.FuegeEin(eintrag::Mit("Schärfen", {txtSchaerfen}));
}

void Panele::cmdSWUebern_Click()
{
    mListe.FuegeEin("SW-Photo");
}

void Panele::cmdKontrastUebern_Click()
{
    mListe.FuegeEin(eintrag::Mit("Kontrast", {txtKontrast}));
}

void Panele::cmdColorUebern_Click()
{
    mListe.FuegeEin(eintrag::Color(txtColor, chkRotColorInt, chkGruenColorInt, chkBlauColorInt));
}

void Panele::cmdZufallUebern_Click()
{
    mListe.FuegeEin("Zufall");
}

void Panele::cmdButtonUebern_Click()
{
    // Values stand in an entry by position: light, shadow, thickness, the same order
    // `effectButtonize` is given in the test.
    mListe.FuegeEin(eintrag::Mit("Button", {lblButtonLicht, lblButtonSchatten, lblButtonDicke}));
}

void Panele::cmdEmbossUebern_Click()
{
    mListe.FuegeEin("Emboss");
}

void Panele::cmdRedNoiseZurListe_Click()
{
    mListe.FuegeEin(eintrag::RedNoise(txtRedNoiseRadius, txtRedNoiseSchwelle, txtRedNoiseSchwelleOben,
                                      OptRedNoiseMethode + 1));
}

void Panele::cmdBlurUebern_Click()
{
    mListe.FuegeEin("Blureffect");
}

void Panele::cmdHelligkeitUebern_Click()
{
    mListe.FuegeEin(eintrag::Helligkeit(txtBrightness, chkMethode));
}

void Panele::cmdRippleUebern_Click()
{
    mListe.FuegeEin(eintrag::Mit("Ripple", {txtRipple, txtRippleVert}));
}

void Panele::cmdGroesseUebern_Click()
{
    // Both pairs of values go along, pixels first; `prozentual` tells which of them counts.
    mListe.FuegeEin(eintrag::Groesse(groesse.txtBreitePixel, groesse.txtHoehePixel, groesse.txtBreitePozent,
                                     groesse.txtHoeheProzent, groesse.prozentual));
}

void Panele::cmdSpiegelnUebern_Click()
{
    mListe.FuegeEin(eintrag::Spiegeln(optHorizontal));
}

void Panele::cmdDrehenUebern_Click()
{
    mListe.FuegeEin(eintrag::Drehen(opt90GradLinks));
}

void Panele::cmdWaveUebern_Click()
{
    // There is no text field here, so the slider's position at the moment of the click is taken,
    // also while the timer is moving it.
    mListe.FuegeEin(eintrag::Wave(SldWave.wert, chkWaveBildHalb));
}

void Panele::cmdKachelUebern_Click()
{
    mListe.FuegeEin(eintrag::Kachel(optKachelMethode, chkKachelGroesseBeibehalten));
}

album::Erfolg Panele::cmdRahmenUebern_Click()
{
    // Checks the path once more when the entry is built; if it cannot be held, nothing is added
    // and the message goes back to the caller.
    const std::optional<std::string> e =
        eintrag::Rahmen(lblRahmenLicht, lblRahmenSchatten, lblRahmenDicke, RahmenFarbe, RahmenTextur);
    if (!e)
        return rahmenpfadNachricht(RahmenTextur);
    mListe.FuegeEin(*e);
    return {};
}

}  // namespace editor
