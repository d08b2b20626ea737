#pragma once
// Picture splitting: each picture becomes a grid of equal tiles, saved beside it in its own format
// as "<name>Nr<number>.<ending>". Tile size = picture size / count, rounded half to even; tile
// (i, j) (1-based, from the left and from the top) starts at ((i - 1) w, (j - 1) h). Where a
// rounded tile reaches past the picture's edge the rest of the tile is black; a grid whose last
// tiles would begin beyond the edge (more tiles than the picture has pixels for) is refused.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "platform/Bitmap.h"

namespace editor {

// Numbering orders: 0 down the strips from the bottom, 1 down the strips from the top, 2 along the
// rows from the left, 3 along the rows from the right.
[[nodiscard]] int64_t Kachelnummer(int64_t i, int64_t j, int64_t quer, int64_t hoch, int32_t reihenfolge);

// The tile file's name: its number with two digits (01 to 99), a number past 99 with all of its
// digits (100, 101, …) instead of the last two, which would name earlier tiles again. The ending
// is taken from the file name only (a dot in a folder name is no ending); a name without one gets
// none.
[[nodiscard]] std::string Kachelname(const std::string& quelle, int64_t nummer);

// What a count field takes: a whole number of at least 1, at most the largest picture side (the
// window's fields refuse any other text).
inline constexpr album::Zahlregel kAnzahl = album::GanzeZahlen(1, platform::kGroessteSeite);

// Splits every picture of the list into `quer` tiles across and `hoch` tiles down (the numbers the
// window's count fields took, `kAnzahl`) and writes the tiles with JPEG quality 80; the sources
// are not written. A count beyond the fields' bounds is refused with their message and nothing is
// written (false). A picture that cannot be read, or that is too small to give the tiles asked for
// (`GibtKacheln`), gets a message that names it and is skipped; a picture whose tiles cannot be
// written gets one message. The other pictures go on.
// The messages come back in the order of the pictures, for the caller to show. The work runs as a
// job beside the window (`album::LiesNebenher`) and the call returns at once; `danach` gets the
// result on the window's thread. When the user stops it, no later picture is split and the result
// is false.
void TeileBilder(const std::vector<std::string>& bilder, int32_t quer, int32_t hoch, int32_t reihenfolge,
                 std::function<void(album::Ergebnis<bool>)> danach);

// Whether a picture `breite` × `hoehe` pixels gives `quer` × `hoch` tiles: every tile at least a
// pixel and beginning inside the picture (700 across on 640 pixels would give 1-pixel tiles and
// 60 more beyond the edge, pure black).
[[nodiscard]] bool GibtKacheln(int32_t breite, int32_t hoehe, int32_t quer, int32_t hoch);

}  // namespace editor
