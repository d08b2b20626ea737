#pragma once
// Icon and cursor files (ICO, CUR), read by the program's own reader: the directory's pictures, each
// known by its own header, a bitmap (`platform/BmpDatei.h`) or a PNG (libpng, `PngDatei.h`), read and
// bounded as those readers read and bound them, never by another. The file is read where its parts
// lie, never whole. Any thread.

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/Bildkopf.h"
#include "platform/Bildgroesse.h"
#include "platform/Picture.h"

namespace imaging {

// Whether the bytes start as an icon or cursor file: two zero bytes, the type 1 or 2, and at least
// one picture in the directory.
[[nodiscard]] bool IstIcon(std::span<const uint8_t> anfang);

// One picture of an icon file, known by its own header: a bitmap's (its height halved for its mask)
// or a PNG's; where it lies in the file.
struct Iconbild {
    platform::Bildgroesse groesse;
    int bits = 0;  // a bitmap's bits a pixel; 32 for a PNG
    bool png = false;
    uint64_t stelle = 0, laenge = 0;
};

// The pictures of the icon or cursor file of `groesse` bytes whose data lie within it and whose
// header the readers read, in the directory's order; none for a file that is no icon.
[[nodiscard]] std::vector<Iconbild> IconBilder(const Kopfleser& lies, uint64_t groesse);

// The picture an icon is shown by: the largest, of two as large the one of more bits a pixel, the
// first of equals; null for none.
[[nodiscard]] const Iconbild* GroesstesIconbild(const std::vector<Iconbild>& bilder);

// Whether its reader reads the picture, told without decoding it: a bitmap's rows and mask there
// (`platform::PruefeIconbitmap`), a PNG's header as libpng reads it (`LiesPngKopfAus`).
[[nodiscard]] bool IconbildLesbar(const Kopfleser& lies, const Iconbild& bild);

// The picture as an icon picture (`platform::Picture::Art::Icon`) with its mask: a bitmap's as
// `platform::LadeIconbitmap` gives it, a PNG's as libpng reads it (24 or 32 bits a pixel) with its
// mask set where its opacity is below half. nullptr where its reader refuses it or stops.
[[nodiscard]] platform::PicturePtr LadeIconbild(const Kopfleser& lies, const Iconbild& bild);

// Of the icon or cursor file open as `fd` (the caller's; its offset untouched), its largest
// picture (`GroesstesIconbild`), told whether its reader reads it, and read.
[[nodiscard]] bool IstLesbaresIcon(int fd);
[[nodiscard]] platform::PicturePtr LadeIcon(int fd);

}  // namespace imaging
