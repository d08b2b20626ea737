#include "imaging/DibQImage.h"

#include <algorithm>

namespace imaging {

QImage AlsQImage(const cDIBSection& dib)
{
    if (!dib.DIBSectionBitsPtr() || dib.Width() <= 0 || dib.Height() <= 0)
        return {};
    QImage bild(dib.Width(), dib.Height(), QImage::Format_BGR888);
    if (bild.isNull())
        return bild;
    const size_t zeile = static_cast<size_t>(dib.Width()) * 3;
    for (int32_t y = 0; y < dib.Height(); ++y)
        std::copy_n(dib.DIBSectionBitsPtr() + static_cast<size_t>(dib.Height() - 1 - y) * dib.BytesPerScanLine(), zeile,
                    bild.scanLine(y));
    return bild;
}

}  // namespace imaging
