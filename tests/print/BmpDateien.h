#pragma once
// BMP files built byte by byte in the print tests, with any header values a case needs.

#include <cstdint>
#include <string>
#include <vector>

namespace drucktest {

struct BmpKopf {
    int32_t breite = 4;
    int32_t hoehe = 3;
    uint16_t bits = 24;
    uint32_t kompression = 0;
    uint32_t groesseAngabe = 0xFFFFFFFF;  // biSizeImage; the rows' size when left at this value
    uint32_t farben = 0;                  // colour-table entries written (and stated in biClrUsed)
    char signatur[2] = {'B', 'M'};
};

// The file's bytes: headers, colour table (entry i = i, i, i), then pixel bytes 0, 1, 2, ...
// (`pixelbytes` of them; the rows' size when negative).
[[nodiscard]] std::vector<uint8_t> BmpBytes(const BmpKopf& kopf, int64_t pixelbytes = -1);

// Overwrites a little-endian field of a built file.
void Setze32(std::vector<uint8_t>& bytes, size_t offset, uint32_t wert);

}  // namespace drucktest
