#pragma once
// The names of the generated pages. Each special page has a German and an English name; both are
// recognised whatever the language, and an album keeps the name its page already has.

#include <string>
#include <string_view>
#include <vector>

namespace webexport {

// True for the reserved names "Umschlag Hinten", "Umschlag Vorne", "Inhalt", "Vorlage",
// "AlbumDirectory", "FrontCover" and "BackCover" (compared with case).
[[nodiscard]] bool IstSpezialseite(std::string_view name);

// The name of the special page in the open album: the first page list entry with the German or
// the English name gives it; without one, the name of the current language.
[[nodiscard]] std::string NameInhalt();
// The same for a page list handed in (names in page-list order).
[[nodiscard]] std::string NameInhalt(const std::vector<std::string>& seitennamen);
[[nodiscard]] std::string NameUmschlagVorne();
[[nodiscard]] std::string NameUmschlagHinten();
[[nodiscard]] std::string NameSuchen();

}  // namespace webexport
