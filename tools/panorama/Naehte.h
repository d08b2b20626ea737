#pragma once
// The seams over the result box: where each seam's button lies, opening the seam editor on a
// seam's two working copies, and writing the editor's choice back with a new work run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Rechteck.h"
#include "tools/panorama/Nahteditor.h"
#include "tools/panorama/Panoramamacher.h"

namespace panowerk {

// One button per seam (every record in a 360° panorama, all but the last in a normal one), in
// pixels of the result box: left = the running sum of NahtX − the blend width − 10, top 10,
// 20 wide, the box's inner height − 20 high.
[[nodiscard]] std::vector<platform::Pixelrechteck> LegeNahtknoepfe(const Panoramamacher& m, int32_t boxHoehe);

// The editor for seam i (picture i with picture i + 1, the last with the first), its working copies
// read in a job beside the window (`album::LiesNebenher`); returns at once. `danach` gets on the
// window's thread the editor, or nullptr when a working copy cannot be read (`fehlt` names it) or
// the user stopped the read (`fehlt` empty); at once when there is no such seam.
void OeffneNaht(const Panoramamacher& m, int32_t i,
                std::function<void(std::unique_ptr<Nahteditor> editor, const std::string& fehlt)> danach);

// Stores the choice in record i and joins the panorama again with it (a work run).
Laufbericht UebernimmNaht(Panoramamacher& m, int32_t i, const Nahtwahl& wahl);

}  // namespace panowerk
