#pragma once
// The print sheet window `frmDruckenMulti` without its widgets: the sheet model (pictures, their
// sizes as loaded and their placements in centimetres), the preview's scale and page frame, the
// picture frames on the preview (the "controls", kept in preview centimetres as doubles so that
// reading a placement back loses nothing to whole pixels), the nine handles, the placement fields
// as texts, and the handlers of the window. The window draws this state and forwards its events;
// tests call the handlers directly.
//
// Lengths: the preview's unit is one centimetre of paper; its page frame stands for the printable
// area; placements (`PosLinks` …) count from the frame's top-left corner. Handles and drags work in
// whole preview pixels. Numbers in the fields are in the user's regional format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "imaging/cDIBSection.h"
#include "platform/Rechteck.h"
#include "tools/print/Drucker.h"
#include "tools/print/Druckvorlage.h"

namespace druck {

// A frame on the preview in centimetres of paper, and the same in the preview's pixels.
using Rahmen = platform::Rechteck<platform::Zentimeter, double>;
using Pixelrahmen = platform::Rechteck<platform::Pixel, double>;

struct Punkt {
    double x = 0;
    double y = 0;
};

// The six placement fields of the current picture: position and size in centimetres, the size in
// per cent (hundredths of a centimetre per pixel as loaded).
enum class Feld { Oben, Links, BreiteAbs, HoeheAbs, BreiteZoom, HoeheZoom };
inline constexpr size_t kFelder = 6;

// How a step button changes its field: snapped to the half-centimetre grid and half a centimetre
// on, by a whole per cent, or by a hundredth without snapping.
enum class Stufe { HalbMinus, HalbPlus, GanzMinus, GanzPlus, FeinMinus, FeinPlus };

struct Stufenknopf {
    const char* name;          // the control's name
    const char* beschriftung;  // "<<", "<", ">" or ">>"
    Feld feld;
    Stufe stufe;
    bool sofort;  // the apply step runs at once; otherwise the restarted apply timer runs it
};

// The 24 step buttons, four beside each field in the order "<<", "<", ">", ">>".
extern const std::array<Stufenknopf, 24> kStufenknoepfe;

class Druckblatt {
public:
    // The printer stays the caller's and must outlive the sheet.
    explicit Druckblatt(IDrucker& drucker);

    // ---- Load, preview and layout -----------------------------------------------------------
    // Loads the preview copy of every picture of the list (full paths, as the files are named),
    // draws the preview and arranges the pictures. Entries that cannot be read as pictures are
    // left out with one message that names them; false when none is left, and the window then
    // closes. The pictures are read in a job beside the window (`album::LiesNebenher`) and the
    // call returns at once; `danach` gets the result and the message on the window's thread. When
    // the user stops the read, false without a message.
    void Form_Load(const std::vector<std::string>& liste, std::function<void(album::Ergebnis<bool>)> danach);
    // The preview box got a new size in pixels: lays the preview out again and puts every frame
    // back on its stored placement. A box too small to draw in is passed over.
    void Form_Resize(int32_t boxBreite, int32_t boxHoehe);
    void ZeichneVorschau();
    void AnordneBilder();
    void Image1_Click(int32_t i);
    void AktualisiereDaten();
    void AktualisiereDatenVonInfo();
    void UebernehmeFelder();
    // The centring of all pictures together on the printable area (run by the arrangement).
    void cmdZentrieren_Click();
    void cmdNeuBerechnen_Click() { AnordneBilder(); }
    void Label15_Click() { chkAllBilerMitNehmen = 1 - chkAllBilerMitNehmen; }
    void Label16_Click() { chkVerzerrungZulassen = 1 - chkVerzerrungZulassen; }
    void Label17_Click() { chkAlleBilderGleicheGroesse = 1 - chkAlleBilderGleicheGroesse; }

