/*
 * Turns mouse input on the page surface into a rubber band, and the band into either a box for a
 * new element or a list of the elements it catches. Press and move store the band's two corners,
 * snapped to the grid only for insert tools; release computes the box from the stored start. The
 * insert functions then share one path: check the slot, obtain an element number, mark page and
 * album changed, and fill the record. The page records and change flags live in the album kernel,
 * so a slot must hold an open page before anything is written.
 */
#include "pages/seitenfenster/Einfuegen.h"

#include <cstdlib>

#include "album/Elementslots.h"
#include "album/Kern.h"
#include "pages/geometrie/Anordnung.h"
#include "platform/Zahlen.h"

namespace seitenfenster {

bool IstEinfuegewerkzeug(const std::string& wort)
{
    // The comparison is exact, so letter case counts.
    return wort == kBild || wort == kBilder || wort == kText || wort == kPanorama || wort == kSuchmaschine;
}

namespace {

int32_t ganz(float wert) { return platform::Runde32(static_cast<double>(wert)); }

}  // namespace

void BandDruck(Gummiband& band, bool einfuegen, const geometrie::tRaster& raster, float x, float y)
{
    // A default raster leaves positions unsnapped, which lets the pointer tool share the code of
    // the insert tools.
    const geometrie::tRaster r = einfuegen ? raster : geometrie::tRaster{};
    band.BandStartX = geometrie::RasterX(r, ganz(x));
    band.BandStartY = geometrie::RasterY(r, ganz(y));
    band.BandAktiv = true;
    // One pixel is added before snapping, so on a grid both corners can still fall on the same
    // point.
    band.BandX = geometrie::RasterX(r, ganz(x + 1));
    band.BandY = geometrie::RasterY(r, ganz(y + 1));
}

bool BandBewegung(Gummiband& band, bool einfuegen, const geometrie::tRaster& raster, float x, float y)
{
    if (!band.BandAktiv)
        return false;
    const geometrie::tRaster r = einfuegen ? raster : geometrie::tRaster{};
    band.BandX = geometrie::RasterX(r, ganz(x));
    band.BandY = geometrie::RasterY(r, ganz(y));
    return true;
}

platform::Pixelrechteck Elementrechteck(const Gummiband& band, const geometrie::tRaster& raster, float x, float y)
{
    const int32_t rx = geometrie::RasterX(raster, ganz(x));
    const int32_t ry = geometrie::RasterY(raster, ganz(y));
    platform::Pixelrechteck r;
    r.Width = std::abs(rx - band.BandStartX);
    r.Height = std::abs(ry - band.BandStartY);
    // The raw release position decides which side of the start the box lies on, while the edge
    // itself is the snapped one. From a start of 100, a release snapped to 60 gives left 60 and
    // width 40.
    r.Left = static_cast<float>(band.BandStartX) < x ? band.BandStartX : rx;
    r.Top = static_cast<float>(band.BandStartY) < y ? band.BandStartY : ry;
    return r;
}

platform::Pixelrechteck Bandrechteck(const Gummiband& band)
{
    // The smaller coordinate becomes the corner, so a band from (100, 100) up to (60, 80) gives
    // left 60, top 80, width 40, height 20.
    return {std::min(band.BandStartX, band.BandX), std::min(band.BandStartY, band.BandY),
            std::abs(band.BandX - band.BandStartX), std::abs(band.BandY - band.BandStartY)};
}

namespace {

// The band's clauses: the element's box overlaps the band, where an edge lying exactly on the
// band's start row or column of a band drawn down or to the right does not count. Sums are taken
// in 32 bits, so a box near the 2-byte limit does not wrap around.
bool getroffen(int32_t t, int32_t l, int32_t w, int32_t h, const Gummiband& b)
{
    const int32_t sy = b.BandStartY, cy = b.BandY, sx = b.BandStartX, cx = b.BandX;
    // The first clause serves bands drawn upwards: with start 100 and corner 50, a box from 60 to
    // 80 is hit because 60 < 100 and 80 > 50. For bands drawn downwards, the second finds boxes
    // that reach across the start and the third those that begin inside the band.
    const bool v = (t < sy && t + h > cy) || (t < sy && t + h > sy) || (t > sy && t < cy);
    const bool z = (l < sx && l + w > sx) || (l < sx && l + w > cx) || (l > sx && l < cx);
    return v && z;
}

template <typename Liste>
void sammle(const Liste& liste, album::Elementart art, const Gummiband& band, Bandtreffer& treffer)
{
    // Index 0 is skipped because element numbers start at 1 and 0 means "no element".
    for (size_t i = 1; i < liste.size(); ++i) {
        const auto& e = liste[i];
        if (e.Frei == 0 && getroffen(e.Oben, e.Links, e.Breite, e.Hoehe, band))
            treffer.elemente.emplace_back(art, static_cast<int32_t>(i));
    }
}

album::tSeite* seiteVon(int16_t slot)
{
    const auto& status = album::kern().SeitenStatus;
    // The range is checked before the status is read, and a slot marked free counts as having no
    // page even if a record is still there.
    if (slot < 1 || static_cast<size_t>(slot) >= status.size() || status[static_cast<size_t>(slot)].Frei != 0)
        return nullptr;
    return album::SeiteImSlot(slot);
}

void markiereGeaendert(int16_t slot)
{
    auto& k = album::kern();
    // The slot is not checked here; callers must have got a page from `seiteVon` first.
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
}

template <typename Element>
void setzeKasten(Element& e, const platform::Pixelrechteck& r)
{
    // Values beyond 2 bytes are clamped instead of wrapping: a left edge of 40000 is stored as
    // 32767.
    e.Oben = platform::Saettige16(r.Top);
    e.Links = platform::Saettige16(r.Left);
    e.Hoehe = platform::Saettige16(r.Height);
    e.Breite = platform::Saettige16(r.Width);
}

}  // namespace

Bandtreffer ImBand(const album::tSeite& seite, const Gummiband& band)
{
    Bandtreffer treffer;
    // A band of 6 × 3 pixels adds up to 9 and is too small; 5 × 5 gives 10 and counts. A large
    // band that hits nothing still returns `gross` true, so the two cases can be told apart.
    treffer.gross = std::abs(band.BandStartY - band.BandY) + std::abs(band.BandX - band.BandStartX) >= 10;
    if (!treffer.gross)
        return treffer;
    sammle(seite.Bilder, album::Elementart::Bild, band, treffer);
    sammle(seite.Texte, album::Elementart::Text, band, treffer);
    sammle(seite.Panoramen, album::Elementart::Panorama, band, treffer);
    sammle(seite.Suchmaschinen, album::Elementart::Suchmaschine, band, treffer);
    return treffer;
}

int16_t NeuesBild(int16_t slot, const platform::Pixelrechteck& r, const std::string& datei)
{
    album::tSeite* seite = seiteVon(slot);
    // No page and no free number both end in 0, before any change flag is set.
    const int16_t n = seite ? album::NeuesBildElement(*seite) : int16_t{0};
    if (n == 0)
        return 0;
    album::tBildElement& bild = seite->Bilder[static_cast<size_t>(n)];
    // Emptying the record has to come before box and file are set, or it would wipe them.
    bild = album::tBildElement{};
    markiereGeaendert(slot);
    setzeKasten(bild, r);
    bild.Bilddatei = datei;
    (void)geometrie::ElementAnordnen(slot, n, album::Elementart::Bild, "neu");
    return n;
}

int16_t NeuesPanoramaElement(int16_t slot, const platform::Pixelrechteck& r)
{
    album::tSeite* seite = seiteVon(slot);
    const int16_t n = seite ? album::NeuesPanorama(*seite) : int16_t{0};
    if (n == 0)
        return 0;
    markiereGeaendert(slot);
    seite->Panoramen[static_cast<size_t>(n)] = album::tPanoramaElement{};  // a reused slot starts empty too
    setzeKasten(seite->Panoramen[static_cast<size_t>(n)], r);
    (void)geometrie::ElementAnordnen(slot, n, album::Elementart::Panorama, "neu");
    return n;
}

int16_t NeuesSuchelement(int16_t slot, const platform::Pixelrechteck& r)
{
    album::tSeite* seite = seiteVon(slot);
    const int16_t n = seite ? album::NeueSuchmaschine(*seite) : int16_t{0};
    if (n == 0)
        return 0;
    markiereGeaendert(slot);
    seite->Suchmaschinen[static_cast<size_t>(n)] = album::tSuchElement{};
    setzeKasten(seite->Suchmaschinen[static_cast<size_t>(n)], r);
    (void)geometrie::ElementAnordnen(slot, n, album::Elementart::Suchmaschine, "neu");
    return n;
}

int16_t NeuerText(int16_t slot, int32_t x, int32_t y, const std::string& text, const album::tSchrift& schrift)
{
    album::tSeite* seite = seiteVon(slot);
    const int16_t n = seite ? album::NeuesTextElement(*seite) : int16_t{0};
    if (n == 0)
        return 0;
    markiereGeaendert(slot);
    album::tTextElement& t = seite->Texte[static_cast<size_t>(n)];
    t = album::tTextElement{};
    // The 2 × 2 box only holds the position until the label has given the real size.
    setzeKasten(t, {x, y, 2, 2});
    t.Groessenmodus() = 1;
    t.Eingabetext = text;
    t.Anzeigetext() = text;
    t.Schrift = schrift;
    return n;
}

}  // namespace seitenfenster
