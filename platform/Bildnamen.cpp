#include "platform/Bildnamen.h"

#include <algorithm>
#include <array>

#include "platform/Pfade.h"

namespace platform {

namespace {

// What the picture loader takes by its ending (its own readers, FreeImage's formats, the first
// page of a TIFF or MNG file; a metafile gets its notice) and the C64 pictures FreeImage reads by
// their contents.
constexpr std::array<std::string_view, 28> kBildendungen{
    ".bmp", ".ico", ".gif", ".jpg", ".jpeg", ".png", ".pcx", ".tga", ".tif", ".tiff", ".wmf", ".emf", ".wbmp", ".pbm",
    ".pgm", ".ppm", ".pbmraw", ".pgmraw", ".ppmraw", ".psd", ".jbig", ".jbg", ".ras", ".iff", ".lbm", ".cut", ".koala",
    ".mng"};

}  // namespace

std::span<const std::string_view> Bildendungen()
{
    return kBildendungen;
}

bool IstBildname(std::string_view name)
{
    return std::any_of(kBildendungen.begin(), kBildendungen.end(),
                       [&](std::string_view e) { return name.size() > e.size() && Endung(name, e.size()) == e; });
}

std::string Bildmuster()
{
    std::string muster;
    for (std::string_view e : kBildendungen)
        muster += (muster.empty() ? "*" : ";*") + std::string(e);
    return muster;
}

}  // namespace platform
