#pragma once
// The options dialog without widgets: its option tree, panels, option controls, fonts and colours,
// fill, captions and apply. The window shows this state and forwards every user action to one of
// the handlers below; tests drive the handlers directly.
//
// Controls are addressed by name, an element of a control group as "Name(i)". Check boxes hold 0
// (unticked) or 1 (ticked), option buttons 0 or 1 (selected). Setting a value the way a user would
// runs the control's handler, as the dialog relies on.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Seite.h"

namespace options {

// How a preview label of the fonts panel draws its sample text.
struct Vorschau {
    std::string schriftart;
    float groesse = 0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int32_t farbe = 0;
    // What the text is shown on: the album's page colour, so a design's light text on its dark
    // pages shows as it will (white before the dialog is filled).
    int32_t grund = 0xFFFFFF;
    bool operator==(const Vorschau&) const = default;
};

// What an apply leaves to the windows around the dialog.
struct Uebernahmefolgen {
    bool rasterGeaendert = false;  // the grid shown, hidden or respaced (the open pages were redrawn)
};

enum class Steuerungsart { Keine, Haken, Wahl, Text, Beschriftung };

class Optionsmodell {
public:
    // The font sizes size box `i` offers: the standard sizes and, once filled, the album's own size
    // for that style when it is none of them, in order, so that the box shows it and an apply
    // keeps it.
    [[nodiscard]] const std::vector<std::string>& Schriftgroessen(int i) const { return mGroessenliste.at(i); }

    // Load: builds the tree, sets the captions for the current language and shows `picBezug`.
    void Form_Load();
    // The fill from the album, its text styles and the program options; `schriftarten` is the
    // program's font list. Runs once per load; a second call does nothing. A stored number outside
    // its box's bounds is corrected as a typed one is; what the checks say comes back as one
    // message, each different text once in the order of the boxes, for the window to show.
    [[nodiscard]] album::Nachrichten Timer1_Timer(const std::vector<std::string>& schriftarten);

    // Hides every panel.
    void noPic();
    // The panel switch: the panel of the node with this key, or none for a group node.
    void TreeView1_Click(const std::string& schluessel);
    // The menu entries that open the dialog at one panel ("picVorlagen", "picSprache").
    void ZeigeNurPanel(const std::string& panel);
    [[nodiscard]] const std::string& Panel() const { return mPanel; }

    // The user clicks a check box, an option button or a label that stands for one.
    void Klick(const std::string& name);
    // The user changes a text box's text: the box holds it as typed (the window's field refuses a
    // number a numeric box does not take, `Zahlenfelder.h`).
    void Change(const std::string& name, const std::string& text);
    // Selecting an entry of a font or size box of row i; false (and nothing changes) when the box
    // does not list it. Once filled, a font box lists the program's fonts and, where the language
    // sorts it, the album's own font of that row when it is none of them (not installed here).
    bool WaehleSchrift(int i, const std::string& schriftart);
    bool WaehleGroesse(int i, const std::string& groesse);
    void CmbFonts_Click(int i);
    void CmbFontSize_Click(int i);
    // Font and colour choices through the dialog service.
    void cmdUeberschriftFont_Click(int i);
    void PicFontColor_Click(int i);

    // Apply: writes every control into the album, its text styles and the program options, redraws
    // the open pages when the grid display changed, sets the captions anew and disables the apply
    // button. The album counts as changed when its record did change (a colour box clicked or a
    // language switched alone asks nobody to save the album).
    Uebernahmefolgen cmdOK_Click();
    // The captions for the current language; any other word than "deutsch" or "englisch" keeps
    // every caption as it is.
    void Sprachumschaltung();

    [[nodiscard]] Steuerungsart Art(const std::string& name) const;
    [[nodiscard]] int Wert(const std::string& name) const;
    [[nodiscard]] const std::string& Text(const std::string& name) const;
    // Enabled state of a control (controls without a rule are always enabled); a label that stands
    // for an option is enabled with it.
    [[nodiscard]] bool Aktiv(const std::string& name) const;
    // The label beside an option that stands for it ("lblDeutsch" for "optLaguageGerman"); "" for
    // an option without one.
    [[nodiscard]] std::string BeschriftungFuer(const std::string& option) const;
    [[nodiscard]] std::string Beschriftung(const std::string& name) const;
    [[nodiscard]] const std::string& Titel() const { return mTitel; }
    [[nodiscard]] const std::vector<std::string>& Knotentexte() const { return mKnotentexte; }
    [[nodiscard]] const std::vector<std::string>& Schriftliste(int i) const { return mSchriftliste.at(i); }
    [[nodiscard]] const std::string& GewaehlteSchrift(int i) const { return mSchriftWahl.at(i); }
    // For a chosen font of row i that is not installed, the note that says so and names `ersatz`,
    // the font that stands in for it here, in the user's language; "" while it is installed.
    [[nodiscard]] std::string Ersatzschrifthinweis(int i, const std::string& ersatz) const;
    [[nodiscard]] const std::string& GewaehlteGroesse(int i) const { return mGroesseWahl.at(i); }
    [[nodiscard]] const Vorschau& Voransicht(int i) const { return mVorschau.at(i); }
    [[nodiscard]] int32_t PicFontColor(int i) const { return mFarben.at(i); }
    [[nodiscard]] bool cmdOKAktiv() const { return mOKAktiv; }
    [[nodiscard]] bool FuellungLaeuft() const { return mFuellungLaeuft; }
    [[nodiscard]] const album::tAlbumSchriften& SchriftenKopie() const { return mSchriftenKopie; }

private:
    void SetzeWert(const std::string& name, int wert);  // runs the handler like a user's change
    void Handler(const std::string& name);
    void StilKlick(const std::string& gruppe, int i);
    album::tSchrift& Stil(int i) { return i == 0 ? mSchriftenKopie.Ueberschrift : mSchriftenKopie.NormalerText; }
    [[nodiscard]] bool Haken(const std::string& name) const { return Wert(name) != 0; }

    std::map<std::string, int> mWerte;
    std::map<std::string, std::string> mTexte;
    std::map<std::string, std::string> mBeschriftungen;
    std::string mTitel;
    std::vector<std::string> mKnotentexte;
    std::string mPanel;
    std::vector<std::string> mInstallierteSchriften;
    std::array<std::vector<std::string>, 2> mSchriftliste;
    std::array<std::string, 2> mSchriftWahl;
    std::array<std::string, 2> mGroesseWahl;
    std::array<std::vector<std::string>, 2> mGroessenliste;
    std::array<Vorschau, 2> mVorschau;
    std::array<int32_t, 8> mFarben{};
    album::tAlbumSchriften mSchriftenKopie;
    bool mFuellungLaeuft = false;
    bool mGefuellt = false;
    bool mOKAktiv = false;
};

}  // namespace options
