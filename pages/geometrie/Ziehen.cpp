/*
 * Turns one move of a handle drag into a new place or size, for rectangular elements and for
 * pictures. Panoramas and search elements get a new `Steuerlage` worked out from the press
 * snapshot, the drag distance and the control's present place. Pictures are changed in their
 * record: a move sets the left and top edge, while an outer handle resizes along the turned axes
 * and then corrects the box. That correction relies on the handle points in `punkte` matching the
 * record and drawn size before the move.
 */
#include "pages/geometrie/Ziehen.h"

#include <cmath>

#include "album/Eingabe.h"
#include "pages/geometrie/Bildpunkte.h"
#include "pages/geometrie/Griffe.h"
#include "platform/Zahlen.h"

namespace geometrie {

namespace {

constexpr double kKleinstesBild = 5;

}  // namespace

Steuerlage ZieheRechteck(const tMarkierung& e, int griff, int32_t dX, int32_t dY, const Steuerlage& aktuell,
                         const tRaster& raster)
{
    int64_t L = platform::Runde32(aktuell.Left);
    int64_t T = platform::Runde32(aktuell.Top);
    int64_t W = platform::Runde32(aktuell.Width);
    int64_t H = platform::Runde32(aktuell.Height);
    const int64_t el = e.StartLeft, et = e.StartTop, ew = e.StartWidth, eh = e.StartHeight;
    // Sums are formed in 64 bits and saturated before snapping, so a far drag cannot wrap round.
    auto rx = [&](int64_t v) -> int64_t { return RasterX(raster, platform::Saettige32(v)); };
    auto ry = [&](int64_t v) -> int64_t { return RasterY(raster, platform::Saettige32(v)); };

    if (griff == kMittelgriff) {
        L = rx(el + dX);
        T = ry(et + dY);
    } else {
        // The right and bottom rules start from the control's left and top as read above.
        const int64_t L0 = L, T0 = T;
        if (BewegtLinks(griff)) {
            // The limit replaces the drag altogether: the side becomes exactly 10, and the left
            // edge is set 10 before the old right edge, then snapped.
            if (ew - dX < kKleinsteSeite + 1) {
                L = rx(el + ew - kKleinsteSeite);
                W = kKleinsteSeite;
            } else {
                L = rx(el + dX);
                // Width follows from the snapped left edge, so the right edge stays put. Start
                // left 100, width 60, dX 17 and grid 10 give left 120 and width 40, with the right
                // edge still at 160.
                W = el + ew - L;
            }
        }
        // Here the right edge is snapped and the width is what lies between it and the unchanged
        // left edge, which itself need not be on the grid.
        if (BewegtRechts(griff))
            W = ew + dX < kKleinsteSeite + 1 ? kKleinsteSeite : rx(L0 + ew + dX) - L0;
        if (BewegtOben(griff)) {
            if (eh - dY < kKleinsteSeite + 1) {
                T = ry(et + eh - kKleinsteSeite);
                H = kKleinsteSeite;
            } else {
                T = ry(et + dY);
                H = et + eh - T;
            }
        }
        if (BewegtUnten(griff))
            H = eh + dY < kKleinsteSeite + 1 ? kKleinsteSeite : ry(T0 + eh + dY) - T0;
    }
    // Runs after snapping and takes precedence over it, so the edge may end up between grid lines:
    // width 40 at left -60 is put at -35.
    if (W + L < kSichtbarerRest)
        L = kSichtbarerRest - W;
    if (H + T < kSichtbarerRest)
        T = kSichtbarerRest - H;
    return Steuerlage{static_cast<double>(platform::Saettige32(L)), static_cast<double>(platform::Saettige32(T)),
                      static_cast<double>(platform::Saettige32(W)), static_cast<double>(platform::Saettige32(H))};
}

void VerschiebeBild(album::tBildElement& bild, const tMarkierung& e, int32_t dX, int32_t dY, const tRaster& raster)
{
    // Saturated twice, first to the 32 bits the grid function takes, then to the 16 bits of the
    // record field. The picture's size and handle points are not touched.
    bild.Links = platform::Saettige16(RasterX(raster, platform::Saettige32(int64_t{e.StartLeft} + dX)));
    bild.Oben = platform::Saettige16(RasterY(raster, platform::Saettige32(int64_t{e.StartTop} + dY)));
}

platform::Bildgroesse ZieheBildgriff(album::tBildElement& bild, EckPunkteFeld& punkte, int griff, int32_t sx,
                                     int32_t sy, int32_t drehung, platform::Bildgroesse start)
{
    // 1. The drag along the image's own axes.
    const double r = drehung / 180.0 * kPi;
    const double fx = sx, fy = sy;
    const double d = std::sqrt(fy * fy + fx * fx);
    // The angle is taken against |sx|, so it stays within a quarter turn up or down, and the side
    // the drag points to is handled below. A vertical drag has no quotient to take and gets plus
    // or minus 90 degrees directly.
    const double a = sx != 0 ? std::atan(fy / std::abs(fx)) : (sy > 0 ? 1 : sy < 0 ? -1 : 0) * kPi / 2;
    double pX = 0, pY = 0;
    if (griff != 1 && griff != 5) {
        // Both forms give the same projection onto the picture's width axis, sx * cos r + sy * sin
        // r, and pY likewise gives sy * cos r - sx * sin r. Because sx and sy are reversed, the
        // result is growth for left and top handles and is negated for right and bottom ones. With
        // the picture turned 90 degrees, pulling handle 3 down by 30 gives sy = -30, pX = -30, and
        // after the negation 30 more width.
        const double b = sx >= 0 ? r : kPi - r;
        pX = std::cos(b - a) * d;
        if (BewegtRechts(griff))
            pX = -pX;
    }
    if (griff != 3 && griff != 7) {
        pY = sx < 0 ? std::cos(a - (kPi / 2 - r)) * d : std::sin((r - a) + kPi) * d;
        if (BewegtUnten(griff))
            pY = -pY;
    }
    // 2. Never below 5 × 5.
    if (start.breite + pX < kKleinstesBild)
        pX = kKleinstesBild - start.breite;
    if (start.hoehe + pY < kKleinstesBild)
        pY = kKleinstesBild - start.hoehe;
    // 3. The new drawn size, fitted to the proportions when the picture keeps them.
    platform::Bildgroesse neu{platform::Runde32(start.breite + pX), platform::Runde32(start.hoehe + pY)};
    if (bild.Proportional != 0) {
        const int modus = griff % 2 == 0 ? 3 : (griff == 1 || griff == 5) ? 2 : 1;
        const auto mass = album::BerechneBildGroesse(neu.breite, neu.hoehe, bild.OriginalBreite, bild.OriginalHoehe, modus, false);
        neu = mass.groesse;
    }
    // 4. Move the box so the opposite handle comes back to its place.
    const int o = Gegenueber(griff);
    // Taken as a copy, because the next call overwrites the points with those of the new size in
    // the old box.
    const tEckPunkt vorher = punkte[static_cast<size_t>(o)];
    calcEckPointsImage(bild, neu, punkte);
    const tEckPunkt nachher = punkte[static_cast<size_t>(o)];
    const int64_t dx = int64_t{vorher.X} - nachher.X;
    const int64_t dy = int64_t{vorher.Y} - nachher.Y;
    auto addiere = [](int16_t& feld, int64_t wert) { feld = platform::Saettige16(feld + wert); };
    // Each case moves the centre of the box by dx, dy, shifting one edge by twice that and holding
    // the other; the quarter decides which edges hold. With left 100, width 200 and dx 10, case 0
    // gives 100 to 320 and case 1 gives 120 to 300, both centred on 210.
    switch (Viertel(bild.Drehwinkel())) {
    case 0:
        addiere(bild.Breite, 2 * dx);
        addiere(bild.Hoehe, 2 * dy);
        break;
    case 1:
        addiere(bild.Links, 2 * dx);
        addiere(bild.Breite, -2 * dx);
        addiere(bild.Hoehe, 2 * dy);
        break;
    case 2:
        addiere(bild.Links, 2 * dx);
        addiere(bild.Oben, 2 * dy);
        addiere(bild.Breite, -2 * dx);
        addiere(bild.Hoehe, -2 * dy);
        break;
    case 3:
        addiere(bild.Oben, 2 * dy);
        addiere(bild.Breite, 2 * dx);
        addiere(bild.Hoehe, -2 * dy);
        break;
    }
    // 5. Points, automatic box and size texts for the new state.
    calcEckPointsImage(bild, neu, punkte);
    // Takes the points just recomputed for the corrected box, so it must come after them.
    calcAutoSizeImage(bild, punkte);
    bild.SetzeZeichengroesse(neu);
    return neu;
}

}  // namespace geometrie
