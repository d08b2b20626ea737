#include "platform/Bildnamen.h"

#include <algorithm>
#include <array>

#include "platform/Pfade.h"

namespace platform {

namespace {

// What the picture loader takes by its ending (its own readers, FreeImage's formats, the first
// page of a TIFF or MNG file; a metafile gets its notice), then what FreeImage's helper reads by
// the contents under their usual endings: the C64 pictures, Radiance HDR, WebP, SGI, DDS, OpenEXR,
// JPEG 2000, PFM, PICT, the X bitmaps, JNG, large Photoshop documents, JPEG XR and the cameras'
// raw files. A Kodak Photo CD file is none: it holds nothing its contents are known by.
constexpr std::array<std::string_view, 97> kBildendungen{
    ".bmp", ".ico", ".gif", ".jpg", ".jpeg", ".png", ".pcx", ".tga", ".tif", ".tiff", ".wmf", ".emf", ".wbmp", ".pbm",
    ".pgm", ".ppm", ".pbmraw", ".pgmraw", ".ppmraw", ".psd", ".jbig", ".jbg", ".ras", ".iff", ".lbm", ".cut", ".koala",
    ".mng", ".koa", ".hdr", ".webp", ".sgi", ".rgb", ".rgba", ".bw", ".dds", ".exr", ".j2k", ".j2c", ".jp2", ".pfm",
    ".pct", ".pict", ".pic", ".xbm", ".xpm", ".jng", ".psb", ".jxr", ".wdp", ".hdp", ".targa", ".wap", ".wbm",
    ".3fr", ".arw", ".bay", ".bmq", ".cap", ".cine", ".cr2", ".crw", ".cs1", ".dc2", ".dcr", ".drf", ".dsc", ".dng",
    ".erf", ".fff", ".ia", ".iiq", ".k25", ".kc2", ".kdc", ".mdc", ".mef", ".mos", ".mrw", ".nef", ".nrw", ".orf",
    ".pef", ".ptx", ".pxn", ".qtk", ".raf", ".raw", ".rdc", ".rw2", ".rwl", ".rwz", ".sr2", ".srf", ".srw", ".sti",
    ".x3f"};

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
