#pragma once
// The web pictures of the page writer made with the program's own picture functions: any file the
// loader reads, reduced by averaging to the size it is shown at (never enlarged), written as PNG,
// BMP or JPEG; a framed picture gets its frame drawn as the page draws it (colour or tiled picture,
// bevelled by the frame effect). A picture with transparent pixels written as PNG without a frame
// keeps its transparency (an alpha channel); in any other form it lies on white.

#include "export/Webbild.h"

namespace webexport {

class Webbildwandler : public IBildwandler {
public:
    Ergebnis Wandle(const Bildquelle& quelle, const std::string& ziel, int32_t breite, int32_t hoehe,
                    Bildformat format, int32_t qualitaet,
                    const std::optional<Webrahmen>& rahmen) override;
    // Our JPEG codec runs on any thread; the other loaders and writers one at a time.
    [[nodiscard]] bool MehrereZugleich() const override { return true; }
};

}  // namespace webexport
