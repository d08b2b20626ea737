#pragma once
// Thin operations over FreeImage and our bitmap layer, for the picture loaders and savers.
// FreeImage's messages, and those of the libtiff it reads TIFF files with, are kept as the last
// error text and go to the trace of the running load (`FreeImageSpur`); none reaches the terminal.
// FreeImage never looks at a file someone else made in the program: the program knows its own
// types (JPEG, PNG, TIFF, GIF, BMP, PCX, ICO) by a look of its own at the first bytes, and asks the type
// of any other file of the bounded helper process (`FreeImageBildwerk.h`), which decodes FreeImage's
// rarer formats too; a file on which FreeImage's probes crash ends the helper, and is no picture.
// A JPEG's, PNG's or TIFF's size is read from the header alone by the format's own library
// (libjpeg, libpng, libtiff), the others' by our look, and checked against the readers' pixel limit
// and, for formats whose packing has a known bound, against the bytes of the file. TGA and PCX files
// are left to our own readers, BMP, GIF and icon files to the platform loader's way. Bitmaps that FreeImage
// cannot hand to the bitmap layer as they are (16 bits a channel, floating-point or 16-bit grey
// pictures, 16-bit pixels with colour masks) are first converted to 8 bits a channel (16-bit grey
// by its high byte, an alpha channel kept), so they never come out black.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "imaging/Bildkopf.h"
#include "imaging/Leseergebnis.h"
#include "imaging/Verkleinerung.h"
#include "platform/Geraetekontext.h"
#include "platform/Picture.h"

struct FIBITMAP;

