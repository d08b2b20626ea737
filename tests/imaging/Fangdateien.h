#pragma once
// Picture files whose headers lie about the size their decoders allocate, made in code for the
// tests, the benchmark and the fuzz seeds: each is a few hundred bytes that once cost hundreds of
// megabytes, and two honest but heavy ones (a GIF of four full frames, a TIFF of twelve pages).

#include <cstdint>
#include <string>
#include <vector>

namespace fangdateien {

// A baseline JPEG that declares `breite` × `hoehe` and holds a few bytes of picture data.
std::vector<uint8_t> KurzesJpeg(int breite, int hoehe);
// A JPEG whose first segment starts with FF 00: a walk by segment lengths lands on a decoy
// 8 × 8 frame header, libjpeg skips to the real 9000 × 9000 one.
std::vector<uint8_t> JpegMitKoeder();
// A JNG whose JHDR says 8 × 8 around a JPEG of 9000 × 9000, and one around the JPEG given.
std::vector<uint8_t> JngMitGrossemJpeg();
std::vector<uint8_t> JngUm(const std::vector<uint8_t>& jpeg);
// An MNG whose frame header and embedded JHDR say 8 × 8 around a JPEG of 9000 × 9000.
std::vector<uint8_t> MngMitGrossemJpeg();
// An IFF with two BMHD chunks, 8 × 8 then 9000 × 9000, and a short BODY.
std::vector<uint8_t> IffMitZweiKoepfen();
// A GIF of `frames` frames of one colour covering a `seite` × `seite` screen.
std::vector<uint8_t> GifVolleFrames(int seite, int frames);
// A grey TIFF of `seiten` pages of `seite` × `seite`, every page's one strip the same deflated data.
std::vector<uint8_t> TiffGeteilterStreifen(int seite, int seiten);

// Writes the bytes to the file.
void Schreibe(const std::string& pfad, const std::vector<uint8_t>& bytes);

}  // namespace fangdateien
