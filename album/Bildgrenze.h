#pragma once
// What the program says of a picture beyond the pixel limit of its reading
// (`platform::kGroesstePixelzahl`, no side over `platform::kGroessteSeite`): that it is too large,
// with its size, never that it is no picture.

#include <string>

#include "platform/Bildgroesse.h"

namespace album {

// "Das Bild ist zu groß: 20000 × 15000 Bildpunkte. Es darf höchstens 268.435.456 Bildpunkte haben,
// keine Seite über 65.535." in the user's language.
[[nodiscard]] std::string ZuGrossesBild(const platform::Bildgroesse& groesse);

// The head of a list of such files, each named with its size (`GroesseInKlammern`).
[[nodiscard]] std::string ZuGrosseBilder();
[[nodiscard]] std::string GroesseInKlammern(const platform::Bildgroesse& groesse);

}  // namespace album
