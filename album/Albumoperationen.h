#pragma once
// Making, opening and saving an album, loading its pages and reordering them. The operations work
// on `kern()` and reach windows only through the hooks (`haken()`) and the dialogs (`Dialoge.h`).
// They give back what went wrong, worded for the user, for the command that called them to show
// once; nothing the user made is given up before what replaces it has been read and the user
// agreed to leave unsaved changes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "album/Dateistand.h"
#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "album/SeitenFenster.h"

namespace album {

// The message that the user cancelled the saving of pages ("Abbruch", plain OK), the same German
// text in either language.
[[nodiscard]] Nachricht SpeichernAbgebrochen();

// How the album is saved when the user wants unsaved changes saved before it is given up: the
// program's save command, which shows what the save reports, does what follows a save and then
// calls `danach` with how it ended.
using Albumsicherung = std::function<void(std::function<void(Speicherergebnis)> danach)>;
// Shows what the loading of one page of an opened album reported, before the next page is loaded
// (which may ask the user where a missing page file went).
using Seitenmelder = std::function<void(const Nachrichten&)>;
// Runs before each page of an opened album is loaded, with the pages loaded so far and their
// number, and once more after the last (all of them loaded); the page is loaded, or the open
// ended, once it calls `fortsetzen` with true (at once, or later from the window's event loop,
// which then runs between two pages), and false stops the loading there.
using Seitenfortgang = std::function<void(int geladen, int anzahl, std::function<void(bool weiter)> fortsetzen)>;

// The album operations below go on in `danach` on the window's thread once what they wait for is
// in: a save's copies (`LegeVorausAb`), the take-back of a save-as that did not finish. Where
// nothing is copied, `danach` runs before the call returns.

// A new album: offers to save unsaved changes through `sichern` (cancel keeps everything; a failed
// save keeps the album), closes every page, takes the standard template ("album.vor", then
// "Album.vor" in the program folder) or the built-in defaults, and opens one empty page
// "Seite1"/"Page1". The new album is not modified. False when the user kept the old album; a
// template that could not be read, and a first page whose window could not be made, leave their
// messages in that order.
void AlbumNeu(const Albumsicherung& sichern, std::function<void(Ergebnis<bool>)> danach);

// Opens an album file (".apr"), or with an empty name one the user chooses. The file is read
// before the open album is given up (unsaved changes are offered to `sichern`); a missing or
// unreadable file leaves its message and changes nothing.
// Page entries whose file is missing or outside the album's folder, while the album's folder holds
// a file of that name (a moved or copied album), are redirected there. When the album was saved in
// another folder than it is opened from, the media of its pages and templates below that folder
// are read below this one (`kern().Umzug`, `VerorteMedien`). Every page is loaded into a window (a
// page file outside the album's folder is refused, see `SeiteLaden`). A template (".vor")
// opens as a new unsaved album made from it. True when the album was opened. What the loading of
// each page reports goes to `melde` as it comes; the loading asks its questions through `frage`.
// When `weiter` stops the loading, the album is open with the pages loaded so far; the others
// stay in its page list, closed, as pages the user closed. Without `weiter` the pages are loaded
// before the call returns.
void AlbumOeffnen(std::string name, const Albumsicherung& sichern, Seitenmelder melde, Rueckfrage frage,
                  Seitenfortgang weiter, std::function<void(Ergebnis<bool>)> danach);

// Opens the album record `album` as it stands (its file and its pages' files where its paths say,
// a record never saved without either), the pages at the positions in `seiten` from those records
// instead of their files, and all of it marked unsaved: work kept when a program was ended with
// nobody to ask (`StelleWiederHer`). The open album is given up unasked. What a page's loading
// reports comes back; it asks through `frage`. A later save compares the album file and the files of
// the pages in `seiten` with what they held when that work was kept (`grundlage`), so it asks
// before it writes over what another program saved there since; the other pages are read now.
[[nodiscard]] Ergebnis<bool> OeffneAlbumsatz(tAlbum album, std::map<int16_t, tSeite> seiten, const Grundstaende& grundlage,
                                             const Rueckfrage& frage);

// Saves the album: with `speichernUnter`, or when it has no file yet, the user chooses the file
// (".apr" is added when the name has another ending). Page files stay inside their album's
// folder: in a new folder, open pages are saved there anew and the files of the others are copied
// there, under free names. Before anything is written, the media of every page and template that lie
// outside the album's folder are placed into it in one run away from the window's thread
// (`LegeVorausAb`), which the user may stop: the save then ends `Abgebrochen` without a message,
// and the album and its folder are as they were (the album at once, its folder once the copies
// are gone again, when `danach` runs). Every page that is modified, has no file yet or
// shows media outside the album's folder that the run placed or could not copy is saved first; the files of the pages that no window saves get their media
// pointed at where they are now (`VerorteMedien`: an album opened from another folder than it was
// saved in) and placed (`LegeSeitenmedienAb`), and so do the page and cover templates; then the
// album file that lists them is written. After a save-as nothing the album shows lies in its old
// folder but what was refused for the album's folder (no picture or sound for its place, which
// stays where it is), and a copy that failed is tried again by every later save, also in a later
// run of the program. A cancel of a page save leaves the message that the saving of pages was cancelled; a
// page that failed has been reported by its window; the album's own failures (a page file that
// cannot be written) leave their message. Media files that could not be copied into the folder do not stop
// the save: one message names them all (`DraussenNachricht`), and the album stays modified; it
// names the refused files too, which leave the album saved. When a
// save-as does not finish, the album keeps its old file, folder, page files, templates and
// modified pages; when a save does not finish, the album stays modified if its page list changed
// on the way. The search file beside the album is the caller's to write.
void AlbumSpeichern(bool speichernUnter, std::function<void(Ergebnis<Speicherergebnis>)> danach);

// What follows a written album file `pfad`, wherever the album was saved: the album counts as
// unchanged, becomes the last album and the first recent file, and the album explorer is
// refreshed.
void AlbumGespeichert(const std::string& pfad);

// Loads a page into a slot and gives the slot (0 when nothing was loaded, with the message why when
// something failed).
// - pos >= 1 with an open page: that window comes forward; nothing else.
// - pos >= 1: the entry's page file (`Seitendatei`), or `name`.
// - pos 0: the file `name`, or one the user chooses; the page is added to the album under its
//   file name (made unique), and the album is marked modified.
// A page that has no file yet (never saved) opens as a new page from the template, marked
// modified. A missing file is looked for: the user is asked through `frage` whether to search for
// it (a question the loading depends on, so it is asked on the way); when the user does not want
// to, the page opens the same way. The page file an entry names must lie inside the album's folder: one elsewhere is
// refused with a message and nothing is read. A file the caller or the user chose that lies
// elsewhere (or is no ".apg" file) is read as a copy: the page has no file of its own yet, is
// marked modified and is saved into the album's folder. An unreadable file leaves its message.
// The media of a page read from a file are looked for where the album is now (`VerorteMedien`);
// that does not mark the page modified: its file is written anew at the next album save.
// With `nurDaten` the page gets no window.
[[nodiscard]] Ergebnis<int16_t> SeiteLaden(int16_t pos, std::string name, bool nurDaten, const Rueckfrage& frage);

// Moves the page at position `von` to position `nach` (the pages between move by one place), with
// its export flag; marks the album modified, rebuilds the explorer and selects the page. Nothing
// happens when the positions are equal or either lies outside 1 … page count.
void VerschiebeSeite(int16_t von, int16_t nach);

}  // namespace album
