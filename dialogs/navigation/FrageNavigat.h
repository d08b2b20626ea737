#pragma once
// The navigation bar dialog's state and handlers, without a window: the three button pictures
// (previous page, contents, next page) of the page in one slot, their previews, "no buttons" with
// the pictures set aside in the program options, the copy into the album folder and "all pages
// including the templates". The window (`FrmFrageNavigat`) forwards its controls' events here and
// shows the state after each; tests call the handlers directly. The previews are read beside the
// window (`album::Nebenher`) and come in afterwards (`Geaendert` tells the window); a read still
// under way when the dialog goes is dropped.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/navigation/Buttonplatz.h"
#include "platform/Picture.h"

namespace navigation {

// Button indexes, as the page's navigation record orders them.
inline constexpr int kZurueck = 0;
inline constexpr int kInhalt = 1;
inline constexpr int kVor = 2;

class FrageNavigat {
public:
    // The dialog on the page in `slot`; previews fit frames of the given size in pixels.
    explicit FrageNavigat(int16_t slot, int32_t rahmenBreite = 100, int32_t rahmenHoehe = 80);
    FrageNavigat(const FrageNavigat&) = delete;
    FrageNavigat& operator=(const FrageNavigat&) = delete;

    // The working copy of the three pictures; "" for no such button.
    std::array<std::string, 3> Bild;
    // What each preview shows: the button's picture, none while its path is empty, its file is
    // being read or could not be read, and where it goes in the frame.
    std::array<platform::PicturePtr, 3> Vorschau;
    std::array<Buttonplatz, 3> VorschauPlatz;

    bool chkKopieren = false;
    bool chkKopierenAktiv = false;  // only while the album has a folder and buttons are shown
    bool chkFuerAlle = false;
    bool chkFuerAlleAktiv = true;
    [[nodiscard]] bool chkKeineButton() const { return mKeine; }
    // Writing the "no buttons" box (by the user or by the dialog) runs its click handler.
    void SetzeKeineButton(bool an);

    // Fills the working copy from the page (the window has ended play mode before): a missing
    // picture becomes the program's default one, and empty when that is missing too.
    void Form_Load();
    // Reads the three previews again (and ticks "no buttons" when there is no picture at all).
    void ZeigeButtonBilder();
    // A preview is being read.
    [[nodiscard]] bool Liest() const;
    // Told when previews came in, outside a handler the window called.
    std::function<void()> Geaendert;
    void chkKeineButton_Click();
    // The labels beside the boxes toggle them, also a disabled one.
    void Label1_Click() { chkFuerAlle = !chkFuerAlle; }
    void Label2_Click() { SetzeKeineButton(!mKeine); }
    void Label3_Click() { chkKopieren = !chkKopieren; }
    // The picture chooser for button i, at its picture's folder; a cancel changes nothing.
    void Command1_Click(int i);
    // Writes the pictures (see the .cpp), redraws the page and calls `danach`. Pictures to copy go
    // into the album's folder first, one after another beside the window
    // (`album::KopiereInsAlbumordner`): the call then returns at once, `Kopiert` holds until they
    // are in, and the rest runs on the window's thread after them, while the dialog lives.
    void OK_Click(std::function<void()> danach = {});
    [[nodiscard]] bool Kopiert() const { return mKopiert; }
    // Writes nothing; pictures set aside by "no buttons" stay set aside.
    void Abbrechen_Click() {}

private:
    // The previews of the buttons marked, read anew from their paths (none for an empty path; a
    // message when unreadable, once it is known).
    void zeigeButtonBilder(const std::array<bool, 3>& welche);
    // The buttons take the paths; a preview is read again only where its path changed.
    void nimmBilder(const std::array<std::string, 3>& pfade);
    // No picture at all ticks "no buttons".
    void keineWennLeer();
    // OK's copies from the `naechster` on (contents, next, previous), then its writing.
    void kopiere(size_t naechster, std::function<void()> danach);
    void uebernimm();

    int16_t mSlot;
    int32_t mRahmenBreite;
    int32_t mRahmenHoehe;
    bool mKeine = false;
    bool mKopiert = false;
    // Per button, the read whose picture is wanted (0: none under way) and the last one asked for.
    std::array<uint64_t, 3> mLesung{};
    uint64_t mLetzteLesung = 0;
    // Held while the dialog lives: a read that ends after it finds it gone.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
};

}  // namespace navigation
