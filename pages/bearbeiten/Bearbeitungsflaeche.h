#pragma once
// What the editing commands (undo, copy buffer, delete, alignment) need of a page surface: its
// slot and page record, its selection, its undo ring, its element controls as far as a command
// places, stacks, loads, drops or shows them, and where a command's failure goes for the user. The
// commands work on the records and geometry and show nothing themselves; the page surface carries
// the live controls and implements this over them.

#include <cstdint>
#include <optional>
#include <vector>

#include "album/Elementart.h"
#include "album/Ergebnis.h"
#include "pages/geometrie/Auswahl.h"
#include "pages/geometrie/Typen.h"
#include "platform/Rechteck.h"

namespace album {
struct tSeite;
}

namespace bearbeiten {

class Undoring;

// One entry of the selection: the element's kind and number.
struct Auswahl {
    album::Elementart Typ = album::Elementart::Keine;
    int32_t Nr = 0;
    bool operator==(const Auswahl&) const = default;
};

class IBearbeitungsflaeche {
public:
    virtual ~IBearbeitungsflaeche() = default;

    // The page slot, and its page record (nullptr when the slot names none).
    [[nodiscard]] virtual int16_t Slot() const = 0;
    [[nodiscard]] virtual album::tSeite* Seite() const = 0;

    // The selected elements in the order they were selected, and the selection state itself.
    [[nodiscard]] virtual std::vector<Auswahl> AuswahlListe() const = 0;
    [[nodiscard]] virtual geometrie::Seitenauswahl& Auswahlzustand() = 0;
    [[nodiscard]] virtual const geometrie::Seitenauswahl& Auswahlzustand() const = 0;
    // A click on the empty workspace: the selection is cleared and the handles hidden (unless the
    // selection state is told to ignore the click).
    virtual void PicWorkspace_Click() = 0;
    // Selects an element: mode 0 alone, mode 1 added, any other mode only the focus; the handles
    // follow the selection.
    virtual void SetzAnker(album::Elementart typ, int32_t nr, int16_t modus) = 0;
    virtual void VersteckeGriffe() = 0;

    // The page window's undo ring.
    [[nodiscard]] virtual Undoring& Undo() const = 0;

    // The place and size of control nr of that kind, nothing while it is not loaded (or the kind
    // is Keine).
    [[nodiscard]] virtual std::optional<platform::Pixelrechteck> Steuerlage(album::Elementart typ, int32_t nr) const = 0;
    // Moves the loaded control to (links, oben) of the workspace.
    virtual void Verschiebe(album::Elementart typ, int32_t nr, int32_t links, int32_t oben) = 0;
    // Brings the loaded control in front of the others.
    virtual void NachVorne(album::Elementart typ, int32_t nr) = 0;
    // Loads control nr of that kind, hidden; false when it is loaded already or cannot be made.
    virtual bool LadeSteuerelement(album::Elementart typ, int32_t nr) = 0;
    // Unloads control nr of that kind; false when it is not loaded.
    virtual bool EntladeElement(album::Elementart typ, int32_t nr) = 0;
    // Shows element nr from its record (the kind's activation); a picture box shows what it has
    // drawn, unless `VergissBild` made it read its file anew.
    virtual void Aktiviere(album::Elementart typ, int32_t nr) = 0;
    virtual void VergissBild(int32_t nr) = 0;

    // A failure of a command for the user, handed over the moment it arises, so it comes between
    // the steps of a command that goes on (a paste of several elements); the page window shows it.
    virtual void MeldeFehler(const album::Nachricht& nachricht) = 0;
};

}  // namespace bearbeiten
