#pragma once
// The undo ring of one page window: steps in slots 1 … 99 (slot 0 never holds one), each with its
// action word ("Eingefügt", "löschen", "ändern", "Größenänderung"), the elements it touched (kind
// and number) and one snapshot file. The ring does not slide: the step after slot 99 goes to slot
// 1 again, and from then on undo reaches only the steps recorded since. A new step after undos
// ends redo there.
//
// A command on a whole selection (a move, a deletion, a paste, an alignment, a font) is one step:
// between `BeginneSchritt` and `BeendeSchritt` every element recorded joins the open step, so one
// undo takes back all of them and one file holds them, however many they are.
//
// A snapshot file holds, per element of the step, its record as it is after the step and the
// before-image of its kind, each in the album files' record encoding, closed by the album files'
// trailer, so a truncated or damaged file is told from a good one. It is written whole and
// atomically under a name no other ring of this run and no other running program uses. The page
// window owns the ring (the page surface holds it for the window); the files stay until the
// program deletes the snapshot folder's "*.tmp" at its end.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "album/Seite.h"
#include "pages/bearbeiten/Elementrecords.h"

namespace bearbeiten {

inline constexpr int32_t kUndoSchritte = 99;

// One element of a step. `ImSchnappschuss`: its records are in the step's file (false for the
// kind Keine or a number the list did not hold when the step was recorded).
struct Undoelement {
    album::Elementart Art = album::Elementart::Keine;
    int16_t Index = 0;
    bool ImSchnappschuss = false;
    bool operator==(const Undoelement&) const = default;
};

// An element's two records as its step's snapshot file holds them.
struct Schnappschuss {
    Elementrecord Nachher;  // the element after the step ("Eingefügt": as inserted; "löschen": as it was)
    Elementrecord Vorher;   // the before-image of its kind when the step was recorded
};

class Undoring {
public:
    Undoring();

    std::array<std::string, kUndoSchritte + 1> UndoAktion;
    std::array<std::string, kUndoSchritte + 1> UndoDatei;
    std::array<std::vector<Undoelement>, kUndoSchritte + 1> UndoElemente;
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

    // Records element nr of that kind as changed by `aktion`, with its record as it is now and the
    // before-image of its kind. Outside a command on a selection it is a step of its own: the next
    // slot (99 is followed by 1) becomes current and newest and takes the action word, the element
    // and a new file name, and the snapshot is written into the folder `ordner` (made when
    // missing). Inside one it joins the open step (a new action word opens the next step), and
    // `BeendeSchritt` writes the file. The step stays entered whatever happens to the file. Returns
    // the message for the user when a file could not be written ("Fehler beim speichern der
    // Datei: " path, CR, reason). Keine as the kind or a number outside the list keeps no records.
    std::optional<std::string> NeuUndo(const album::tSeite& seite, const std::string& aktion, album::Elementart art,
                                       int32_t nr, const std::string& ordner);

    // A command on a selection begins and ends its step; they may nest, the outermost end writes.
    // `BeendeSchritt` returns the message of a file that could not be written, as `NeuUndo` does.
    void BeginneSchritt();
    std::optional<std::string> BeendeSchritt();
    [[nodiscard]] bool Sammelt() const { return mSammeltiefe > 0; }

    [[nodiscard]] bool UndoMoeglich() const { return UndoAktuell != UndoAeltester; }
    [[nodiscard]] bool RedoMoeglich() const { return UndoAktuell != UndoNeuester; }

    // The moves of undo (down by one, not below 0) and redo (up by one, 99 followed by 1).
    void Zurueck();
    void Vor();

    // Re-creating an element under another number: every step's element of that kind that names
    // `alt` names `neu` from then on.
    void Umnummerieren(album::Elementart art, int32_t alt, int32_t neu);

private:
    void oeffne(const std::string& aktion, const std::string& ordner);
    void nimmAuf(const album::tSeite& seite, album::Elementart art, int32_t nr);
    std::optional<std::string> schliesse();

    uint32_t mRing;  // the ring's part of its file names
    uint32_t mDateien = 0;
    std::string mAngelegterOrdner;  // the folder made for the last snapshot, not looked at again

    // The step being recorded: its encoded records so far, its folder, the first encoding failure.
    int32_t mSammeltiefe = 0;
    bool mOffen = false;
    std::vector<uint8_t> mBytes;
    std::string mOrdner;
    std::string mKodierfehler;
};

// The step's snapshot, read and checked: the records of the elements of those kinds, in order;
// nothing, with the reason in `fehler`, when the file is missing or unreadable, not a snapshot,
// damaged, or does not hold exactly two records of each kind named.
[[nodiscard]] std::optional<std::vector<Schnappschuss>> LiesSchnappschuss(const std::string& datei,
                                                                          const std::vector<album::Elementart>& arten,
                                                                          std::string& fehler);

// The kinds of the elements of a step whose records its file holds, in order.
[[nodiscard]] std::vector<album::Elementart> ArtenImSchnappschuss(const std::vector<Undoelement>& elemente);

}  // namespace bearbeiten
