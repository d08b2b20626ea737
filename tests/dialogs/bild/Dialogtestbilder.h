#pragma once
// Picture files for the picture dialog's tests, the reduced copy the dialog keeps of one, and the
// pixel a section shows.

#include <string>

#include <QColor>
#include <QImage>

#include "dialogs/bild/Dialogbilder.h"
#include "imaging/cDIBSection.h"
#include "support/AufArbeiter.h"

namespace testhilfe {

// A w × h BMP file: red in the upper half, blue in the lower half.
inline void SchreibeZweifarbig(const std::string& pfad, int w, int h)
{
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::blue);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, qRgb(255, 0, 0));
    b.save(QString::fromStdString(pfad), "BMP");
}

// What the dialog reads of the file (its box is 280 × 210), read on a thread of its own as the
// dialog's job reads it; nothing for a file it cannot read.
inline bilddialog::Bildinfo BildinfoVon(const std::string& pfad)
{
    return AufArbeiter([&] { return bilddialog::LiesBildinfo(pfad, 280, 210, {}); }).value_or(bilddialog::Bildinfo{});
}

// The copy the dialog keeps of the file for its previews; nullptr for a file it cannot read.
inline platform::PicturePtr Vorschau(const std::string& pfad) { return BildinfoVon(pfad).vorschau; }

// The colour at (x, y), rows counted from the top.
inline QRgb Pixel(const imaging::cDIBSection& s, int x, int y)
{
    const uint8_t* p = s.m_lPtr() + static_cast<size_t>(s.Height() - 1 - y) * s.BytesPerScanLine() + 3 * x;
    return qRgb(p[2], p[1], p[0]);
}

}  // namespace testhilfe
