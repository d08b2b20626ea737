#pragma once
// The thumbnails of the folder the explorer shows: the drawing of one cell's thumbnail (`LadeBild`,
// from a fresh cache file only, or made on the spot) and the background filling that checks one
// listed file per tick (`Timer2`), walking the list round and round. Whether a thumbnail it made
// could not get its source's time is kept for the window, which reports it once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/explorer/Thumbcache.h"

namespace explorer {

class Thumbordner {
public:
    Thumbordner(std::string programmpfad, std::string ordner, Thumbbox box, int16_t zoomStufe);

    // Creates the cache folder when missing (`SetzeThumbOrdner`); false when it cannot be made,
    // after which thumbnails are still drawn, only not kept.
    bool Einrichten();

    [[nodiscard]] const std::string& ThumbOrdner() const { return mThumbOrdner; }
    [[nodiscard]] std::string QuellPfad(const std::string& name) const;
    [[nodiscard]] std::string ThumbPfad(const std::string& name) const;

    // The box-sized thumbnail of a listed file: from a fresh cache file; else, with `erzeugen`,
    // made now (and kept when it can be), else nullptr.
    [[nodiscard]] std::unique_ptr<imaging::cDIBSection> LadeBild(const std::string& name, bool erzeugen);

    // One tick of the background filling: item `ThumbZaehler` (1-based; 0 or beyond the end starts
    // again at 1) is made when its thumbnail is stale, then the counter moves on.
    void Timer2(const std::vector<std::string>& namen);
    [[nodiscard]] size_t ThumbZaehler() const { return mThumbZaehler; }

    // Whether a thumbnail made here was written without its source's time (it counts as stale).
    [[nodiscard]] bool OhneZeitstempel() const { return mOhneZeitstempel; }

private:
    void nimmAuf(const Thumbnail& t);
    std::string mProgrammpfad, mOrdner, mThumbOrdner;
    Thumbbox mBox;
    int16_t mZoomStufe;
    size_t mThumbZaehler = 0;
    bool mOhneZeitstempel = false;
};

}  // namespace explorer
