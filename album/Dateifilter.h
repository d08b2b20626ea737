#pragma once
// File-type filters of the open and save dialogs. The program writes them the classic way,
// "description|pattern;pattern|description|pattern"; the dialogs of our toolkit want
// "description (pattern pattern);;…". Patterns are matched with case on this system, so each
// pattern is offered in lower and upper case, and "*.*" (any file with a dot) becomes "*".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace album {

struct Dateifilter {
    std::string beschreibung;          // as written, e.g. "Album Seite (*.apg)"
    std::vector<std::string> muster;   // as written, e.g. {"*.apg"}
    bool operator==(const Dateifilter&) const = default;
};

// The program's filters in the chosen language.
[[nodiscard]] const char* FilterDokumente();
[[nodiscard]] const char* FilterBilder();
[[nodiscard]] const char* FilterVorlagenexport();
// The pictures the program reads (`platform::Bildmuster`) and the sounds it plays
// (`platform::Klangmuster`), each after "all files".
[[nodiscard]] std::string FilterMedien();
[[nodiscard]] std::string FilterMusik();
[[nodiscard]] const char* FilterAlleDateien();

// The pairs of a classic filter text; a trailing "|" and a description without patterns are
// dropped.
[[nodiscard]] std::vector<Dateifilter> LeseFilter(std::string_view text);

// One filter in our toolkit's form: the description without its own "(…)" and the patterns
// (lower, then upper case; "*.*" as "*") in parentheses, separated by blanks.
[[nodiscard]] std::string QtFilter(const Dateifilter& filter);
// All filters, joined by ";;".
[[nodiscard]] std::string QtFilter(const std::vector<Dateifilter>& filter);

struct FilterWahl {
    std::vector<Dateifilter> filter;
    int index = 1;  // 1-based, as the callers count
    bool operator==(const FilterWahl&) const = default;
};

// The kinds of the file dialogs. Below 10 an entry of the document types (0 counts as 1), 11 to 13
// an entry of the picture types (entry kind − 10), then the template export.
inline constexpr int16_t kArtAlleDateien = 1;
inline constexpr int16_t kArtSeite = 4;
inline constexpr int16_t kArtAlbum = 5;
inline constexpr int16_t kArtAnpassungsliste = 6;
inline constexpr int16_t kArtBildAlleDateien = 11;
inline constexpr int16_t kArtBildJpeg = 12;
inline constexpr int16_t kArtBildBitmap = 13;
inline constexpr int16_t kArtVorlagenexport = 14;

// The filters of the save-as dialog for a kind, the kind's entry chosen; every kind not named above
// all files.
[[nodiscard]] FilterWahl FilterFuerArt(int16_t art);

}  // namespace album
