#pragma once
// WebP files as the picture helper (`brisora-bildwerk`, `FreeImageBildwerk.h`) reads them: by
// libwebp itself, whose incremental decoder is fed the file's bytes a piece at a time and stops
// where they end. It allocates its own buffers only once the headers of its bitstream are read, and
// writes the rows it decodes straight into the rows the caller gives it (the picture as the program
// keeps it), so a file whose data are cut or cannot hold the picture it declares costs what the rows
// before its cut cost, not that picture twice. Where the caller asks for a smaller picture libwebp
// scales the rows while it decodes, and a lossy picture then costs its rows' decoding, not their
// memory. The picture is the still one, or the first frame of an animation on its own, as FreeImage
// takes it. libwebp is linked into the helper alone.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "imaging/Bildkopf.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// How the picture is coded, which tells what libwebp's decoding holds beside its rows.
enum class Webpart {
    Verlustbehaftet,         // lossy (VP8), no alpha channel
    VerlustbehaftetMitAlpha,  // lossy with an alpha chunk ("ALPH"), coded losslessly or stored
    Verlustfrei,             // lossless (VP8L), its alpha inside
};

// What a WebP's headers declare of the picture its decoder makes, and where its bytes lie.
struct Webpkopf {
    platform::Bildgroesse groesse;
    bool durchsichtig = false;  // as libwebp tells it: an alpha channel declared or stored
    Webpart art = Webpart::Verlustbehaftet;
    // The bytes the decoder is given: the RIFF file from its start for a still picture, the
    // chunks of the first frame's picture for an animation.
    uint64_t ab = 0;
    uint64_t laenge = 0;
};

// The headers of a WebP file of `groesse` bytes; nothing for a file that is none, whose container
// or first frame ends past the file's end, whose bitstream header libwebp refuses, whose
// animation's first frame leaves its canvas or holds a bitstream of another size, or whose lossy
// key frame has a first partition too short for its macroblocks' modes (`kWebpBitsJeMakroblock`).
// A lossless picture has no such bound: its codes of one symbol give any number of pixels from no
// bits, and only its decoding finds where its data end.
[[nodiscard]] std::optional<Webpkopf> LiesWebpKopf(const Kopfleser& lies, uint64_t groesse);

// The fewest bits of its first partition a lossy key frame's macroblock takes, in hundredths: its
// luma mode (16 × 16 DC prediction at the key frame's fixed probabilities 145, 156, 163, the
// cheapest: 4 × 4 modes take at least 0.81 + 16 × 0.147) and its chroma mode (DC at 142), each
// counted at the bool decoder's narrowest range, where a bit costs least: 3.38 bits.
inline constexpr uint64_t kWebpBitsJeMakroblock = 338;

// Where the decoder writes the picture: `groesse` (the picture's own, or smaller, which libwebp
// scales to while it decodes), each pixel blue, green, red and with `alpha` its opacity (not
// premultiplied), a row `abstand` bytes after the one above it in memory (from the top) or, with
// `vonUnten`, before it: the rows then lie from the bottom up from `pixel`.
struct Webpziel {
    platform::Bildgroesse groesse;
    bool alpha = false;
    bool vonUnten = false;
    uint8_t* pixel = nullptr;
    size_t abstand = 0;
};

// The memory libwebp's decoding of the picture holds beside the rows it writes, at its peak: the
// bytes it is given, and what its kind keeps a pixel of the whole picture, whatever size it writes
// (the lossless decoder its 32-bit picture, which later rows refer back into; for a lossy picture's
// alpha, the room the frame's decoder sets aside for it, the plane the alpha decoder writes and that
// decoder's own 32 bits a pixel). A lossy picture's rows, decoded a band at a
// time, and the buffers of a row's width (scaling, upsampling, Huffman tables) are left to the
// helper's margin.
[[nodiscard]] uint64_t WebpDekodierspeicher(const Webpkopf& kopf);

// Decodes the picture whose bytes `kopf` names into `ziel` by libwebp's incremental decoder as the
// file gives them; false where the decoder refuses them, the data end before the picture is whole,
// or the picture is of another size than `kopf` declares. Rows before a refusal may be written.
[[nodiscard]] bool DekodiereWebp(const Kopfleser& lies, const Webpkopf& kopf, const Webpziel& ziel);

}  // namespace imaging
