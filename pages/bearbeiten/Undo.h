#pragma once
// Recording, undoing and redoing the element steps of a page window, over its page surface and the
// undo ring the surface holds. The main window's toolbar calls `MachUndo` and `MachRedo` on the
// active page window; `ToolUndoRedo` sets the toolbar's undo and redo buttons (11 and 12) from the
// ring of the window that calls it.
//
// Undo and redo check a step's snapshot before they change anything: a missing or damaged file
// leaves the page as it is and reports "Fehler beim bearbeiten vom UNDO: " with the reason to the
// surface (`MeldeFehler`); the ring still moves, so the next undo reaches the step before. A step
// of an element that is no longer on the page changes nothing. Every applied step marks the page
// and the album changed. Nothing here shows a message itself.

#include <cstdint>
#include <string>

#include "pages/bearbeiten/Bearbeitungsflaeche.h"

namespace bearbeiten {

// Copies the element's record into the before-image of its kind; a command calls it before it
// changes the element.
void MerkeVorher(IBearbeitungsflaeche& flaeche, album::Elementart art, int32_t nr);

// Records one step ("Eingefügt", "löschen", "ändern", "Größenänderung") of element nr after the
// change, with the snapshot in the program folder's "Temp/"; a snapshot that cannot be written is
// reported to the surface ("Fehler beim speichern der Datei: " path, CR, reason) after the toolbar
// buttons have followed the ring.
void NeuUndo(IBearbeitungsflaeche& flaeche, const std::string& aktion, album::Elementart art, int32_t nr);

// One command on a selection, one step: every element `NeuUndo` records while it lives joins one
// undo step with one snapshot, written when it ends (and its failure reported then).
class Undoschritt {
public:
    explicit Undoschritt(IBearbeitungsflaeche& flaeche);
    ~Undoschritt();
    Undoschritt(const Undoschritt&) = delete;
    Undoschritt& operator=(const Undoschritt&) = delete;

private:
    IBearbeitungsflaeche& mFlaeche;
    int32_t mNeuesterVorher;
    int32_t mAktuellVorher;
};

// Undo enabled exactly while there is a step to take back, redo while one was taken back.
void ToolUndoRedo(const IBearbeitungsflaeche& flaeche);

// Takes back the current step, for each of its elements: an insertion is removed, a deletion
// re-created (under its old number while that is free, else under a free number that none of the
// step's other elements keeps), a change or a move restores the record from before. The selection
// is cleared first.
void MachUndo(IBearbeitungsflaeche& flaeche);

// Does the next taken-back step again; nothing while there is none.
void MachRedo(IBearbeitungsflaeche& flaeche);

}  // namespace bearbeiten
