#pragma once
// The photo designer's adjustment panels: tone and colour (soften, blur, sharpen, contrast,
// brightness, colour intensity, black-and-white photo, emboss, random noise, noise removal) and
// geometry, frame and distortion (size, rotation, mirror, tiles, frame, button, ripple, wave).
// Each panel's controls are plain fields; the window writes what the user typed or moved into
// them and calls the handler of that control, which couples the fields (a slider that code moves
// runs its change handler and writes its text box; a text box's handler moves its slider to a
// number the box takes and leaves the box as typed), runs the panel's test when the test view is
// open and automatic testing is on, and draws tests into the result preview. A text box takes the
// whole numbers of its slider's range (`Zahlregel`); the window's field refuses any other text.
// The add buttons put the panel's entry into the list.

#include <cstdint>
#include <memory>
#include <string>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "imaging/cDIBSection.h"
#include "tools/editor/Anpassungsliste.h"
#include "tools/editor/Groessenwahl.h"
#include "tools/editor/Testansicht.h"

namespace editor {

struct Regler {
    int32_t min = 0;
    int32_t max = 100;
    int32_t wert = 0;
    int32_t seite = 5;    // the step of a click on the track (the arrow keys step by 1)
    int32_t teilung = 1;  // a tick mark every so many
};

// What the text box beside a slider takes: the whole numbers of the slider's range.
[[nodiscard]] inline album::Zahlregel Zahlregel(const Regler& regler)
{
    return album::GanzeZahlen(regler.min, regler.max);
}

class Panele {
public:
    Panele(Testansicht& ansicht, Anpassungsliste& liste);

    // ---- Soften, blur, sharpen, contrast, brightness --------------------------------------------
    Regler sldWeichz{-200, 200, 0, 5, 10};
    std::string txtWeichz = "0";
    void SetzeWeichz(int32_t wert);  // moves the slider as the user or code does
    void sldWeichz_Change();
    void txtWeichz_Change();
    void cmdWeichz_Click();
    void CmdBlur_Click();

    Regler sldSchaerfen{0, 100, 10, 5, 5};
    std::string txtSchaerfen = "10";  // typing leaves the slider alone; the test reads the box
    void SetzeSchaerfen(int32_t wert);
    void sldSchaerfen_Change();
    void cmdSchaerfen_Click();

    Regler sldKontrast{-200, 200, 5, 5, 10};
    std::string txtKontrast = "5";
    void SetzeKontrast(int32_t wert);
    void sldKontrast_Change();
    void txtKontrast_Change();
    void cmdKontrast_Click();

    Regler Slider1{-200, 200, 0, 5, 10};
    std::string txtBrightness = "0";
    bool chkMethode = true;  // "Methode 2": the fast variant over the whole picture
    // The panel's caption: the remembered caption followed by the time of the last test.
    std::string frmHelligkeitCaption;
    void SetzeHelligkeit(int32_t wert);
    void Slider1_Change();
    void txtBrightness_Change();
    void cmdBrightTets_Click();

    // ---- Colour intensity, black-and-white photo, emboss, noise ---------------------------------
    Regler sldColor{-200, 200, 20, 5, 10};
    std::string txtColor = "20";
    bool chkBlauColorInt = true, chkGruenColorInt = false, chkRotColorInt = false;
    void SetzeColor(int32_t wert);
    void sldColor_Change();
    void txtColor_Change();
    void chkColorInt_Click() { autoTest(&Panele::cmdFarbeTest_Click); }
    void cmdFarbeTest_Click();
    [[nodiscard]] int32_t Farbmaske() const { return 4 * chkRotColorInt + 2 * chkGruenColorInt + chkBlauColorInt; }
    void cmdSWWeiss_Click();
    void cmdBlurtest_Click();  // the emboss test
    void cmdZufall_Click();

    // ---- Noise removal ----------------------------------------------------------------------------
    int32_t OptRedNoiseMethode = -1;  // the chosen option 0..3, -1 none
    bool radiusAn = false;            // slider, text box and label of the count
    Regler sldRedNoiseRadius{1, 7, 5, 1, 1};
    std::string txtRedNoiseRadius = "5";
    Regler sldRedNoiseSchwelle{0, 255, 2, 5, 10};
    std::string txtRedNoiseSchwelle = "2";
    Regler sldRedNoiseSchwelleOben{0, 255, 20, 5, 10};
    std::string txtRedNoiseSchwelleOben = "20";
    bool chkRedNoise = false;  // mark the pixels instead of correcting them
    void OptRedNoiseMethode_Click(int32_t index);
    void SetzeRedNoiseRadius(int32_t wert);
    void SetzeRedNoiseSchwelle(int32_t wert);
    void SetzeRedNoiseSchwelleOben(int32_t wert);
    void sldRedNoiseRadius_Change();
    void sldRedNoiseSchwelle_Change();
    void sldRedNoiseSchwelleOben_Change();
    void txtRedNoiseRadius_Change();
    void txtRedNoiseSchwelle_Change();
    void txtRedNoiseSchwelleOben_Change();
    void chkRedNoise_Click() { autoTest(&Panele::cmdTestRedNoise_Click); }
    void cmdTestRedNoise_Click();

