#pragma once
// `cDib`: one Windows bitmap file (BMP) held byte for byte as read: the 14-byte file header, the
// 40-byte info header, the bitmap-info block (everything between the file header and the pixel
// data: info header, masks, colour table) and the raw pixel data. Nothing is decoded or converted;
// the AVI maker hands the bitmap-info block to a video stream as its format and the pixel data as
// a frame.
//
// Every size the headers state is checked against the file before anything is allocated or read,
// so the pixel data and the bitmap-info block always lie wholly inside the file. A file that
// fails, and every reading failure, comes back with one message for the caller to show; the object
// then holds nothing (all properties 0, pointers null). Not thread-safe; the pointers stay valid until the
// next read or the end of the object.

#include <cstdint>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "platform/Bitmap.h"

namespace druck {

class cDib {
public:
    // Reads the bitmap; on failure the message says why:
    //   a missing file:            "File does not exist:" CR LF + name (critical)
    //   a file we may not read:    "File is locked - cannot access:" CR LF + name (critical)
    //   another failure to open:   the system's description (information)
    //   no "BM" signature, or headers that do not fit the file:
    //                              "File is not a supported bitmap format:" CR LF + name (information)
    // An uncompressed bitmap (BI_RGB, BI_BITFIELDS) whose header states a pixel-data size of 0 gets
    // the size of its rows (padded to 4 bytes) times its height; one that states less than that is
    // refused, so a frame never comes out short.
    [[nodiscard]] album::Erfolg CreateFromFile(const std::string& dateiname);

    [[nodiscard]] int32_t Width() const { return mInfo.biWidth; }
    [[nodiscard]] int32_t Height() const { return mInfo.biHeight; }
    [[nodiscard]] int32_t BitCount() const { return mInfo.biBitCount; }
    [[nodiscard]] int32_t SizeImage() const { return static_cast<int32_t>(mPixel.size()); }
    [[nodiscard]] const uint8_t* PointerToBits() const { return mPixel.empty() ? nullptr : mPixel.data(); }
    [[nodiscard]] const uint8_t* PointerToBitmapInfo() const { return mBitmapInfo.empty() ? nullptr : mBitmapInfo.data(); }
    [[nodiscard]] int32_t SizeBitmapInfo() const { return static_cast<int32_t>(mBitmapInfo.size()); }
    [[nodiscard]] int32_t Compression() const { return static_cast<int32_t>(mInfo.biCompression); }
    [[nodiscard]] int32_t SizeInfoHeader() const { return static_cast<int32_t>(mInfo.biSize); }
    [[nodiscard]] int32_t Planes() const { return mInfo.biPlanes; }
    [[nodiscard]] int32_t ClrUsed() const { return static_cast<int32_t>(mInfo.biClrUsed); }
    [[nodiscard]] int32_t ClrImportant() const { return static_cast<int32_t>(mInfo.biClrImportant); }
    [[nodiscard]] int32_t XPPM() const { return mInfo.biXPelsPerMeter; }
    [[nodiscard]] int32_t YPPM() const { return mInfo.biYPelsPerMeter; }
    [[nodiscard]] int32_t Filetype() const { return mTyp; }
    // The file size the header states (bfSize), not the header's own size.
    [[nodiscard]] int32_t SizeFileHeader() const { return static_cast<int32_t>(mDateigroesse); }
    [[nodiscard]] int32_t BitOffset() const { return static_cast<int32_t>(mPixelOffset); }

private:
    void leere();

    uint16_t mTyp = 0;
    uint32_t mDateigroesse = 0;
    uint16_t mReserviert1 = 0;
    uint16_t mReserviert2 = 0;
    uint32_t mPixelOffset = 0;
    platform::BitmapInfoHeader mInfo{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> mBitmapInfo;
    std::vector<uint8_t> mPixel;
};

// The application's title, which the messages of the printing and video tools carry.
[[nodiscard]] std::string Anwendungstitel();

}  // namespace druck
