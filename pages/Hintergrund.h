#pragma once
// The page background: the tile that a background picture (or, when it cannot be found, the page
// colour) makes, where its copies go on the page surface, and the grid dots over it. All in
// pixels of the surface; while the page is scrolled the surface's left and top are negative.

#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

namespace seiten {

// The file a background name stands for: a relative one (a bare name, or a path below a folder such
// as "Hintergründe\\Papier.jpg", as other systems write it) lies in the program folder; an absolute
// one is taken as it is. Only the drawing looks there: the page record keeps the name as written,
// so a rewritten path is never saved with the page.
[[nodiscard]] std::string HintergrundPfad(const std::string& name);

// The tile of a background file (`HintergrundPfad`), made on any thread: the picture read with
// `umgebung` (which looks for the file when it moved) or, when no file is found, 200 × 200 pixels
// of the colour (red in the low byte); then repeated inside the tile until it is wider and higher
// than 200 pixels. In the form an image box keeps (`platform::DeckendesBild`); nullptr when the
// file is there but cannot be read.
[[nodiscard]] platform::PicturePtr BaueKachel(std::string pfad, int32_t farbe, const platform::Ladeumgebung& umgebung);

struct Sichtbereich {
    int32_t flaecheLinks = 0;  // the surface's position in the window, <= 0 while scrolled
    int32_t flaecheOben = 0;
    int32_t skalaBreite = 0;  // the window's visible inner size
    int32_t skalaHoehe = 0;
};

// Where the tile's copies go, row by row: columns step by W − 1 (neighbours overlap by one pixel),
// rows by H; a copy that ends more than a tile size left of or above the visible part is left out.
// Nothing for an empty tile. A column step of at least 1 keeps a one-pixel tile from looping.
[[nodiscard]] std::vector<QPoint> KachelPositionen(int32_t w, int32_t h, const Sichtbereich& sicht);

// The grid's columns (multiples of gx from 0 to the surface width) and rows (multiples of gy from
// the last one at or above the visible top to the visible bottom). A spacing below 3 counts as 4.
struct Gitter {
    std::vector<int32_t> spalten;
    std::vector<int32_t> zeilen;
};
[[nodiscard]] Gitter GitterPunkte(int32_t gridBreite, int32_t gridHoehe, int32_t flaecheBreite,
                                  const Sichtbereich& sicht);

}  // namespace seiten
