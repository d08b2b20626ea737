#include "pages/geometrie/Bildpunkte.h"

#include <cmath>

#include "platform/Zahlen.h"

namespace geometrie {

namespace {

int32_t mitte(int32_t a, int32_t b)
{
    return platform::Runde32(a + static_cast<double>(static_cast<int64_t>(b) - a) / 2);
}

// A corner's place: its half pixels go the same way wherever the picture stands. Rounded to even,
// a 75-pixel picture would span 76 pixels at one height and 74 at the next.
int32_t ecke(double wert)
{
    return platform::Runde32(platform::Int(wert + 0.5));
}

}  // namespace

int32_t EineDrehung(int32_t drehwinkel)
{
    return drehwinkel % 360;
}

void calcEckPointsImage(const album::tBildElement& bild, platform::Bildgroesse bildmass, EckPunkteFeld& punkte)
{
    const double theta = EineDrehung(bild.Drehwinkel()) * kPi / 180;
    // The corners lie about the box's exact centre: from the rounded one, a box and a picture of
    // different evenness would lose half a pixel on one side only.
    const double cx = bild.Links + static_cast<double>(bild.Breite) / 2;
    const double cy = bild.Oben + static_cast<double>(bild.Hoehe) / 2;
    auto& c = punkte[8];
    c.X = platform::Runde32(cx);
    c.Y = platform::Runde32(cy);

    if (bildmass.breite <= 0 || bildmass.hoehe <= 0) {
        // No diagonal to turn: every handle point falls on the centre.
        for (int k = 0; k < 8; ++k)
            punkte[static_cast<size_t>(k)] = c;
        return;
    }
    const double w = bildmass.breite;
    const double h = bildmass.hoehe;
    const double alpha = std::atan(h / w);
    const double r = std::sqrt(h * h / 4 + w * w / 4);
    auto setzeEcke = [&](size_t k, double vorzeichen, double winkel) {
        punkte[k].Y = ecke(cy + vorzeichen * r * std::sin(winkel));
        punkte[k].X = ecke(cx + vorzeichen * r * std::cos(winkel));
    };
    setzeEcke(6, -1, theta - alpha);
    setzeEcke(0, -1, theta + alpha);
    setzeEcke(4, +1, theta + alpha);
    setzeEcke(2, +1, theta - alpha);
    auto kante = [&](size_t k, size_t a, size_t b) {
        punkte[k].Y = mitte(punkte[a].Y, punkte[b].Y);
        punkte[k].X = mitte(punkte[a].X, punkte[b].X);
    };
    kante(7, 0, 6);
    kante(1, 0, 2);
    kante(3, 4, 2);
    kante(5, 4, 6);
}

int Viertel(int32_t drehwinkel)
{
    const int32_t r = EineDrehung(drehwinkel);
    if ((r >= 0 && r <= 90) || r <= -270)
        return 0;
    if ((r >= 91 && r <= 180) || r <= -180)
        return 1;
    if ((r >= 181 && r <= 270) || r <= -90)
        return 2;
    return 3;
}

void calcAutoSizeImage(album::tBildElement& bild, const EckPunkteFeld& punkte)
{
    const int v = Viertel(bild.Drehwinkel());
    // In the first quarter corner 6 is leftmost, 0 topmost, 2 rightmost and 4 lowest; each further
    // quarter hands every role to the corner two entries back.
    auto p = [&](int k) -> const tEckPunkt& { return punkte[static_cast<size_t>((k + 8 - 2 * v) % 8)]; };
    const tEckPunkt& links = p(6);
    const tEckPunkt& oben = p(0);
    const tEckPunkt& rechts = p(2);
    const tEckPunkt& unten = p(4);
    bild.Links = platform::Saettige16(links.X);
    bild.Oben = platform::Saettige16(oben.Y);
    bild.Breite = platform::Saettige16(static_cast<int64_t>(rechts.X) - links.X);
    bild.Hoehe = platform::Saettige16(static_cast<int64_t>(unten.Y) - oben.Y);
}

}  // namespace geometrie
