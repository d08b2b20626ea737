/*
 * Checks declared sizes against the limits and the bytes at hand, and brings decoded rows or a
 * bitmap into the form a picture is made from. The size tests build on each other: the sides are
 * bounded first, which keeps the later products small.
 */
#include "imaging/Leserhilfen.h"

#include <algorithm>
#include <cstring>

#include "imaging/ToPicture.h"
#include "platform/Geraetekontext.h"

namespace imaging::leser {

bool GroesseErlaubt(int64_t breite, int64_t hoehe)
{
    // The sides are tested before the product, so it is not formed from unbounded values.
    return breite >= 1 && hoehe >= 1 && breite <= platform::kGroessteSeite && hoehe <= platform::kGroessteSeite &&
           breite * hoehe <= kGroesstePixelzahl;
}

bool MassErlaubt(int64_t breite, int64_t hoehe, uint64_t bytes, int64_t pixelJeByte)
{
    if (!GroesseErlaubt(breite, hoehe))
        return false;
    const auto pixel = static_cast<uint64_t>(breite * hoehe);
    // Past the first test `bytes` is below the pixel limit: the product stays small.
    return pixelJeByte <= 0 || bytes >= pixel || pixel <= bytes * static_cast<uint64_t>(pixelJeByte);
}

uint64_t MindestensKodiert(uint64_t ausgabe, uint64_t paketBytes, uint64_t hoechstensJePaket)
{
    // Rounded up: 1000 bytes from packets of 2 bytes giving at most 128 need (2000 + 127) / 128 =
    // 16 bytes, that is 8 packets.
    return (ausgabe * paketBytes + hoechstensJePaket - 1) / hoechstensJePaket;
}

std::vector<uint8_t> Zeilen(std::span<const uint8_t> daten, int32_t zeilen, int32_t zeilenBytes, bool umkehren)
{
    if (zeilen < 1 || zeilenBytes < 1)
        return {};
    const size_t laenge = static_cast<size_t>(zeilenBytes);
    // Rounds up to the next multiple of 4: 10 gives 12, 12 stays.
    const size_t stride = (laenge + 3) & ~size_t{3};
    // Dividing avoids a product that could overflow.
    if (daten.size() / laenge < static_cast<size_t>(zeilen))
        return {};
    std::vector<uint8_t> aus(stride * static_cast<size_t>(zeilen), 0);
    for (int32_t r = 0; r < zeilen; ++r) {
        const int32_t von = umkehren ? zeilen - 1 - r : r;
        std::memcpy(aus.data() + static_cast<size_t>(r) * stride, daten.data() + static_cast<size_t>(von) * laenge,
                    laenge);
    }
    return aus;
}

platform::PicturePtr BildAusBitmap(const platform::HBitmap& bitmap, int32_t breite, int32_t hoehe)
{
    if (!bitmap)
        return nullptr;
    if (bitmap->Bits() == 32 && bitmap->Breite() == breite && bitmap->Hoehe() == hoehe)
        return PictureFromBitmap(bitmap);
    // Any other depth or size is copied through a device context, cut to the bitmap's own sides
    // where the wanted ones are larger.
    auto dc = platform::ErzeugeKompatiblenDC(nullptr);
    dc->Waehle(bitmap);
    return PictureFromDC(dc.get(), 0, 0, std::min(breite, bitmap->Breite()), std::min(hoehe, bitmap->Hoehe()));
}

}  // namespace imaging::leser
