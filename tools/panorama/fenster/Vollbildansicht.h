#pragma once
// What the panorama wizard shows in the explorer's full-screen view: the animation (the result
// box's picture, wrapping around, in a view as high as the box) and the saved panorama; and the
// photo a page's picture link shows.

#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace panofenster {

struct Vollbildauftrag {
    platform::PicturePtr bild;  // shown as it is, without a load; empty to load `datei`
    std::string datei;          // the file the view loads when `bild` is empty
    bool X360 = false;          // the view wraps around horizontally
    int32_t hoehe = 0;          // the view's height in pixels across the screen; 0 maximized
    bool panorama = false;      // fills the view a little over its fit, as the panorama control
                                // does; a photo is shown whole
    std::string fenster;        // the view's window name, by which F1 finds its help page; empty
                                // for the explorer's full view
};

// Shows the full-screen view modally with the order's picture and returns when it is closed.
void ZeigeImVollbild(const Vollbildauftrag& auftrag);

}  // namespace panofenster