    // ---- Placement editing ------------------------------------------------------------------
    // The field's text as the window shows it, and the number it shows.
    [[nodiscard]] const std::string& Text(Feld feld) const;
    [[nodiscard]] double Wert(Feld feld) const { return mWerte[static_cast<size_t>(feld)]; }
    // Writes a number into a field as code writes a text box, in the field's standard form
    // (fifteen significant digits, no trailing zeros, the language's decimal mark): a text that
    // differs from the field's runs the field's change handling at once, nested inside the write;
    // the same text does nothing. The window hands on here the number its field took from the
    // user's typing, once the field is left, never a text and never a half-typed number.
    void SetzeFeld(Feld feld, double wert);
    // What a field takes from the user's typing (the window's field refuses any other text): a
    // size from 0.01 cm up to 10000 cm and up to what 900 per cent of the current picture gives
    // (a larger one would only be cut back to that), a per cent from 0 to 900, a position from
    // -10000 to 10000 cm (beyond them refused, not clamped: a negative size printed a blank page).
    [[nodiscard]] album::Zahlregel Regel(Feld feld) const;
    // A field's change handling: while the refresh procedures fill the fields it does nothing more;
    // otherwise the number is stored in the current picture's placement and the apply timer is
    // restarted. A size stays as typed and shows its per cent; without distortion the other size
    // follows in the picture's proportions. A per cent (clamped to 0..900, and copied to the other
    // without distortion) sizes both sides, rounded to two decimals; so does a size whose per cent
    // lies beyond that clamp. A position moves the other pictures along when asked.
    void Feld_Change(Feld feld);
    void Stufenknopf_Click(const Stufenknopf& knopf);
    // Turns the current picture by a quarter turn (counter-clockwise) from its file, or back to
    // its loaded orientation; the frame's width and height, each rounded to whole centimetres,
    // change places. A file that cannot be read any more turns nothing and gives the reason. The
    // file is read and turned in a job beside the window; `danach` gets the outcome on the window's
    // thread (a read the user stopped turns nothing and says nothing).
    void cmdDrehen_Click(std::function<void(album::Erfolg)> danach);
    // All pictures edge to edge at one scale, overlapping by a millimetre, then centred.
    void cmdRandlos_Click();

    // ---- Frame drag on the handles (cursor positions in screen pixels) ----------------------
    void Fokus_MouseDown(int32_t index, int32_t cursorX, int32_t cursorY);
    void Fokus_MouseMove(int32_t index, int32_t cursorX, int32_t cursorY);
    void Fokus_MouseUp(int32_t index);

    // ---- Printing and templates ----------------------------------------------------------------
    // Prints every picture on one page at its placement, full resolution, turned when marked.
    // A picture that cannot be read or a printer failure ends the document unprinted, with the
    // message why. Refused (false) while a print run or a turn lasts. The pictures are read in a
    // job beside the window first (a read the user stopped prints nothing); `danach` gets the
    // outcome on the window's thread.
    void cmdDrucken_Click(std::function<void(album::Ergebnis<bool>)> danach);
    // The system's print preview of the same run, from the pictures read beside the window once;
    // each run's messages go to `fehler` as the run ends, while the preview is still open.
    void cmdVorschau_Click(album::Fehlerbericht fehler);
    void cmdDruckerEigenschaften_Click();
    // Saves the placements as a template file the user picks; a cancel is no failure.
    [[nodiscard]] album::Erfolg cmdSave_Click();
    // Loads a template file the user picks; the messages of the load.
    [[nodiscard]] album::Nachrichten cmdLoad_Click();
    // Applies the placements to the pictures by their position in the list.
    void UebernimmVorlage(const std::vector<Platzierung>& vorlage);

    // ---- The sheet model ------------------------------------------------------------------------
    // Arrays 0..N; pictures count from 1, element 0 holds nothing.
    std::vector<std::string> BildDateien{1};
    std::vector<bool> BildGedreht{false};
    std::vector<float> OrgBreite{0}, OrgHoehe{0};
    std::vector<float> PosLinks{0}, PosOben{0}, PosBreite{0}, PosHoehe{0};
    int32_t AktBild = 0;
    bool FelderSetzen = false;
    bool ZiehenAktiv = false;
    platform::Pixelrechteck ZiehStart;  // the frame in whole preview pixels when the drag began
    Rahmen ZiehStartRahmen;  // the frame in cm when the drag began, as typed or computed
    int32_t CursorStartX = 0, CursorStartY = 0;

    [[nodiscard]] int32_t Anzahl() const { return static_cast<int32_t>(BildDateien.size()) - 1; }

