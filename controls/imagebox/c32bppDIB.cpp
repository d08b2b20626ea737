/*
 * Holds one premultiplied picture with its transparency mark, type and original bytes, and does
 * the pixel work on it. `Setze`, `InitializeDIB` and `CreateCheckerBoard` fill it, and the other
 * methods change it in place or derive a colour, a region or a shadow from it. The methods here
 * that change pixels raise `mStand`, by which drawn copies notice that they are stale. The mark
 * matters beyond drawing: `CreateRegion` and `CreateDropShadow` look at alpha only where it is
 * set.
 */
#include "controls/imagebox/c32bppDIB.h"

#include <algorithm>
#include <vector>


namespace bildbox {

namespace {

// `QRgb` keeps red in the high colour byte, so the order is turned round and alpha dropped:
// 0xFFFF8000 becomes 0x0080FF.
uint32_t alsRgb(QRgb argb) { return uint32_t(qRed(argb)) | uint32_t(qGreen(argb)) << 8 | uint32_t(qBlue(argb)) << 16; }

}  // namespace

void c32bppDIB::Setze(QImage bild, int32_t typ, QByteArray original)
{
    mBild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The mark says whether any pixel is not opaque, whatever the format could hold.
    mAlpha = false;
    const int breite = mBild.width();
    // A source without an alpha channel needs no scan, and the first pixel that is not opaque ends
    // it.
    for (int y = 0; y < mBild.height() && !mAlpha && bild.hasAlphaChannel(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(mBild.constScanLine(y));
        for (int x = 0; x < breite; ++x)
            if (qAlpha(zeile[x]) != 255) {
                mAlpha = true;
                break;
            }
    }
    mTyp = mBild.isNull() ? img_None : typ;
    // Replaced on each call, so leaving the argument out drops the bytes kept before.
    mOriginal = std::move(original);
    ++mStand;
}

bool c32bppDIB::InitializeDIB(int32_t breite, int32_t hoehe)
{
    // The product is taken in 64 bits, as 70000 × 70000 would overflow 32. A refusal here or below
    // leaves the present picture untouched.
    if (breite < 1 || hoehe < 1 || int64_t{breite} * hoehe > platform::kGroesstePixelzahl)
        return false;
    QImage b(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    if (b.isNull())
        return false;
    // A new `QImage` has undefined pixels until it is filled.
    b.fill(Qt::transparent);
    mBild = std::move(b);
    mAlpha = true;
    mTyp = img_BmpPARGB;
    ++mStand;
    return true;
}

void c32bppDIB::EraseDIB()
{
    // Size and type stay; only the pixels are cleared.
    mBild.fill(Qt::transparent);
    ++mStand;
}

void c32bppDIB::DestroyDIB()
{
    mBild = QImage();
    mAlpha = false;
    mTyp = img_None;
    mOriginal.clear();
    // The counter goes on rather than back to 0, as a restart could repeat a value that a drawn
    // copy still remembers.
    ++mStand;
}

void c32bppDIB::CreateCheckerBoard(int32_t breite, int32_t hoehe, int32_t zelle, uint32_t farbe1, uint32_t farbe2)
{
    // Comes before the checks, so refused arguments leave an empty picture. It also clears the
    // transparency mark, which suits the opaque cells.
    DestroyDIB();
    if (breite < 1 || hoehe < 1 || zelle < 1 || int64_t{breite} * hoehe > platform::kGroesstePixelzahl)
        return;
    QImage b(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    const auto argb = [](uint32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    const QRgb a = argb(farbe1);
    const QRgb z = argb(farbe2);
    // The parity of the cell column plus the cell row picks the colour. With cells of 8, pixel (9,
    // 3) is in cells 1 and 0 and gets the second colour, (9, 9) the first.
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < breite; ++x)
            zeile[x] = ((x / zelle + y / zelle) & 1) ? z : a;
    }
    mBild = std::move(b);
    mTyp = img_CheckerBoard;
}

void c32bppDIB::MirrorImage(bool horizontal, bool vertikal)
{
    // Nothing changes here, so the counter stays and drawn copies remain valid.
    if (mBild.isNull() || (!horizontal && !vertikal))
        return;
    mBild = mBild.mirrored(horizontal, vertikal);
    ++mStand;
}

void c32bppDIB::MakeImageInverse()
{
    for (int y = 0; y < mBild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(mBild.scanLine(y));
        for (int x = 0; x < mBild.width(); ++x) {
            const QRgb p = zeile[x];
            const int a = qAlpha(p);
            // Subtracting from alpha instead of 255 inverts the premultiplied value directly: at
            // alpha 128 a red of 100 becomes 28, and a second call brings back 100.
            zeile[x] = qRgba(a - qRed(p), a - qGreen(p), a - qBlue(p), a);
        }
    }
    ++mStand;
}

void c32bppDIB::MakeTransparent(uint32_t rgb)
{
    // `qRgb` sets alpha to 255, so the comparison passes over translucent pixels of the same
    // colour.
    const QRgb gesucht = qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    for (int y = 0; y < mBild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(mBild.scanLine(y));
        for (int x = 0; x < mBild.width(); ++x)
            if (zeile[x] == gesucht)
                zeile[x] = 0;
    }
    // Set whether or not a pixel matched, so that `CreateRegion` looks at the pixels from now on.
    mAlpha = true;
    ++mStand;
}

uint32_t c32bppDIB::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= mBild.width() || y >= mBild.height())
        return 0;
    // A fully transparent pixel also gives 0, so 0 alone does not tell black, transparent and
    // outside apart.
    return alsRgb(qUnpremultiply(reinterpret_cast<const QRgb*>(mBild.constScanLine(y))[x]));
}

QRegion c32bppDIB::CreateRegion(int32_t stil) const
{
    if (mBild.isNull())
        return {};
    if (!mAlpha)
        return QRegion(0, 0, mBild.width(), mBild.height());
    std::vector<QRect> rechtecke;
    // Starting values beyond the opposite edges let the first row with a visible pixel set both
    // bounds.
    int links = mBild.width();
    int rechts = -1;
    int oben = -1;
    int unten = -1;
    for (int y = 0; y < mBild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(mBild.constScanLine(y));
        int erstes = -1;
        int letztes = -1;
        // The loop head has no step: the body moves `x` on, over one transparent pixel or a whole
        // visible run.
        for (int x = 0; x < mBild.width();) {
            if (qAlpha(zeile[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mBild.width() && qAlpha(zeile[x]) != 0)
                ++x;
            // With pixels 2, 3 and 7 visible, style 2 records a run of 2 at 2 and one of 1 at 7,
            // while style 1 later records a single span of 6 from 2.
            if (stil == 2)
                rechtecke.emplace_back(start, y, x - start, 1);
            if (erstes < 0)
                erstes = start;
            letztes = x - 1;
        }
        if (erstes < 0)
            continue;
        if (stil == 1)
            rechtecke.emplace_back(erstes, y, letztes - erstes + 1, 1);
        links = std::min(links, erstes);
        rechts = std::max(rechts, letztes);
        if (oben < 0)
            oben = y;
        unten = y;
    }
    if (oben < 0)
        return {};
    if (stil == 0)
        return QRegion(links, oben, rechts - links + 1, unten - oben + 1);
    QRegion r;
    // `setRects` demands rectangles sorted by row, then column, without overlap, which is the
    // order of the scan. A style other than 0 to 2 has collected none and gives an empty region.
    r.setRects(rechtecke.data(), static_cast<int>(rechtecke.size()));
    return r;
}

c32bppDIB c32bppDIB::CreateDropShadow(int32_t tiefe, uint32_t rgb) const
{
    c32bppDIB schatten;
    if (mBild.isNull())
        return schatten;
    tiefe = std::clamp(tiefe, 0, 10);
    const int b = mBild.width() + 2 * tiefe;
    const int h = mBild.height() + 2 * tiefe;
    // The enlarged size can exceed the pixel limit although the picture itself did not; the shadow
    // is then empty.
    if (!schatten.InitializeDIB(b, h))
        return schatten;
    // The alpha of the picture, moved in by the depth, then a box blur of radius `tiefe` along
    // rows and columns (running sums, so the cost does not grow with the depth).
    std::vector<uint16_t> a(static_cast<size_t>(b) * h, 0);
    for (int y = 0; y < mBild.height(); ++y) {
        const auto* q = reinterpret_cast<const QRgb*>(mBild.constScanLine(y));
        uint16_t* z = a.data() + static_cast<size_t>(y + tiefe) * b + tiefe;
        for (int x = 0; x < mBild.width(); ++x)
            z[x] = static_cast<uint16_t>(mAlpha ? qAlpha(q[x]) : 255);
    }
    if (tiefe > 0) {
        const int fenster = 2 * tiefe + 1;
        // One pass of a running window sum over n values `schritt` apart.
        std::vector<uint16_t> tmp(static_cast<size_t>(std::max(b, h)));
        // Values past the ends count as 0, so the edge fades out: at depth 1 the row 0, 255, 255,
        // 0 becomes 85, 170, 170, 85.
        const auto verwische = [&](uint16_t* werte, int n, size_t schritt) {
            int summe = 0;
            // Loads the window short of its last value, which the first step of the main loop
            // adds.
            for (int i = 0; i < std::min(tiefe, n); ++i)
                summe += werte[static_cast<size_t>(i) * schritt];
            for (int i = 0; i < n; ++i) {
                if (i + tiefe < n)
                    summe += werte[static_cast<size_t>(i + tiefe) * schritt];
                if (i - tiefe - 1 >= 0)
                    summe -= werte[static_cast<size_t>(i - tiefe - 1) * schritt];
                // Results wait in `tmp` because the sum must later subtract the unblurred values,
                // not the new ones.
                tmp[static_cast<size_t>(i)] = static_cast<uint16_t>(summe / fenster);
            }
            for (int i = 0; i < n; ++i)
                werte[static_cast<size_t>(i) * schritt] = tmp[static_cast<size_t>(i)];
        };
        for (int y = 0; y < h; ++y)
            verwische(a.data() + static_cast<size_t>(y) * b, b, 1);
        for (int x = 0; x < b; ++x)
            verwische(a.data() + x, h, static_cast<size_t>(b));
    }
    const int r = rgb & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int bl = (rgb >> 16) & 0xFF;
    for (int y = 0; y < h; ++y) {
        auto* z = reinterpret_cast<QRgb*>(schatten.mBild.scanLine(y));
        const uint16_t* q = a.data() + static_cast<size_t>(y) * b;
        for (int x = 0; x < b; ++x) {
            const int al = q[x];
            // The colour is scaled by the blurred alpha, since the bitmap holds premultiplied
            // pixels.
            z[x] = qRgba(r * al / 255, g * al / 255, bl * al / 255, al);
        }
    }
    return schatten;
}

}  // namespace bildbox
