#pragma once
// What the new-album wizard hands to the album building once the user finishes it: the pages with
// their picture files and the frame setting. The album folder and the design travel in the album
// record (`Albumpfad`) and the options (`AssistentVorlage`). The wizard owns it while it runs.

#include <string>
#include <vector>

#include "album/Elemente.h"

namespace assistent {

// One page of the new album. `Bilder` counts from 1; element 0 is a placeholder. Of each picture
// only the file (`Bilddatei`, a full path) is set.
struct tWizzardSeite {
    std::vector<album::tBildElement> Bilder{1};
    std::string Name;
};

// The frame setting before the user visits the frame step: width 15, light 50, shadow 50, no
// colour, no texture, no frame.
inline constexpr const char* kRahmenVorgabe = "15,50,50,-1,,0,";

struct Uebergabe {
    // Pages from 1; element 0 stays empty.
    std::vector<tWizzardSeite> WizzardSeiten{1};
    // Six comma-terminated fields: width, light, shadow, colour, texture path, "1"/"0" frame flag.
    std::string WizzardRahmen = kRahmenVorgabe;
};

}  // namespace assistent
