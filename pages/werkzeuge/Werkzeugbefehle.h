#pragma once
// The page tools without their window: the twenty buttons, what a click on each does, and where
// the toolbar goes on each docking side.

#include <array>
#include <string>

#include "pages/Werkzeugziel.h"
#include "platform/Rechteck.h"

namespace werkzeuge {

struct Werkzeugknopf {
    const char* schluessel;
    const char* tipp;  // German only, as the tool window's texts
    bool zweiStufen;   // stays pressed until clicked again
};

inline constexpr int kKnopfAnzahl = 20;
// Buttons 1 … 20 at positions 0 … 19.
extern const std::array<Werkzeugknopf, kKnopfAnzahl> kWerkzeugknoepfe;
// Buttons 1 … 6, the pointer and the insert tools, show the armed tool.
inline constexpr int kWerkzeugknoepfeGruppe = 6;
inline constexpr int kKnopfShowGrid = 11;
inline constexpr int kKnopfUseGrid = 12;

// The window of the active page slot (`seiten::seitenbau().AktiverSlot`) when it takes tool
// commands; nullptr when no page window is active.
[[nodiscard]] seiten::Werkzeugziel* AktivesWerkzeugziel();

// A click on the button with this key (compared in lower case); `gedrueckt` is the button's state
// after the click. The insert tools arm the tool word and show the cross on every page, the
// pointer disarms; the order and alignment commands go to `ziel` and do nothing without one; the
// grid switches set the options, and showing the grid rebuilds every open page of the album.
void WerkzeugknopfGeklickt(const std::string& schluessel, bool gedrueckt, seiten::Werkzeugziel* ziel);

// Where the panel and the toolbar go, in pixels, for a side (1 top, 2 bottom, 3 left, 4 right) and
// buttons of bw × bh. `dicke` is the panel's height (top, bottom) or width (left, right); the
// toolbar's rectangle lies in the panel, and a vertical toolbar is as high as the panel
// (`panelHoehe`).
struct Platzierung {
    int dicke = 0;
    platform::Pixelrechteck leiste;
    bool operator==(const Platzierung&) const = default;
};
[[nodiscard]] Platzierung PlatzierungFuer(int seite, int bw, int bh, int panelHoehe);

}  // namespace werkzeuge
