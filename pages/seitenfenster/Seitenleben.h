#pragma once
// The page window's life cycle on the records: which window edits a template, what a template
// window writes back, the close question and what activation selects in the album explorer.

#include <cstdint>
#include <functional>
#include <string>

namespace seitenfenster {

// A window whose lower-cased caption is "seitenvorlage" or "page template" edits the album's page
// template, one captioned "umschlagvorlage" or "cover template" its cover template.
enum class Vorlagenart { Keine, Seite, Umschlag };
[[nodiscard]] Vorlagenart VorlageVonTitel(const std::string& titel);

// A template window's page record goes whole into the album's template of its kind.
void UebernimmVorlage(int16_t slot, Vorlagenart art);

// Opens the album's page or cover template in a page window captioned "Seitenvorlage"/"Page
// template" or "Umschlagvorlage"/"Cover template" by the language, or brings the one already open
// forward. Returns its slot (0 for `Keine`).
int16_t OeffneVorlage(Vorlagenart art);

// The records of every open template window go into the album's templates (before an album save).
void UebernimmVorlagenfenster();

// The close question (`Form_QueryUnload`): a template window writes its record back and closes
// without a question; any other modified page is offered for saving unless `ohneFrage` (the
// window's `verhinderSpeichernBeimUnload`). `danach` learns whether the window stays open (the
// user cancelled, or the page could not be written: a page whose changes were not written never
// closes silently) and whether the page left the album ("nein" for a page never saved). It runs
// once the page's save has copied its files (`SpeichereSeite`); at once when nothing is copied.
void Form_QueryUnload(int16_t slot, const std::string& titel, const std::string& haupttitel, bool ohneFrage,
                      std::function<void(bool bleibt, bool entfernt)> danach);

// The album explorer node of a slot's page (position + 1; node 1 is the album), 0 for a slot the
// page list does not name.
[[nodiscard]] int ExplorerKnoten(int16_t slot);

}  // namespace seitenfenster
