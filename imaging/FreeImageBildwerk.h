#pragma once
// FreeImage's rarer formats (all it reads but PNG, TIFF and JPEG, whose sizes its decoders read
// before they allocate, and the types our own readers take) are decoded only in the helper process
// `brisora-bildwerk`, never in the program: their decoders allocate by sizes no header walk of ours
// can be sure to see first. The helper gets the open file as its standard input, reads the size
// the header declares (our walk of it, or FreeImage's load without pixels under a small bound),
// then decodes with its address space bounded by that size and its processor time likewise: a file
// whose decoder finds a larger picture than its header declared fails there, and so does one whose
// data end before its rows. It hands back the size the header declared, then the pixels, whose size
// the program checks against that and the pixel limit before it allocates. A stop put up for the
// caller's thread (`platform::Lesehalt`) kills it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "imaging/FreeImageHuelle.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// The helper's processor time: a moment for the header, then by the pixels it declares, at most
// the longest. The program gives it that time once, by its own clock of the helper's time.
inline constexpr std::chrono::milliseconds kBildwerkGrundzeit{1000};
inline constexpr std::chrono::nanoseconds kBildwerkZeitJePixel{250};
inline constexpr std::chrono::milliseconds kBildwerkHoechstzeit{60000};

// Whether FreeImage's type `format` (a FREE_IMAGE_FORMAT) is read only in the helper.
[[nodiscard]] bool ImBildwerk(int format);
// The format of our header walk (`Bildkopf.h`) for FreeImage's type: the types it cannot load
// without pixels. Nothing for the others.
[[nodiscard]] std::optional<Kopfformat> KopfformatVon(int format);

// What the helper reads from the header of the open file `fd` (the caller's; read from wherever
// its offset stands, which it moves), decoding nothing: the size it declares (0 × 0 where the
// header gives none) and whether it declares transparency. For a file FreeImage takes for a type
// the program reads itself (a TGA, a BMP, …) only that type (`eigenerTyp`, a FREE_IMAGE_FORMAT),
// which the helper leaves alone. Nothing when the helper finds no picture header it reads, or
// gives no answer (it hung, or died on the file).
struct Bildwerkkopf {
    platform::Bildgroesse groesse;
    bool durchsichtig = false;
    std::optional<int> eigenerTyp;
};
[[nodiscard]] std::optional<Bildwerkkopf> FrageBildwerk(int fd);

// The picture of the open file `fd` decoded by the helper, as a FreeImage bitmap of 32 bits a
// pixel (its alpha 255 unless the picture has transparency), converted as `FreeImageZeichenbar`
// does; empty when the helper gave none, gave one beyond the pixel limit or of another size than
// the header it read declared, died, hung or was stopped, and for a file of a type the program
// reads itself, whose type then goes to `eigenerTyp` (when given).
[[nodiscard]] FiBitmap LiesImBildwerk(int fd, std::optional<int>* eigenerTyp = nullptr);
// The same with another helper program and other bounds by the clock (tests stand in for the helper).
[[nodiscard]] FiBitmap LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen,
                                      std::optional<int>* eigenerTyp = nullptr);

}  // namespace imaging
