#pragma once
// Where pictures inserted in one go land: in rows from the drop point, by the album's insertion
// options. Each picture's size is known only once it was taken (its own size or its aspect may
// change the starting box), so the layout goes picture by picture. Positions are workspace pixels;
// they are not bounded here (the caller saturates them into the record's 2-byte members).

#include <cstdint>

#include "album/Seite.h"

namespace seitenfenster {

// When a row ends: at the surface's width, at a maximum right edge, after a number of pictures, or
// never (all pictures in one row).
enum class Reihenende { Flaechenbreite, MaxBreite, Anzahl, Nie };

struct Reihenregeln {
    Reihenende ende = Reihenende::Nie;
    int64_t grenze = 0;  // right edge for `Flaechenbreite` and `MaxBreite`, pictures per row for `Anzahl`
    int64_t abstandX = 0;
    int64_t abstandY = 0;
    int64_t namenszeile = 0;  // the height added to each new row for the names under the pictures
};

// The rules of the album's options: the first layout switch that is on decides; the surface is
// `flaechenBreite` wide; `zeilenhoehe` is the caption line, added only when names go under the
// pictures. A count of 0 pictures per row counts as 1.
[[nodiscard]] Reihenregeln RegelnAus(const album::tAlbum& album, int64_t flaechenBreite, int64_t zeilenhoehe);

struct Bildplatz {
    int64_t Left = 0;
    int64_t Top = 0;
    bool operator==(const Bildplatz&) const = default;
};

class Bilderreihe {
public:
    Bilderreihe(int64_t x0, int64_t y0, const Reihenregeln& regeln);

    // Where the next picture starts before it is taken: the end of the row so far.
    [[nodiscard]] Bildplatz Start() const;
    // Places the next picture, taken at w × h: it follows the previous one of the row after the
    // gap, or starts a new row when it would cross the row's end. A picture that alone crosses it
    // still starts a new row (the first one then lies one row below the drop point). The row is
    // as high as its tallest picture.
    Bildplatz Platziere(int64_t w, int64_t h);

private:
    int64_t mX0;
    int64_t mY0;
    Reihenregeln mRegeln;
    int64_t mVersatzX = 0;
    int64_t mVersatzY = 0;
    int64_t mReihenhoehe = 0;
    int64_t mImReihe = 0;
    int64_t mVorigeBreite = 0;
};

}  // namespace seitenfenster
