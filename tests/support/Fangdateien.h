#pragma once
// Picture files made in code whose few bytes would cost a careless reader dearly: a header that
// lies to a segment walk or to its decoder, pages that share one strip, a huge picture of one
// colour, a GIF of full frames. For the
// tests, the benchmarks and the fuzz seeds; nothing is written to disk here but by
// `SchreibeLochdatei`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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
// about 196 KB. With `zeilen` below its height, its data, ended as a whole stream ends, hold those
// first rows alone.
[[nodiscard]] std::vector<uint8_t> EinfarbigesPng(uint32_t breite, uint32_t hoehe, std::array<uint8_t, 3> farbe,
                                                  uint32_t zeilen = UINT32_MAX);

// An 8 × 8 grey PNG with `anzahl` zTXt chunks of `bytes` zero bytes each before its picture data:
// 70 of 1 MB take 74 KB.
[[nodiscard]] std::vector<uint8_t> PngMitTexten(int anzahl, size_t bytes);

// A JNG whose JHDR says breite × hoehe (colour, no opacity) around the JPEG (split over two JDAT
// chunks after `teilung` bytes, where that is not 0), `fuellung` bytes of a private chunk after it;
// and an MNG whose frame header and embedded JHDR say 8 × 8 around it.
[[nodiscard]] std::vector<uint8_t> JngUm(const std::vector<uint8_t>& jpeg, size_t teilung = 0, uint32_t breite = 8,
                                         uint32_t hoehe = 8, size_t fuellung = 0);
[[nodiscard]] std::vector<uint8_t> MngUm(const std::vector<uint8_t>& jpeg);
// A JNG of breite × hoehe around the JPEG with an opacity of 8 bits in PNG's rows (its IDAT, one
// chunk), interlaced or not, whose deflated rows are `fehlend` bytes short of their end: half its
// rows of 16384 × 16384 take some 300 KB.
[[nodiscard]] std::vector<uint8_t> JngMitDeckung(const std::vector<uint8_t>& jpeg, uint32_t breite, uint32_t hoehe,
                                                 bool verschraenkt, uint64_t fehlend);
// An MNG of one PNG: its frame header of the PNG's size, the PNG's chunks, its end.
[[nodiscard]] std::vector<uint8_t> MngUmPng(const std::vector<uint8_t>& png);

// An IFF with two BMHD chunks, 8 × 8 then 9000 × 9000, and a short BODY: 80 bytes.
[[nodiscard]] std::vector<uint8_t> IffMitZweiKoepfen();
// An ILBM of seite × seite in 8 bit planes whose header names the compression, its BODY what
// ByteRun1 rows of one colour take (2 bytes for each 128 of a row), and a PBM alike: 16384 × 16384
// take 4 MB.
[[nodiscard]] std::vector<uint8_t> Ilbm(uint16_t seite, uint8_t kompression);
[[nodiscard]] std::vector<uint8_t> Pbm(uint16_t seite);

// An SGI of breite × hoehe, RGB, run-length coded in runs of 127, 1 byte a channel (horizontal
// stripes of colour: 16384 × 16384 take 13 MB); and one of 2 bytes a channel and `kanaele` channels
// whose every row's code is one short run, `bytes` long.
[[nodiscard]] std::vector<uint8_t> SgiRle(uint16_t breite, uint16_t hoehe);
[[nodiscard]] std::vector<uint8_t> Sgi16MitKurzenZeilen(uint16_t breite, uint16_t hoehe, uint16_t kanaele, size_t bytes);

// A DDS of seite × seite: DXT1 blocks of stripes (16384 × 16384 take 128 MB), or uncompressed at
// `bits` a pixel followed by `bytes` bytes of zeros.
[[nodiscard]] std::vector<uint8_t> DdsDxt1(uint32_t seite);
[[nodiscard]] std::vector<uint8_t> DdsRoh(uint32_t seite, uint32_t bits, size_t bytes);

// A file that starts as a WebP ("RIFF", "WEBP") and holds `ebenen` LIST chunks each inside the one
// before: 60,000 take 720 KB, and a RIFF walk that goes a level down by a call runs out of stack.
[[nodiscard]] std::vector<uint8_t> RiffMitListen(int ebenen);

