#pragma once
// What the picture dialog needs of the pages beyond their records: play mode, the program's busy
// state, the picture the page read ahead of a file, and a picture control taking its record
// afresh. The page window's side implements it (Seitenbilder); the dialog's model knows no widget.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pages/Vorgelesen.h"

namespace bilddialog {

// A picture the page read ahead of its file: whether a picture came out of it, its upright size as
// the dialog takes it, and whether it is an animated GIF.
struct Vorgelesen {
    bool lesbar = false;
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool animiert = false;
};

class IBildseiten {
public:
    virtual ~IBildseiten() = default;

    // Ends play mode, so the page's elements can be edited.
    virtual void SpielmodusAus() = 0;
    // Whether the program is busy (its wait cursor shows).
    [[nodiscard]] virtual bool Beschaeftigt() const = 0;
    // The picture the page in `slot` read ahead of this file for its next load, if there is one.
    [[nodiscard]] virtual std::optional<Vorgelesen> VorgelesenesBild(int16_t slot, const std::string& datei) const = 0;
    // Picture nr of the page in `slot` takes its record afresh: the hand pointer when it links, its
    // file loaded anew, from `gelesen` (what the dialog read of it) where that fits the page's read.
    virtual void ErneuereBild(int16_t slot, int16_t nr, bool mitLink, std::shared_ptr<seiten::VorgelesenesBild> gelesen) = 0;
};

}  // namespace bilddialog
