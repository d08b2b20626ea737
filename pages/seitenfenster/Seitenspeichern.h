#pragma once
// Saving the page of a page window: the question that is asked, what each answer does to the
// album, and the page's media files, which are copied into the album's folder before the page file
// is written. The window supplies its caption and the main window's; the records are `kern()`'s.

#include <cstdint>
#include <functional>
#include <string>

#include "album/Albumkopie.h"

namespace seitenfenster {

// How a save ended. Only `Abgebrochen` and `Fehlgeschlagen` keep a closing window open.
enum class Speicherausgang {
    Gespeichert,       // the page file was written
    Unveraendert,      // nothing to save: the page has a file and no changes (or it is a template)
    NichtGespeichert,  // the user answered "nein" for a page that has a file; its changes are dropped
    Entfernt,          // "nein" for a page never saved: it left the album; its window is to close
    Abgebrochen,       // the user cancelled the question or a file dialog
    Fehlgeschlagen,    // a write failed; it has been reported
    Unvollstaendig,    // the page file was written, but media files it names stayed outside the album folder
};

// Whether a closing window stays open after this outcome: also when files stayed outside, so the
// page's next save can still copy them.
[[nodiscard]] constexpr bool HaeltFensterOffen(Speicherausgang a)
{
    return a == Speicherausgang::Abgebrochen || a == Speicherausgang::Fehlgeschlagen
           || a == Speicherausgang::Unvollstaendig;
}

// The question for the page with caption `titel`, in the user's language, with the note for a
// page never saved (when the album has a file) or for an album never saved.
[[nodiscard]] std::string Speicherfrage(const std::string& titel, bool seiteOhneDatei, bool albumOhneDatei);

// Saves the page of a slot, then calls `danach` with how it ended. Its media files are copied into
// the album folder first, beside the window's thread (`album::LegeVorausAb`): `danach` runs once
// they are in, on the window's thread (at once when nothing is copied). A file that cannot be
// copied keeps its path, and the page, though written, stays modified and the album changed
// (`Unvollstaendig`). A file refused for the album's folder keeps its path too, and the page
// counts as saved; a message names the files that stayed outside ("path (reason)"). Copies the user
// stops leave the page unwritten (`Abgebrochen`). With `fragen` the question is shown (buttons ja /
// nein / abbrechen, `haupttitel` as its title); without it the answer is "ja". `unter` saves even
// an unchanged page and lets the user choose the file; a page file chosen in the album's folder
// renames the page after it (unless another page has that name). An album never saved is saved
// instead, with this page. "nein" for a page never saved takes it out of the page list and marks
// the album changed; the caller closes its window. A write that fails leaves the page modified. A
// slot without a page list entry (a template) has nothing to save here. A file chosen with an HTML
// name gets the page's web page, written beside the window's thread too; stopped by the user, it
// ends `Abgebrochen`.
void SpeichereSeite(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
                    std::function<void(Speicherausgang)> danach);

// The same for a caller that tells the user once for a whole save (an album save, the wizard's
// build): the files that stayed outside go to `danach` instead of a message.
void SpeicherDieseForm(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
                       std::function<void(Speicherausgang, album::Seitenablage)> danach);

// Takes every page list entry that names the slot out of the list (the later ones move up) and
// returns whether one was there. Slot 0 names no page: nothing happens for it.
bool NimmSeiteAusListe(int16_t slot);

}  // namespace seitenfenster
