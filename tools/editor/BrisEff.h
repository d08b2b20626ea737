#pragma once
// The photo designer's effects library, the program's own (there is no outside effects library
// here): the metallic rendering of the designs "Gold", "Eis" and "Stahl", in the batch run for all
// three alike. Called with device contexts: the picture selected into the source context is
// rendered into the destination context (the same context may be both).
//
// The rendering, per pixel, over the luminance L = (77 R + 150 G + 29 B) / 256:
//   relief  r = L(x − 1, y − 1) − L(x + 1, y + 1), light falling from the top left (neighbours past
//           the edge are the edge pixels);
//   height  v = L + r × strength / 32, held to 0..255 (strength held to 0..255; 0 gives no relief);
//   sheen   m = 255 × (1 − cos(2.5 π v / 255)) / 2, so bright areas shine back darker like polished
//           metal;
//   colour  the mode's gradient from its dark over its middle to its light colour at m:
//           mode 1 steel (blue-grey to silver to white), 2 gold (brown to gold to pale yellow),
//           3 ice (navy to cyan to white).
// Deterministic; works at any size, the empty picture included.

#include <cstdint>

#include "platform/Geraetekontext.h"

namespace editor {

inline constexpr int32_t kMetallStahl = 1;
inline constexpr int32_t kMetallGold = 2;
inline constexpr int32_t kMetallEis = 3;

// Renders the picture in `quelle` into `ziel` at the top-left corner, at the source's size. The
// constant (the callers pass 4) is accepted and not read. An unknown mode copies the picture
// unchanged. `status` and the result: 0 when rendered, 1 for an unknown mode, 2 when either
// context holds no picture or the working copy cannot be made (then nothing is drawn).
int32_t GPX_Metallic(platform::HDC ziel, platform::HDC quelle, int32_t konstante, int32_t staerke, int32_t modus,
                     int32_t& status);

}  // namespace editor
