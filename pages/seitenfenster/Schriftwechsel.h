#pragma once
// The format bar's style applied to a text element (`Font_Change`): name, size, bold, italic,
// underline and colour, all at once. A size box holding no number leaves the size as it is.

#include <optional>
#include <string>

#include "album/Elemente.h"

namespace seitenfenster {

struct Formatleiste;

// The size a size box's text stands for (rounded half to even), or nothing when the text is no
// number ("", "groß", "12pt").
[[nodiscard]] std::optional<int32_t> Schriftgroesse(const std::string& text);

// Writes the style of the format bar `leiste` into the text's style. False when the size box held
// no number (the size then stays).
bool UebernimmFormatleiste(album::tTextElement& text, const Formatleiste& leiste);

// Keeps at least 5 pixels of the text on the page: a text that ends left of x = 5 or above y = 5
// is moved so it ends there.
void HalteAufSeite(album::tTextElement& text);

}  // namespace seitenfenster
