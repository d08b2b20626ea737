#include "controls/anwahl/AnwahlLage.h"

#include <cstddef>

namespace anwahl {

namespace {

constexpr double kAussen = 8;  // an outer handle's offset left of or above the rectangle
constexpr double kHalb = 4;    // half a handle, to centre it on a point

}  // namespace

Griffplaetze UmRechteck(double L, double T, double W, double H)
{
    const double mitteX = L + W / 2 - kHalb;
    const double mitteY = T + H / 2 - kHalb;
    return Griffplaetze{{
        {L - kAussen, T - kAussen},
        {mitteX, T - kAussen},
        {L + W, T - kAussen},
        {L + W, mitteY},
        {L + W, T + H},
        {mitteX, T + H},
        {L - kAussen, T + H},
        {L - kAussen, mitteY},
        {mitteX, mitteY},
    }};
}

Griffplaetze AufPunkten(const std::array<Griffplatz, 8>& punkte, double mitteX, double mitteY)
{
    Griffplaetze g;
    for (std::size_t k = 0; k < 8; ++k)
        g[k] = {punkte[k].Left - kHalb, punkte[k].Top - kHalb};
    g[8] = {mitteX - kHalb, mitteY - kHalb};
    return g;
}

}  // namespace anwahl
