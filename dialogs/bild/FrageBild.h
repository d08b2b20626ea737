#pragma once
// The picture dialog without its window: what it reads from a picture element, the state of its
// controls, what their handlers do and what OK writes back. The window (`frmFrageBild`) only shows
// this state and forwards its signals; the bulk insertion runs `Form_Load` and `OK_Click` alone.
//
// The dialog is told the page slot and the element number when it is made and uses exactly those:
// it never looks for its element in whichever page happens to be active.
//
// Its picture is read (and a picture the browsers do not show converted) beside the window
// (`album::Nebenher`): the dialog goes on meanwhile, its OK greyed, and takes the picture when it is
// in (`Geaendert` tells the window). A read still under way when the dialog goes is dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "album/Eingabe.h"
#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/Bildseiten.h"
#include "dialogs/bild/Effektwerte.h"

namespace album {
struct tBildElement;
}

namespace bilddialog {

// The values of the controls, named after them. Setting one here runs no handler: the window (or
// a test) calls the handler named after the control when the user changed it.
struct Steuerwerte {
    std::string txtHyperlink;
    int32_t optLinkVerhalten = -1;  // 0 same frame, 1 new in the browser, 2 new window; -1 none
    std::string txtWinkel = "0";
    int32_t sldRahmenDicke = 15;     // 0 … 100
    int32_t sldRahmenLicht = 50;     // 0 … 100
    int32_t sldRahmenSchatten = 50;  // 0 … 100
    bool chkRahmen = false;
    bool chkRahmenAusSeitenHintergrund = false;
    bool chkFuerDieseSeite = false;
    bool chkFuerAlle = false;
    bool ChkProportional = false;
    bool chkOriginalgroesse = false;
    // The "Animation" tab's choice and sliders.
    Effektwerte effekt;
};

class FrageBild {
public:
    // The angle box takes whole degrees, negative ones too, as the record holds them: any key is
    // typed, "1e2" is 100, and a fraction, letters or a second sign are refused, never dropped
    // or rounded without a word; OK keeps the angle before for a text the box refuses.
    static constexpr album::Zahlregel kWinkelregel{};

    // Picture `nr` of the page in `slot`, over the pages `seiten`. A dialog without preview (the OK
    // of many pictures inserted at once) reads nothing: it takes the picture the page read ahead of
    // its file (its size, whether it could be read, whether it is animated) at once; a file the page
    // did not read ahead counts as one that cannot be read.
    FrageBild(IBildseiten& seiten, int16_t slot, int16_t nr, bool mitVorschau = true);
    FrageBild(const FrageBild&) = delete;
    FrageBild& operator=(const FrageBild&) = delete;

    // The size of the preview box `Image1` as laid out (taken before any picture is shown).
    void SetzeBildBox(int32_t breite, int32_t hoehe);

    // The load: controls from the record (frame and effect strings read and held in the controls'
    // ranges), the texture preview, the picture file, which is read beside the window. A picture
    // that cannot be loaded is reported once it is known and the dialog stays usable; a new element
    // (no file) lets the user choose one at once.
    void Form_Load();

    // The picture is being read (or converted): OK waits for it.
    [[nodiscard]] bool Liest() const { return mLiest; }

    // OK pressed: writes the record, rebuilds the element's control and spreads the frame when
    // asked. Returns false and does nothing while the program is busy (`IBildseiten::Beschaeftigt`)
    // or the picture is being read.
    bool OK_Click();
    // The same without the busy guard, for a dialog that is never shown (the insertion of many
    // pictures): its caller is the busy step itself, such as the wizard's build under its hourglass.
    void Uebernimm();
    // Cancel: true when the dialog may close (not while the program is busy with other work than
    // this dialog's read, which is then dropped); nothing is written.
    [[nodiscard]] bool Abbrechen_Click() const;

