#pragma once
// `c32bppDIB`: the image box's picture kit bitmap: 32 bits a pixel, blue-green-red-alpha in
// memory, colour channels premultiplied by alpha, rows top-down (a `QImage` in
// Format_ARGB32_Premultiplied). It carries the transparency mark, the format it was loaded from,
// the file bytes kept for `KeepOriginalFormat`, and the pixel operations the box applies to its
// picture. Colours given to or taken from it are RGB with red in the low byte.

#include <cstdint>

#include <QByteArray>
#include <QImage>
#include <QRegion>

#include "platform/Bitmap.h"

namespace bildbox {

// The formats of the type library's `eImageFormatUC`.
enum ImageFormat : int32_t {
    img_Error = -1, img_None = 0, img_Bitmap = 1, img_WMF = 2, img_Icon = 3, img_EMF = 4, img_Cursor = 5,
    img_BmpARGB = 6, img_BmpPARGB = 7, img_IconARGB = 8, img_GIF = 9, img_PNG = 10, img_PNGicon = 11,
    img_CursorARGB = 12, img_CheckerBoard = 64
};

class c32bppDIB {
public:
    [[nodiscard]] bool Leer() const { return mBild.isNull(); }
    [[nodiscard]] int32_t Width() const { return mBild.width(); }
    [[nodiscard]] int32_t Height() const { return mBild.height(); }
    // Whether the picture has transparency.
    [[nodiscard]] bool Alpha() const { return mAlpha; }
    void SetAlpha(bool an) { mAlpha = an; }
    [[nodiscard]] int32_t ImageType() const { return mTyp; }
    [[nodiscard]] const QImage& Bild() const { return mBild; }
    [[nodiscard]] QImage& Bild() { return mBild; }
    // Counts every change of the pixels, so drawn copies know when they are stale.
    [[nodiscard]] uint64_t Stand() const { return mStand; }

    // Takes the pixels (converted to premultiplied ARGB); the mark follows the image's alpha.
    void Setze(QImage bild, int32_t typ, QByteArray original = {});
    // `InitializeDIB`: a fully transparent picture of that size; False when it cannot be made.
    bool InitializeDIB(int32_t breite, int32_t hoehe);
    void EraseDIB();
    void DestroyDIB();
    void CreateCheckerBoard(int32_t breite, int32_t hoehe, int32_t zelle, uint32_t farbe1, uint32_t farbe2);

    void MirrorImage(bool horizontal, bool vertikal);
    // Inverts every colour channel (of the colour before premultiplication); twice restores.
    void MakeImageInverse();
    // Every opaque pixel of exactly that colour becomes fully transparent.
    void MakeTransparent(uint32_t rgb);
    // The colour of the pixel (not premultiplied); 0 outside the picture.
    [[nodiscard]] uint32_t GetPixel(int32_t x, int32_t y) const;
    // The non-transparent pixels: style 0 their bounding rectangle, 1 one span a row from the first
    // to the last, 2 every run of a row. A picture without the transparency mark gives its whole
    // rectangle.
    [[nodiscard]] QRegion CreateRegion(int32_t stil) const;
    // The drop shadow of the non-transparent pixels in that colour, softened over `tiefe` pixels
    // and `tiefe` pixels larger on each side.
    [[nodiscard]] c32bppDIB CreateDropShadow(int32_t tiefe, uint32_t rgb) const;

    [[nodiscard]] const QByteArray& Originalbytes() const { return mOriginal; }
    void SetzeOriginalbytes(QByteArray bytes) { mOriginal = std::move(bytes); }

private:
    QImage mBild;
    bool mAlpha = false;
    int32_t mTyp = img_None;
    QByteArray mOriginal;
    uint64_t mStand = 0;
};

}  // namespace bildbox
