#pragma once
// The blocks of a photo's metadata the program carries into the pictures its tools write — EXIF,
// the ICC colour profile, IPTC and XMP — found by a walk of our own over the file's structure
// (a JPEG's segments, a PNG's or WebP's chunks, a TIFF's first directory, a Photoshop file's
// image resources), each read only when the file holds its bytes and it is no larger than a
// JPEG can carry. No library walks the file: exiv2 is handed these blocks alone
// (`Bildmetadaten`), so what it parses is bounded by their bytes, whatever the file holds beside
// them. The pixels, and a block larger than the bound, are never read: a 1 GB text chunk or a
// hole of 1 GB before a TIFF's directory costs a few reads. Any other kind of file has none.

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Bildkopf.h"

namespace imaging {

// What a JPEG the tools write can carry of each: EXIF and XMP in one APP1 segment, IPTC in the
// Photoshop block of an APP13 segment, the colour profile in the 255 APP2 segments exiv2 writes it
// in (pieces of 65,496 bytes, the last one not full). A source's block beyond it is left out, the
// others kept.
inline constexpr size_t kExifHoechstens = 65535 - 2 - 6;
inline constexpr size_t kXmpHoechstens = 65535 - 2 - 29;
inline constexpr size_t kIptcHoechstens = 65535 - 2 - 14 - 12;
inline constexpr size_t kIccHoechstens = size_t{255} * (65536 - 40) - 1;

struct Metadatenbloecke {
    std::vector<uint8_t> exif;  // a TIFF structure from its header on, as a JPEG's APP1 holds it
    std::vector<uint8_t> icc;   // the profile
    std::vector<uint8_t> iptc;  // IPTC-IIM records
    std::string xmp;            // the packet
    [[nodiscard]] bool Leer() const { return exif.empty() && icc.empty() && iptc.empty() && xmp.empty(); }
};

// The blocks of the file of `groesse` bytes that `lies` reads, by its kind told from its first
// bytes: JPEG, PNG, TIFF (classic, either byte order), WebP or Photoshop. A TIFF's EXIF is made
// anew from its first directory and the EXIF, GPS and interoperability directories it points to:
// their entries but those that describe the pixels' storage and the blocks of their own, each
// value moved behind its directory. Nothing of a kind or a block the walk does not know.
[[nodiscard]] Metadatenbloecke LiesMetadatenbloecke(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
