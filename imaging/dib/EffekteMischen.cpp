// Alpha blending of a second picture through a table kept per factor, and inversion.

#include <algorithm>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Signalton.h"
#include "platform/Zahlen.h"

namespace imaging {

// Blends byte by byte through a 256 × 256 table indexed by this section's byte, then the second
// picture's. The factor is this section's share in percent, so 100 leaves it unchanged.
void cDIBSection::effectAlphaBlending(int32_t faktor, const platform::PicturePtr& pic2, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    cDIBSection zweites;
    zweites.CreateFromPicture(pic2);

    // Zero or a negative factor counts as 50 and more than 100 as 100. With both weights within 0
    // … 100, every table entry fits a byte without limiting.
    int32_t f = faktor <= 0 ? 50 : faktor;
    f = f >= 100 ? 100 : f;
    // Table and factor must change together, as the factor is the only sign that the table still
    // fits. For f = 25, a = 200 and b = 100 the entry is (5000 + 7500) / 100 = 125.
    if (!mMischtabelle || f != mMischfaktor) {
        platform::Signalton();
        mMischfaktor = f;
        if (!mMischtabelle)
            mMischtabelle = std::make_unique<std::array<uint8_t, 256 * 256>>();
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                (*mMischtabelle)[static_cast<size_t>(a) * 256 + static_cast<size_t>(b)] = static_cast<uint8_t>(
                    platform::RundeHalbGerade((f * a + (100 - f) * b) / 100.0));
    }

    // Only where the second picture lies over this one; the rest has no partner and stays.
    const dib::Pixelsicht andere = dib::Sicht(zweites);
    if (!andere.Leer()) {
        const int32_t zeilen = std::min(bild.hoehe, andere.hoehe);
        // The shorter row sets the byte count, so neither picture is read or written past its
        // pixels.
        const size_t bytes = std::min(bild.Bildbytes(), andere.Bildbytes());
        const uint8_t* tabelle = mMischtabelle->data();
        dib::JedeZeile(zeilen, [&](int32_t y) {
            uint8_t* a = bild.Zeile(y);
            const uint8_t* b = andere.Zeile(y);
            for (size_t i = 0; i < bytes; ++i)
                a[i] = tabelle[static_cast<size_t>(a[i]) * 256 + b[i]];
        });
    }
    pProgress = 100;
}

void cDIBSection::effectInvert()
{
    if (!m_lPtr())
        return;
    // DSTINVERT uses the destination bits alone, so the section can stand in as its own source.
    platform::BitBlt(hdc(), 0, 0, Width(), Height(), hdc(), 0, 0, platform::DSTINVERT);
}

}  // namespace imaging