// A GIF of `frames` full frames of seite × seite, one colour each (the first red 200, 30, 30):
// four frames of 8191 × 8191 take about 180 KB.
[[nodiscard]] std::vector<uint8_t> GifVolleFrames(int seite, int frames);

// An honest progressive JPEG of breite × hoehe in colour (4:2:0) with a fine pattern that leaves
// every coefficient some work, in about `scans` scans (10 to 568): the DC scan, then the AC
// coefficients of each component in bands, their high bits first, then each low bit refined. Its
// scans go over the picture's blocks some `scans` / 3 times: 495 scans of 8192 × 8192 keep a
// decoder busy for many seconds.
[[nodiscard]] std::vector<uint8_t> JpegMitScans(uint32_t breite, uint32_t hoehe, int scans);
// An honest baseline (or, `gestuft`, progressive, of 10 scans) JPEG of breite × hoehe in colour (4:2:0, an MCU
// of 16 × 16 pixels where it is interleaved) with a restart marker after every `mcus` MCUs.
[[nodiscard]] std::vector<uint8_t> JpegMitNeustarts(uint32_t breite, uint32_t hoehe, unsigned mcus, bool gestuft = false);
// How many passes over all the picture's blocks the scans of `JpegMitScans(…, scans)` make,
// counted as a decoder goes over them (a luminance scan over 2/3 of them, a colour one over 1/6).
[[nodiscard]] double DurchgaengeVon(int scans);

// A progressive JPEG of breite × hoehe of one grey whose first AC scan (all 63 coefficients of the
// luminance, nothing but ends of blocks) stands `wiederholungen` times more: each repeat is a few
// bytes, and a decoder goes over the whole picture again for each.
[[nodiscard]] std::vector<uint8_t> JpegMitWiederholtemScan(uint32_t breite, uint32_t hoehe, int wiederholungen);

// A tiled TIFF of one tile of seite × seite (8-bit RGB, or 16-bit RGBA with `rgba16`), Deflate,
// whose tile holds a few hundred bytes of data: about 200 bytes that declare 192 MB (512 MB at
// 16-bit RGBA) of tile.
[[nodiscard]] std::vector<uint8_t> TiffMitLeererKachel(uint32_t seite, bool rgba16 = false);

// A PNG of breite × hoehe (8-bit RGB, or 16 bits a sample, or interlaced) whose IDAT holds about
// `bytes` of deflated zero rows, far fewer than the picture: an 8 KB file may declare 67,108,864 × 1.
[[nodiscard]] std::vector<uint8_t> PngMitWenigDaten(uint32_t breite, uint32_t hoehe, bool bits16, bool verschraenkt,
                                                    size_t bytes = 8192);

// An honest RLE TGA (type 10, 24 bits) of breite × hoehe in horizontal stripes of colour, each row
// in runs of 128 pixels: 8192 × 8192 take about 2 MB.
[[nodiscard]] std::vector<uint8_t> RleTga(uint16_t breite, uint16_t hoehe);
// An honest PCX (8 bits, three planes, RLE) of breite × hoehe in horizontal stripes of colour:
// 8192 × 8192 take about 6.4 MB.
[[nodiscard]] std::vector<uint8_t> RlePcx(uint16_t breite, uint16_t hoehe);

// A Sun raster file (standard, 24 bits) and a Photoshop file (RGB, 8 bits, raw) of breite × hoehe in
// a gradient, whole; cut one to a shorter length to cut its rows short. `gepackt`: the Photoshop
// file's rows in PackBits, each of one colour in runs of 128 (8000 × 7000 take 2.7 MB).
[[nodiscard]] std::vector<uint8_t> Ras(uint32_t breite, uint32_t hoehe);
[[nodiscard]] std::vector<uint8_t> Psd(uint32_t breite, uint32_t hoehe, bool gepackt = false);
// A PSD of 2 × 2 raw pixels whose image resources hold `anzahl` thumbnails (resource 1036, in JPEG),
// each of the JPEG.
[[nodiscard]] std::vector<uint8_t> PsdMitVorschau(const std::vector<uint8_t>& jpeg, int anzahl = 1);
// A PSD whose header says breite × hoehe in PackBits, its data those of one pixel.
[[nodiscard]] std::vector<uint8_t> PsdKopf(uint32_t breite, uint32_t hoehe);

