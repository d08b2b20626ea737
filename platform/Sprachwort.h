#pragma once
// The words of the language option. Only these two name a language; what a place does with any
// other word (German texts, or captions left as they are) it says itself. The program's current
// language is asked through album::Englisch(); these are for code that is handed a word.

#include <string_view>

namespace platform {

inline constexpr std::string_view kDeutsch = "deutsch";
inline constexpr std::string_view kEnglisch = "englisch";

[[nodiscard]] inline bool IstDeutsch(std::string_view wort) { return wort == kDeutsch; }
[[nodiscard]] inline bool IstEnglisch(std::string_view wort) { return wort == kEnglisch; }

}  // namespace platform
