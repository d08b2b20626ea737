#pragma once
// The undo ring of one page window: steps in slots 1 … 99 (slot 0 never holds one), each with its
// action word ("Eingefügt", "löschen", "ändern", "Größenänderung"), element kind and number and
// snapshot file. The ring does not slide: the step after slot 99 goes to slot 1 again, and from
// then on undo reaches only the steps recorded since. A new step after undos ends redo there.
//
// A snapshot file holds the element's record as it is after the step and the before-image of its
// kind, each in the album files' record encoding, closed by the album files' trailer, so a
// truncated or damaged file is told from a good one. It is written whole and atomically under a
// name no other ring of this run and no other running program uses. The page window owns the ring
// (the page surface holds it for the window); the files stay until the program deletes the
// snapshot folder's "*.tmp" at its end.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "album/Seite.h"
#include "pages/bearbeiten/Elementrecords.h"

namespace bearbeiten {

inline constexpr int32_t kUndoSchritte = 99;

// A step's two records as its snapshot file holds them.
struct Schnappschuss {
    Elementrecord Nachher;  // the element after the step ("Eingefügt": as inserted; "löschen": as it was)
    Elementrecord Vorher;   // the before-image of its kind when the step was recorded
};

class Undoring {
public:
    Undoring();

    std::array<album::Elementart, kUndoSchritte + 1> UndoArt{};
    std::array<std::string, kUndoSchritte + 1> UndoAktion;
    std::array<std::string, kUndoSchritte + 1> UndoDatei;
    std::array<int16_t, kUndoSchritte + 1> UndoIndex{};
    int32_t UndoAktuell = 0;    // the step an undo takes back; 0: nothing to undo
    int32_t UndoAeltester = 0;  // stays 0: undo stops below slot 1, also after the ring started over
    int32_t UndoNeuester = 0;   // the newest step, the upper end of redo

    // One before-image per kind: a command copies the element's record here before it changes it.
    album::tTextElement VorherText;
    album::tBildElement VorherBild;
    album::tPanoramaElement VorherPanorama;
    album::tSuchElement VorherSuchmaschine;

    // Copies record nr of that kind into the before-image of its kind; false (nothing copied) for
    // Keine or a number outside the list.
    bool MerkeVorher(const album::tSeite& seite, album::Elementart art, int32_t nr);

    // Records a step: the next slot (99 is followed by 1) becomes current and newest and takes the
    // action word, the kind, the number and a new file name; the snapshot of record nr and the
    // before-image is written into the folder `ordner` (made when missing). The step stays entered
    // whatever happens to the file. Returns the message for the user when the file could not be
    // written ("Fehler beim speichern der Datei: " path, CR, reason). Keine as the kind or a number
    // outside the list writes no file.
    std::optional<std::string> NeuUndo(const album::tSeite& seite, const std::string& aktion, album::Elementart art,
                                       int32_t nr, const std::string& ordner);

    [[nodiscard]] bool UndoMoeglich() const { return UndoAktuell != UndoAeltester; }
    [[nodiscard]] bool RedoMoeglich() const { return UndoAktuell != UndoNeuester; }

    // The moves of undo (down by one, not below 0) and redo (up by one, 99 followed by 1).
    void Zurueck();
    void Vor();

    // Re-creating an element under another number: every step of that kind that names `alt`
    // names `neu` from then on.
    void Umnummerieren(album::Elementart art, int32_t alt, int32_t neu);

private:
    uint32_t mRing;  // the ring's part of its file names
    uint32_t mDateien = 0;
    std::string mAngelegterOrdner;  // the folder made for the last snapshot, not looked at again
};

// The step's snapshot, read and checked: nothing, with the reason in `fehler`, when the file is
// missing or unreadable, not a snapshot, damaged, or does not hold two records of that kind.
[[nodiscard]] std::optional<Schnappschuss> LiesSchnappschuss(const std::string& datei, album::Elementart art,
                                                             std::string& fehler);

}  // namespace bearbeiten