// A JPEG of breite × hoehe in colour, sequential and arithmetic-coded.
[[nodiscard]] std::vector<uint8_t> ArithmetischesJpeg(uint32_t breite, uint32_t hoehe);

// A grey TIFF of seite × seite in JPEG tiles of kachel × kachel, every tile pointing at one
// progressive JPEG of the tile whose first AC scan stands `wiederholungen` times more (as
// `JpegMitWiederholtemScan`): 8192² in tiles of 256² with 97 repeats take about 10 KB.
[[nodiscard]] std::vector<uint8_t> TiffMitJpegKacheln(uint32_t seite, uint32_t kachel, int wiederholungen);

// An 8-bit run-length PCX of breite × hoehe whose lines are declared `zeilenBytes` long, the rest of
// each line padding in runs of 63: 8 × 2048 with lines of 32,767 bytes take about 2.1 MB.
[[nodiscard]] std::vector<uint8_t> PcxMitLangenZeilen(uint16_t breite, uint16_t hoehe, uint16_t zeilenBytes);

// A G3 fax TIFF of breite × hoehe whose one strip holds nothing but end-of-line codes: libtiff's
// decoder warns of each row ended early and fills it white. 8192 × 8192 take 12 KB.
[[nodiscard]] std::vector<uint8_t> G3NurZeilenenden(uint32_t breite, uint32_t hoehe);

// A GIF of 35 bytes whose screen and one frame declare seite × seite pixels.
[[nodiscard]] std::vector<uint8_t> GifMitLeeremFrame(uint16_t seite);

// The JPEG with `segmente` APP2 segments of 4 bytes after its start marker.
[[nodiscard]] std::vector<uint8_t> JpegMitVielenSegmenten(int segmente, const std::vector<uint8_t>& jpeg);

// An IFF of 80 bytes whose chunk after its 8 × 8 header has an implausible length, on which
// FreeImage's reader loops (found by fuzzing).
[[nodiscard]] std::vector<uint8_t> IffSchleife();

// An IFF (PBM, 8 bits, 16 × 1, run-length coded) whose picture data are two packets that do
// nothing: FreeImage's decoder, reading on past the file's end, takes the last packet again and
// again.
[[nodiscard]] std::vector<uint8_t> IffMitLeerlauf();

// The form of an OpenEXR of half blue, green and red (`ExrMitChunks`): its size, its compression
// (OpenEXR's number: 0 none, 3 ZIP, 9 DWAB, …), the sampling of its channels (every pixel and line,
// or every second), its tiles (none where 0) and its parts (of several, each the same picture).
struct Exrform {
    uint32_t breite = 0, hoehe = 0;
    uint8_t compression = 0;
    uint32_t abtastung = 1;
    uint32_t kachelBreite = 0, kachelHoehe = 0;
    uint32_t teile = 1;
    // An attribute more in each header, where its name is not empty: name, type and value; as many
    // as `zusatzAnzahl` says, the name of each after the first with its number.
    std::string zusatzName{}, zusatzTyp{};
    std::vector<uint8_t> zusatzWert{};
    uint32_t zusatzAnzahl = 1;
    // The first chunk starts this many bytes before the table's end (its first bytes the table's
    // last, which are 0 there as they are).
    uint32_t ueberlappung = 0;
};
// An honest black OpenEXR of breite × hoehe (half RGB, ZIP in chunks of 16 lines): 16384 × 16384
// take 1.6 MB.
[[nodiscard]] std::vector<uint8_t> SchwarzesExr(uint32_t breite, uint32_t hoehe);
// An OpenEXR of scan lines of that form whose every chunk holds `datenJeChunk` bytes of noise.
[[nodiscard]] std::vector<uint8_t> ExrMitChunks(const Exrform& form, size_t datenJeChunk);
// An OpenEXR (half RGB, ZIP in chunks of 16 lines) whose header declares breite × hoehe and whose
// table of chunks points into `bytes` zero bytes that follow it: 10000 × 10000 with 40,000 take
// 45 KB.
[[nodiscard]] std::vector<uint8_t> ExrOhneChunks(uint32_t breite, uint32_t hoehe, size_t bytes);
// An honest tiled OpenEXR: 20 × 12 pixels of half floats (blue, green, red) in tiles of 16 × 8 of
// one level, stored as they are.
[[nodiscard]] std::vector<uint8_t> GekacheltesExr();

