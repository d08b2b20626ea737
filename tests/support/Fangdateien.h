#pragma once
// Picture files made in code whose few bytes would cost a careless reader dearly: a header that
// lies to a segment walk or to its decoder, pages that share one strip, a huge picture of one
// colour, a GIF of full frames. For the
// tests, the benchmarks and the fuzz seeds; nothing is written to disk here.

#include <array>
#include <cstddef>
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

// A JNG whose JHDR says 8 × 8 around the JPEG (split over two JDAT chunks after `teilung` bytes,
// where that is not 0), and an MNG whose frame header and embedded JHDR say 8 × 8 around it.
[[nodiscard]] std::vector<uint8_t> JngUm(const std::vector<uint8_t>& jpeg, size_t teilung = 0);
[[nodiscard]] std::vector<uint8_t> MngUm(const std::vector<uint8_t>& jpeg);

// An IFF with two BMHD chunks, 8 × 8 then 9000 × 9000, and a short BODY: 80 bytes.
[[nodiscard]] std::vector<uint8_t> IffMitZweiKoepfen();

// A GIF of `frames` full frames of seite × seite, one colour each (the first red 200, 30, 30):
// four frames of 8191 × 8191 take about 180 KB.
[[nodiscard]] std::vector<uint8_t> GifVolleFrames(int seite, int frames);

}  // namespace fangdateien
