/*
 * Converts between a PPM's rows, top-down with red first, and the section's, bottom-up with blue
 * first. Reading takes the header number by number, then puts each row straight into the section
 * and swaps its colours there; writing swaps into a row buffer, as the section is const. The file
 * closes on every way out through its `unique_ptr`.
 */
#include "tests/support/Ppmdatei.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testhilfe {

namespace {

// `unique_ptr` calls this only for a non-null pointer, so a failed `fopen` never reaches `fclose`.
struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool leerzeichen(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The header's next character; a comment counts as the line end that closes it.
int kopfzeichen(std::FILE* f)
{
    // In "12#x" and a line end, the digits are followed by that line end, so the number is 12.
    int c = std::fgetc(f);
    if (c == '#') {
        do
            c = std::fgetc(f);
        while (c != '\n' && c != '\r' && c != EOF);
    }
    return c;
}

// The header's next number; the whitespace after it is read too, so after the last field the
// pixels come next.
std::optional<int> kopfzahl(std::FILE* f)
{
    int c = kopfzeichen(f);
    while (leerzeichen(c))
        c = kopfzeichen(f);
    // The end of the file and a minus sign fail here too.
    if (c < '0' || c > '9')
        return std::nullopt;
    long long wert = 0;
    for (; c >= '0' && c <= '9'; c = kopfzeichen(f)) {
        wert = 10 * wert + (c - '0');
        // Checked at each digit, so `wert` is at most INT_MAX before it is multiplied and cannot
        // overflow.
        if (wert > INT_MAX)
            return std::nullopt;
    }
    // Just one character is taken: a further one could be a pixel byte that looks like whitespace.
    if (!leerzeichen(c))
        return std::nullopt;
    return static_cast<int>(wert);
}

}  // namespace

bool LiesPpm(const std::string& pfad, imaging::cDIBSection& dib)
{
    std::unique_ptr<std::FILE, DateiZu> f(std::fopen(pfad.c_str(), "rb"));
    if (!f || std::fgetc(f.get()) != 'P' || std::fgetc(f.get()) != '6')
        return false;
    // A field that fails leaves the later ones empty and unread, so testing `max` covers all
    // three.
    const std::optional<int> w = kopfzahl(f.get());
    const std::optional<int> h = w ? kopfzahl(f.get()) : std::nullopt;
    const std::optional<int> max = h ? kopfzahl(f.get()) : std::nullopt;
    // Every pixel is read into place: the section's memory need not be cleared first.
    if (!max || *max != 255 || !dib.CreateForOverwrite(*w, *h))
        return false;
    const size_t laenge = 3 * static_cast<size_t>(*w);
    for (int y = 0; y < *h; ++y) {
        // With a height of 3, the file's rows 0, 1, 2 go to rows 2, 1, 0 in memory.
        uint8_t* p = dib.m_lPtr() + static_cast<size_t>(*h - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        // A file cut short leaves the section resized, with only the rows read so far filled.
        if (std::fread(p, 1, laenge, f.get()) != laenge)
            return false;
        for (size_t i = 0; i < laenge; i += 3)
            std::swap(p[i], p[i + 2]);
    }
    return true;
}

bool SchreibePpm(const std::string& pfad, const imaging::cDIBSection& dib)
{
    std::unique_ptr<std::FILE, DateiZu> f(std::fopen(pfad.c_str(), "wb"));
    if (!f || !dib.m_lPtr())
        return false;
    const int w = dib.Width(), h = dib.Height();
    std::fprintf(f.get(), "P6\n%d %d\n255\n", w, h);
    std::vector<uint8_t> zeile(3 * static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        for (size_t i = 0; i < zeile.size(); i += 3) {
            zeile[i] = p[i + 2];
            zeile[i + 1] = p[i + 1];
            zeile[i + 2] = p[i];
        }
        if (std::fwrite(zeile.data(), 1, zeile.size(), f.get()) != zeile.size())
            return false;
    }
    return true;
}

}  // namespace testhilfe