    // ---- Size, rotation, mirror, tiles ----------------------------------------------------------
    // The size fields and their corrections are those of the batch resize settings.
    Groessenwahl groesse;
    bool opt90GradLinks = false;
    void optDrehen_Click() { autoTest(&Panele::cmdDrehen_Click); }
    void cmdDrehen_Click();
    bool optHorizontal = true;
    void optSpiegeln_Click() { autoTest(&Panele::cmdSpiegeln_Click); }
    void cmdSpiegeln_Click();
    int32_t optKachelMethode = 0;  // 0 "Spiegeln", 1 "Smoth" (disabled)
    bool chkKachelGroesseBeibehalten = false;
    [[nodiscard]] bool KachelGroesseAn() const { return optKachelMethode == 0; }
    void cmdKachel_Click();

    // ---- Frame and button (the tests read the value labels) -----------------------------------
    Regler sldRahmenDicke{0, 100, 15}, sldRahmenLicht{0, 100, 50}, sldRahmenSchatten{0, 100, 50};
    std::string lblRahmenDicke = "15", lblRahmenLicht = "50", lblRahmenSchatten = "50";
    std::string RahmenTextur;  // the frame picture; empty: the colour
    int32_t RahmenFarbe = 0;
    void sldRahmen_Click();  // any of the three: labels follow, then the automatic test
    void cmdTestRahmen_Click();
    // "Color": the colour dialog preset with the frame colour; a choice becomes the frame colour
    // and drops the texture, a cancel changes nothing.
    void CmdColor_Click();
    // "Suchen": a picture file as texture. A path the list could not store (",", "(" or ")") is
    // refused, with the message for the window to show; the add button refuses such a path likewise.
    album::Erfolg CmdSuchen_Click();

    Regler sldButtonDicke{0, 100, 15}, SldButtonLicht{0, 100, 5}, sldButtonSchatten{0, 100, 10};
    std::string lblButtonDicke = "15", lblButtonLicht = "5", lblButtonSchatten = "10";
    void sldButton_Change();
    void cmdButton_Click();

    // ---- Ripple and wave ------------------------------------------------------------------------
    Regler sldRipple{0, 100, 10}, sldRippleVert{0, 100, 10};
    std::string txtRipple = "10", txtRippleVert = "10";
    void SetzeRipple(int32_t wert);
    void sldRipple_Change();
    void sldRippleVert_Click();
    void txtRipple_Change();
    void txtRippleVert_Change();
    void cmdRipple_Click();

    Regler SldWave{0, 100, 10};
    bool chkWaveBildHalb = false;
    bool chkWaveSpiegeln = false;  // read by nothing
    bool tmrWave = false;          // the animation runs (every 10 ms)
    void SldWave_Click();          // draws the wave preview
    void cmdTestWave_Click() { mAnsicht.chkTestAnzeigen = true; }
    void cmdWave_Click() { tmrWave = !tmrWave; }
    void tmrWave_Timer();

    // ---- Add buttons ----------------------------------------------------------------------------
    void cmdWeichzeichnenUebern_Click();
    void cmdSchaerfenUebern_Click();
    void cmdSWUebern_Click();
    void cmdKontrastUebern_Click();
    void cmdColorUebern_Click();
    void cmdZufallUebern_Click();
    void cmdButtonUebern_Click();
    void cmdEmbossUebern_Click();
    void cmdRedNoiseZurListe_Click();
    void cmdBlurUebern_Click();
    void cmdHelligkeitUebern_Click();
    void cmdRippleUebern_Click();
    void cmdGroesseUebern_Click();
    void cmdSpiegelnUebern_Click();
    void cmdDrehenUebern_Click();
    void cmdWaveUebern_Click();
    void cmdKachelUebern_Click();
    album::Erfolg cmdRahmenUebern_Click();

    // For tests: how many panel tests have run.
    int32_t testlaeufe = 0;

private:
    void autoTest(void (Panele::*test)());
    // The value a test reads from a text box: the number the box takes, else the slider's.
    static int32_t wert(const std::string& text, const Regler& regler);
    // A text box's change: a number the box takes moves its slider, and the slider's change
    // handler runs as for a move, but the box keeps what is typed (a half-typed "-" or "12,"
    // stays, where the slider's value written back would drop it).
    void folge(Regler& regler, std::string& text, void (Panele::*change)());
    // Sets a slider from code; true when its value changed (its change handler then runs).
    static bool setze(Regler& regler, int32_t wert);
    // Starts a test on a copy of the source preview: ticks the test view and counts the run.
    void beginne(imaging::cDIBSection& arbeit);

    Testansicht& mAnsicht;
    Anpassungsliste& mListe;
    // Gone with the panels: a read beside the window that ends later draws nothing.
    std::shared_ptr<int> mLeben = std::make_shared<int>();
    std::string mHelligkeitGemerkt;
    imaging::cDIBSection mWellenDib;
};

}  // namespace editor
