#pragma once
// TIFF files read by libtiff: the first page (directory) only, decoded alone, straight into the
// picture's own bitmap; a file's further pages are never read. The size comes from libtiff's own
// reading of the directory, done under libtiff's allocation limit, and is checked against the
// readers' pixel limit before any pixel memory is taken; the decode then runs under a limit the
// page's own size sets, so strip or tile sizes that lie make libtiff refuse, not allocate.
// Grey, palette and RGB pictures of 1 to 16 bits a sample in one plane come as a 24-bit section
// (blue, green, red, bottom-up), read strip row by strip row or tile by tile; the other kinds
// libtiff converts (YCbCr, CMYK, separate planes, …) as 32 bits a pixel, top-down, the fourth
// byte 255. A page is drawn opaque: an alpha channel is dropped, the colours kept as stored. The
// rows are taken as stored, whatever the orientation tag says. Only a picture decoded whole comes
// out: a damaged or truncated file gives none. Any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "imaging/Leserhilfen.h"
#include "platform/Bildgroesse.h"
#include "platform/Picture.h"

namespace imaging {

// Whether the bytes start as a TIFF or BigTIFF file does, in either byte order.
[[nodiscard]] bool IstTiff(std::span<const uint8_t> anfang);

struct Tiffkopf {
    platform::Bildgroesse groesse;  // of the first page
    bool durchsichtig = false;      // its samples hold an alpha channel (which a page's read drops)
};

// The first page's header of the open file `fd` (the caller's; its offset untouched) as libtiff
// reads it. `fehler` (optional) tells why there is none: `Fremd` for no TIFF, `ZuGross` for a size
// outside the pixel limit or strips or tiles larger than such a page can need, `OhneDecoder` for
// a kind libtiff cannot convert (floating-point samples, …), `Beschaedigt` for a directory libtiff
// refuses.
// `erklaert` (optional) gets the size the first directory declares, also where the page is refused.
[[nodiscard]] std::optional<Tiffkopf> LiesTiffKopf(int fd, leser::Bildlesefehler* fehler = nullptr,
                                                   platform::Bildgroesse* erklaert = nullptr);

// The first page's picture of the open file `fd` (as above); nullptr with the reason in `fehler`.
// libtiff's messages go to `spur` as lines for the trace log.
[[nodiscard]] platform::PicturePtr LadeTiff(int fd, leser::Bildlesefehler& fehler,
                                            const std::function<void(const std::string&)>& spur = {});

}  // namespace imaging
