#pragma once
// The JPEG writing half of the image editor's `frmGDIPlusRotateJPGLoosless`: the program's first
// JPEG writer, which the picture savers try before their own codec and the editor's window uses
// as it is. One process-wide instance (`gdiPlusJpeg()`), made on first use and never shown. It
// writes through Qt's JPEG encoder, to a temporary file that replaces an old file only when
// complete.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace imaging {

class frmGDIPlusRotateJPGLoosless {
public:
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

}  // namespace imaging
