#pragma once
// The selection of one page window: the selected elements, the focused element, the rectangles the
// handles and the drag frame are drawn from, the picture's handle points, and the flags that keep
// selection, handles and commands consistent while handlers run inside one another. The page window
// owns one instance and reads and writes its members directly; the methods are the rules that
// change them. (Elsewhere the program names the list `AuswahlListe`, the rectangle `AuswahlRahmen`,
// the frame `UmrissRahmen` and the drag flag `MausGedrueckt`.)

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "album/Elementart.h"
#include "album/Seite.h"
#include "pages/geometrie/Typen.h"
#include "platform/Bildgroesse.h"
#include "platform/Rechteck.h"

namespace geometrie {

// One selected element, with the place of its control when the last drag began.
struct tMarkierung {
    int32_t ElementNr = 0;
    album::Elementart ElementTyp = album::Elementart::Keine;
    int32_t StartLeft = 0;
    int32_t StartTop = 0;
    int32_t StartWidth = 0;
    int32_t StartHeight = 0;
    bool operator==(const tMarkierung&) const = default;
};

// Where the handles go after an anchoring.
enum class Ankerart {
    Keine,     // nothing selected: the handles are hidden
    Bild,      // one picture alone: on its handle points
    Rechteck,  // anything else: around `AuswahlRechteck`
};

class Seitenauswahl {
public:
    // Entry 0 is never used; entries 1.. are the selected elements in the order they were added,
    // neither sorted nor unique.
    std::vector<tMarkierung> MarkierteElemente{1};
    album::Elementart FokusTyp = album::Elementart::Keine;
    int16_t FokusNr = 0;  // 0: no element has the focus
    platform::Pixelrechteck AuswahlRechteck;
    platform::Pixelrechteck ZiehRahmen;
    EckPunkteFeld EckPunkte{};

    bool AnkerGesperrt = false;   // SetzAnker and Font_Change do nothing while set
    bool KlickIgnorieren = false;  // the next workspace click keeps the selection
    bool ZiehenAktiv = false;      // a handle press has not been released yet

    // The drag in progress (set by the press, read by every move).
    bool PerTastatur = false;  // the gesture comes from the arrow keys: X and Y are the point
    int32_t StartX = 0;        // press origin
    int32_t StartY = 0;
    platform::Bildgroesse StartBild;  // drawn size of the last selected picture at the press
    int32_t LetztesX = 0;      // the last mouse point a move handled
    int32_t LetztesY = 0;

    // The number of selected elements.
    [[nodiscard]] int Anzahl() const { return static_cast<int>(MarkierteElemente.size()) - 1; }

    // The list and focus part of anchoring: with `shift` 0 the element becomes the only selected one,
    // with 1 it is appended (also when it is selected already), with any other value the list stays.
    // The focus becomes the element in every case. Returns false, changing nothing, while
    // `AnkerGesperrt` is set.
    bool SetzAnker(album::Elementart typ, int32_t bi, int16_t shift);

    // Where an anchoring puts the handles now.
    [[nodiscard]] Ankerart Anker() const;

    // The click on the empty workspace: consumes `KlickIgnorieren` and returns false, or ends the
    // selection whole and returns true, when the page is to hide its handles and disable the
    // selection commands. `FokusTyp` keeps its last kind. The list goes too: a later Shift selection
    // starts afresh, and no command acts on elements the page no longer shows as selected.
    bool PicWorkspace_Click();

    // Drops the entries whose element no longer exists on the page (deleted while selected), so no
    // command ever acts on a freed record.
    void EntferneFreie(const album::tSeite& seite);
};

// True when the selected element still exists: its number lies in its list and its record is in
// use. Keine gives false.
[[nodiscard]] bool ElementVorhanden(const album::tSeite& seite, album::Elementart art, int32_t nr);

// Which mouse event of an element control.
enum class Mausereignis { Druck, Zug, Loslassen };

// True when an element's mouse event goes on to the handles as an event of the centre handle 8:
// only for the focused element and only in edit mode; a press only with the left button, except on
// a search element, whose press with any button starts a drag.
[[nodiscard]] bool AnGriffWeiterleiten(Mausereignis ereignis, album::Elementart typ, int32_t nr,
                                       const Seitenauswahl& auswahl, bool playmode, int16_t button);

// The alignment commands of the tool window by the number of selected elements: aligning needs two,
// distributing three.
struct Ausrichtung {
    bool ausrichten = false;
    bool verteilen = false;
};
[[nodiscard]] Ausrichtung AusrichtungFuer(int anzahl);

// The rectangle around the given control places (rounded half to even); none for an empty selection.
[[nodiscard]] std::optional<platform::Pixelrechteck> calcAuswahlRechteck(std::span<const Steuerlage> elemente);

// The status line of a selection rectangle: "B:" width " H:" height "   L:" left " T:" top.
[[nodiscard]] std::string Statusanzeige(const platform::Pixelrechteck& r);

}  // namespace geometrie
