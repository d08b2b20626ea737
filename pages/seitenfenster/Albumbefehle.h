#pragma once
// The album commands as the user gives them, from the main window, a page window or the wizard:
// each runs the album operation, shows what it reports, and after every album save writes the
// album's search file "daten.js" into its folder, so the web album's search finds what was saved.
// Unsaved changes that a new or opened album would give up are saved the same way. Each goes on
// in `danach` once its copies are in (`album::AlbumSpeichern`); where nothing is copied, before
// the call returns.

#include <functional>
#include <string>

#include "album/Albumoperationen.h"
#include "album/SeitenFenster.h"

namespace seitenfenster {

// Saves the album (`album::AlbumSpeichern`); with `speichernUnter` the user chooses its file.
void SpeichereAlbum(bool speichernUnter, std::function<void(album::Speicherergebnis)> danach);

// A new album (`album::AlbumNeu`); false when the user kept the old one.
void StarteNeuesAlbum(std::function<void(bool neu)> danach);

// Opens an album file, "" = one the user chooses (`album::AlbumOeffnen`); true when it was opened.
// `weiter` is asked before each page is loaded.
void StarteAlbumOeffnen(const std::string& name, const album::Seitenfortgang& weiter,
                        std::function<void(bool offen)> danach);

// What follows an album file written at `pfad` outside `SpeichereAlbum` (the wizard writes its
// album itself): `album::AlbumGespeichert`, then the search file.
void AlbumGespeichert(const std::string& pfad);

}  // namespace seitenfenster
