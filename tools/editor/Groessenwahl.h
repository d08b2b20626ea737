#pragma once
// The settings of the batch resize: a size in percent of each picture's own size (the height
// percentage can follow the width's) or a fixed size in pixels, and whether the picture files are
// overwritten. The window's handlers as plain methods; each `_Change` is what the window runs
// after its field's text changed. The fields take whole numbers (`kProzent`, `kPixel`); the
// window's fields refuse any other text.

#include <cstdint>
#include <optional>
#include <string>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "platform/Bildgroesse.h"

namespace editor {

class Groessenwahl {
public:
    // The fields, with their values when the window opens.
    bool prozentual = true;  // option 0 "Prozentual"; false: option 1 "feste Größe"
    std::string txtBreitePozent = "100";
    std::string txtHoeheProzent = "100";
    bool chkProzgleich = true;
    std::string txtBreitePixel = "100";
    std::string txtHoehePixel = "100";
    bool chkOriginaleUeberschreiben = true;
    // "" until the window is closed, then "OK" or "Cancel".
    std::string Tag;

    static constexpr album::Zahlregel kProzent = album::GanzeZahlen(0, 1000);
    static constexpr album::Zahlregel kPixel = album::GanzeZahlen(1, 10000);
    // While "Gleich" is ticked the height percentage is the width's: typed into the width it
    // follows, typed into the height the width's comes back, ticked it is copied.
    void chkProzgleich_Click();
    void txtBreitePozent_Change() { chkProzgleich_Click(); }
    void txtHoeheProzent_Change() { chkProzgleich_Click(); }
    // Which of the two groups of fields can be edited.
    [[nodiscard]] bool ProzentfelderAn() const { return prozentual; }
    [[nodiscard]] bool PixelfelderAn() const { return !prozentual; }

    // "Ausführen": "OK" in `Tag` and true, so the window closes and the run starts. A run that
    // would write over the original files asks `frage` first (yes/no); a "no" leaves `Tag` empty
    // and returns false, and the window stays open for another choice.
    bool cmdAusfuehren_Click(const album::Rueckfrage& frage);
    void cmdCancel_Click() { Tag = "Cancel"; }
    // The close box cancels, like "Abbrechen": no file is resized at values nobody confirmed.
    void Form_QueryUnload() { cmdCancel_Click(); }

    // The new size of a picture of the given size, each side rounded half to even; nothing for a
    // size below one pixel or too large to hold (the run reports that, naming the file).
    [[nodiscard]] std::optional<platform::Bildgroesse> Groesse(int32_t breite, int32_t hoehe) const;
};

}  // namespace editor
