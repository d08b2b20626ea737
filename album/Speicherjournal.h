#pragma once
// The journal of a work that writes into a folder the user chose (an album saved, a new album
// built, a web album exported, a picture turned): what it makes there is recorded in the program
// folder while it runs (`platform::Anlagebuch`), so that the start after a program killed on the
// way finds and removes what that work left there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "platform/Anlagebuch.h"

namespace album {

// Begins the journal of a work in the folder `ordner` (in the program folder,
// `kern().Programmpfad`); `abschluss` for a work that ends with writing that file (an album file):
// once it is written, nothing of the work is taken back; `umfang` what a start takes back after the
// work was killed. None without a program folder.
[[nodiscard]] std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournal(
    const std::string& ordner, const std::string& abschluss = {},
    platform::Zuruecknahme umfang = platform::Zuruecknahme::Alles);

// The same for a work whose folder an album's work holds already (a page's copies during an album
// save): none then, the album's journal names what it makes.
[[nodiscard]] std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournalWennNoetig(const std::string& ordner,
                                                                                    const std::string& abschluss = {});

// The journals of a work whose every file is whole once it has its name (an export, a turned
// picture, a batch of pictures), one for each folder in `ordner` it writes into: a start after it
// was killed removes the temporary files it left there.
using Journale = std::vector<std::unique_ptr<platform::Anlagebuch>>;
[[nodiscard]] Journale BeginneZwischendateienjournale(const std::vector<std::string>& ordner);

// The journals in the program folder `programmordner` that no running program writes: those of
// works whose program was killed. A journal names its program by number and start time, so one of
// a program whose number a later program got counts as left.
[[nodiscard]] std::vector<std::string> VerwaisteSpeicherjournale(const std::string& programmordner);

// At the start: removes what the works of those journals left (`platform::RaeumeAnlagenAuf`), and
// the journals. Where files such works made were changed since, `frage` is asked once, naming the
// files, whether they go too (`Antwort::Ja`, not the default); otherwise they stay. Files a journal
// names outside its folder are never touched, and named in the same message (or one of their own).
void RaeumeSpeicherjournaleAuf(const std::string& programmordner, const std::function<Antwort(const Nachricht&)>& frage);

}  // namespace album
