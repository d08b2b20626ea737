#pragma once
// The metadata a photo carries beside its pixels — EXIF (camera, date taken, exposure, GPS), the
// ICC colour profile, IPTC and XMP — taken from a source picture and put into a JPEG the program
// wrote from it, so a retouched, resized, split or turned photo still says how, when and where it
// was taken. The written pixels are upright, so the orientation then says upright, the pixel
// sizes are the written ones, and an EXIF thumbnail is made anew from the written picture. The
// source is read before the tool writes, as a tool may write over it. exiv2 reads the blocks a walk
// of our own found (`Metadatenbloecke.h`), never the file, and writes them into the program's own
// JPEG; outside data throughout: a file of which none can be read simply has none.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Dateien.h"

namespace imaging {

struct Metadatenbloecke;

class Bildmetadaten {
public:
    // The metadata of the open file `fd` (the caller's; its offset untouched): the blocks the
    // program keeps (`Metadatenbloecke.h`), each read by exiv2 alone; none for a file without any,
    // of a kind the walk does not know, or one that cannot be read. A block exiv2 cannot read is
    // left out, the others kept.
    [[nodiscard]] static Bildmetadaten Aus(int fd);
    // The same of the file at `pfad`, opened once, and of a picture's bytes in memory.
    [[nodiscard]] static Bildmetadaten AusDatei(const std::string& pfad);
    [[nodiscard]] static Bildmetadaten AusBytes(std::span<const uint8_t> bild);

    [[nodiscard]] bool Leer() const { return !mDaten; }

    // The JPEG stream with these metadata in place of its own; none for a stream that is no JPEG
    // or that exiv2 cannot write.
    [[nodiscard]] std::optional<platform::Bytes> In(const platform::Bytes& jpeg) const;
    // The same without a copy of the picture data: the stream's head (its markers up to the start of
    // the picture data) with these metadata in place of its own, and where in `jpeg` the bytes begin
    // that follow that head unchanged. Only the head passes through exiv2; the thumbnail is made
    // from the whole stream.
    struct Kopf {
        platform::Bytes kopf;
        size_t rest = 0;
    };
    [[nodiscard]] std::optional<Kopf> KopfFuer(std::span<const uint8_t> jpeg) const;
    // Puts them into the JPEG file the program has just written, through a temporary file. True
    // when written; also true with nothing to write or for a file that is no JPEG (PNG, TIFF, BMP
    // keep what their writer gave them). False when the file could not be read or written: the
    // picture then stays as its writer left it.
    bool SchreibeIn(const std::string& jpegPfad) const;

private:
    struct Daten;
    static Bildmetadaten ausBloecken(const Metadatenbloecke& bloecke);
    std::shared_ptr<const Daten> mDaten;
};

}  // namespace imaging
