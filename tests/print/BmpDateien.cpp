/*
 * Builds BMP files in memory from header values that need not agree with the pixel data. The bytes
 * are appended in file order through two little-endian helpers, the wider one built on the
 * narrower, and a field of a finished file can be overwritten afterwards.
 */
#include "BmpDateien.h"

#include <cstdlib>

namespace drucktest {

namespace {

void haenge16(std::vector<uint8_t>& b, uint32_t w)
{
    b.push_back(static_cast<uint8_t>(w));
    b.push_back(static_cast<uint8_t>(w >> 8));
}

void haenge32(std::vector<uint8_t>& b, uint32_t w)
{
    haenge16(b, w & 0xFFFF);
    haenge16(b, w >> 16);
}

}  // namespace

// Writes in place and appends nothing, so the vector must already hold four bytes from the offset
// on.
void Setze32(std::vector<uint8_t>& bytes, size_t offset, uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(wert >> (8 * i));
}

std::vector<uint8_t> BmpBytes(const BmpKopf& k, int64_t pixelbytes)
{
    // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, rounded up
    // to 128, so 16 bytes.
    const uint32_t zeile = ((static_cast<uint32_t>(k.breite) * k.bits + 31) / 32) * 4;
    const uint32_t zeilen = zeile * static_cast<uint32_t>(std::abs(k.hoehe));
    const uint32_t anzahl = pixelbytes < 0 ? zeilen : static_cast<uint32_t>(pixelbytes);
    const uint32_t offset = 54 + 4 * k.farben;
    std::vector<uint8_t> b;
    b.push_back(static_cast<uint8_t>(k.signatur[0]));
    b.push_back(static_cast<uint8_t>(k.signatur[1]));
    haenge32(b, offset + anzahl);
    haenge32(b, 0);
    haenge32(b, offset);
    haenge32(b, 40);
    haenge32(b, static_cast<uint32_t>(k.breite));
    haenge32(b, static_cast<uint32_t>(k.hoehe));
    haenge16(b, 1);
    haenge16(b, k.bits);
    haenge32(b, k.kompression);
    // The stated size follows the rows, not the pixel bytes written, so a shortened file still
    // claims its full size.
    haenge32(b, k.groesseAngabe == 0xFFFFFFFF ? zeilen : k.groesseAngabe);
    haenge32(b, 2835);
    haenge32(b, 2835);
    haenge32(b, k.farben);
    haenge32(b, 0);
    for (uint32_t i = 0; i < k.farben; ++i)
        haenge32(b, i * 0x010101);
    for (uint32_t i = 0; i < anzahl; ++i)
        b.push_back(static_cast<uint8_t>(i));
    return b;
}

}  // namespace drucktest
