#pragma once
// The album commands as the user gives them, from the main window, a page window or the wizard:
// each runs the album operation, shows what it reports, and after every album save writes the
// album's search file "daten.js" into its folder, so the web album's search finds what was saved.
// Unsaved changes that a new or opened album would give up are saved the same way.

#include <string>

#include "album/Albumoperationen.h"
#include "album/SeitenFenster.h"

namespace seitenfenster {

// Saves the album (`album::AlbumSpeichern`); with `speichernUnter` the user chooses its file.
album::Speicherergebnis SpeichereAlbum(bool speichernUnter);

// A new album (`album::AlbumNeu`); false when the user kept the old one.
bool NeuesAlbum();

// Opens an album file, "" = one the user chooses (`album::AlbumOeffnen`); true when it was opened.
bool OeffneAlbum(const std::string& name);
// The same, `weiter` asked before each page is loaded.
bool OeffneAlbumSeitenweise(const std::string& name, const album::Seitenfortgang& weiter);

// What follows an album file written at `pfad` outside `SpeichereAlbum` (the wizard writes its
// album itself): `album::AlbumGespeichert`, then the search file.
void AlbumGespeichert(const std::string& pfad);

}  // namespace seitenfenster
