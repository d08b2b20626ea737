#pragma once
// The tip of the day of a text element: its tip list holds one tip per day of the month,
// separated by ";". The page in play mode and the web page both read the list with this one rule,
// so that they show the same tip on the same day.

#include <string>
#include <vector>

namespace album {

// The tips of a list, numbered from day 1: line breaks removed, split by the program's text
// splitter at ";" (a ";" at the start of the rest stays text, so two in a row give no empty tip),
// each trimmed of blanks.
[[nodiscard]] std::vector<std::string> Tipps(const std::string& tippliste);

// Tip number `tag` of the list; false when it holds fewer tips.
[[nodiscard]] bool TippDesTages(const std::string& tippliste, int tag, std::string& tipp);

}  // namespace album
