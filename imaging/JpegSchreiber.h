#pragma once
// The image editor's `frmGDIPlusRotateJPGLoosless`: the program's first JPEG writer, which the
// picture savers try before their own codec, and the lossless turns and flips of JPEG files that
// the explorer's rotate commands use. Never shown; a caller makes one where it needs it, as it
// holds no more than whether the transformer started and, for tests, an encoder list. Every file
// goes to a temporary file that replaces an old file only when complete, so a failure leaves the
// old file as it was, and a file the user may not write is refused. The writer uses Qt's JPEG
// encoder, the turns libjpeg-turbo's block transformer (there is no GDI+ here).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Picture.h"

namespace imaging {

// What becomes of a JPEG whose size is no whole number of its blocks when it is turned.
enum class Randbloecke {
    NeuKodieren,  // decoded, turned and encoded at quality 95: every pixel stays, the metadata upright
    Abschneiden,  // the partial edge blocks cut off: lossless, the edge is lost
    Abbrechen,    // the file stays as it was
};
// Asked with the file's path.
using Randblockwahl = std::function<Randbloecke(const std::string& pfad)>;

enum class Drehergebnis {
    Gedreht,         // the file was replaced
    NichtGestartet,  // `Form_Load` has not started the transformer: nothing was tried
    Drehfehler,      // the turn failed or was cancelled
    Schreibfehler,   // the turned file could not be written
};

// Whether the editor's JPEG writer wrote the file, and why not.
enum class Jpegschreibergebnis {
    Geschrieben,
    KeinEncoder,  // no JPEG encoder is installed
    Fehler,       // no picture, or the encoder or the file write failed
};

class frmGDIPlusRotateJPGLoosless {
public:
    // True once `Form_Load` could start the block transformer; false before and after
    // `Form_Unload`. While false, `SaveAsRotatedJpgLossless` does nothing.
    bool GdiPlusStarted = false;
    void Form_Load();
    void Form_Unload() { GdiPlusStarted = false; }

    // Turns or flips the file `ordner` + `dateiname` in place, by the word (compared exactly):
    // "JpgTransformRotate90" (clockwise), "JpgTransformRotate180", "JpgTransformRotate270",
    // "JpgTransformFlipHorizontal", "JpgTransformFlipVertical", applied to the picture as it is
    // shown, upright by its EXIF orientation. The picture's blocks are moved without decoding, so
    // no pixel changes; its markers are kept and the orientation tag is set upright. A picture
    // whose width or height is not a whole number of blocks cannot be turned so without a loss:
    // `randbloecke` decides for that file (it is called before anything is written; without one
    // the turn is cancelled). A cancel, an unknown word or a file that cannot be read as a JPEG
    // gives `Drehfehler`, a file that cannot be written `Schreibfehler`; the file then stays byte
    // for byte as it was. Nothing is shown: the caller reports the result.
    [[nodiscard]] Drehergebnis SaveAsRotatedJpgLossless(const std::string& wort, const std::string& dateiname,
                                                        const std::string& ordner,
                                                        const Randblockwahl& randbloecke = {});
    // The encoder's value of a transformation word: 13 to 17 in the order above, 0 for any other.
    [[nodiscard]] static int32_t Transformationswert(const std::string& wort);

    // Writes the picture's bitmap as a JPEG with the quality clamped to 0..100. Shows nothing.
    [[nodiscard]] Jpegschreibergebnis SavePictureAsJPG(const platform::PicturePtr& picture, const std::string& dateiname,
                                                       int32_t qualitaet) const;
    // The same JPEG in memory; nothing without a picture or an encoder, when the encoder failed,
    // and when a stop put up for the thread (`platform::Lesehalt`) ended it, which it looks at as
    // it takes the rows and writes its output.
    [[nodiscard]] std::optional<platform::Bytes> JpegAusPicture(const platform::PicturePtr& picture, int32_t qualitaet) const;
    // True when an encoder for the MIME type (any letter case) exists.
    [[nodiscard]] bool FindEncoderClsid(const std::string& mime) const;

    // For tests: the encoders' MIME types in place of the real list.
    void SetzeEncoderliste(std::vector<std::string> mimeTypen) { mEncoder = std::move(mimeTypen); mEigeneListe = true; }

private:
    std::vector<std::string> mEncoder;
    bool mEigeneListe = false;
};

// The JPEG stream transformed by the value (13 to 17) without decoding: blocks moved and their
// coefficients transposed, markers kept. Nothing for another value, for a stream the transformer
// refuses, and for a picture whose size is not a whole number of blocks (the partial blocks at an
// edge would land inside the picture).
[[nodiscard]] std::optional<platform::Bytes> TransformJpg(const platform::Bytes& jpeg, int32_t wert);

}  // namespace imaging
