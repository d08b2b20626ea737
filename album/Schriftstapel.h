#pragma once
// The CSS font stack of a text style. The format bar stores the names the font system lists,
// with the foundry in brackets when several foundries make a family ("Nimbus Sans [urw]"); a
// browser knows the family by its plain name, and a visitor may have none of the fonts of the
// author's machine. So the stack names the family, then the families cut to its metrics (so that
// lines break where they broke on the page), then the generic family of its kind.

#include <string>
#include <string_view>

namespace album {

// The family as browsers know it: the foundry in brackets and surrounding blanks dropped.
[[nodiscard]] std::string Schriftfamilie(std::string_view schriftart);

// The value of a CSS font-family property for the font name: the family and its metric
// equivalents in single quotes, then a generic family ("sans-serif", "serif", "monospace" or
// "cursive"). Characters that could end the value or the attribute are dropped from the names;
// an empty name gives the sans-serif stack. `gezeichnet`, the family the program draws the font in
// on this machine, follows the asked family when it is another one.
[[nodiscard]] std::string CssSchriftstapel(std::string_view schriftart, std::string_view gezeichnet = {});

}  // namespace album
