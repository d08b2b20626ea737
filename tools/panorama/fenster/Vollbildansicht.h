#pragma once
// What the panorama wizard shows in the explorer's full-screen view: the animation (the result
// box's picture, wrapping around, in a view as high as the box) and the saved panorama; and the
// photos a page's picture link shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    std::vector<std::string> fotos;  // the photos "<" and ">" step through, from photo `fotoNr`
    size_t fotoNr = 0;               // (`datei`); none: they step through the explorer's list
};

// Shows the full-screen view modally with the order's picture and returns when it is closed.
void ZeigeImVollbild(const Vollbildauftrag& auftrag);

}  // namespace panofenster
