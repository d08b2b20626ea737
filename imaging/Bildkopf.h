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
#include <vector>

#include "platform/Bildgroesse.h"

namespace imaging {

enum class Kopfformat { Iff, Mng, Jng, Sgi, Dds, Koala, Gif, Bmp, Pcx, Tga };

struct Kopfmass {
    // A side beyond the 4-byte numbers is kept at the largest one, which no picture may reach.
    platform::Bildgroesse groesse;
    // The most pixels one byte of the file can give (its packing's bound); 0 when the format
    // has no such bound.
    int64_t pixelJeByte = 0;
    // Whether the header declares an opacity (a JNG's, the first picture's of an MNG).
    bool durchsichtig = false;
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
    Aufgegeben,     // more bytes passed over than a JPEG has: nothing is known of the file, which counts as no picture
};

// Walks the segments of a JPEG of `groesse` bytes from its SOI on by their lengths, and hands each
// segment's marker and the offset of its length field to `segment`, which returns false to stop
// there. Between segments it looks for the next marker as libjpeg does: it passes over fill
// bytes, markers without a segment, any byte but 0xFF and 0xFF 0x00. Of these last two, which
// libjpeg warns of, fewer than `kJpegSchritte` in all, however many segments: a whole JPEG has none,
// and no walk over a file someone else made looks longer for its next marker. The file is read in
// pieces, so that a segment costs next to nothing. The walk tells where a JPEG's parts lie; the
// size of the picture is asked of libjpeg itself (`LiesJpegKopfAus`), which no walk can stand in
// for.
inline constexpr int kJpegSchritte = 4096;
[[nodiscard]] Jpegweg GeheJpegSegmente(const Kopfleser& lies, uint64_t groesse,
                                       const std::function<bool(uint8_t marker, uint64_t stelle)>& segment);

// Where the file holds bytes again from `stelle` on (`stelle` itself where it holds one there, the
// file's size where it holds none after it): the holes of a sparse file read as zeros, which hold
// no marker.
using Datenstelle = std::function<uint64_t(uint64_t stelle)>;

// Bytes where they lie: `groesse` bytes read by `lies`, a file's own or pieces of files put
// together (a JNG's JDAT chunks); where they lie in a sparse file, where it holds bytes again
// (`daten`, optional) and whether it has a hole before their end (`loch`).
struct Bytefolge {
    Kopfleser lies;
    uint64_t groesse = 0;
    Datenstelle daten;
    bool loch = false;
};

// How a walk over a whole JPEG stream ended (`GeheJpegScans`).
enum class Jpegdaten {
    Ganz,           // its scans, each with at least the data its blocks take, then its end marker
    Abgeschnitten,  // the file ends before the end marker: within the segments or a scan's data
    ZuKurz,         // a scan's data hold fewer bits than its blocks take at the shortest codes of its
                    // tables, or fewer restart markers than its intervals take
    Fremd,          // what libjpeg gives up on or warns of: a second start or frame header, a marker it
                    // does not know, a segment's length below 2, bytes between segments, a restart
                    // marker out of its turn, a scan's data holding more of a sparse file's hole
                    // than its blocks take of zeros (the rest it reads through to the next marker)
    KeinBild,       // no JPEG, or its end marker before any scan
    Angehalten,     // the caller stopped at a scan
};

// The components each scan of a JPEG stream of `groesse` bytes names, by their ids, as its
// start-of-scan markers declare them, in the order libjpeg reads them: the segments walked as
// `GeheJpegSegmente` walks them (but no byte may be passed over between them), each scan's data up
// to the marker that ends them (a byte 0xFF followed by neither 0, a restart marker nor another
// 0xFF), then the segments after it, up to the end marker. `scan` gets each, and returns false to
// stop there. Each scan's data must hold at least the bits its blocks take (a picture whose data
// were cut and closed with an end marker takes more than its bytes hold): a block of a sequential
// Huffman-coded frame takes a code of its DC table and one of its AC table at least, a block of a
// progressive frame's first DC scan a code of its DC table and of a DC refinement one bit, the
// shortest codes the tables read so far hold (one bit for a table not read): what a decoder reading
// the data next finds short of that, it finds itself. Its restart markers come numbered 0 to 7
// in turn, each interval but the last followed by one. So what the markers and lengths tell is
// known before a decoder allocates the picture: a file cut short, one whose data cannot hold its
// blocks, and one holding the pieces of another after its first scan. Read in pieces; `daten`
// (optional) tells where the file holds bytes, so that a scan's data in a sparse file's hole are
// passed over unread, counted as the zeros they read as: no more of them than the scan's blocks take,
// each code read from zeros its table's first (of its shortest length), and its extra bits.
using Scankomponenten = std::span<const uint8_t>;
[[nodiscard]] Jpegdaten GeheJpegScans(const Kopfleser& lies, uint64_t groesse,
                                      const std::function<bool(Scankomponenten ids)>& scan,
                                      const Datenstelle& daten = {});

// Whether a PSD (or PSB) of `groesse` bytes holds what its header and its sections' lengths say
// must follow them for the merged picture at its end, the one FreeImage decodes: the colour mode
// data, image resources, layers and masks by their lengths, then the picture's rows: raw, their
// bytes; PackBits, the table of the rows' lengths, each at least what a row takes, and the data
// those lengths add up to; deflate, at least what its packing can give the rows from. False for a
// file cut short, a length past the file's end and a header or packing the walk does not know: its
// decoder would allocate for a picture whose data are not there. Reads the length table in pieces.
[[nodiscard]] bool PsdDatenDa(const Kopfleser& lies, uint64_t groesse);

// The places of the resource ids of a PSD's image resources that the merged picture does not need
// and a decoder reads into memory whole: its thumbnails (resources 1033 and 1036, JPEG data) and
// its metadata (1028 IPTC, 1039 the colour profile, 1058 and 1059 EXIF, 1060 XMP; the program
// reads those itself, `Metadatenbloecke.h`); the resources walked by their lengths within their
// section. Nothing for more than `kPsdNebenressourcen` of them, which no PSD holds.
inline constexpr size_t kPsdNebenressourcen = 16;
[[nodiscard]] std::optional<std::vector<uint64_t>> PsdNebenressourcen(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
