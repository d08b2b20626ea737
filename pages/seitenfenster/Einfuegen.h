#pragma once
// Inserting elements on the page surface: the armed insert tool, the rubber band the user drags
// on the workspace, the rectangle an insert tool takes from it, the elements a pointer-tool band
// catches, and the records of new elements. Positions are workspace pixels.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "album/Elemente.h"
#include "album/Elementart.h"
#include "pages/geometrie/Fangraster.h"
#include "platform/Rechteck.h"

namespace album {
struct tSeite;
}

namespace seitenfenster {

// The insert tool words: the kind names (`album::Artname`), and "Bilder" for many pictures at once;
// any other word (also "") is the pointer tool.
inline constexpr const char* kBild = album::Artname(album::Elementart::Bild);
inline constexpr const char* kText = album::Artname(album::Elementart::Text);
inline constexpr const char* kPanorama = album::Artname(album::Elementart::Panorama);
inline constexpr const char* kSuchmaschine = album::Artname(album::Elementart::Suchmaschine);
inline constexpr const char* kBilder = "Bilder";
[[nodiscard]] bool IstEinfuegewerkzeug(const std::string& wort);

// The band of one page window. `BandStartX/Y` is where the left button went down, `BandX/Y` the
// moving corner as last drawn. An insert tool snaps both to the grid; the pointer tool never does.
struct Gummiband {
    int32_t BandStartX = 0;
    int32_t BandStartY = 0;
    int32_t BandX = 0;
    int32_t BandY = 0;
    bool BandAktiv = false;
};

// The left button went down: the band starts at (x, y), its moving corner one pixel right and below.
void BandDruck(Gummiband& band, bool einfuegen, const geometrie::tRaster& raster, float x, float y);
// The mouse moved: the moving corner follows while a band is drawn. False without a band.
bool BandBewegung(Gummiband& band, bool einfuegen, const geometrie::tRaster& raster, float x, float y);
// The rectangle between the band's start and the release point, both snapped; no minimum size
// (a click gives a 0 × 0 rectangle at the press point).
[[nodiscard]] platform::Pixelrechteck Elementrechteck(const Gummiband& band, const geometrie::tRaster& raster, float x,
                                                    float y);
// The band as a rectangle of positive size, for drawing.
[[nodiscard]] platform::Pixelrechteck Bandrechteck(const Gummiband& band);

// The elements a pointer-tool band catches, as (kind, number): pictures, texts, panoramas,
// search elements, each by number; elements of free slots never. A band whose width plus height
// is below 10 pixels catches nothing (`std::nullopt`-like: `gross` false) and leaves the selection.
struct Bandtreffer {
    bool gross = false;
    std::vector<std::pair<album::Elementart, int32_t>> elemente;
};
[[nodiscard]] Bandtreffer ImBand(const album::tSeite& seite, const Gummiband& band);

// New element records in a slot's page, placed in the rectangle, the page and the album marked
// changed and the element entered at the front of the order list. Each returns the element's
// number, 0 when the slot names no page or its list is full.
int16_t NeuesBild(int16_t slot, const platform::Pixelrechteck& r, const std::string& datei);
int16_t NeuesPanoramaElement(int16_t slot, const platform::Pixelrechteck& r);
int16_t NeuesSuchelement(int16_t slot, const platform::Pixelrechteck& r);
// A picture element starts as an empty record with only its box and file.
// A text at (x, y) with its typed text and style; its size comes from its label afterwards. It
// starts with the resize mode "font follows" (1). Its page window enters it in the order list once
// the text is made (a text the user leaves empty is taken back).
int16_t NeuerText(int16_t slot, int32_t x, int32_t y, const std::string& text, const album::tSchrift& schrift);

}  // namespace seitenfenster
