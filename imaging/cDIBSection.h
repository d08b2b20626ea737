#pragma once
// `cDIBSection`: one picture as a 24-bit DIB section selected into a memory device context of its
// own, so that block transfers copy into, out of and between sections while the pixel memory is
// read and written directly. Pixel layout (every effect, loader and saver relies on it): three
// bytes a pixel, blue, green, red; rows of `BytesPerScanLine` = (3 × Width + 3) & ~3 bytes,
// bottom-up (the first row in memory is the bottom row); `Height` × `BytesPerScanLine` contiguous
// bytes from `m_lPtr`, all 0 after `Create`. Byte (x, y) of the effects' view is at
// y × `BytesPerScanLine` + x with y in memory order.
//
// The object owns its context and section and frees them in `ClearUp` and its destructor. The
// handles and addresses it hands out stay its own and become invalid at the next `Create` or
// `ClearUp`. `Width` and `Height` report the header, which `ClearUp` keeps: test `hdc()` for
// whether a picture is there. Not copyable.

#include <cstdint>

#include "platform/Geraetekontext.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // The two public fields, readable by every holder.
    [[nodiscard]] platform::HDC m_hDC() const { return mDC.get(); }
    [[nodiscard]] uint8_t* m_lPtr() const { return mPixel; }

    // A new picture object with a copy of the whole section; nullptr when the object holds none.
    [[nodiscard]] platform::PicturePtr pictureTo() const;
    [[nodiscard]] platform::PicturePtr Picture() const { return pictureTo(); }
    void Picture(const platform::PicturePtr& New_Picture) { CreateFromPicture(New_Picture); }

    // Puts a bitmap copy of the picture on the clipboard. With `bAsDIB` it shows that it cannot
    // and returns False.
    bool CopyToClipboard(bool bAsDIB = false);
    // Fills the header and makes the 24-bit section; `hDib` receives it (nullptr on failure).
    bool CreateDIB(platform::HDC lhDC, int32_t lWidth, int32_t lHeight, platform::HBitmap& hDib);
    // Writes the section's pixels into the box's persistent picture: the box's `Image` becomes
    // its `Picture`, and the overlapping rectangle is copied into it. The box is not repainted.
    void CopyPicture(platform::PictureBox& DestP) const;
    // Wraps a handle in a picture object of the given type (1 bitmap, 3 icon). Raises
    // `Laufzeitfehler` with the platform's code 0x80070057 for no handle or another type.
    [[nodiscard]] static platform::PicturePtr PictureFromHandle(const platform::HBitmap& handle, int32_t PictureType,
                                                                bool PictureOwnsHandle = true);
    // Fills the section from a bitmap picture at its bitmap's size; icons, metafiles and empty
    // pictures leave the object without that content. Never raises.
    void CreateFromPicture(const platform::PicturePtr& picThis);
    // Discards the picture and makes an all-black section of the size. False when the size cannot
    // be made (below 1, or too large); the header still reports the size asked for.
    bool Create(int32_t lWidth, int32_t lHeight);

    [[nodiscard]] int32_t BytesPerScanLine() const
    {
        return static_cast<int32_t>((int64_t{mKopf.biWidth} * 3 + 3) & ~int64_t{3});
    }
    [[nodiscard]] int32_t Width() const { return mKopf.biWidth; }
    [[nodiscard]] int32_t Height() const { return mKopf.biHeight; }
    [[nodiscard]] const platform::BitmapInfoHeader& Kopf() const { return mKopf; }

    // Block transfers; a negative width or height stands for the section's own where noted.
    void LoadPictureBlt(platform::HDC lhDC, int32_t lSrcLeft = 0, int32_t lSrcTop = 0, int32_t lSrcWidth = -1,
                        int32_t lSrcHeight = -1, uint32_t eRop = platform::SRCCOPY);
    void PaintPicture(platform::HDC lhDC, int32_t lDestLeft = 0, int32_t lDestTop = 0, int32_t lDestWidth = -1,
                      int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                      uint32_t eRop = platform::SRCCOPY) const;
    // Sets the destination's stretch mode to COLORONCOLOR and stretches; sizes used as given.
    void StretchPicture(platform::HDC lhDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                        int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight,
                        uint32_t eRop = platform::SRCCOPY) const;
    void StretchLoadPicture(platform::HDC lhDCsrc, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                            int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                            int32_t lSrcHeight, uint32_t eRop = platform::SRCCOPY);

    [[nodiscard]] platform::HDC hdc() const { return mDC.get(); }
    [[nodiscard]] const platform::HBitmap& hDib() const { return mDib; }
    [[nodiscard]] uint8_t* DIBSectionBitsPtr() const { return mPixel; }

    void ClearUp();

private:
    std::unique_ptr<platform::Geraetekontext> mDC;
    platform::HBitmap mDib;
    platform::HBitmap mVorher;
    uint8_t* mPixel = nullptr;
    platform::BitmapInfoHeader mKopf{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

}  // namespace imaging
