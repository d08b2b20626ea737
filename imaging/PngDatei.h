#pragma once
// PNG files read by libpng straight into the picture's own bitmap: the size comes from libpng's
// own reading of the header and is checked against the readers' pixel limit and the bytes of the
// file before any pixel memory is taken. A picture without an alpha channel or transparent
// colour comes as a 24-bit section (blue, green, red, bottom-up); one with them as 32 bits a
// pixel, top-down, the fourth byte its opacity, `Picture::alpha` set only when some pixel is not
// fully opaque. Palette, grey and 1 to 16 bits a sample come out as their colours at 8 bits a
// channel (16 bits by their high byte). Only a picture decoded whole comes out: a damaged or
// truncated file gives none. Any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "imaging/Bildkopf.h"
#include "imaging/Leserhilfen.h"
#include "imaging/Verkleinerung.h"
#include "platform/Bildgroesse.h"
#include "platform/Picture.h"

namespace imaging {

// Whether the bytes start with the PNG signature.
[[nodiscard]] bool IstPng(std::span<const uint8_t> anfang);

struct Pngkopf {
    platform::Bildgroesse groesse;
    bool durchsichtig = false;  // an alpha channel, or colours marked transparent (tRNS)
};

// The header of the open file `fd` (the caller's; read from its start, its offset untouched) as
// libpng reads it, up to the picture data. `fehler` (optional) tells why there is none: `Fremd`
// for no PNG, `ZuGross` for a size outside the pixel limit or beyond what its bytes can hold,
// `Beschaedigt` or `Abgeschnitten` for a header libpng refuses.
[[nodiscard]] std::optional<Pngkopf> LiesPngKopf(int fd, leser::Bildlesefehler* fehler = nullptr);

// The picture of the open file `fd` (as above); nullptr with the reason in `fehler`. libpng's
// messages go to `spur` as lines for the trace log.
[[nodiscard]] platform::PicturePtr LadePng(int fd, leser::Bildlesefehler& fehler,
                                           const std::function<void(const std::string&)>& spur = {});

// `LadePng` of PNG bytes in memory (an image box's), with the same bounds.
[[nodiscard]] platform::PicturePtr LadePngAus(std::span<const uint8_t> bytes, leser::Bildlesefehler& fehler);
// `LadePng` of a PNG of `groesse` bytes inside another file, read by `lies` from the PNG's start:
// its bytes bound its picture.
[[nodiscard]] platform::PicturePtr LadePngAus(const Kopfleser& lies, uint64_t groesse, leser::Bildlesefehler& fehler);

// `LadePng` for a picture drawn at `fuer.groesse` (`Verkleinerung`): a 24-bit section of that size
// holding the pixels stretching the whole picture takes, each over `fuer.unterlage`, made as the
// rows come, beside one row (an interlaced file: beside the rows it takes).
// With `fuer.durchsichtigGanz` a file that declares transparency comes whole, as `LadePng` gives it.
// The whole file is decoded all the same: a damaged or truncated one gives none.
[[nodiscard]] platform::PicturePtr LadePngFuer(int fd, const Verkleinerung& fuer, leser::Bildlesefehler& fehler,
                                               const std::function<void(const std::string&)>& spur = {});

}  // namespace imaging
