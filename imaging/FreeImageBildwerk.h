#pragma once
// FreeImage's rarer formats (all it reads but PNG, TIFF and JPEG, whose sizes its decoders read
// before they allocate, and the types our own readers take) are decoded only in the helper process
// `brisora-bildwerk`, never in the program: their decoders allocate by sizes no header walk of ours
// can be sure to see first. A helper serves file after file (`platform/Hilfsdienst.h`), each alone
// and bounded by what the file's bytes can give: it reads the size the header declares (our walk
// of it, or FreeImage's load without pixels under a small bound), refuses a size the file's bytes
// cannot fill at its type's packing, and answers the most pixels its decoder may then make. The
// program counts the helper's memory for that in the reads' shared budget (`platform/Lesespeicher.h`),
// waiting for room as a read of its own does, and only then lets it decode, with its address space
// and processor time bounded by that size: a file whose decoder finds a larger picture than its
// header declared fails there, and so does one whose data end before its rows. It hands back the
// size the header declared, then the pixels, whose size the program checks against that and the
// pixel limit before it allocates. A stop put up for the caller's thread (`platform::Lesehalt`)
// kills the helper at once.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "imaging/FreeImageHuelle.h"
#include "imaging/Leseergebnis.h"
#include "imaging/Verkleinerung.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// The helper's processor time: a moment for the header, then by the pixels it may make, at most
// the longest. The program gives it that time too, by its own clock of the helper's time. A pixel's
// time leaves room for the dearest honest picture on a busy machine, whose processors shared with
// other work run it slower: a Radiance HDR takes FreeImage 175 ns a pixel to load and tone map on
// a quiet machine, and 60 % more with every core busy.
inline constexpr std::chrono::milliseconds kBildwerkGrundzeit{1000};
inline constexpr std::chrono::nanoseconds kBildwerkZeitJePixel{600};
inline constexpr std::chrono::milliseconds kBildwerkHoechstzeit{60000};
// The helper's memory beyond its libraries: a margin for the header's reading and a decoder's
// buffers, and the bytes a pixel its reading takes (`BildwerkBytesJePixel`); never more than the
// most. The costliest reading takes 32 bytes a pixel: a float picture with alpha, tone mapped.
inline constexpr uint64_t kBildwerkSpielraum = uint64_t{64} << 20;
inline constexpr uint64_t kBildwerkBytesJePixel = 32;
inline constexpr uint64_t kBildwerkHoechstspeicher = uint64_t{3} << 30;
// The most pixels a byte gives in a type read in the helper whose packing has no bound of its
// own, or none a walk of ours knows (JPEG 2000, PICT, fax, a PNG in an MNG): what deflate gives
// at most, 1032 bytes a byte, at 1 bit a pixel. A picture packed tighter is refused, as a PNG is.
// A WebP has none: its lossless codes of one symbol give any number of pixels from no bits, and
// libwebp's decoding stops where its data end.
inline constexpr int64_t kBildwerkPixelJeByte = 8 * 1032;

// The bytes a pixel the helper's reading of a file of FreeImage's type `format` (a
// FREE_IMAGE_FORMAT) takes at its peak, for a decoder that makes the bitmap its header declares
// (`art`, a FREE_IMAGE_TYPE, of `bits` a pixel, `durchsichtig` where it declares transparency) and
// nothing of the picture's size beside it: that bitmap beside what the conversion for drawing
// makes of it (`FreeImageZeichenbar`), then that beside the picture as the program keeps it (of 24
// bits, or 32 where some pixel is not opaque). The costliest reading's for a type whose decoder
// keeps more (camera raw, JPEG 2000, …), or whose header tells no depth (`art` -1). A WebP's
// reading, by libwebp into the rows it sends, is counted by its kind (`WebpLeser.h`); an
// OpenEXR's reading tells its own (`ExrLeser.h`).
[[nodiscard]] uint64_t BildwerkBytesJePixel(int format, int art, unsigned bits, bool durchsichtig);
// The memory the helper's decoder gets for a picture of `pixel` pixels at `jePixel` bytes a pixel
// with `daneben` bytes its decoder holds beside them, and its processor time.
[[nodiscard]] uint64_t BildwerkSpeicher(int64_t pixel, uint64_t jePixel, uint64_t daneben = 0);
[[nodiscard]] std::chrono::milliseconds BildwerkZeit(int64_t pixel);

// Whether FreeImage's type `format` (a FREE_IMAGE_FORMAT) is read only in the helper.
[[nodiscard]] bool ImBildwerk(int format);
// The format of our header walk (`Bildkopf.h`) for FreeImage's type: the types it cannot load
// without pixels. Nothing for the others.
[[nodiscard]] std::optional<Kopfformat> KopfformatVon(int format);

// What the helper reads from the header of the open file `fd` (the caller's), decoding nothing:
// the size it declares (0 × 0 where the header gives none) and whether it declares transparency.
// For a file FreeImage takes for a type the program reads itself (a TGA, a BMP, …) only that type
// (`eigenerTyp`, a FREE_IMAGE_FORMAT), which the helper leaves alone; for a header that declares a
// picture beyond the pixel limit that size, `zuGross`. Nothing when the helper finds no picture
// header it reads (or one declaring more pixels than the file's bytes can give), or gives no
// answer (it hung, or died on the file), and where no helper answered: one the machine took away
// (killed from outside, stopped, held past its time) is asked once more.
struct Bildwerkkopf {
    platform::Bildgroesse groesse;
    bool durchsichtig = false;
    std::optional<int> eigenerTyp;
    bool zuGross = false;
};
[[nodiscard]] std::optional<Bildwerkkopf> FrageBildwerk(int fd);

// The picture of the open file `fd` decoded by the helper, converted as `FreeImageZeichenbar`
// does, in the bitmap its pixels came to: of 32 bits with its opacity (`Picture::alpha`) where
// some pixel is not opaque, else of 24 bits. No picture (`Leseausgang::KeinBild`) when the helper
// gave none, gave one beyond the pixel limit or of another size than the header it read declared,
// answered anything the program does not take (which ends it), or crashed or reached its bounds on
// the file, and for a file of a type the program reads itself, whose type then goes to
// `eigenerTyp` (when given); `ZuGross` with the size for a header beyond the pixel limit. The
// helper's memory counts in the reads' budget from its "kopf" answer to its end: where the calling
// job holds nothing yet, it waits there for room. A helper the machine took away (killed from
// outside, stopped, held past its own time) is asked once more; lost again, the read is
// `NichtJetzt`: a no that tells nothing of the file. A helper program missing or not starting is
// `OhneHelfer` (and named once, `platform/Hilfsprogrammfehler.h`); a read stopped `Angehalten`.
// With `fuer`, a picture the helper can decode smaller (a WebP, which libwebp scales while it
// decodes) comes at `fuer->groesse` where that is smaller, at 24 bits over `fuer->unterlage`
// (unless it declares transparency and `fuer->durchsichtigGanz`: then whole); its reading then
// counts that size. Any other comes whole.
[[nodiscard]] Leseergebnis LiesImBildwerk(int fd, std::optional<int>* eigenerTyp = nullptr,
                                          const Verkleinerung* fuer = nullptr);
// The same with another helper program and other bounds of its time before its "kopf" answer
// (tests stand in for the helper).
[[nodiscard]] Leseergebnis LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen,
                                          std::optional<int>* eigenerTyp = nullptr,
                                          const Verkleinerung* fuer = nullptr);
// For tests: the program every read and header look of the helper's asks instead of
// `brisora-bildwerk`; empty: that one again.
void SetzeBildwerk(std::string programm);

}  // namespace imaging
