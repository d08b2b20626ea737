#pragma once
// The navigation bar dialog's state and handlers, without a window: the three button pictures
// (previous page, contents, next page) of the page in one slot, their previews, "no buttons" with
// the pictures set aside in the program options, the copy into the album folder and "all pages
// including the templates". The window (`FrmFrageNavigat`) forwards its controls' events here and
// shows the state after each; tests call the handlers directly.

#include <array>
#include <cstdint>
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

    // The working copy of the three pictures; "" for no such button.
    std::array<std::string, 3> Bild;
    // What each preview shows: the button's picture, none while its path is empty or its file
    // could not be read, and where it goes in the frame.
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
    void chkKeineButton_Click();
    // The labels beside the boxes toggle them, also a disabled one.
    void Label1_Click() { chkFuerAlle = !chkFuerAlle; }
    void Label2_Click() { SetzeKeineButton(!mKeine); }
    void Label3_Click() { chkKopieren = !chkKopieren; }
    // The picture chooser for button i, at its picture's folder; a cancel changes nothing.
    void Command1_Click(int i);
    // Writes the pictures (see the .cpp) and redraws the page.
    void OK_Click();
    // Writes nothing; pictures set aside by "no buttons" stay set aside.
    void Abbrechen_Click() {}

private:
    // The preview of button i from its path (none for an empty path; a message when unreadable).
    void zeigeButtonBild(size_t i);
    // Button i takes the path; its preview is read again only when the path changed.
    void setzeBild(size_t i, const std::string& pfad);
    // No picture at all ticks "no buttons".
    void keineWennLeer();

    int16_t mSlot;
    int32_t mRahmenBreite;
    int32_t mRahmenHoehe;
    bool mKeine = false;
};

}  // namespace navigation