// A Radiance HDR of 69 bytes whose header declares breite × hoehe, followed by 16 bytes of data.
[[nodiscard]] std::vector<uint8_t> HdrKopf(uint32_t breite, uint32_t hoehe);

// A lossless WebP whose header declares breite × hoehe (at most 16384 each), followed by 16 bytes
// of data.
[[nodiscard]] std::vector<uint8_t> WebpKopf(uint32_t breite, uint32_t hoehe);

// `n` bytes of noise, the same each time.
[[nodiscard]] std::vector<uint8_t> Rauschen(size_t n);

// A WebP whose bitstream header declares breite × hoehe (at most 16384 each), lossless (VP8L) or
// lossy (VP8, a key frame whose first partition takes half of `daten`), followed by `daten` as its
// data: 40,000 bytes of zeros or noise that cannot hold a picture of 16383 × 16383.
[[nodiscard]] std::vector<uint8_t> WebpMitDaten(bool verlustfrei, uint32_t breite, uint32_t hoehe, const std::vector<uint8_t>& daten);

// The rows from the top of blue, green, red and alpha of a picture of breite × hoehe as a WebP by
// libwebp's encoder: lossless, or lossy at quality 90 (its alpha lossless).
[[nodiscard]] std::vector<uint8_t> WebpAus(const std::vector<uint8_t>& bgra, int breite, int hoehe, bool verlustfrei);

// A lossless WebP of 1600 × 1200 of black and white columns one pixel wide: reduced by its decoder
// it comes grey, sampled from the whole picture black or white.
[[nodiscard]] std::vector<uint8_t> WebpMitStreifen();

// A lossy WebP of a flat frame of breite × hoehe by libwebp's encoder whose first partition (the
// frame's header and its macroblocks' modes) is cut to `bytes`, the rest of the frame as it was;
// nothing where the encoder's partition is no longer than that.
[[nodiscard]] std::vector<uint8_t> WebpMitKurzerErsterPartition(int breite, int hoehe, uint32_t bytes);

// An animation on a canvas of leinwand[0] × leinwand[1] whose first frame of frame[0] × frame[1]
// at (x, y) (even) holds the chunks of the simple WebP file `bild` (its bitstream).
[[nodiscard]] std::vector<uint8_t> WebpAnimation(std::array<uint32_t, 2> leinwand, std::array<uint32_t, 2> frame, uint32_t x,
                                                 uint32_t y, const std::vector<uint8_t>& bild);

// A JNG of 115 bytes whose JHDR says 8 × 8 and whose JDAT chunk says it holds 2 GB: the start of a
// JPEG of 8 × 8 follows, and the file ends.
[[nodiscard]] std::vector<uint8_t> JngMitLangemJdat();

// A sequential JPEG of breite × hoehe in colour whose three components each come in a scan of
// their own, its tables between them.
[[nodiscard]] std::vector<uint8_t> JpegJeKomponenteEinScan(uint32_t breite, uint32_t hoehe);
// The JPEG with `bytes` zero bytes right before its `scan`-th start-of-scan marker: bytes libjpeg
// passes over to that marker, with a warning.
[[nodiscard]] std::vector<uint8_t> MitBytesVorScan(std::vector<uint8_t> jpeg, int scan, size_t bytes);

// A grey TIFF of breite × (streifenHoehe × strips) in JPEG strips, each its own baseline JPEG whose
// one scan stands as often as `scans` says for it.
[[nodiscard]] std::vector<uint8_t> TiffMitJpegStreifen(uint32_t breite, uint32_t streifenHoehe, const std::vector<int>& scans);

// A grey baseline JPEG of breite × hoehe whose Huffman tables give a block in two bits (a difference
// of 0 and the end of the block, one bit each): a picture of one grey, with data for its first
// `bloecke` blocks and its end marker right after them. 16384 × 16384 with data for half its blocks
// take 524 KB.
[[nodiscard]] std::vector<uint8_t> JpegMitZweiBitJeBlock(uint16_t breite, uint16_t hoehe, uint64_t bloecke);

