/*
 * Turns text into forms that stay plain data in HTML, in script strings and in URLs. The three
 * escaping functions share no state: each walks its input once, byte by byte, and returns a new
 * string. Each fits one context, and a text must pass through it only once: a second `HtmlText`
 * would turn `&amp;` into `&amp;amp;`.
 */
#include "export/Maskierung.h"

#include "album/Kern.h"

#include <cstdio>

namespace webexport {

using album::Englisch;

std::string HtmlText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&#39;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string JsText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since bytes from 0x80 up could be negative as `char` and would then count as
        // control characters below 0x20.
        const auto b = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line inside a script string.
        if (b == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80
            && (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            aus += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // With the loop's own step this passes all three bytes of the separator.
            i += 2;
            continue;
        }
        if (b == '\\' || b == '"' || b == '\'' || b == '<' || b == '>' || b == '&' || b < 0x20 || b == 0x7F) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
            aus += puffer;
        } else {
            aus += static_cast<char>(b);
        }
    }
    return aus;
}

std::string UrlPfad(std::string_view pfad)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string aus;
    for (char c : pfad) {
        const auto b = static_cast<unsigned char>(c);
        const bool frei = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-'
                          || b == '.' || b == '_' || b == '~' || b == '/';
        if (frei) {
            aus += c;
        } else {
            // A blank, 0x20, becomes `%20`; the UTF-8 bytes of `ü`, C3 BC, become `%C3%BC`.
            aus += '%';
            aus += hex[b >> 4];
            aus += hex[b & 15];
        }
    }
    return aus;
}

std::string HtmlStart()
{
    return Englisch() ? "<html lang=\"en\">" : "<html lang=\"de\">";
}

}  // namespace webexport
