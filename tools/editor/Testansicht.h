#pragma once
// The photo designer's test view: the source preview `Picture1` (the picture every test starts
// from) and the result preview `Picture2` (what the tests draw), both 181 × 153 pixels, the two
// check boxes that decide whether a parameter change tests again, and the window's progress value.

#include <cstdint>
#include <functional>

#include "imaging/cDIBSection.h"

namespace editor {

struct Testansicht {
    static constexpr int32_t kBreite = 181;
    static constexpr int32_t kHoehe = 153;

    bool chkTestAnzeigen = false;  // the test view is open; every test ticks it
    bool chkAutoTest = true;
    // The source preview's picture: empty until a view of the first file is shown, then the box's
    // size.
    imaging::cDIBSection Picture1;
    // The result preview's drawing, always the box's size; black at the start.
    imaging::cDIBSection Picture2;
    int32_t Fortschritt = 0;
    // Called on the window's thread when work beside the window changed the previews, so that
    // the window shows them.
    std::function<void()> gezeigt;

    Testansicht() { Picture2.Create(kBreite, kHoehe); }

    void Gezeigt() const
    {
        if (gezeigt)
            gezeigt();
    }
    // The result preview becomes a copy of `bild`.
    void UebernimmErgebnis(const imaging::cDIBSection& bild)
    {
        if (bild.hdc() && Picture2.CreateForOverwrite(bild.Width(), bild.Height()))
            bild.PaintPicture(Picture2.hdc());
    }

    // Whether a parameter change runs the panel's test.
    [[nodiscard]] bool AutoTest() const { return chkTestAnzeigen && chkAutoTest; }
    // Clears the result preview to black.
    void LoescheErgebnis() { Picture2.effectFarbflaeche(0); }
    // Draws a picture into the result preview at the top-left corner at its own size.
    void ZeigeUnskaliert(const imaging::cDIBSection& bild, int32_t links = 0, int32_t oben = 0)
    {
        if (bild.hdc())
            bild.PaintPicture(Picture2.hdc(), links, oben);
    }
    // Stretches a whole picture over the result preview.
    void ZeigeGestreckt(const imaging::cDIBSection& bild)
    {
        if (bild.hdc())
            bild.StretchPicture(Picture2.hdc(), 0, 0, kBreite, kHoehe, 0, 0, bild.Width(), bild.Height());
    }
    // A working copy of the source preview's picture (empty when there is none).
    void Quelle(imaging::cDIBSection& ziel) const
    {
        if (!Picture1.hdc()) {
            ziel.ClearUp();
            return;
        }
        ziel.CreateForOverwrite(Picture1.Width(), Picture1.Height());
        Picture1.PaintPicture(ziel.hdc());
    }
};

}  // namespace editor
