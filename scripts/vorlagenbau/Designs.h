#pragma once
// The album designs shipped with the program. Each is a catalogue template "<name>.vor" with its
// preview "<name>.jpg", written by the program's own template writer, and its pictures (page and
// cover background, the three navigation buttons) in the folder "Vorlagen/<name>/". The template
// names its pictures relative to the program folder, so the copy of the shipped resources into
// every user's program folder makes a working design.
//
// The preview shows the design as an album made from it looks: the cover with a title in the
// design's heading font, the page with sample photos in the design's frames. Those samples are
// only drawn: the template itself holds no picture and no text.

#include <string>
#include <vector>

namespace designs {

// The names of the designs, in catalogue order.
[[nodiscard]] std::vector<std::string> Designnamen();

// Writes every design into the catalogue of the program folder `programmordner` (ending with
// '/'), replacing an older state of the same designs. Uses the album core of this process: the
// open album and the program folder are set for the run. False when a file could not be written
// (the writer has said which).
bool SchreibeDesigns(const std::string& programmordner);

// Writes the English stock navigation buttons beside the German ones in `ordner` (ending with
// '/'): the same faces with "Back", "Contents" and "Next" in place of the German words.
bool SchreibeEnglischeKnoepfe(const std::string& ordner);

}  // namespace designs
