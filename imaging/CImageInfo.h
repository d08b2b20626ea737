#pragma once
// `CImageInfo`: the type, width, height and colour depth of a GIF, JPEG, PNG or BMP file, read
// from the first 65536 bytes of the file without loading the picture. A missing or unreadable
// file reads as an empty one (type 0); the file is only ever opened for reading.

#include <cstdint>
#include <string>
#include <vector>

namespace imaging {

class CImageInfo {
public:
    void ReadImageInfo(const std::string& dateiname);
    // The same over the start of a file (bytes beyond 65536 are ignored).
    void ReadImageInfo(const std::vector<uint8_t>& kopf);

    [[nodiscard]] int32_t Width() const { return mWidth; }
    [[nodiscard]] int32_t Height() const { return mHeight; }
    [[nodiscard]] uint8_t Depth() const { return mDepth; }
    [[nodiscard]] int32_t ImageType() const { return mImageType; }

private:
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    uint8_t mDepth = 0;
    int32_t mImageType = 0;
};

}  // namespace imaging
