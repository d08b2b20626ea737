#pragma once
// Building the album the new-album wizard describes (its `Uebergabe`, the album folder in the album
// record, the design in `AssistentVorlage`), in one pass: the design's template, one page per
// wizard page with its pictures inserted in bulk (each picture carrying the frame setting), each
// page's pictures copied into the album's folder as a page save copies them (so the album does not
// depend on the card they came from), each page written and closed, then the special pages
// (covers, contents, picture index, search page) with the generator's presets, those pages written
// and closed (template windows are closed unsaved), and the album file. The main window's one-shot
// timer starts it after the wizard closed.
//
// The album file is written only when every page was: a page that cannot be made or written, or
// that got fewer pictures than the wizard chose for it, stops the building. The half album is then
// taken back as a start after a killed building takes it back: a new album takes its place, what
// the building made in the folder (copies, page files, the folders it made) goes as its journal
// proves it, and a message says so. A finished album shows its first page.

#include <functional>
#include <string>

#include "app/wizard/Assistentdaten.h"
#include "export/Generatorschritte.h"

namespace assistent {

// The building's progress: what is being done, the steps done and the number of steps (one per
// picture, one per page, one for the special pages, one for the album file).
using Baufortschritt = std::function<void(const std::string& text, int wert, int maximum)>;

// Builds the album of the wizard's `daten`. Each page's pictures are read beside the window, so
// the building goes on from the event loop: `fertig` runs once it ended, with true when the whole
// album was built and written (its first page is then open). The special pages are made with
// `generator`; what they tell is shown when they are made.
void BaueAlbum(const Uebergabe& daten, const Baufortschritt& fortschritt, webexport::Generatordienste generator,
               std::function<void(bool gebaut)> fertig);

}  // namespace assistent
