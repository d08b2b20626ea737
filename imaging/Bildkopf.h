#pragma once
// The picture size a file declares, read from the first bytes of its header: for the formats that
// FreeImage cannot load without their pixels, which it reads in a helper process
// (`FreeImageBildwerk.h`) whose memory this size bounds (where the decoder reads a larger size than
// the walk, its allocation fails there); and for the picture check of the formats the program's
// own readers decode beside libjpeg, libpng and libtiff (GIF, BMP, PCX, TGA), as those readers read
// their headers.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/Bildgroesse.h"

namespace imaging {

enum class Kopfformat { Iff, Mng, Jng, Sgi, Dds, Koala, Gif, Bmp, Pcx, Tga };

struct Kopfmass {
    // A side beyond the 4-byte numbers is kept at the largest one, which no picture may reach.
    platform::Bildgroesse groesse;
    // The most pixels one byte of the file can give (its packing's bound); 0 when the format
    // has no such bound.
    int64_t pixelJeByte = 0;
};

// The size the header declares, as FreeImage will read it; nothing when the header is cut
// short, is not of that format, or takes a form FreeImage might read differently.
[[nodiscard]] std::optional<Kopfmass> LiesKopfmass(Kopfformat format, std::span<const uint8_t> anfang);

// Whether the bytes start as a PCX file the program's reader takes: the manufacturer 10, version
// 0, 2, 3 or 5, plain or run-length coded.
[[nodiscard]] bool IstPcxKopf(std::span<const uint8_t> anfang);

// Reads `n` bytes at `stelle` of the file into `ziel`; false where it holds fewer.
using Kopfleser = std::function<bool(uint64_t stelle, uint8_t* ziel, size_t n)>;

// How a walk over a JPEG's segments ended.
enum class Jpegweg {
    Angehalten,     // the caller stopped at a segment
    Abgeschnitten,  // the file ends within the segments
    KeinJpeg,       // no SOI, something but a marker where one must be, or EOI
    Aufgegeben,     // more steps than a JPEG takes: nothing is known of the file, which counts as no picture
};

// Walks the segments of a JPEG of `groesse` bytes from its SOI on by their lengths, and hands each
// segment's marker and the offset of its length field to `segment`, which returns false to stop
// there. Between segments it looks for the next marker as libjpeg does: it passes over fill
// bytes, markers without a segment, any byte but 0xFF and 0xFF 0x00. At most `kJpegSchritte`
// markers and bytes passed over: a JPEG has a few dozen segments before its picture data, and no
// walk over a file someone else made runs longer than that. The walk tells where a JPEG's parts
// lie (its picture data, for the check that it is whole); the size of the picture is asked of
// libjpeg itself (`LiesJpegKopfAus`), which no walk can stand in for.
inline constexpr int kJpegSchritte = 4096;
[[nodiscard]] Jpegweg GeheJpegSegmente(const Kopfleser& lies, uint64_t groesse,
                                       const std::function<bool(uint8_t marker, uint64_t stelle)>& segment);

// The components each scan of a JPEG stream of `groesse` bytes names, by their ids, as its
// start-of-scan markers declare them: the first scan's found by the segment walk, the others by
// their markers in the picture data after it (where a byte 0xFF is followed by 0, a restart
// marker or a marker). `scan` gets each, and returns false to stop there. The walk over the data
// is what libjpeg reads, in pieces; false when the stream has no scan or the walk stopped.
using Scankomponenten = std::span<const uint8_t>;
bool GeheJpegScans(const Kopfleser& lies, uint64_t groesse, const std::function<bool(Scankomponenten ids)>& scan);

// The size of an icon's first picture, as FreeImage loads it: an embedded PNG's IHDR (at most
// 8 × 1032 pixels a byte, as deflate packs), or the bitmap header's (its height halved for the
// mask, at least 1 bit a pixel for the picture and 1 for its mask, so 4 pixels a byte).
[[nodiscard]] std::optional<Kopfmass> LiesIcoKopfmass(const Kopfleser& lies);

}  // namespace imaging
