// Bilinear resampling into a new section: each target pixel mixes the four source pixels around
// the point it maps to, first down the two columns, then across. The target rows run in bands.
// And the smaller copy by area means.

#include <cmath>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

std::unique_ptr<cDIBSection> cDIBSection::Resample(int32_t lNewHeight, int32_t lNewWidth) const
{
    if (!m_lPtr())
        return nullptr;
    auto neu = std::make_unique<cDIBSection>();
    if (!neu->Create(lNewWidth, lNewHeight))
        return nullptr;
    if (lNewWidth == Width() && lNewHeight == Height())
        neu->LoadPictureBlt(hdc(), 0, 0, -1, -1, platform::SRCCOPY);
    else
        ResampleBits(*neu);
    return neu;
}

std::unique_ptr<cDIBSection> cDIBSection::Gemittelt(int32_t breite, int32_t hoehe) const
{
    if (!m_lPtr() || breite < 1 || hoehe < 1 || breite > Width() || hoehe > Height())
        return nullptr;
    auto neu = std::make_unique<cDIBSection>();
    // The stretch writes every pixel: the section need not be cleared first.
    if (!neu->CreateForOverwrite(breite, hoehe))
        return nullptr;
    neu->hdc()->SetzeStretchModus(platform::HALFTONE);
    platform::StretchBlt(neu->hdc(), 0, 0, breite, hoehe, hdc(), 0, 0, Width(), Height(), platform::SRCCOPY);
    return neu;
}

void cDIBSection::ResampleBits(cDIBSection& ziel) const
{
    const dib::Pixelsicht q = dib::Sicht(*this);
    const dib::Pixelsicht z = dib::Sicht(ziel);
    const int32_t w = z.breite, h = z.hoehe;
    const float xs = static_cast<float>(static_cast<double>(q.breite - 1) / w);
    const float ys = static_cast<float>(static_cast<double>(q.hoehe - 1) / h);

    // Per target column: the byte offsets of source columns ix and ix + 1 (kept inside the
    // picture, so a source one pixel wide reads its one column twice) and the fraction dx.
    struct Spalte {
        size_t links, rechts;
        double dx;
    };
    std::vector<Spalte> spalten(static_cast<size_t>(w));
    for (int32_t x = 0; x < w; ++x) {
        const double fx = static_cast<double>(x) * xs;
        const double ix = std::floor(fx);
        const float dx = static_cast<float>(fx - ix);
        int32_t i0 = static_cast<int32_t>(ix);
        i0 = i0 > q.breite - 1 ? q.breite - 1 : i0;
        const int32_t i1 = i0 + 1 > q.breite - 1 ? q.breite - 1 : i0 + 1;
        spalten[static_cast<size_t>(x)] = {3 * static_cast<size_t>(i0), 3 * static_cast<size_t>(i1), dx};
    }

    dib::JedeZeile(h, [&](int32_t y) {
        const dib::GeradeRundung rundung;
        auto naechste = [&rundung](double v) { return static_cast<int32_t>(rundung.Runde(v)); };
        const double fy = static_cast<double>(y) * ys;
        const double iy = std::floor(fy);
        const double dy = static_cast<float>(fy - iy);
        const double ey = static_cast<double>(1.0f) - dy;
        int32_t j0 = static_cast<int32_t>(iy);
        j0 = j0 > q.hoehe - 1 ? q.hoehe - 1 : j0;
        const int32_t j1 = j0 + 1 > q.hoehe - 1 ? q.hoehe - 1 : j0 + 1;
        const uint8_t* unten = q.Zeile(j0);
        const uint8_t* oben = q.Zeile(j1);
        uint8_t* aus = z.Zeile(y);
        for (int32_t x = 0; x < w; ++x) {
            const Spalte& s = spalten[static_cast<size_t>(x)];
            const double ex = static_cast<double>(1.0f) - s.dx;
            for (int k = 0; k < 3; ++k) {
                const int32_t links = naechste(ey * unten[s.links + k] + dy * oben[s.links + k]);
                const int32_t rechts = naechste(ey * unten[s.rechts + k] + dy * oben[s.rechts + k]);
                aus[3 * static_cast<size_t>(x) + k] = dib::Byte(naechste(ex * links + s.dx * rechts));
            }
        }
    });
}

}  // namespace imaging
