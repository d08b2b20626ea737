#pragma once
// The web-picture converter on top of Qt's picture classes, until the program's own picture
// library takes over: loads any picture Qt reads, stretches it smoothly and writes PNG, BMP or
// JPEG at the given quality.

#include "album/Webbild.h"

namespace album {

class WebbildQt : public IBildwandler {
public:
    Ergebnis Wandle(const std::string& quelle, const std::string& ziel, int32_t breite, int32_t hoehe,
                    Bildformat format, int32_t qualitaet) override;
};

}  // namespace album
