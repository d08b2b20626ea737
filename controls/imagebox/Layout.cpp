/*
 * Works out how large a picture is drawn and where it sits, as plain arithmetic on its arguments
 * with no state kept. `GetImageScales` settles the method first, then takes one path for an
 * upright picture and another for a turned one, with `gestrecktGedreht` handling the turned
 * stretch. `Lage` takes the drawn size that comes out of this and centres it in the box.
 */
#include "controls/imagebox/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/Zahlen.h"

namespace bildbox {

using platform::Bildgroesse;

namespace {


// Both ends count; with whole degrees the ranges below therefore meet without gaps, 180 going one
// way and 181 the other.
bool zwischen(int32_t r, int32_t a, int32_t b) { return r >= a && r <= b; }

// The stretched picture turned by r degrees, kept inside the box dw × dh.
std::optional<Bildgroesse> gestrecktGedreht(double dw, double dh, int32_t r)
{
    if (dw <= 0.0 || dh <= 0.0)
        return std::nullopt;
    // The angle of the box's diagonal; the result's width and height come from its cosine and
    // sine, which keeps the box's proportions.
    const double a0 = std::atan(dh / dw);
    const double grad = 0.017453292519943278;
    if (zwischen(r, 0, 90) || zwischen(r, 181, 270) || zwischen(r, -180, -89) || zwischen(r, -360, -269)) {
        const double t = r * grad - a0;
        // Half the diagonal at which a corner turned to angle `t` lies on the box's left or right
        // edge, since `h` times |cos t| is dw / 2.
        const double h = std::fabs((-dw / 2) / std::cos(t));
        double q = dw / dh;
        if (q > 1)
            q = 1 / q;
        // At 0 degrees the factor is 1 and the whole box is filled. A 200 × 100 box at 45 degrees
        // has q = 0.5 and h about 105.4, which gives 94 × 47.
        q = r <= 0 ? 1.0 : q + (1 - q) * (45 - r) / 45;
        return Bildgroesse{platform::Runde32(std::fabs(std::cos(a0) * h) * 2 * q), platform::Runde32(std::fabs(std::sin(a0) * h) * 2 * q)};
    }
    const double t = r * grad + a0;
    const double h = (-dw / 2) / std::cos(t);
    const double u = 3.14159265358979 / 2 - a0;
    return Bildgroesse{platform::Runde32(std::fabs(std::sin(u) * h) * 2), platform::Runde32(std::fabs(std::cos(u) * h) * 2)};
}

}  // namespace

std::optional<Bildgroesse> GetImageScales(const Skalierung& s, int32_t boxMethode, Bildgroesse box, int32_t rotation,
                                          Bildgroesse gezeichnet)
{
    if (s.bildBreite < 1 || s.bildHoehe < 1)
        return std::nullopt;
    // A negative request takes the box's method as it is, while a request of 7 is cut to 4, the
    // locked scale.
    int32_t m = s.methode < 0 ? boxMethode : std::min<int32_t>(s.methode, aiLockScale);
    if (m == aiLockScale)
        return gezeichnet;
    // Each side falls back by itself, so a request may fix the width and leave the height to the
    // box.
    const double dw = s.gewuenscht.breite < 1 ? box.breite : s.gewuenscht.breite;
    const double dh = s.gewuenscht.hoehe < 1 ? box.hoehe : s.gewuenscht.hoehe;
    const double pw = s.bildBreite;
    const double ph = s.bildHoehe;
    if (!s.gedreht) {
        if (m == aiStretch)
            return Bildgroesse{platform::Runde32(dw), platform::Runde32(dh)};
        if (m == aiActualSize)
            return Bildgroesse{s.bildBreite, s.bildHoehe};
        const float rx = static_cast<float>(dw / pw);
        const float ry = static_cast<float>(dh / ph);
        // The smaller ratio makes both sides fit: 400 × 200 in a 200 × 150 box has ratios 0.5 and
        // 0.75 and is drawn at 200 × 100.
        double r = ry < rx ? ry : rx;
        if (m == aiScaleDownOnly && r > 1)
            r = 1;
        return Bildgroesse{platform::Runde32(r * pw), platform::Runde32(r * ph)};
    }
    if (m == aiActualSize)
        return Bildgroesse{s.bildBreite, s.bildHoehe};
    if (m == aiStretch)
        return gestrecktGedreht(dw, dh, rotation);
    const double d = platform::Runde32(std::sqrt(pw * pw + ph * ph));
    const float fx = static_cast<float>(pw / d);
    const float fy = static_cast<float>(ph / d);
    // The diagonal is fitted to the shorter side, so the size suits any angle: 300 × 400 has the
    // diagonal 500 and becomes 60 × 80 in a 200 × 100 box.
    const double seite = std::min(dw, dh);
    Bildgroesse g{platform::Runde32(fx * seite), platform::Runde32(fy * seite)};
    if (m == aiScaleDownOnly && (s.bildHoehe < g.hoehe || s.bildBreite < g.breite))
        g = Bildgroesse{s.bildBreite, s.bildHoehe};
    return g;
}

Platz Lage(Bildgroesse gezeichnet, Bildgroesse bild, Bildgroesse box, bool rotation, int32_t methode)
{
    Platz p;
    if (rotation) {
        const double w = gezeichnet.breite;
        const double h = gezeichnet.hoehe;
        p.diagonale = platform::Runde32(std::sqrt(w * w + h * h));
        if (methode != aiLockScale) {
            // May be negative, as a diagonal longer than the box hangs over on both sides; the
            // halving drops the fraction, so -25 gives -12.
            p.links = platform::Runde32(static_cast<double>(box.breite) - p.diagonale) / 2;
            p.oben = platform::Runde32(static_cast<double>(box.hoehe) - p.diagonale) / 2;
        }
        return p;
    }
    // Without rotation an oversized picture starts at the box's edge instead, and 49 spare pixels
    // put it at 24.
    p.links = std::max(0, platform::Runde32(static_cast<double>(box.breite) - gezeichnet.breite) / 2);
    p.oben = std::max(0, platform::Runde32(static_cast<double>(box.hoehe) - gezeichnet.hoehe) / 2);
    p.eigeneGroesse = gezeichnet.hoehe == bild.hoehe && gezeichnet.breite == bild.breite;
    return p;
}

}  // namespace bildbox
