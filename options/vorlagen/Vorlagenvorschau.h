#pragma once
// The preview picture of a template: an opened album whose left page shows the cover template and
// whose right page shows the page template, each with its background, navigation buttons,
// pictures, panoramas and texts at 40 % of their size, drawn on the frame sheet
// "Albumrahmen und Blatt.jpg" of the program folder.
//
// Sheet areas (pixels): cover at (13, 14), 323 wide; page at (414, 20), 328 wide. Backgrounds
// cover 476 rows from the area's top, repeated side by side into a strip wider than the area, then
// downwards; buttons at two thirds of their size, centred over 323 (cover) or
// 325 (page) pixels at the area's top + 5, never left of the area; an element is drawn whole when
// its scaled right edge lies strictly left of the area's right edge, else not at all; a text is cut
// from its end until it fits left of the area's right edge and is drawn only when its bottom lies
// above row 474. Sizes and positions round half to even. The order: sheet, cover and page
// backgrounds, buttons, pictures, panoramas, texts, the cover before the page each time.

#include <functional>
#include <string>

#include <QImage>

#include "album/Seite.h"
#include "platform/Ladeumgebung.h"

namespace vorlagen {

// Status text, value and maximum (-1: unchanged) while a stage begins.
using Fortschritt = std::function<void(const std::string& text, int wert, int maximum)>;

// The size of the sheet drawn when the frame sheet is missing or unreadable.
inline constexpr int kBlattBreite = 760;
inline constexpr int kBlattHoehe = 500;

// What the drawing takes from the program, as values: the program folder (its frame sheet, and the
// folder a relative stored path counts from), the environment its pictures are read with, where
// its stages go and in which language.
struct Vorschaulauf {
    std::string programmordner;
    platform::Ladeumgebung umgebung;
    Fortschritt fortschritt;
    bool englisch = false;
};

// Draws the preview of the album's two templates. Pictures that cannot be loaded are left out;
// the drawing always gives a picture. Reports the stages 2 to 6 through `lauf.fortschritt`, on the
// thread it runs on. It reads the pictures: work beside the window (`album::Nebenher`).
[[nodiscard]] QImage ZeichneVorlagenvorschau(const album::tAlbum& album, const Vorschaulauf& lauf);

}  // namespace vorlagen
