/*
 * Checks text for UTF-8, converts it between UTF-8 and Windows-1252, lowers its case and trims
 * spaces. IstGueltigesUtf8 is the gate for the rest: NachWindows1252 and Kleinbuchstaben run it
 * first and then read follow bytes without a bounds check, because a text that passed is known to
 * hold them. AlsUtf8 uses the same check to decide whether bytes stay as they are or go through
 * AusWindows1252. The table kCp1252Oben serves both directions, by index when decoding and by
 * search when encoding.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cwctype>

#include <locale.h>
#include <wctype.h>

namespace platform {

bool IstGueltigesUtf8(std::string_view bytes)
{
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        uint32_t punkt = 0;
        if ((b & 0xE0) == 0xC0) {
            folge = 1;
            punkt = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            punkt = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            punkt = b & 0x07;
        } else {
            return false;
        }
        // The last follow byte sits at i + folge and must lie inside the text. For the two bytes
        // E2 82, folge is 2 and 0 + 2 >= 2, so the cut-off character is refused before the loop
        // reads past the end.
        if (i + static_cast<size_t>(folge) >= n)
            return false;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<uint8_t>(bytes[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            punkt = (punkt << 6) | (f & 0x3F);
        }
        // Reject overlong forms, surrogates and values past U+10FFFF.
        static constexpr std::array<uint32_t, 4> kleinster{0, 0x80, 0x800, 0x10000};
        // folge picks the smallest code point that needs this length. C0 80 decodes to 0, below
        // 0x80, and is refused.
        if (punkt < kleinster[folge] || punkt > 0x10FFFF || (punkt >= 0xD800 && punkt <= 0xDFFF))
            return false;
        i += folge + 1;
    }
    return true;
}

namespace {

// Code points of the bytes 80..9F in Windows-1252.
constexpr std::array<uint16_t, 32> kCp1252Oben{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form needed, as the largest table entry is 0x2122. 0x20AC becomes E2
// 82 AC.
void haengeAn(std::string& ziel, uint32_t punkt)
{
    if (punkt < 0x80) {
        ziel += static_cast<char>(punkt);
    } else if (punkt < 0x800) {
        ziel += static_cast<char>(0xC0 | (punkt >> 6));
        ziel += static_cast<char>(0x80 | (punkt & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (punkt >> 12));
        ziel += static_cast<char>(0x80 | ((punkt >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (punkt & 0x3F));
    }
}

}  // namespace

std::string AusWindows1252(std::string_view bytes)
{
    std::string ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 0x80 && b < 0xA0)
            haengeAn(ergebnis, kCp1252Oben[b - 0x80]);
        else
            haengeAn(ergebnis, b);
    }
    return ergebnis;
}

std::optional<std::string> NachWindows1252(std::string_view utf8)
{
    if (!IstGueltigesUtf8(utf8))
        return std::nullopt;
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        const int folge = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three follow bytes.
        uint32_t punkt = folge == 0 ? b : b & (0x3Fu >> folge);
        for (int k = 1; k <= folge; ++k)
            punkt = (punkt << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        i += folge + 1;
        // 80..9F are written through the table (their C1 twins too, so reading back is exact).
        const auto* treffer = std::find(kCp1252Oben.begin(), kCp1252Oben.end(), punkt);
        // U+20AC is entry 0 and gives byte 80. U+0080 is not in the table and falls to the last
        // branch, so it has no byte.
        if (treffer != kCp1252Oben.end())
            ergebnis += static_cast<char>(0x80 + (treffer - kCp1252Oben.begin()));
        else if (punkt < 0x80 || (punkt >= 0xA0 && punkt <= 0xFF))
            ergebnis += static_cast<char>(punkt);
        else
            return std::nullopt;
    }
    return ergebnis;
}

std::string AlsUtf8(std::string_view bytes)
{
    // Windows-1252 bytes that happen to form UTF-8 are kept: C3 A4 stays one character instead of
    // becoming two.
    if (IstGueltigesUtf8(bytes))
        return std::string(bytes);
    return AusWindows1252(bytes);
}

std::string KleinAscii(std::string_view text)
{
    std::string ergebnis(text);
    // Bytes of multi-byte characters lie outside A..Z, so UTF-8 passes through whole.
    for (char& c : ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ergebnis;
}

std::string Kleinbuchstaben(std::string_view text)
{
    // The system's Unicode case tables, whatever locale the program runs in.
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    // The decoder below relies on valid text, so anything else takes the ASCII path, as does a
    // system that has no C.UTF-8 locale.
    if (!unicode || !IstGueltigesUtf8(text))
        return KleinAscii(text);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<uint8_t>(text[i]);
        const int folge = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        uint32_t punkt = folge == 0 ? b : b & (0x3Fu >> folge);
        for (int k = 1; k <= folge; ++k)
            punkt = (punkt << 6) | (static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        i += static_cast<size_t>(folge) + 1;
        // The lowered code point can need another byte count than the original, so it is encoded
        // afresh instead of patched in place. Ü, 0xDC, becomes 0xFC and is written C3 BC.
        const auto klein = static_cast<uint32_t>(::towlower_l(static_cast<wint_t>(punkt), unicode));
        if (klein < 0x80) {
            ergebnis += static_cast<char>(klein);
        } else if (klein < 0x800) {
            ergebnis += static_cast<char>(0xC0 | (klein >> 6));
            ergebnis += static_cast<char>(0x80 | (klein & 0x3F));
        } else if (klein < 0x10000) {
            ergebnis += static_cast<char>(0xE0 | (klein >> 12));
            ergebnis += static_cast<char>(0x80 | ((klein >> 6) & 0x3F));
            ergebnis += static_cast<char>(0x80 | (klein & 0x3F));
        } else {
            ergebnis += static_cast<char>(0xF0 | (klein >> 18));
            ergebnis += static_cast<char>(0x80 | ((klein >> 12) & 0x3F));
            ergebnis += static_cast<char>(0x80 | ((klein >> 6) & 0x3F));
            ergebnis += static_cast<char>(0x80 | (klein & 0x3F));
        }
    }
    return ergebnis;
}

// Returns a view into the caller's text, which must outlive it; a text of spaces alone gives an
// empty view.
std::string_view Trimme(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace platform
