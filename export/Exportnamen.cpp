#include "export/Exportnamen.h"

#include <string_view>
#include <utility>

#include "platform/Pfade.h"
#include "platform/Text.h"

namespace webexport {

namespace {

// Characters that are no part of a name a visitor can open: the separators, the characters other
// systems and URLs reserve, the C0 and C1 controls, the line and paragraph separators, the marks
// that turn the direction of text, zero-width characters and the byte order mark.
bool unsicher(char32_t z)
{
    constexpr std::u32string_view reserviert = U"/\\<>:\"|?*#%";
    return z < 0x20 || (z >= 0x7F && z <= 0x9F) || reserviert.find(z) != std::u32string_view::npos
           || (z >= 0x200B && z <= 0x200F) || (z >= 0x2028 && z <= 0x202E) || (z >= 0x2060 && z <= 0x2069)
           || z == 0xFEFF;
}

// The next character of UTF-8 text and its length; an invalid byte is taken alone as a control.
std::pair<char32_t, size_t> naechstes(std::string_view t, size_t i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > t.size())
        return {0, 1};
    char32_t z = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(t[i + k]);
        if ((f & 0xC0) != 0x80)
            return {0, 1};
        z = (z << 6) | (f & 0x3F);
    }
    return {z, n};
}

}  // namespace

std::string AlbumDateiname(const std::string& albumname)
{
    const std::string_view text = albumname;
    std::string name;
    for (size_t i = 0; i < text.size();) {
        const auto [zeichen, laenge] = naechstes(text, i);
        if (unsicher(zeichen))
            name += '_';
        else
            name.append(text.substr(i, laenge));
        i += laenge;
    }
    // Blanks and dots at either end vanish or hide the file on some systems.
    const size_t anfang = name.find_first_not_of(" .");
    if (anfang == std::string::npos)
        return "Album";
    name = name.substr(anfang, name.find_last_not_of(" .") - anfang + 1);
    const std::string klein = platform::KleinAscii(name);
    for (const char* eigen : {"menu", "code", "index", "daten", "menu_empty", "mtmcode", "suchscr"})
        if (klein == eigen)
            return name + "_album";
    return name;
}

bool SeitennameExportierbar(const std::string& seitenname)
{
    return platform::IstSichererName(seitenname + ".htm");
}

}  // namespace webexport
