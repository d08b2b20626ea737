#pragma once
// The red-eye window's state and handlers, without widgets: the picture in two layers (the
// committed picture and the drawing on top, which every correction changes), the click method's
// two remembered eyes, the lasso of the selection method with its snapshot, the scroll bars that
// move the picture inside its frame, and saving. The window shows this state; tests call the
// handlers directly. Positions are picture pixels counted from the top left.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/Ergebnis.h"
#include "imaging/Bildmetadaten.h"
#include "imaging/cDIBSection.h"

namespace editor {

// A scroll bar as the window keeps it: Min is 0 and SmallChange 1.
struct Rollbalken {
    bool enabled = false;
    int32_t max = 0;
    int32_t value = 0;
    int32_t largeChange = 1;
};

// The lasso outline `Shape3`.
struct Lasso {
    int32_t left = 31;
    int32_t top = 40;
    int32_t width = 17;
    int32_t height = 17;
    bool visible = false;
};

class RedEYe {
public:
    // The file's full path: "Speichern" writes there, "Speichern unter ..." proposes it.
    std::string Tag;

    // Slider values, at their design values.
    int32_t HScrRottolleranz = 5;  // 1..20
    int32_t HScrSuchweite = 5;     // 1..20
    int32_t hred = 60;             // 0..255; a pixel's red must lie above it
    int32_t hother = 160;          // hidden: green and blue must lie below it
    int32_t hbright = 0;           // hidden: added to the grey
    bool Check2 = false;           // hidden: grey from red, green and blue

    float KlickX = 0;
    float KlickY = 0;
    bool MausGedrueckt = false;
    bool LassoModus = false;
    std::array<int32_t, 2> AugeX{};
    std::array<int32_t, 2> AugeY{};
    int32_t AugeIndex = 0;
    Lasso Shape3;
    bool klickPanel = true;  // which panel is shown: the click method's or the selection's

    Rollbalken HScroll1, VScroll1;
    int32_t bildLeft = 0;  // the picture's place inside the frame
    int32_t bildTop = 0;

    // The opener: reads the file as the committed picture in a job away from the window's thread
    // (`album::LiesNebenher`) and returns at once. `danach` gets on the window's thread true once
    // the picture is in; false, with a message naming the file for the caller to show, when it
    // cannot be read as a picture; false without one when the user stopped the read, which leaves
    // the model as it was. The model lives until then.
    void Lade(const std::string& pfad, std::function<void(album::Ergebnis<bool>)> danach);
    // The drawing: what the window shows and the methods change.
    [[nodiscard]] const imaging::cDIBSection& Zeichnung() const { return mZeichnung; }
    [[nodiscard]] int32_t Breite() const { return mZeichnung.hdc() ? mZeichnung.Width() : 0; }
    [[nodiscard]] int32_t Hoehe() const { return mZeichnung.hdc() ? mZeichnung.Height() : 0; }

    // Fits the scroll bars to the picture inside a frame of the inner and outer size given.
    void UppdateScroll(int32_t rahmenInnenBreite, int32_t rahmenInnenHoehe, int32_t rahmenBreite, int32_t rahmenHoehe);
    void Command35_Click();
    // A scroll bar's value changed (by the bar or by panning): the picture follows.
    void HScroll1_Change(int32_t wert);
    void VScroll1_Change(int32_t wert);

    void cmdKlickmethode_Click();
    void cmdAuswahlmethode_Click();
    void Command4_Click();
    // Runs the selection method on the lasso's rectangle, starting from the snapshot. Does
    // nothing while the lasso is hidden or before a left click has fixed it and taken the
    // snapshot: the window's start-up grey box never lands in the picture.
    void Command8_Click();
    [[nodiscard]] bool Command8Moeglich() const { return Shape3.visible && mSchnappschussDa; }
    // Either "Original Bild": drops the drawing, the committed picture shows again.
    void cmdOriginal_Click();

    enum Taste : uint8_t { Links = 1, Rechts = 2, Mitte = 4 };
    void Picture1_MouseDown(uint8_t taste, float x, float y);
    // `tasten`: the buttons held, as a mask of `Taste`.
    void Picture1_MouseMove(uint8_t tasten, float x, float y);
    void Picture1_MouseUp() { MausGedrueckt = false; }
    // The click method at the last press.
    void Picture1_DblClick();
    // Moving either click-panel slider redoes the remembered eyes on the committed picture.
    void HScrRottolleranz_Change();
    void HScrSuchweite_Change() { HScrRottolleranz_Change(); }

    // Commit, then write the picture (JPEG quality 90 by the ending). A failed write gives false
    // and a message naming the file. The window stays open.
    album::Ergebnis<bool> cmdSpeichern_Click();
    // Commit, then ask for a name (the picture filters) and write there; the `Tag` stays. False
    // when cancelled (without a message) or not written.
    album::Ergebnis<bool> cmdSPeicher6nUnter_Click();

private:
    // The drawing becomes the committed picture.
    void uebernimm();
    // Writes the picture to `datei`, named `pfad` to the user.
    album::Ergebnis<bool> speichere(const std::string& pfad, const std::string& datei);

    std::unique_ptr<imaging::cDIBSection> mBild = std::make_unique<imaging::cDIBSection>();
    imaging::Bildmetadaten mMetadaten;  // the loaded photo's, for the file it is saved to
    // What the window shows and the corrections draw into: the committed picture's own pixels
    // until the first correction, which takes a copy.
    imaging::cDIBSection mZeichnung;
    imaging::cDIBSection mSchnappschuss;
    bool mSchnappschussDa = false;
    int32_t mRahmenInnenBreite = 0;
    int32_t mRahmenInnenHoehe = 0;
};

}  // namespace editor
