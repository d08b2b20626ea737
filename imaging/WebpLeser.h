#pragma once
// WebP files as the picture helper (`brisora-bildwerk`, `FreeImageBildwerk.h`) reads them: by
// libwebp itself, whose incremental decoder is fed the file's bytes a piece at a time and stops
// where they end. It allocates the picture only once the headers of its bitstream are read, and
// writes its rows as it decodes them, so a file whose data are cut or cannot hold the picture it
// declares costs what its bytes hold, not that picture. The picture is the still one, or the first
// frame of an animation on its own, as FreeImage takes it. libwebp is linked into the helper alone.

#include <cstdint>
#include <memory>
#include <optional>

#include "imaging/Bildkopf.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// What a WebP's headers declare of the picture its decoder makes, and where its bytes lie.
struct Webpkopf {
    platform::Bildgroesse groesse;
    bool durchsichtig = false;  // as libwebp tells it: an alpha channel declared or stored
    // The bytes the decoder is given: the RIFF file from its start for a still picture, the
    // chunks of the first frame's picture for an animation.
    uint64_t ab = 0;
    uint64_t laenge = 0;
};

// The headers of a WebP file of `groesse` bytes; nothing for a file that is none, whose container
// or first frame ends past the file's end, whose bitstream header libwebp refuses, or whose lossy
// key frame has a first partition too short for its macroblocks' modes (coded with the fixed
// probabilities of a key frame, they take at least 3 bits a macroblock there).
[[nodiscard]] std::optional<Webpkopf> LiesWebpKopf(const Kopfleser& lies, uint64_t groesse);

// A decoded picture: its rows from the top, each of blue, green, red and alpha (255 where the
// picture has none).
class Webpbild {
public:
    struct Puffer;
    explicit Webpbild(std::unique_ptr<Puffer> puffer);
    ~Webpbild();
    Webpbild(Webpbild&&) noexcept;
    Webpbild& operator=(Webpbild&&) noexcept;

    [[nodiscard]] platform::Bildgroesse groesse() const;
    [[nodiscard]] const uint8_t* zeile(int32_t y) const;

private:
    std::unique_ptr<Puffer> mPuffer;
};

// The picture whose bytes `kopf` names, decoded by libwebp's incremental decoder as the file gives
// them; nothing where the decoder refuses them, the data end before the picture is whole, or it
// comes out of another size than `kopf` declares.
[[nodiscard]] std::optional<Webpbild> DekodiereWebp(const Kopfleser& lies, const Webpkopf& kopf);

}  // namespace imaging
