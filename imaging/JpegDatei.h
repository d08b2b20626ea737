#pragma once
// JPEG files read into and written from a `cDIBSection` (24-bit BGR, bottom-up, rows padded to
// 4 bytes) through libjpeg-turbo, which fills and reads the section's rows in place while the file
// streams in or out: neither the file nor a second copy of the picture is held in memory.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/Bildkopf.h"
#include "imaging/cDIBSection.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// Decodes the file into the section, re-created at the picture's size and put upright by its EXIF
// orientation (a picture tagged as turned a quarter comes out with width and height swapped); a
// grey picture comes out with three equal channels, a CMYK one turned into its colours (cameras
// store the turn in the tag; four channels taken as three are wrong colours). False, without
// touching the section, for a name whose last three characters are not "jpg" and whose last four
// are not "jpeg" (any case); False also for a missing, foreign, damaged or truncated file; when
// that shows only after the header, the section holds no picture any more (`hdc()` is null, so
// half a picture is never taken for whole) while `Width` and `Height` give the file's size.
bool LoadJPG(cDIBSection& dib, const std::string& dateiname);

// As `LoadJPG`, for a picture shown (upright) at `minBreite` × `minHoehe`: decoded by the codec at the
// reduction `JpegTeiler` chooses, so the section may be smaller than the file but never smaller
// than that size (unless the file is); a picture shown at its size or larger comes out exactly as
// `LoadJPG` gives it. After a failure past the header `Width` and `Height` give the decoded size.
bool LoadJPGVerkleinert(cDIBSection& dib, const std::string& dateiname, int32_t minBreite, int32_t minHoehe);
// The same of the open file `fd` (the caller's; read from its start, its own offset untouched),
// whatever name it was opened by.
bool LoadJPGVerkleinertAus(cDIBSection& dib, int fd, int32_t minBreite, int32_t minHoehe);

// The least upright size a picture of the upright size breite × hoehe is to be decoded for
// (`LoadJPGVerkleinert`'s minBreite × minHoehe); nothing: it is not to be decoded.
using Jpegmindest = std::function<std::optional<platform::Bildgroesse>(int32_t breite, int32_t hoehe)>;
// What `LoadJPGFuer` found.
enum class Jpegfund {
    Gelesen,        // the picture, in the section
    Abgelehnt,      // its header read, its data refused (or the section not made): no picture, for
                    // no other reader decodes a JPEG
    KeinKopf,       // no header the codec reads (a name that is no JPEG's, no JPEG, a header it refuses)
    NichtVerlangt,  // its header read, no size asked: not decoded
};
// `LoadJPGVerkleinert` for the least size `mindest` asks of the picture's upright size (as
// `LiesJpegGroesse` gives it, from the header the decoder reads): the file opened, its header read
// and its data decoded once; a picture of one scan decoded to at most 4 megapixels has its file
// read once too (nothing looks for its end first). The section is touched as `LoadJPGVerkleinert`
// touches it, and not where nothing is decoded.
[[nodiscard]] Jpegfund LoadJPGFuer(cDIBSection& dib, const std::string& dateiname, const Jpegmindest& mindest);

// `LoadJPGFuer` of a JPEG's bytes where they lie (`Bytefolge`: a file's own, or a JNG's JDAT chunks put
// together), whatever holds them: the same header checks, bounds, walks and stops as a file's, which
// are read so too.
[[nodiscard]] Jpegfund LoadJPGFuer(cDIBSection& dib, const Bytefolge& bytes, const Jpegmindest& mindest);

// `LoadJPG` of the open file `fd` (the caller's; read from its start, its own offset untouched),
// whatever name it was opened by.
bool LoadJPGAus(cDIBSection& dib, int fd);
// Whether `LoadJPGAus` reads the open file `fd` (the caller's; read from its start, its offset
// untouched) whole, told without making its picture: the same header checks, bounds and stops,
// every scan decoded, the rows dropped as they come.
[[nodiscard]] bool IstJpegGanzAus(int fd);
// `LoadJPG` of JPEG bytes in memory (an image box's).
bool LoadJPGAusSpeicher(cDIBSection& dib, std::span<const uint8_t> bytes);

