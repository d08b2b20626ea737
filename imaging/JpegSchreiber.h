#pragma once
// The image editor's `frmGDIPlusRotateJPGLoosless`: the program's first JPEG writer, which the
// picture savers try before their own codec, and the lossless turns and flips of JPEG files that
// the explorer's rotate commands use. One process-wide instance (`gdiPlusJpeg()`), made on first
// use and never shown. Every file goes to a temporary file that replaces an old file only when
// complete, so a failure leaves the old file as it was, and a file the user may not write is
// refused. The writer uses Qt's JPEG encoder, the turns libjpeg-turbo's block transformer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Picture.h"

namespace imaging {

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
    // the dialog service's `Auswahl` asks first, 0 to decode, turn and encode it at quality 95
    // (no orientation tag then), 1 to cut off the partial edge blocks losslessly; a cancel is a
    // failure. An unknown word, a cancel or a file that cannot be read as a JPEG gives "Das
    // rotieren der JPG ist fehlgeschlagen." ("The rotation of the JPG is fault."), a file that
    // cannot be written the write error; the file then stays byte for byte as it was. True when
    // the file was replaced.
    bool SaveAsRotatedJpgLossless(const std::string& wort, const std::string& dateiname, const std::string& ordner);
    // The encoder's value of a transformation word: 13 to 17 in the order above, 0 for any other.
    [[nodiscard]] static int32_t Transformationswert(const std::string& wort);

    // Writes the picture's bitmap as a JPEG with the quality clamped to 0..100. True only when
    // the file was written. Without a JPEG encoder it shows "Encoder Error" and returns False.
    bool SavePictureAsJPG(const platform::PicturePtr& picture, const std::string& dateiname, int32_t qualitaet);
    // True when an encoder for the MIME type (any letter case) exists.
    [[nodiscard]] bool FindEncoderClsid(const std::string& mime) const;

    // For tests: the encoders' MIME types in place of the real list.
    void SetzeEncoderliste(std::vector<std::string> mimeTypen) { mEncoder = std::move(mimeTypen); mEigeneListe = true; }

private:
    std::vector<std::string> mEncoder;
    bool mEigeneListe = false;
};

[[nodiscard]] frmGDIPlusRotateJPGLoosless& gdiPlusJpeg();

// The JPEG stream transformed by the value (13 to 17) without decoding: blocks moved and their
// coefficients transposed, markers kept. Nothing for another value, for a stream the transformer
// refuses, and for a picture whose size is not a whole number of blocks (the partial blocks at an
// edge would land inside the picture).
[[nodiscard]] std::optional<platform::Bytes> TransformJpg(const platform::Bytes& jpeg, int32_t wert);

}  // namespace imaging
