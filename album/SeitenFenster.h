#pragma once
// What the album core needs of a page window. The page window itself lives with the page editing
// code; until a slot has a window, the table holds none and code that needs one checks for it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace album {

// How a save ended. A cancel was the user's choice and is reported as such; a failure has already
// been reported where it happened (a write error by the writer) and is never called a cancel.
enum class Speicherergebnis { Gespeichert, Abgebrochen, Fehlgeschlagen };

// A page save asked of a window: how it ended and, for a page file written, the media files it
// names that could not be copied into the album's folder ("path (reason)"). The page refers to
// them where they are and stays modified, so the next save tries the copies again; nothing is
// lost, so the save counts as done. Files refused for the album's folder (no picture or sound for
// their place) are named in `abgelehnt`; the page refers to them where they are. The caller tells
// the user (an album save once for all pages).
struct Seitensicherung {
    Speicherergebnis ergebnis = Speicherergebnis::Gespeichert;
    std::vector<std::string> draussen;
    std::vector<std::string> abgelehnt = {};
};

class ISeitenFenster {
public:
    virtual ~ISeitenFenster() = default;

    [[nodiscard]] virtual int Slot() const = 0;
    virtual void SetzeTitel(const std::string& titel) = 0;
    [[nodiscard]] virtual std::string Titel() const = 0;
    virtual void Aktiviere() = 0;
    // Closes the window; with `ohneFrage` it does not offer to save.
    virtual void Schliesse(bool ohneFrage) = 0;
    // The window's own question before it closes, asked while it stays open (the program's end asks
    // every page before any closes): `danach(true)` when the user wants it kept, once a save the
    // answer asked for has copied the page's files (at once when nothing is copied). A window with
    // nothing to ask answers false.
    virtual void Schliessfrage(std::function<void(bool bleibt)> danach) { danach(false); }
    // Saves the page; with `ohneFrage` as if the user had agreed. A "no" to the question (the
    // page keeps its changes unsaved, or a page never saved leaves the album) counts as done.
    // `danach` runs on the window's thread once the page's media are copied and its file written:
    // at once when nothing is copied (an album save asks it once it has placed the page's media,
    // `LegeVorausAb`).
    virtual void SpeicherDieseForm(bool speichernUnter, bool ohneFrage, std::function<void(Seitensicherung)> danach) = 0;
    // Rebuilds the window's controls from the slot's page record.
    virtual void NeuZeichnen() = 0;
    // Undo and redo of the window's element steps (the main toolbar's buttons). A window without
    // element controls records no steps, so has none to take back.
    virtual void MachUndo() {}
    virtual void MachRedo() {}
    // The slot's page was made anew from nothing (a special page remade while open): the window's
    // steps name elements the page no longer holds, so none is left to take back or do again.
    virtual void VergissSchritte() {}

    // What the new-album wizard needs of a page window while it fills the pages.
    //
    // Inserts the picture files, in rows from (x, y) of the page, as files dropped there are (a
    // file that is no picture is named in a message); the window is shown maximized for it, so the
    // rows span its width. The files are read beside the window: the call returns at once and
    // `fertig` runs from the event loop once the run has ended, with the number of pictures placed
    // on the page: fewer than the files when it ended early or left some out; and with the
    // message that names what it left out (none when the page was gone or the user stopped the
    // run), which the caller tells as part of its own. `nachBild` runs after each picture was taken
    // over, also one the page then gives back. False, inserting nothing and never running
    // `fertig`, for a window without element controls.
    using Einfuegeende = std::function<void(size_t platziert, std::optional<Nachricht> nichtEingefuegt)>;
    virtual bool FuegeBilderEin(std::vector<std::string> /*pfade*/, int32_t /*x*/, int32_t /*y*/,
                                const std::function<void()>& /*nachBild*/, Einfuegeende /*fertig*/)
    {
        return false;
    }
};

}  // namespace album
