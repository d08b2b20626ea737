/*
 * Splits paths, names and delimited texts into parts and turns colour numbers into channels or hex
 * digits. TeilePfad asks the file system, so its result depends on what exists on disk; the other
 * functions work on their arguments alone. TeileString steps by whole UTF-8 characters, which
 * zeichenLaenge measures from the lead byte, and trims each part with Trimme.
 */
#include "platform/Textteile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Pfade.h"
#include "platform/Text.h"

namespace platform {

PfadTeile TeilePfad(std::string_view pfad)
{
    if (pfad.empty())
        return {};
    std::error_code fehler;
    // The error code keeps a failed lookup from throwing; the path is then split as text.
    if (std::filesystem::is_directory(std::filesystem::path(pfad), fehler))
        return {platform::MitTrenner(pfad), {}};
    const size_t trenner = pfad.rfind(platform::kTrenner);
    if (trenner == std::string_view::npos)
        return {{}, std::string(pfad)};
    return {std::string(pfad.substr(0, trenner + 1)), std::string(pfad.substr(trenner + 1))};
}

namespace {

// Byte length of the UTF-8 character that starts with `b`.
size_t zeichenLaenge(unsigned char b)
{
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

bool istEinZeichen(std::string_view s)
{
    return !s.empty() && zeichenLaenge(static_cast<unsigned char>(s[0])) == s.size();
}

}  // namespace

std::vector<std::string> TeileString(std::string_view text, std::initializer_list<std::string_view> trenner)
{
    std::vector<std::string> teile;
    while (!text.empty()) {
        size_t treffer = std::string_view::npos;
        size_t trennerLaenge = 0;
        // In ",a,,b" the search starts at a, finds the comma at 2 and yields ",a"; the rest ",b"
        // has no separator past its first character and becomes the last part.
        for (size_t pos = zeichenLaenge(static_cast<unsigned char>(text[0])); pos < text.size();
             pos += zeichenLaenge(static_cast<unsigned char>(text[pos]))) {
            for (auto t : trenner) {
                if (istEinZeichen(t) && text.substr(pos, t.size()) == t) {
                    treffer = pos;
                    trennerLaenge = t.size();
                    break;
                }
            }
            if (treffer != std::string_view::npos)
                break;
        }
        if (treffer == std::string_view::npos) {
            teile.emplace_back(platform::Trimme(text));
            break;
        }
        teile.emplace_back(platform::Trimme(text.substr(0, treffer)));
        // A separator at the very end leaves nothing, so "a," gives one part.
        text.remove_prefix(treffer + trennerLaenge);
    }
    return teile;
}

std::string OhneEndung(std::string_view name)
{
    const size_t punkt = name.rfind('.');
    return std::string(punkt == std::string_view::npos ? name : name.substr(0, punkt));
}

int LaengeEndung(std::string_view name)
{
    const size_t punkt = name.rfind('.');
    return punkt == std::string_view::npos ? 0 : static_cast<int>(name.size() - punkt - 1);
}

// 255 has only the low byte set and gives "FF0000"; the buffer holds six digits and the
// terminator.
std::string FarbeHex(int32_t farbe)
{
    const Rgb f = ZerlegeFarbe(farbe);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", f.rot, f.gruen, f.blau);
    return text;
}

Rgb ZerlegeFarbe(int32_t farbe)
{
    // Unsigned, so the shifts are plain bit moves for negative numbers too.
    const auto u = static_cast<uint32_t>(farbe);
    return Rgb{static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>((u >> 8) & 0xFF),
               static_cast<uint8_t>((u >> 16) & 0xFF)};
}

}  // namespace platform
