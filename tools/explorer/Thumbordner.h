#pragma once
// The thumbnails of the folder the explorer shows: where each is cached, and the drawing of one
// cell's thumbnail from a fresh cache file (`LadeBild`). The missing ones are made on the workers
// (`Thumbwerkstatt`).

#include <cstdint>
#include <memory>
#include <string>

#include "tools/explorer/Thumbcache.h"

namespace explorer {

class Thumbordner {
public:
    Thumbordner(const std::string& programmpfad, std::string ordner, Thumbbox box, int16_t zoomStufe);

    // Creates the cache folder when missing (`SetzeThumbOrdner`); false when it cannot be made,
    // after which thumbnails are still drawn, only not kept.
    bool Einrichten();

    [[nodiscard]] const std::string& ThumbOrdner() const { return mThumbOrdner; }
    [[nodiscard]] std::string QuellPfad(const std::string& name) const;
    [[nodiscard]] std::string ThumbPfad(const std::string& name) const;

    // The box-sized thumbnail of a listed file from a fresh cache file; nullptr when there is none.
    [[nodiscard]] std::unique_ptr<imaging::cDIBSection> LadeBild(const std::string& name) const;

private:
    std::string mOrdner, mThumbOrdner;
    Thumbbox mBox;
    int16_t mZoomStufe;
};

}  // namespace explorer
