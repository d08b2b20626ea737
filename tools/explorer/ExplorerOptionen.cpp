/*
 * Reads and writes the explorer's options as one packed record in which the numbers' positions
 * depend on the folder name's length n. Both directions must use the same offsets: length at 0,
 * folder at 2, row at 2 + n, filter index at 6 + n. Nothing is kept between calls.
 */
#include "tools/explorer/ExplorerOptionen.h"

#include <algorithm>
#include <cerrno>

#include "album/Dateischreiber.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace explorer {

namespace {

// Bytes past the end count as 0, so the caller needs no length check for the two numbers.
int32_t lies32(const platform::Bytes& b, size_t p)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= uint32_t{p + i < b.size() ? b[p + i] : uint8_t{0}} << (8 * i);
    return static_cast<int32_t>(v);
}

// Needs p + 4 <= b.size(): the buffer is not grown here.
void schreib32(platform::Bytes& b, size_t p, int32_t wert)
{
    const auto v = static_cast<uint32_t>(wert);
    for (size_t i = 0; i < 4; ++i)
        b[p + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::string OptionLooPfad(const std::string& programmpfad)
{
    return platform::MitTrenner(programmpfad) + "option.loo";
}

tExplorerOptionen LeseExplorerOptionen(const std::string& pfad, std::string* fehler)
{
    tExplorerOptionen o;
    platform::DateiFehler f;
    auto bytes = platform::LeseDatei(pfad, &f);
    if (!bytes) {
        // Only a missing file is created; an unreadable one is left alone.
        if (f.nummer != ENOENT) {
            if (fehler)
                *fehler = album::Fehlertext(f);
        } else if (const auto s = platform::SchreibeAtomar(pfad, {}); s && fehler) {
            *fehler = album::Fehlertext(*s);
        }
        return o;
    }
    const platform::Bytes& b = *bytes;
    if (b.size() < 2)
        return o;
    const size_t n = b[0] | (size_t{b[1]} << 8);
    // The bytes 5, 0, 'a' claim 5 characters, but 2 + 5 > 3, so the defaults are returned.
    if (2 + n > b.size())
        return o;
    o.Ordner.assign(b.begin() + 2, b.begin() + 2 + static_cast<std::ptrdiff_t>(n));
    o.GemerkteZeile = lies32(b, 2 + n);
    o.MusterIndex = lies32(b, 6 + n);
    return o;
}

bool SchreibeExplorerOptionen(const std::string& pfad, const tExplorerOptionen& optionen)
{
    // Two length bytes hold at most 65535, so a longer folder is cut before any offset is computed
    // from n.
    const size_t n = std::min<size_t>(optionen.Ordner.size(), 0xFFFF);
    platform::Bytes b = platform::LeseDatei(pfad).value_or(platform::Bytes{});
    // Only ever grows the buffer: a 3-byte folder needs 13 bytes, with the row at 5 and the index
    // at 9.
    b.resize(std::max(b.size(), 10 + n));
    b[0] = static_cast<uint8_t>(n);
    b[1] = static_cast<uint8_t>(n >> 8);
    std::copy_n(optionen.Ordner.begin(), n, b.begin() + 2);
    schreib32(b, 2 + n, optionen.GemerkteZeile);
    schreib32(b, 6 + n, optionen.MusterIndex);
    return !platform::SchreibeAtomar(pfad, b);
}

}  // namespace explorer
