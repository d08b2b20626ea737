/*
 * Pairs a listed name's source path with its cache path, both derived from the folder fixed at
 * construction.
 */
#include "tools/explorer/Thumbordner.h"

#include "platform/Pfade.h"

namespace explorer {

// `ordner` is moved from first, so the cache path reads `mOrdner`, which must stay declared before
// `mThumbOrdner`.
Thumbordner::Thumbordner(const std::string& programmpfad, std::string ordner, Thumbbox box, int16_t zoomStufe)
    : mOrdner(std::move(ordner)), mThumbOrdner(ThumbOrdnerFuer(programmpfad, mOrdner)), mBox(box), mZoomStufe(zoomStufe)
{
}

bool Thumbordner::Einrichten()
{
    return SetzeThumbOrdner(mThumbOrdner);
}

std::string Thumbordner::QuellPfad(const std::string& name) const
{
    return platform::MitTrenner(mOrdner) + name;
}

std::string Thumbordner::ThumbPfad(const std::string& name) const
{
    // "a.png" at `zoomStufe` 2 gives "a&pngG2.jpg".
    return mThumbOrdner + "/" + getSpDatei(name, mZoomStufe) + ".jpg";
}

std::unique_ptr<imaging::cDIBSection> Thumbordner::LadeBild(const std::string& name) const
{
    return LadeFrischesThumbnail(ThumbPfad(name), QuellPfad(name), mBox);
}

}  // namespace explorer