// `LoadJPG` followed by the section's `effectGroesse(breite, hoehe)`, the same pixels in one pass:
// the rows and columns the stretch keeps are taken from the decoder's rows as they come, so the
// picture is never held at its full size. False, and no picture in the section, wherever `LoadJPG`
// is false, when the section cannot be made, and for a photo turned by its EXIF orientation
// (which has to be loaded whole and turned before it is stretched).
bool LoadJPGGestreckt(cDIBSection& dib, const std::string& dateiname, int32_t breite, int32_t hoehe);
// The same of the open file `fd` (the caller's; read from its start, its offset untouched), whatever
// name it was opened by; `gedreht` tells whether it was false for the EXIF orientation alone.
bool LoadJPGGestrecktAus(cDIBSection& dib, int fd, int32_t breite, int32_t hoehe, bool& gedreht);

// The upright size of the picture (as `LoadJPG` gives it) from the file's header alone; False for
// a file that is no readable JPEG. Any name is accepted.
bool LiesJpegGroesse(const std::string& dateiname, int32_t& breite, int32_t& hoehe);
// The same of the open file `fd` (the caller's; read from its start, its offset untouched).
bool LiesJpegGroesseAus(int fd, int32_t& breite, int32_t& hoehe);

// The most pixels a byte of a JPEG can give: Huffman coding takes at least 1 bit for each block of
// 8 × 8 pixels.
inline constexpr int64_t kJpegPixelJeByte = 512;

// The size of the picture in the JPEG open as `fd` (the caller's; read from its start, its offset
// untouched) as libjpeg reads its header: the frame header the decoder will allocate for, past
// whatever libjpeg skips to find it, with its warnings passed over as every decoder but ours
// passes them; as stored (no EXIF orientation). Nothing for a file whose header libjpeg refuses.
// No picture data are read.
[[nodiscard]] std::optional<platform::Bildgroesse> LiesJpegKopfAus(int fd);
// The same of the bytes.
[[nodiscard]] std::optional<platform::Bildgroesse> LiesJpegKopf(const Bytefolge& bytes);

// Encodes the section with the quality (1 to 100, the encoder's scale; not clamped: others give False)
// and 4:2:0 subsampling. The file is written to a temporary name and renamed over an old file
// only when it is complete, so a failed write leaves an old file as it was; a replaced file keeps
// its permission bits and its access and modification times. An empty section gives False.
// Raises `Laufzeitfehler` 26001 when the encoder cannot be started.
bool SaveJPG(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet);

// What `SpeichereJPGVerkleinertAus` did: wrote the file, left it to the other way (nothing written),
// or could not write it.
enum class JpegVerkleinerung { Geschrieben, AndererWeg, NichtGeschrieben };

// The JPEG open as `fd` (the caller's, its own offset untouched; whatever name it was opened by, so
// the caller chooses this reader by the name) reduced to breite × hoehe and written to `ziel` at
// the quality, in one pass: the same file as `LoadJPGVerkleinertAus(bild, fd, breite, hoehe)`, the
// section shrunk to breite × hoehe (each at most its decoded side) by the stretch mode HALFTONE and
// `SaveJPG`, without either picture held whole: the decoded rows are averaged into each
// destination row as they come and encoded at once. Unlike `SaveJPG`, a replaced file gets the
// time it is written (only its permission bits are kept): it is a picture made anew, which tools
// that go by the modification time must not take for the old one. `AndererWeg`, with nothing
// written, where that way is needed: for a picture its EXIF orientation turns, a file the decoder
// cannot read whole (which other loaders may read), and for a size or quality out of range.
// Raises `Laufzeitfehler` 26001 as `SaveJPG` does.
JpegVerkleinerung SpeichereJPGVerkleinertAus(int fd, const std::string& ziel, int32_t breite, int32_t hoehe,
                                             int32_t qualitaet);

// Encodes the section as SaveJPG does into an open file, from its current position on, for a
// writer that puts JPEG streams into a container of its own; the descriptor stays the caller's
// and ends after the stream. False with errno set when the encoder cannot start or a write fails.
bool SchreibeJPG(const cDIBSection& dib, int fd, int32_t qualitaet);

// The section encoded as SaveJPG encodes it, in memory; nothing when the encoder cannot start,
// for an empty section or a quality out of range, and when a stop put up for the thread
// (`platform::Lesehalt`) ended it.
[[nodiscard]] std::optional<std::vector<uint8_t>> KodiereJPG(const cDIBSection& dib, int32_t qualitaet);

// For tests: makes the next encoder start-ups fail, as a missing library would.
void SimuliereJpegStartfehler(bool an);

}  // namespace imaging
