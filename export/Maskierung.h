#pragma once
// Escaping of user texts for the web pages the program writes. Every text, name and link that
// comes from an album goes through one of these before it reaches HTML or a script.

#include <string>
#include <string_view>

namespace webexport {

// Text and attribute values: & < > " ' as character references.
[[nodiscard]] std::string HtmlText(std::string_view text);

// The inside of a JavaScript string in double or single quotes, also safe inside a <script>
// element: backslash, quotes, control characters, "<", ">", "&" and the two Unicode line
// separators as escapes.
[[nodiscard]] std::string JsText(std::string_view text);

// A relative file path as a URL: every byte but letters, digits, "-", ".", "_", "~" and "/" is
// percent-encoded (so "#", "?", "%" and blanks in names keep the link working).
[[nodiscard]] std::string UrlPfad(std::string_view pfad);

// The start tag of every page the export writes, naming the language its texts are in (the
// program's: the album's own texts are written in it too).
[[nodiscard]] std::string HtmlStart();

}  // namespace webexport
