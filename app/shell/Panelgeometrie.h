#pragma once
// Geometry of the main window's panels, as plain functions: the explorer panel and its sizer,
// the status strip, and the docking panel with its drop zones. Lengths in the main window are in
// twips (at the screen's twips per pixel); inside a panel they are pixels.

#include <cstdint>

#include "platform/Rechteck.h"

namespace shell {

// The explorer panel `Picture1` of SW × SH pixels; nothing is placed when SH is 0.
struct ExplorerLayout {
    platform::Pixelrechteck baum, sysinfo, werkzeugleiste, titel, schliessen, sizer;
};
[[nodiscard]] bool LayoutExplorer(int sw, int sh, int baumOben, int sysinfoHoehe, int schliessenBreite,
                                  ExplorerLayout& layout);

// The sizer drag: the new panel width in twips for a cursor moved from `startX` to `x` pixels,
// never below 5 pixels.
[[nodiscard]] int SizerBreite(int startBreiteTwips, int startX, int x);
// The closed panel: a 5-pixel strip.
[[nodiscard]] int GeschlossenBreite();

// The status strip of width SW pixels: the text field, the field under the progress bar, the bar.
struct StatusLayout {
    platform::Pixelrechteck text, feld, fortschritt;
    int eckeLinks = 0;
};
[[nodiscard]] StatusLayout LayoutStatus(int sw, int textLinks, int eckeBreite);

// Docking sides; 1 … 4 are also the docking panel's alignment.
enum Seite : int { Schwebend = 0, Oben = 1, Unten = 2, Links = 3, Rechts = 4 };

// The zone a drop at (x, y) twips falls into, in a client area of w × h, with drop-zone depth d
// (the tool buttons' height); the top zone is 500 twips deeper; borders belong inside.
[[nodiscard]] Seite Andockzone(double x, double y, double w, double h, double d);

// The docking panel's contents for its alignment, in pixels of an SW × SH panel.
struct Linie {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Linie&) const = default;
};
struct DockLayout {
    bool geaendert = false;  // false: alignment 0, nothing changes
    platform::Pixelrechteck titel, schliessen;
    bool linienSichtbar = false;
    Linie grau, weiss;
};
[[nodiscard]] DockLayout LayoutDock(int ausrichtung, int sw, int sh, int schliessenBreite);

}  // namespace shell