namespace imaging {

// Owns one FreeImage bitmap.
class FiBitmap {
public:
    FiBitmap() = default;
    explicit FiBitmap(FIBITMAP* dib) : mDib(dib) {}
    ~FiBitmap();
    FiBitmap(FiBitmap&& andere) noexcept : mDib(andere.mDib) { andere.mDib = nullptr; }
    FiBitmap& operator=(FiBitmap&& andere) noexcept;
    FiBitmap(const FiBitmap&) = delete;
    FiBitmap& operator=(const FiBitmap&) = delete;
    [[nodiscard]] FIBITMAP* get() const { return mDib; }
    explicit operator bool() const { return mDib != nullptr; }

private:
    FIBITMAP* mDib = nullptr;
};

// Makes sure FreeImage is initialised before a call into it. FreeImage counts its users without a
// lock, so it is initialised once for the process (`FreeImage_Initialise`, with our message
// handlers) and never taken down; the sessions of different threads then read their own files at
// the same time, each with its own last error text. A thread may nest its own.
class FreeImageSitzung {
public:
    FreeImageSitzung();
    FreeImageSitzung(const FreeImageSitzung&) = delete;
    FreeImageSitzung& operator=(const FreeImageSitzung&) = delete;
};

// While it lives, the messages of FreeImage and libtiff on this thread go to `spur` as lines for
// the trace log. Their handlers are process-wide and carry no context, so the trace is named per
// thread; the object restores the one before it.
class FreeImageSpur {
public:
    explicit FreeImageSpur(const std::function<void(const std::string&)>& spur);
    ~FreeImageSpur();
    FreeImageSpur(const FreeImageSpur&) = delete;
    FreeImageSpur& operator=(const FreeImageSpur&) = delete;

private:
    const std::function<void(const std::string&)>* mVorige;
};

[[nodiscard]] const std::string& FreeImageLetzterFehler();

// What FreeImage takes a file for by its contents; `Plattform`: a BMP, GIF or icon, which the
// platform loader's way reads.
enum class FreeImageArt { Unbekannt, Tga, Pcx, Plattform, Andere };

// The size the header of the open file `fd` (the caller's; its offset untouched) declares where
// it is beyond the pixel limit (`platform::kGroesstePixelzahl`, a side of 65,535) and the file is
// of a type the program reads itself (`tga`: it was read as a TGA, which only the helper knows by
// its contents): a picture too large for the program, not one that is no picture. The helper
// tells that of the types it reads with its own answer (`LiesImBildwerk`). Nothing for any other
// file.
[[nodiscard]] std::optional<platform::Bildgroesse> UebergrosserEigenerKopf(int fd, bool tga);

// Loads the file as the type FreeImage recognises by its contents, as the picture the program
// keeps (`LiesImBildwerk`): the rarer types, decoded in the helper (`FreeImageBildwerk.h`), with
// its outcome; no picture when the type is not recognised, is one the program's own readers
// decode (JPEG, PNG, TIFF, TGA, PCX, BMP, GIF, ICO: a file of these that its reader refuses is
// never read by FreeImage), fails the size check (see above) or the load fails. `art`, when given,
// receives the type recognised (by the program's look or the helper's).
// `fuer` (optional): the read for a box `LiesImBildwerk` makes, a WebP then at the box's size.
[[nodiscard]] Leseergebnis FreeImageLade(const std::string& pfad, FreeImageArt* art = nullptr,
                                         const Verkleinerung* fuer = nullptr);

// Whether the bytes start as a WebP ("RIFF", its length, "WEBP"): a file the helper reads smaller
// for a box (`LiesImBildwerk`'s `fuer`).
[[nodiscard]] bool IstWebp(std::span<const uint8_t> anfang);
// The size the header of a file the helper reads smaller for a box declares (a WebP's), by the
// helper's look at it; nothing for any other file, and where the helper takes no picture header.
[[nodiscard]] std::optional<platform::Bildgroesse> VerkleinerbarerBildkopf(const std::string& pfad);

// Whether the file's header declares transparency: an alpha channel, or a colour or palette
// entries marked transparent (a GIF's for its first picture), read without the pixels. These are
// the pictures whose transparency the loaders keep (`Picture::alpha`): GIFs, PNGs and the types the
// helper reads where it can read a header alone, and a TIFF with an alpha channel; false for JPEG,
// TGA, PCX and BMP, whose readers keep none, icons, which keep it in their mask, and for any other
// file. A picture so declared may
// still have every pixel opaque.
[[nodiscard]] bool FreeImageKopfDurchsichtig(const std::string& pfad);


// The bitmap converted so the bitmap layer can draw it (see above); the same bitmap where it needs
// no conversion.
[[nodiscard]] FiBitmap FreeImageZeichenbar(FiBitmap dib);

// The most pixels one byte of a file of FreeImage's type `format` (a FREE_IMAGE_FORMAT) can give,
// for the types whose packing has a bound; 0 for the program's own types without one (TIFF with
// fax coding, BMP with its end-of-picture code, …), which only the pixel limit bounds. A type read
// only in the helper has one, deflate's where its packing has none of its own
// (`kBildwerkPixelJeByte`), but WebP: 0.
[[nodiscard]] int64_t FreeImagePixelJeByte(int format);
// The size FreeImage read from the header of a file of its type `format`, with that type's bound
// of pixels a byte.
[[nodiscard]] Kopfmass FreeImageKopfmass(int format, int64_t breite, int64_t hoehe);
// Whether a header FreeImage read without pixels declares transparency the page keeps: an alpha
// channel or a transparent colour; pictures of 16 bits or floats a channel come with their alpha
// in 8 bits.
[[nodiscard]] bool FreeImageKopfDurchsichtig(const FiBitmap& kopf);

bool FreeImage_DIB_From_BMP(const platform::HBitmap& bitmap, FiBitmap& dib);
bool FreeImage_RenderDIB(const FiBitmap& dib, platform::HDC hdc, int32_t x, int32_t y, int32_t breite, int32_t hoehe);
[[nodiscard]] int32_t FreeImage_DibWidth(const FiBitmap& dib);
[[nodiscard]] int32_t FreeImage_DibHeight(const FiBitmap& dib);
// Saves the bitmap with 24 bits a pixel as PNG or TIFF (by `tiff`) through `SchreibeAtomar`: a
// failed save keeps an old file, a replaced file keeps its mode, and a file the user may not write
// is refused (false).
bool FreeImageSpeichere24(const platform::HBitmap& bitmap, const std::string& pfad, bool tiff);
// Saves a bitmap of 32 bits a pixel whose fourth byte is the opacity (`Picture::alpha`) as PNG
// with its alpha channel, the same safe way.
bool FreeImageSpeicherePngMitAlpha(const platform::HBitmap& bitmap, const std::string& pfad);

}  // namespace imaging
