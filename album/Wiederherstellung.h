#pragma once
// The unsaved work of a program told to end with nobody to ask (a closed terminal, a logout, a
// `kill`): kept in the program folder, as editors keep theirs, and offered at the next start. The
// album's files are not written unasked: the user may not have wanted those changes, and an album
// never saved has no place to go. What is kept is the album record and the record of every page
// changed since it was saved, with what their files held as far as this program had read them, all
// or nothing: written into a folder of its own that gets its name (`brissicherung-<process>-<start
// time>`) once it is whole.

#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace album {

// Keeps the open album's unsaved work in the program folder `programmordner`; nothing when there
// is none. Whether it was kept (or there was nothing to keep).
[[nodiscard]] Erfolg SichereUngespeichertes(const std::string& programmordner);

// Work kept so by a program that no longer runs.
struct Sicherung {
    std::string ordner;  // where it is kept
    std::string album;   // the album's file, "" for one never saved
    std::string name;    // the album's name
    // The files it was based on (the album file, the files of its kept pages) that another program
    // changed or removed since it was kept: a second Brisora that saved the album meanwhile.
    std::vector<std::string> geaendert;
    // Kept by an earlier version, which did not record what those files held then: whether they
    // changed since is not known.
    bool grundlageUnbekannt = false;
};
[[nodiscard]] std::vector<Sicherung> LiegendeSicherungen(const std::string& programmordner);

// Opens the album of `sicherung` with its kept pages and album record in place of what its files
// hold, all marked unsaved, and removes what was kept once it is open. The open album is given up
// without a question: at the start nothing of it is the user's yet. The loading of the other pages
// asks through `frage`. A later save asks before it writes over a file it was based on that
// changed since it was kept, or whose stand then is not known (`OeffneAlbumsatz`).
[[nodiscard]] Ergebnis<bool> StelleWiederHer(const Sicherung& sicherung, const Rueckfrage& frage);
// Removes what was kept.
void VerwirfSicherung(const Sicherung& sicherung);

}  // namespace album
