#pragma once
// Picture files made in code whose few bytes would cost a careless reader dearly: a header that
// lies to a segment walk, pages that share one strip, a huge picture of one colour. For the
// tests, the benchmarks and the fuzz seeds; nothing is written to disk here.

#include <array>
#include <cstdint>
#include <vector>

namespace fangdateien {

// A JPEG of about 400 bytes. After its start marker stand the bytes 0xFF 0x00, which libjpeg
// passes over and a walk that takes every 0xFF for a marker reads as a segment: its "length"
// leads such a walk to a frame header of 8 × 8 inside an APP1 segment, which libjpeg skips. libjpeg
// then meets the real frame header of breite × hoehe (grey, baseline) and a scan of zeros, cut
// short long before the picture's end.
[[nodiscard]] std::vector<uint8_t> JpegMitKoeder(uint16_t breite = 9000, uint16_t hoehe = 9000);

// A little-endian TIFF of `seiten` pages of breite × hoehe, 8-bit RGB in one strip each, every page
// pointing at the same deflated strip of the colour (red, green, blue): twelve pages of 8192 × 8192
// take about 197 KB. With `folgeseitenMarke` every page but the first carries the private tag
// 40000, which libtiff names in a warning when it reads such a page's directory.
[[nodiscard]] std::vector<uint8_t> TiffMitGeteiltemStreifen(int seiten, uint32_t breite, uint32_t hoehe,
                                                            std::array<uint8_t, 3> farbe, bool folgeseitenMarke = false);

// A PNG of breite × hoehe pixels of one colour (8-bit RGB, red, green, blue): 8192 × 8192 take
// about 196 KB.
[[nodiscard]] std::vector<uint8_t> EinfarbigesPng(uint32_t breite, uint32_t hoehe, std::array<uint8_t, 3> farbe);

}  // namespace fangdateien
