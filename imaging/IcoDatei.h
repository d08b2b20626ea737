#pragma once
// Icon and cursor files (ICO, CUR), read by the program's own reader: the directory's pictures, each
// known by its own header, a bitmap (`platform/BmpDatei.h`) or a PNG (libpng, `PngDatei.h`), read and
// bounded as those readers read and bound them, never by another. The file is read where its parts
// lie, never whole. Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imaging/Bildkopf.h"
#include "platform/Bildgroesse.h"
#include "platform/Picture.h"

namespace imaging {

// Whether the bytes start as an icon or cursor file: two zero bytes, the type 1 or 2, and at least
// one picture in the directory.
[[nodiscard]] bool IstIcon(std::span<const uint8_t> anfang);

// One picture of an icon file as its directory entry declares it: its size (0 there stands for
// 256), its bits a pixel (the entry's; of a cursor, whose entry holds its hot spot there, and of an
// entry that names none, by its colour count: none there is 8 bits or more), where it lies in the
// file. Its own header (a bitmap's or a PNG's) is read only for the picture chosen.
struct Iconbild {
    platform::Bildgroesse groesse;
    int bits = 0;
    uint64_t stelle = 0, laenge = 0;
};

// The pictures of the icon or cursor file of `groesse` bytes whose data lie within it, in the
// directory's order; none for a file that is no icon. Only the directory is read, so a file of
// thousands of entries costs the bytes of its directory.
[[nodiscard]] std::vector<Iconbild> IconBilder(const Kopfleser& lies, uint64_t groesse);

// The picture an icon is shown by: the largest its directory declares, of two as large the one of
// more bits a pixel, the first of equals; null for none.
[[nodiscard]] const Iconbild* GroesstesIconbild(const std::vector<Iconbild>& bilder);

// The size the picture's own header declares (a bitmap's height halved for its mask; a PNG's as
// its header's words, however large); nothing for a header its readers do not read.
[[nodiscard]] std::optional<platform::Bildgroesse> IconbildGroesse(const Kopfleser& lies, const Iconbild& bild);

// The picture as an icon picture (`platform::Picture::Art::Icon`) with its mask: a bitmap's as
// `platform::LadeIconbitmap` gives it, a PNG's as libpng reads it (24 or 32 bits a pixel) with its
// mask set where its opacity is below half. nullptr where its reader refuses it or stops.
[[nodiscard]] platform::PicturePtr LadeIconbild(const Kopfleser& lies, const Iconbild& bild);

// Of the icon or cursor file open as `fd` (the caller's; its offset untouched), its largest
// picture (`GroesstesIconbild`), read.
[[nodiscard]] platform::PicturePtr LadeIcon(int fd);

}  // namespace imaging
