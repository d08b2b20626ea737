#pragma once
// Text encoding: the program keeps every string as UTF-8. Bytes read from outside that are not
// valid UTF-8 are taken as Windows-1252, the code page of files made on German and English systems.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] bool IstGueltigesUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8. The five undefined bytes (81, 8D, 8F, 90, 9D) map to the C1
// controls of the same number, so every byte sequence decodes.
[[nodiscard]] std::string AusWindows1252(std::string_view bytes);

// UTF-8 text as Windows-1252 bytes; nullopt when the text is no valid UTF-8 or holds a character
// the code page cannot write.
[[nodiscard]] std::optional<std::string> NachWindows1252(std::string_view utf8);

// Valid UTF-8 stays as it is; anything else is decoded as Windows-1252.
[[nodiscard]] std::string AlsUtf8(std::string_view bytes);

// Lower and upper case of ASCII letters only; used for comparing endings and command words.
[[nodiscard]] std::string KleinAscii(std::string_view text);

// Every letter in lower case, as the system's Unicode tables have it ("Übersicht" gives
// "übersicht"): for names the user gives, compared without regard to case. Text that is no valid
// UTF-8 has its ASCII letters lowered alone.
[[nodiscard]] std::string Kleinbuchstaben(std::string_view text);

// Blanks cut from both ends, as `Trim` does: spaces only; tabs and line breaks stay.
[[nodiscard]] std::string_view Trimme(std::string_view text);

}  // namespace platform