    // The picture tab.
    void CmdSuchen_Click();
    void ChkProportional_Click();
    void chkOriginalgroesse_Click();
    void cmdDrucken_Click();
    // The link tab.
    void cmdVollbild_Click() { mWerte.txtHyperlink = "<vollbild>"; }
    void cmdLinkInhalt_Click() { mWerte.txtHyperlink = "<inhalt>"; }
    void CmdLinkVor_Click() { mWerte.txtHyperlink = "<vor>"; }
    void cmdLinkZurueck_Click() { mWerte.txtHyperlink = "<zurück>"; }
    void CmdDatei_Click();
    // The frame tab.
    void chkRahmen_Click();
    void chkRahmenAusSeitenHintergrund_Click();
    void cmdSuchenRahmentextur_Click();
    void CmdColor_Click();
    void chkFuerDieseSeite_Click();
    void chkFuerAlle_Click();
    // The caption labels beside the check boxes toggle them.
    void Label17_Click();  // chkRahmen
    void Label16_Click();  // chkFuerDieseSeite
    void Label1_Click();   // chkFuerAlle

    [[nodiscard]] Steuerwerte& Werte() { return mWerte; }
    [[nodiscard]] const Steuerwerte& Werte() const { return mWerte; }
    [[nodiscard]] const std::string& Bilddatei() const { return mBilddatei; }
    [[nodiscard]] const std::string& Rahmentextur() const { return mRahmentextur; }
    [[nodiscard]] int32_t Rahmenfarbe() const { return mRahmenfarbe; }
    // The texture file drawn into the texture preview; "" shows `Rahmenfarbe` plainly.
    [[nodiscard]] const std::string& TexturAnzeige() const { return mTexturAnzeige; }
    [[nodiscard]] bool OKAktiv() const { return mOKAktiv && !mLiest; }
    // The frame sliders, their labels, the colour and texture buttons.
    [[nodiscard]] bool RahmenAktiv() const { return mRahmenAktiv; }
    // The loaded picture: its size in pixels (a GIF's whole animation area) and a reduced copy.
    [[nodiscard]] const Bildinfo& Bild() const { return mBild; }
    // The preview's size within the preview box, with the proportions the picture gets on the page.
    [[nodiscard]] int32_t VorschauBreite() const { return mVorschauBreite; }
    [[nodiscard]] int32_t VorschauHoehe() const { return mVorschauHoehe; }
    // "AnyGif" may be chosen: the picture is an animated GIF.
    [[nodiscard]] bool AnimatedGifAktiv() const { return mAnimatedGifAktiv; }

    // Printing the picture file; the window hands it to the print sheet. Not set: no printing.
    std::function<void(const std::string& bilddatei)> Drucken;
    // Told whenever the state shown by the window changed outside a handler it called itself
    // (loading, a picture chosen while loading).
    std::function<void()> Geaendert;

private:
    [[nodiscard]] album::tBildElement* element() const;
    // Reads the picture of `pfad` for the preview (the one the load found when `geladen`, else one
    // the user chose) and takes it when it is in; one that cannot be read is reported.
    void liesBild(const std::string& pfad, bool geladen);
    // Converts the chosen `quelle` to a JPEG beside it, then reads what the choice is then.
    void wandleUndLies(const std::string& quelle);
    // Takes the picture read: its size, a reduced preview picture, the preview's size by the
    // proportional rule, and for an animated GIF the "AnyGif" choice (at the load only when the
    // record chose no effect). Nothing changes for a file that could not be read.
    void nimmBild(std::optional<Bildinfo> info, bool geladen);
    void passeVorschauAn();
    void zeigeTextur(const std::string& pfad);
    [[nodiscard]] std::string rahmenString() const;
    void melde() const;

    IBildseiten& mSeiten;
    int16_t mSlot;
    int16_t mNr;
    bool mMitVorschau;
    Steuerwerte mWerte;
    int32_t mBildBoxBreite = 200;
    int32_t mBildBoxHoehe = 150;
    std::string mBilddatei;
    std::string mRahmentextur;
    int32_t mRahmenfarbe = 0;
    std::string mTexturAnzeige;
    bool mOKAktiv = false;
    bool mRahmenAktiv = false;
    bool mAnimatedGifAktiv = false;
    Bildinfo mBild;
    int32_t mVorschauBreite = 0;
    int32_t mVorschauHoehe = 0;
    bool mLiest = false;
    uint64_t mLesung = 0;  // the read whose picture is wanted
    // Held while the dialog lives: a read that ends after it finds it gone.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
};

}  // namespace bilddialog
