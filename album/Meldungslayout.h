#pragma once
// How the question dialog of the message box looks for a style: the text as the label shows it,
// the caption, the symbol, and each button with its caption and place. Sizes are the dialog's
// design units (twips, 15 to a pixel at 96 dpi): inner area 5775 × 2745, buttons 1215 × 435 at top
// 2100.

#include <string>
#include <vector>

#include "album/Meldungsstil.h"

namespace album {

inline constexpr double kFrageBreite = 5775;
inline constexpr double kFrageHoehe = 2745;
inline constexpr double kKnopfBreite = 1215;
inline constexpr double kKnopfHoehe = 435;
inline constexpr double kKnopfOben = 2100;

struct MeldungsKnopf {
    std::string wort;           // answer word, e.g. "ja alle"
    std::string beschriftung;   // caption in the current language
    double links = 0;           // design units
    bool operator==(const MeldungsKnopf&) const = default;
};

struct MeldungsLayout {
    std::string text;   // a line break, then the message; a path may wrap after each separator
    std::string titel;
    Symbol symbol = Symbol::Information;
    std::vector<MeldungsKnopf> knoepfe;  // left to right
    size_t vorgabe = 0;                  // the default button among them (`VorgabeFuerStil`)
};

// The caption of an answer button in the current language ("ja alle" → "Ja Alle"/"Yes All").
[[nodiscard]] std::string KnopfBeschriftung(const std::string& wort);

// The dialog's caption before the message box sets its title: "Frage"/"Question".
[[nodiscard]] std::string FrageTitel();

// The layout for a message. The buttons are `KnoepfeFuerStil(stil)`: the four yes/no buttons of
// style 6 at their fixed places 150, 1560, 2970, 4380; other groups of one, two or three centred
// as (W − n'·w)/2 with n' = 1, 2.1, 3.3 and a step of 1.1·w.
[[nodiscard]] MeldungsLayout LegeMeldungAus(const std::string& text, Stil stil, const std::string& titel);

}  // namespace album