// The JPEG with `kopf` (another JPEG's first bytes: its start marker and header) written over its
// data from the middle of its third scan on.
[[nodiscard]] std::vector<uint8_t> JpegMitFremdemKopfImScan(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& kopf);

// A baseline JPEG of breite × hoehe in colour (4:2:0) of noise, whose every block's codes take
// bits, as a camera's do: 640 × 480 take some 270 KB, 1600 × 1200 some 1.6 MB.
[[nodiscard]] std::vector<uint8_t> JpegAusRauschen(uint32_t breite, uint32_t hoehe);

// JPEG files whole and not, each with whether the program reads it (`ganz`): every way a JPEG is
// read gives that one answer. Whole: a baseline and a progressive picture of noise (640 × 480,
// some 300 KB), one with 64 KB of zeros after its end marker, one behind 5,000 segments, one whose
// components come in scans of their own, restart markers after each of 30 MCUs (baseline and
// progressive). Not whole: cut without its end marker, within its data, within its header; cut
// within its data and closed with an end marker; blocks of two bits four or half of them short;
// another's header in its data; bytes before a scan; restart markers out of their turn, or the last
// interval missing.
struct Jpegfall {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ganz;
};
[[nodiscard]] std::vector<Jpegfall> Jpegfaelle();

// A GIF's header and logical screen of seite × seite with a global colour table of two colours,
// followed by the start of a WebP file (its RIFF and VP8L headers) instead of a frame.
[[nodiscard]] std::vector<uint8_t> GifMitWebp(uint16_t seite);

// A BMP of breite × hoehe in RLE8 (a colour table of 256 greys) whose codes end at once: the code
// for the end of the picture right after the colour table (`mitEnde`), or no codes at all.
[[nodiscard]] std::vector<uint8_t> Rle8BmpOhneDaten(int32_t breite, int32_t hoehe, bool mitEnde);

// A BMP of 1 × 2 pixels in RLE4 (`vier`) or RLE8 whose two rows are runs of 255 pixels each, about
// `bytes` bytes of them, each row closed by its end: a file whose codes repeat far past its picture.
[[nodiscard]] std::vector<uint8_t> RleBmpMitLangenLaeufen(bool vier, size_t bytes);

// An icon whose directory has `eintraege` entries, each a 16 × 16 bitmap of 8 bits (the same one).
[[nodiscard]] std::vector<uint8_t> IconMitVielenEintraegen(uint16_t eintraege);

// An icon of one picture, a PNG of seite × seite at 1 bit a pixel, all black: 16384 × 16384 take
// 33 KB.
[[nodiscard]] std::vector<uint8_t> IconMitPng(uint32_t seite);

// A file of parts at their places with holes between them (a sparse file), which cost next to
// nothing on disk whatever their size; the last part's end is the file's. Written by
// `SchreibeLochdatei`, which tells whether it could.
struct Dateiteil {
    uint64_t stelle = 0;
    std::vector<uint8_t> bytes;
};
using Lochdatei = std::vector<Dateiteil>;
[[nodiscard]] bool SchreibeLochdatei(const std::string& pfad, const Lochdatei& teile);

// Honest pictures of 64 × 64 whose metadata are huge or lie far away (holes): a grey TIFF whose
// directory stands at `verzeichnis` (its pixels at 8, the directory just after them when 0), with
// an entry of `tag` (XMP 700, the colour profile 34675, …) whose `bytes` bytes (0: none) lie at
// 8192; a grey PNG whose XMP text chunk holds `bytes` before its picture data; a Photoshop file
// (RGB, raw) whose XMP resource holds `bytes`.
[[nodiscard]] Lochdatei TiffMitBlock(uint32_t verzeichnis, uint16_t tag = 0, uint32_t bytes = 0);
[[nodiscard]] Lochdatei PngMitLangemText(uint32_t bytes);
[[nodiscard]] Lochdatei PsdMitXmp(uint32_t bytes);
// A JPEG of 64 × 64 behind `anzahl` pieces of a colour profile of 65,519 bytes each, numbered 1 to
// 255 in turn, each saying that the profile has the smaller of `anzahl` and 255 of them.
[[nodiscard]] std::vector<uint8_t> JpegMitProfilstuecken(int anzahl);

}  // namespace fangdateien
