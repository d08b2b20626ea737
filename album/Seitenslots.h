#pragma once
// Opening and closing pages in the page slots: a new page from the album's page template, giving a
// slot back, and closing every page when the album is given up.

#include <cstdint>
#include <memory>
#include <string>

#include "album/Ergebnis.h"
#include "album/SeitenFenster.h"

namespace album {

// The window of a slot in use; when the slot has none (a page loaded as data only) the factory
// makes one and the table keeps it. nullptr for a slot outside the tables or free.
[[nodiscard]] std::shared_ptr<ISeitenFenster> FensterHolen(int16_t slot);

// Makes a page from a copy of the album's page template in a free slot, marked modified, opens its
// window through the factory, enters it at the end of the page list under `name` ("", a name
// already taken or one unfit for a file name: the next free "Seite<n>"/"Page<n>", for two pages of
// one name would share one page file) and rebuilds the album explorer. The album is
// marked modified from its second page on. Gives the slot, or 0 with the message when the window
// could not be made (see `MacheFenster`): then the page list is as it was.
[[nodiscard]] Ergebnis<int16_t> NeueSeiteAusVorlage(const std::string& name);

// Makes the window of a slot in use through the factory and enters it in the table. The factory
// reports a failure by throwing (or returning nullptr); then the start-up window closes, the slot
// is given back and the result is nullptr, with the message of the shortage and the failure's
// description.
[[nodiscard]] Ergebnis<std::shared_ptr<ISeitenFenster>> MacheFenster(int16_t slot);

// Makes the window of a slot in use (`MacheFenster`), with the page name as its caption, builds it
// from the slot's record and brings it forward; fails when the window could not be made.
[[nodiscard]] Erfolg OeffneFenster(int16_t slot, const std::string& seitenname);

// Gives a slot back: free mark set, modified flag and background name cleared, window released,
// the page list entry that names the slot set to 0.
void GibSlotFrei(int16_t slot);

// Closes every page window without asking and empties the three tables.
void SchliesseAlleSeiten();

// True when the album record or any page of the album that is open is modified.
[[nodiscard]] bool AlbumUngespeichert();

}  // namespace album
