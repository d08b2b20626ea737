#pragma once
// The geometry of a turned picture: the points its handles sit on, and the upright box around it.
// A picture's record box and its control are the axis-parallel box around the turned image; the
// image keeps its own drawn size (the image box's Image_Width × Image_Height).

#include <cstdint>
#include <string>

#include "album/Elemente.h"
#include "pages/geometrie/Typen.h"
#include "platform/Bildgroesse.h"

namespace geometrie {

// π as the picture geometry has always used it, to 14 decimals: the turned picture's points and
// the resize along its axes.
inline constexpr double kPi = 3.14159265358979;

// The angle a picture is drawn at, as the image box turns it: within one turn, the sign kept (400
// is 40, -400 is -40, 360 is 0). The box and the handles follow this angle, whatever the record holds.
[[nodiscard]] int32_t EineDrehung(int32_t drehwinkel);

// Fills entries 0..8 of `punkte` (entry 9 is left alone): the corners 0, 2, 4, 6 and the edge
// middles 1, 3, 5, 7 of the image of `bild` × its drawn size, turned by the record's `Drehwinkel`
// (positive = clockwise) about the centre of the record's box, and that centre in entry 8. The
// opposite of entry k is entry (k + 4) mod 8. An image without area (a side of 0 or less) has all
// eight points on the centre. The corners are placed about the box's exact centre and rounded half
// up, so the box through them has the same size wherever the picture stands; the centre and the
// edge middles are rounded half to even.
void calcEckPointsImage(const album::tBildElement& bild, platform::Bildgroesse bildmass, EckPunkteFeld& punkte);

// Which quarter of a turn the drawn angle (`EineDrehung`) lies in: 0 for 0..90 (and -359..-270), 1
// for 91..180, 2 for 181..270, 3 for 271..359 (each with its negative twin).
[[nodiscard]] int Viertel(int32_t drehwinkel);

// Sets the record's box to the upright box through the outermost corners in `punkte`, which must be
// the points of this picture. Members saturate at the 2-byte limits.
void calcAutoSizeImage(album::tBildElement& bild, const EckPunkteFeld& punkte);

}  // namespace geometrie
