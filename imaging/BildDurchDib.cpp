/*
 * Fills a section with copies of one picture: the path form decodes the file into a temporary tile
 * and hands it to the other form, which paints.
 */
#include "imaging/BildDurchDib.h"

#include "imaging/Bildladen.h"

namespace imaging {

void ZeigeBildDurchDib(cDIBSection& ziel, const std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    if (!ziel.hdc())
        return;
    cDIBSection kachel;
    kachel.CreateFromPicture(LadeBildDatei(pfad, umgebung).bild);
    ZeigeBildDurchDib(ziel, kachel);
}

void ZeigeBildDurchDib(cDIBSection& ziel, const cDIBSection& kachel)
{
    if (!ziel.hdc())
        return;
    const int32_t w = kachel.Width();
    const int32_t h = kachel.Height();
    // With a side of 0 the loops below would never advance.
    if (!kachel.hdc() || w < 1 || h < 1)
        return;
    for (int32_t y = 0; y < ziel.Height(); y += h)
        for (int32_t x = 0; x < ziel.Width(); x += w)
            kachel.PaintPicture(ziel.hdc(), x, y);
}

}  // namespace imaging
