#pragma once
// The handle gestures of one page: press, move and release of a handle (or of the focused element,
// which forwards as the centre handle 8), the arrow keys that replay such a gesture, and the
// anchoring of the handles. The page window forwards its events here and then shows what comes
// back: where the handles go, whether the outline mode began, and the status line. The records of
// the page slot and the selection are changed here; the controls through `IElementsteuerung`.
//
// A press snapshots every selected element; each move recomputes every element from its snapshot
// and the distance from the press origin; the release writes the controls' geometry into the records
// with one undo step per element. Entries of elements that no longer exist are passed over.
// With live moving off the press hides the elements and the page its handles; the page then keeps
// the pointer grabbed on its surface, so the moves and the release still arrive.

#include <cstdint>
#include <functional>
#include <optional>

#include "pages/geometrie/Auswahl.h"
#include "pages/geometrie/Elementsteuerung.h"
#include "pages/geometrie/Fangraster.h"
#include "pages/geometrie/Tasten.h"
#include "platform/Rechteck.h"

namespace geometrie {

// Where the handles go: around `Rechteck` (with the status line `Statusanzeige(Rechteck)`), or, for
// one picture alone, on the selection's `EckPunkte` 0..7 with handle 8 on the middle of `Rechteck`,
// the picture's box.
struct Ankerung {
    Ankerart Art = Ankerart::Keine;
    platform::Pixelrechteck Rechteck;
    bool operator==(const Ankerung&) const = default;
};

// What the page window does for the drag besides showing and placing controls.
struct Ziehhaken {
    // At the release, before the step is recorded: keep the element's record from the page as it
    // was when the drag began (a picture's record follows the pointer while it is dragged) as the
    // before-image of the undo step.
    std::function<void(album::Elementart typ, int32_t nr, const album::tSeite& vorher)> VorherMerken;
    // After the release changed it: record the step ("Größenänderung") from the before-image.
    std::function<void(album::Elementart typ, int32_t nr)> NeuUndo;
    // Load a picture again at its new size (its size left the band it was loaded for).
    std::function<void(int32_t nr)> AktiviereBild;
};

class Elementziehen {
public:
    // The slot's page record must exist for as long as the gestures run.
    Elementziehen(int16_t slot, Seitenauswahl& auswahl, IElementsteuerung& steuerung);

    tRaster Raster;
    // Elements follow the pointer; off: they hide and an outline follows from the first move, not
    // after the handle was held still a while (an outline over an element that has not moved shows
    // nothing new), so no timer waits for it.
    bool LiveMove = true;
    Ziehhaken Haken;

    // The press. `x`, `y` count only in a keyboard gesture (`PerTastatur`); a mouse gesture takes
    // the screen position of the pointer. Returns true when the outline mode began: the page hides
    // its handles, disables its order buttons and draws `ZiehRahmen` a moment later. A second
    // press before the release changes nothing.
    bool Fokus_MouseDown(float x, float y, tEckPunkt zeiger);

    // One move. With several elements selected every handle moves (`index` becomes 8). Returns
    // where the handles go now, or nothing (a repeated mouse point, no press).
    std::optional<Ankerung> Fokus_MouseMove(int16_t& index, float x, float y, tEckPunkt zeiger);

    // The release: the records take the controls' geometry, the page and the album are marked
    // changed, every hidden element is shown again. Returns the anchoring (the page shows all nine
    // handles), or nothing when no press was in progress; `ZiehRahmen` is then off the page.
    std::optional<Ankerung> Fokus_MouseUp();

    // A key on the handles, while they are shown. A gesture runs whole here and its anchoring comes
    // back in `anker`; a turn of the focused picture too. "Eigenschaften" is for the page to open
    // the focused element's dialog.
    Tastenwirkung Fokus_KeyDown(int16_t keyCode, int16_t shift, std::optional<Ankerung>& anker);

    // Anchoring of an element (selection rule of `Seitenauswahl::SetzAnker`), and where the handles
    // go for the selection as it stands. Nothing while `AnkerGesperrt` is set.
    std::optional<Ankerung> SetzAnker(album::Elementart typ, int32_t bi, int16_t shift);
    [[nodiscard]] Ankerung BerechneAnker();

private:
    album::tSeite& seite() const;
    void zieheBild(const tMarkierung& e, int griff, int32_t dX, int32_t dY);
    void zieheText(const tMarkierung& e, int griff, int32_t dX, int32_t dY, bool& ausgleich);
    void loslassen(const tMarkierung& e);

    int16_t mSlot;
    Seitenauswahl& mAuswahl;
    IElementsteuerung& mSteuerung;
    tEckPunkt mMauspunkt;
    album::tSeite mSeiteVorher;  // the page when the drag began
};

// True when a picture is to be loaded again after a resize: it has a dynamic frame or pictures are
// loaded reduced, it has a fitted size recorded, and its control's size left the band from the
// fitted size ÷ 1.1 to × 1.1 in either direction.
[[nodiscard]] bool MussNeuLaden(const album::tBildElement& bild, bool ladenVerkleinert, double breite, double hoehe);

}  // namespace geometrie
