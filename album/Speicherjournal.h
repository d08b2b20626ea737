#pragma once
// A save's journal: what a save writes into an album's folder is recorded in the program folder
// while it runs (`platform::Anlagebuch`), so that the start after a program killed during a save
// finds and removes what that save left there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "platform/Anlagebuch.h"

namespace album {

// Begins the journal of a save into the album folder `ordner` (in the program folder,
// `kern().Programmpfad`); `albumdatei` for a save that ends with writing that album file (a
// save-as): once it is written, nothing of the save is taken back. None without a program folder.
[[nodiscard]] std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournal(const std::string& ordner,
                                                                          const std::string& albumdatei = {});

// The journals in the program folder `programmordner` that no running program writes: those of
// saves whose program was killed.
[[nodiscard]] std::vector<std::string> VerwaisteSpeicherjournale(const std::string& programmordner);

// At the start: removes what the saves of those journals left (`platform::RaeumeAnlagenAuf`), and
// the journals. Where files such saves made were changed since, `frage` is asked once, naming the
// files, whether they go too (`Antwort::Ja`); otherwise they stay.
void RaeumeSpeicherjournaleAuf(const std::string& programmordner, const std::function<Antwort(const Nachricht&)>& frage);

}  // namespace album
