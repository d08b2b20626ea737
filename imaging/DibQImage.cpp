/*
 * Copies a clipped rectangle of a bottom-up section into a new top-down image, row by row. Both
 * sides hold 3 bytes a pixel in the same order, so rows are copied unconverted.
 */
#include "imaging/DibQImage.h"

#include <algorithm>

namespace imaging {

QImage AlsQImage(const cDIBSection& dib)
{
    return AlsQImage(dib, QRect(0, 0, dib.Width(), dib.Height()));
}

QImage AlsQImage(const cDIBSection& dib, const QRect& teil)
{
    const QRect r = teil.intersected(QRect(0, 0, dib.Width(), dib.Height()));
    if (!dib.DIBSectionBitsPtr() || r.isEmpty())
        return {};
    QImage bild(r.width(), r.height(), QImage::Format_BGR888);
    if (bild.isNull())
        return bild;
    const size_t zeile = static_cast<size_t>(r.width()) * 3;
    const uint8_t* links = dib.DIBSectionBitsPtr() + static_cast<size_t>(r.left()) * 3;
    // Upright row 0 of a section 10 high is stored row 9.
    for (int32_t y = 0; y < r.height(); ++y)
        std::copy_n(links + static_cast<size_t>(dib.Height() - 1 - (r.top() + y)) * dib.BytesPerScanLine(), zeile,
                    bild.scanLine(y));
    return bild;
}

}  // namespace imaging
