/*
 * Clamps an album's numeric options in place, in three groups that each share an upper bound and
 * start at 0.
 */
#include "album/Optionsgrenzen.h"

#include <algorithm>

namespace album {

void BringeOptionenInGrenzen(tAlbum& a)
{
    // The pointers let one loop change the fields themselves: -5 becomes 0, 5000 becomes 4096, and
    // 300 stays.
    for (int32_t* kante : {&a.BildIndexBreite, &a.BildIndexHoehe, &a.EinfuegenBildBreite, &a.EinfuegenBildHoehe,
                           &a.EinfuegenAbstandX, &a.EinfuegenAbstandY, &a.EinfuegenMaxBreite})
        *kante = std::clamp(*kante, 0, kHoechsteOptionskante);
    for (int32_t* zahl : {&a.BildIndexSpalten, &a.EinfuegenProReihe})
        *zahl = std::clamp(*zahl, 0, kHoechsteOptionszahl);
    for (int32_t* qualitaet : {&a.HTMLJpegQualitaet, &a.HTMLMailJpegQualitaet, &a.BildIndexJpegQualitaet})
        *qualitaet = std::clamp(*qualitaet, 0, kHoechsteQualitaet);
}

}  // namespace album
