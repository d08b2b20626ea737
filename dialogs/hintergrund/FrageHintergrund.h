#pragma once
// The page background dialog's state and handlers, without a window: the background picture or
// colour, the page sound, title and description and the automatic forwarding time of the page in
// one slot, and the OK step that writes them (also into every page and the page template when
// asked). The window (`frmFrageHintergrund`) forwards its controls' events here and shows the
// state after each; tests call the handlers directly.
//
// As with a window's controls, writing the time field or the Off box from code runs its change
// handler, and writing the value a control already holds runs nothing (`SetzeZeit`, `SetzeAus`).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "dialogs/hintergrund/Hintergrundseite.h"

namespace hintergrund {

class FrageHintergrund {
public:
    // The dialog on the page in `slot` (the page window's slot), over the pages `seiten`.
    FrageHintergrund(IHintergrundseite& seiten, int16_t slot);

    // The controls.
    std::string Bildpfad;         // the background picture; "" for the colour alone
    int32_t Hintergrundfarbe = 0;  // red in the low byte
    bool VorschauMitBild = false;  // the preview shows the picture at `Bildpfad`, else the colour alone
    std::string lblHintergrundMusik;
    std::string txtTitel;
    std::string txtBeschreibung;
    bool chkAlleSeiten = false;
    bool chkAlleSeitenAnimation = false;
    bool chkKopieren = false;
    bool chkKopierenAktiv = false;  // only once the album has a folder
    bool OKAktiv = false;
    // The last forwarding time other than 0, given back when Off is cleared.
    int32_t LetzteWeiterschaltung = 0;
    // The time field's text and its number.
    [[nodiscard]] std::string txtWeiterschaltungZeit() const { return std::to_string(mZeit); }
    [[nodiscard]] int32_t Zeit() const { return mZeit; }
    [[nodiscard]] bool chkAutotimeAus() const { return mAus; }
    // What the time field takes: whole seconds from 0 to 100000 (the window's field refuses
    // anything else, a time below 0 too; a step is held within them). A time a page brings from
    // elsewhere beyond them (below 0 turns back) is shown and kept as it is until it is changed.
    static constexpr int32_t kLaengsteZeit = 100000;
    static constexpr album::Zahlregel kZeitregel = album::GanzeZahlen(0, kLaengsteZeit);

    // Writing the time field (the number the window's field took from the user, or the dialog's
    // own) or the Off box.
    void SetzeZeit(int32_t zeit);
    void SetzeAus(bool aus);

    // Ends play mode, then fills the controls from the page record and the options.
    void Form_Load();
    void txtWeiterschaltungZeit_Change();
    void chkAutotimeAus_Click();
    void cmdObenminus_Click() { schritt(-5); }
    void cmdObenminusSmall_Click() { schritt(-1); }
    void cmdObenPlusSmall_Click() { schritt(1); }
    void cmdObenPlus_Click() { schritt(5); }
    void txtTitel_Change(const std::string& text);
    void txtBeschreibung_Change(const std::string& text);
    // The picture chooser, opened at the folder of the page's stored picture; `Startdatei` stays
    // as it was. A cancel changes nothing.
    void CmdSuchen_Click();
    // The colour dialog: a chosen colour replaces the picture; a cancel changes nothing.
    void CmdColor_Click();
    // The sound dialog: a chosen file becomes the page sound; a cancel keeps the one there.
    void cmdSuchMusik_Click();
    void cmdTest_Click();
    void cmdLoeschen_Click();
    // Writes the dialog's choices (see the .cpp for the order), closes and calls `danach`. A
    // picture to copy goes into the album's folder first, beside the window
    // (`album::KopiereInsAlbumordner`): the call then returns at once, `Kopiert` holds until the
    // copy is in, and the rest runs on the window's thread after it, while the dialog lives.
    void OK_Click(std::function<void()> danach = {});
    [[nodiscard]] bool Kopiert() const { return mKopiert; }
    // Told just before the choices go into every page ("Alle Seiten"), which may load and save many.
    std::function<void()> VorAllenSeiten;
    void Abbrechen_Click();
    // Every way of closing ends here: the page sound stops.
    void Form_Unload();
    [[nodiscard]] bool Geschlossen() const { return mGeschlossen; }

private:
    void schritt(int32_t delta);
    // OK's writing, once the picture is where it stays.
    void uebernimm();

    IHintergrundseite& mSeiten;
    int16_t mSlot;
    int32_t mZeit = 0;
    bool mAus = false;
    bool mGeschlossen = false;
    bool mKopiert = false;
    // Held while the dialog lives: a copy that ends after it finds it gone.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
};

}  // namespace hintergrund
