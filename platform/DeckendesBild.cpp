/*
 * Rewrites a picture's pixels as rows of four bytes in a newly made bitmap and leaves the source
 * unchanged. Each row takes one of two ways: a byte copy when the source has 24 or 32 bits and no
 * mask applies, otherwise a read through `LeseZeile` with the mask laid over it.
 */
#include "platform/DeckendesBild.h"

#include <vector>

namespace platform {

PicturePtr DeckendesBild(const PicturePtr& picture)
{
    if (!picture || !picture->bitmap)
        return nullptr;
    if (picture->deckend)
        return picture;
    Bitmap& bitmap = *picture->bitmap;
    const int32_t breite = bitmap.Breite();
    const int32_t hoehe = bitmap.Hoehe();
    HBitmap form = Bitmap::ErzeugeBleibend(breite, hoehe, 32, true);
    if (!form)
        return nullptr;
    const DibAnsicht quelle = bitmap.Ansicht();
    DibAnsicht maske;
    // A mask of another size is ignored, because the loop below indexes it with the bitmap's own
    // rows and columns.
    if (picture->maske && picture->maske->Breite() == breite && picture->maske->Hoehe() == hoehe)
        maske = picture->maske->Ansicht();
    // Bytes per source pixel, 3 or 4; 0 sends the other depths through `LeseZeile`.
    const size_t schritt = quelle.bits == 24 || quelle.bits == 32 ? static_cast<size_t>(quelle.bits / 8) : 0;
    std::vector<RgbQuad> zeile(static_cast<size_t>(breite));
    for (int32_t y = 0; y < hoehe; ++y) {
        uint8_t* z = form->Daten() + static_cast<size_t>(y) * form->Stride();
        const uint8_t* m = maske.daten ? maske.Zeile(y) : nullptr;
        if (!m && schritt) {
            // Every photo: a plain pass over the row.
            const uint8_t* p = quelle.Zeile(y);
            for (int32_t x = 0; x < breite; ++x, p += schritt, z += 4) {
                z[0] = p[0];
                z[1] = p[1];
                z[2] = p[2];
                z[3] = 255;
            }
            continue;
        }
        LeseZeile(quelle, y, 0, breite, zeile.data());
        for (int32_t x = 0; x < breite; ++x, z += 4) {
            // The mask holds one bit a pixel, highest bit first: x = 10 looks at byte 1, bit 0x80
            // >> 2 = 0x20.
            const bool weg = m && (m[x >> 3] & (0x80 >> (x & 7)));
            const RgbQuad& f = zeile[static_cast<size_t>(x)];
            z[0] = weg ? 0 : f.blau;
            z[1] = weg ? 0 : f.gruen;
            z[2] = weg ? 0 : f.rot;
            z[3] = 255;
        }
    }
    auto ergebnis = std::make_shared<Picture>();
    ergebnis->art = Picture::Art::Bitmap;
    ergebnis->bitmap = std::move(form);
    ergebnis->deckend = true;
    return ergebnis;
}

}  // namespace platform
