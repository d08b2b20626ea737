#pragma once
// The live effects of the web pages. A picture with a lake, rain, snow or scrolling-panorama
// effect and every panorama element are written as a still picture inside an element that names
// its effect and carries its parameters as data- attributes; a script of ours beside the page
// (one per effect, on the common base "breffekte.js") draws the effect on a canvas in the
// picture's place. Without scripts the still picture stays. Every number reaches the page as a
// whole number within the range the picture dialog offers, whatever the page file holds.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webexport {

// The common base the effect scripts need; written before any of them.
inline constexpr const char* kEffektBasis = "breffekte.js";
// The panorama element's viewer and its picture table (pictures, hotspots, next picture).
inline constexpr const char* kPanoramaSkript = "spherama.js";
inline constexpr const char* kPanoramaBilderSkript = "panorbitbilder.js";

// The script that starts the page sound at the reader's first act and places its button.
inline constexpr const char* kKlangSkript = "brklang.js";
// The pictures of that button, sound off and sound on, shipped beside the scripts: a picture shows
// in every browser, a character only where a font has it.
inline constexpr const char* kKlangBildAus = "brklang_aus.png";
inline constexpr const char* kKlangBildAn = "brklang_an.png";

// Every script file a web page may get beside it for its effects and its sound, in the order a
// page loads them.
[[nodiscard]] const std::vector<std::string>& EffektSkripte();

struct Webeffekt {
    std::string name;    // the value of data-effekt: "lake", "rain", "snow" or "pano"
    std::string skript;  // the script that draws it
    std::vector<std::pair<std::string, int>> werte;  // data- attribute names (without "data-") and values
};

// The web form of a picture's effect tag: lake (speed 1–200 ms, default 60; water line 1–100 %,
// default 50), rain and snow (speed 1–100 ms, default 30; density 1–100, default 50) and the
// scrolling panorama (delay 1–100 ms, default 30; step 1–100 px, default 10). A field that is
// missing, not a number or not above 0 takes the default; larger values are clamped. Any other
// effect word (none, "AnyGif", "UnderWater") gives none. Rain and snow on a picture whose frame
// (`rahmenTag`) is on also carry "rahmen", the width they leave to the frame as the play mode does.
[[nodiscard]] bool WebeffektAusTag(std::string_view effektTag, std::string_view rahmenTag, Webeffekt& effekt);

// The attributes ` data-effekt="…" data-name="wert" …` of an effect, ready for a start tag.
[[nodiscard]] std::string EffektAttribute(const Webeffekt& effekt);

}  // namespace webexport
