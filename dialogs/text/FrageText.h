#pragma once
// The properties dialog of a text element, without its window: the state of every control, the
// handlers a click or an edit runs, and OK, which writes the element's record and its label on the
// page. The window (FrmFrageText) only forwards to it and shows its state; tests call it directly.
//
// The dialog is told its page (ITextseite) and element number. Each access looks the record and
// the label up again; an element that has gone meanwhile makes OK write nothing.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "album/Elemente.h"
#include "album/Ergebnis.h"
#include "dialogs/text/Textlayout.h"
#include "dialogs/text/Textseite.h"

namespace textdialog {

// The tip list the dialog offers when the record has none: "Tip 1" to "Tip 31", separated by ";",
// with a line break after the separators behind tips 11, 20 and 29 and after tip 31.
[[nodiscard]] const std::string& TipplisteVorgabe();

// The captions of one language by control name ("FrmFrageText" the window, "SSTab1.0" … "SSTab1.3"
// the tabs, "optLinkVerhalten0" the first option of its array). German unless `englisch`.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> Beschriftungen(bool englisch);

class FrageText {
public:
    FrageText(ITextseite& seite, int16_t nr);

    // The controls as they stand (their design state until `Form_Load`). Options are arrays of
    // their values; a check box's value is 0 or 1.
    std::string txtEingabe = "Text1";
    std::string txtHyperlink;
    std::string txtTippDatenbank = TipplisteVorgabe();
    std::array<bool, 3> optLinkVerhalten{};
    std::array<bool, 2> optTagestippEinzeilig{true, false};
    std::array<bool, 3> OptBearbeiten{};
    int32_t chkTagestipp = 0;
    int32_t chkUmbruchImWort = 0;
    bool OKEnabled = true;
    bool txtTippDatenbankEnabled = true;
    bool chkUmbruchImWortVisible = true;
    int SSTab1Tab = 0;

    // Fills the controls from the record after ending play mode. The captions are the window's
    // (`Beschriftungen`). False when the element is not on the page: nothing was filled.
    bool Form_Load();

    // What typing, a click or a choice does. Setting a text or a check box by program runs its
    // handler only when the value changes, as the controls do.
    void SetzeEingabe(const std::string& text);
    void txtEingabe_Change();
    void OptBearbeiten_Click(int index);
    void SetzeTagestipp(int32_t wert);
    void chkTagestipp_Click();
    void optLinkVerhalten_Click(int index);
    void optTagestippEinzeilig_Click(int index);
    void cmdLinkZurueck_Click();
    void cmdLinkInhalt_Click();
    void CmdLinkVor_Click();
    // Chooses a file as link target, starting in the folder of the file the link names, else the
    // folder of the album last opened, else the program folder. A cancel leaves the link.
    void CmdDatei_Click();

    // Writes the dialog into the record (a changed text re-wrapped at the element's width when it
    // had a text and re-wraps on resizing), then applies it to the label (`SpeichereTexte`: caption,
    // link look, fitted size back into the record); keeps at least 5 units of the element on the
    // page at the left and the top. False when the element is gone, or when the record would hold
    // a text longer than a page file can (`TextZuLang`): nothing written.
    bool OK_Click();
    [[nodiscard]] bool TextZuLang() const { return mZuLang; }

    // The layout for a window size (twips); the window never gets smaller than its design.
    [[nodiscard]] static Textanordnung Form_Resize(int32_t breite, int32_t hoehe)
    {
        return OrdneTextdialog(breite, hoehe);
    }

    [[nodiscard]] const std::string& TextBeimLaden() const { return mTextBeimLaden; }
    [[nodiscard]] int32_t Groessenmodus() const { return mGroessenmodus; }

private:
    [[nodiscard]] album::tTextElement* element() const;

    ITextseite& mSeite;
    int16_t mNr;
    std::string mTextBeimLaden;
    int32_t mGroessenmodus = 0;
    bool mZuLang = false;
};

// What the user is told when OK found the text too long for a page.
[[nodiscard]] album::Nachricht TextZuLangNachricht();

}  // namespace textdialog