    // ---- What the window shows ------------------------------------------------------------------
    std::string lblAktiverDrucker;
    int32_t BoxBreite = 302, BoxHoehe = 302;  // the preview box in pixels
    double ScaleWidth = 0, ScaleHeight = 0;   // the preview box in centimetres
    Rahmen shpSeitenrahmen;                   // the printable area on the preview
    std::vector<Rahmen> Image1{Rahmen{}};     // the picture frames, preview centimetres
    std::vector<bool> Image1Visible{false};
    // Preview copies, at most 800 pixels wide; the window shows each stretched into its frame.
    std::vector<std::shared_ptr<imaging::cDIBSection>> Vorschaubild{nullptr};
    std::array<Punkt, 9> Fokus{};  // handle positions (left, top) in preview pixels
    bool FokusVisible = false;
    // The six fields' texts (written by the sheet alone: `SetzeFeld`).
    std::string txtOben, txtLinks, txtBreiteAbs, txtHoeheAbs, txtBreiteZoom, txtHoeheZoom;
    int32_t chkAllBilerMitNehmen = 0;
    int32_t chkVerzerrungZulassen = 0;
    int32_t chkAlleBilderGleicheGroesse = 0;
    bool Timer2Aktiv = false;
    bool DruckLaeuft = false;
    bool DrehenLaeuft = false;  // "Drehen" is disabled meanwhile
    // The caller's status line and progress bar (the explorer's), 0..100.
    std::function<void(const std::string& text, int32_t wert)> Status;
    // Called whenever the shown state changed during a long step (the print run).
    std::function<void()> Anzeigen;

    // Pixels of the preview per centimetre.
    [[nodiscard]] double PixelJeCm() const { return ScaleWidth > 0 ? BoxBreite / ScaleWidth : 0; }
    // A frame between centimetres and the preview's pixels.
    [[nodiscard]] Pixelrahmen InPixeln(const Rahmen& r) const;
    [[nodiscard]] Rahmen InCm(const Pixelrahmen& r) const;

private:
    void status(const char* deutsch, const char* englisch, int32_t wert);
    // A picture of the list as the load read it beside the window.
    struct GelesenesBild {
        std::shared_ptr<imaging::cDIBSection> bild = std::make_shared<imaging::cDIBSection>();
        bool gelesen = false;
        float breite = 0, hoehe = 0;
    };
    // Takes the pictures read into the sheet, in the list's order.
    [[nodiscard]] album::Ergebnis<bool> nimmBilder(const std::vector<std::string>& liste,
                                                   const std::vector<GelesenesBild>& gelesen);
    // A picture of a print run as read beside the window, at the size it is printed at, turned as
    // the sheet shows it.
    struct Druckbild {
        std::unique_ptr<imaging::cDIBSection> bild;
        bool gelesen = false;
    };
    // Reads the pictures of a print run in a job beside the window; `danach` gets them, counted
    // from 1, or nullptr when the user stopped the read.
    void liesDruckbilder(std::function<void(std::shared_ptr<std::vector<Druckbild>>)> danach);
    // The print run from the pictures read: the document begun, each picture drawn, ended.
    [[nodiscard]] album::Ergebnis<bool> druckeAus(const std::vector<Druckbild>& bilder);
    // Gone with the sheet: a job that ends later changes nothing.
    std::shared_ptr<int> mLeben = std::make_shared<int>();
    void speichereVonRahmen(int32_t i);
    [[nodiscard]] std::string& text(Feld feld);
    // `SetzeFeld` with the number shown with `stellen` significant digits (a single-precision
    // placement shows the seven it holds).
    void setzeFeld(Feld feld, double wert, int stellen);
    void groesseGeaendert(Feld feld, double wert);
    // Shows a value that follows from the field being handled, without a handling of its own.
    void zeigeFolgewert(Feld feld, double wert);
    void prozentGeaendert(Feld feld, double wert);
    void positionGeaendert(Feld feld, double wert);
    IDrucker& mDrucker;
    // The number each field shows, in the order of `Feld`.
    std::array<double, kFelder> mWerte{};
};

// Shrinks a picture as loaded to the preview copy the sheet shows: 800 pixels wide at most, its
// height by its proportions; a smaller picture keeps its size.
void MacheVorschaukopie(imaging::cDIBSection& bild);

// A number rounded to two decimals, halves to the even neighbour.
[[nodiscard]] double Runde2(double wert);

}  // namespace druck
