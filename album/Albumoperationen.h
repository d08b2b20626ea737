#pragma once
// Making, opening and saving an album, loading its pages and reordering them. The operations work
// on `kern()` and reach windows only through the hooks (`haken()`), the dialogs (`Dialoge.h`) and
// the message box. Whatever fails is reported to the user once, and nothing the user made is given
// up before what replaces it has been read and the user agreed to leave unsaved changes.

#include <cstdint>
#include <string>

namespace album {

// A new album: offers to save unsaved changes (cancel keeps everything; a failed save keeps the
// album), closes every page, takes the standard template ("album.vor", then "Album.vor" in the
// program folder) or the built-in defaults, and opens one empty page "Seite1"/"Page1". The new
// album is not modified. False when the user kept the old album.
bool AlbumNeu();

// Opens an album file (".apr"), or with an empty name one the user chooses. The file is read
// before the open album is given up; a missing or unreadable file is reported and changes nothing.
// Page entries whose file is not where the entry says but in the album's folder (a moved album)
// are redirected there. Every page is loaded into a window. A template (".vor") opens as a new
// unsaved album made from it. True when the album was opened.
bool AlbumOeffnen(std::string name);

// Saves the album: with `speichernUnter`, or when it has no file yet, the user chooses the file
// (".apr" is added when the name has another ending). Every page that is modified or has no file
// yet is saved first, then the album file that lists them, then the search database. True when
// all of it was written; a cancel or a failure leaves the album modified.
bool AlbumSpeichern(bool speichernUnter);

// Loads a page into a slot and returns the slot (0 when nothing was loaded).
// - pos >= 1 with an open page: that window comes forward; nothing else.
// - pos >= 1: the entry's page file (the entry's folder, else the album folder), or `name`.
// - pos 0: the file `name`, or one the user chooses; the page is added to the album under its
//   file name (made unique), and the album is marked modified.
// A missing file is looked for; when the user does not want to search for it the page opens as a
// new page from the template, marked modified; so does a page of an album that has no folder yet
// (it was closed before it was ever saved). Unreadable files are reported. With `nurDaten` the
// page gets no window.
int16_t SeiteLaden(int16_t pos, std::string name, bool nurDaten);

// Moves the page at position `von` to position `nach` (the pages between move by one place), with
// its export flag; marks the album modified, rebuilds the explorer and selects the page. Nothing
// happens when the positions are equal or either lies outside 1 … page count.
void VerschiebeSeite(int16_t von, int16_t nach);

}  // namespace album
