/*
 * Makes bitmaps of 1 to 32 bits a pixel and reads, copies and inverts their pixels. The three ways
 * to make one all end in `lege`, which checks the measures before it asks for storage. Pixel work
 * runs on a `DibAnsicht`, which points into storage it does not own. Between unlike formats
 * `KopiereRechteck` goes row by row through `RgbQuad`: `LeseZeile` unpacks, `schreibeZeile` packs,
 * and `Palettenwahl` picks indexes where the target has a colour table. Nothing here clips, so a
 * rectangle must already lie inside its views.
 */
#include "platform/Bitmap.h"

#include <cstring>
#include <limits>
#include <unordered_map>

namespace platform {

namespace {

bool istTiefe(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Repeats the upper three of the five bits below them, so the ends of the range meet: 31 gives 248
// + 7 = 255, 16 gives 128 + 4 = 132, 0 stays 0. Needs `v` below 32.
uint8_t fuenfAufAcht(unsigned v)
{
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}

// An index past the table gives a default colour instead of a read beyond its end. The entry's
// fourth byte is not passed on.
RgbQuad tabellenFarbe(const DibAnsicht& a, unsigned index)
{
    return index < a.anzahlFarben ? RgbQuad{a.farben[index].blau, a.farben[index].gruen, a.farben[index].rot, 0}
                                  : RgbQuad{};
}

// Nearest colour-table entry by squared distance; the first of equals wins. Results are kept,
// since pictures repeat their colours.
class Palettenwahl {
public:
    explicit Palettenwahl(const DibAnsicht& ziel) : mZiel(ziel) {}
    uint8_t Index(const RgbQuad& f)
    {
        // Red 0x12, green 0x34 and blue 0x56 make the key 0x123456. `frei` is left out, so colours
        // that differ only there share a result.
        const uint32_t schluessel = (uint32_t{f.rot} << 16) | (uint32_t{f.gruen} << 8) | f.blau;
        if (auto it = mGemerkt.find(schluessel); it != mGemerkt.end())
            return it->second;
        // Bounded by the depth as well as the table: for a target of 4 bits only the first 16
        // entries count, since a higher index would not fit a pixel. With an empty table the index
        // is 0.
        const size_t anzahl = std::min<size_t>(mZiel.anzahlFarben, size_t{1} << mZiel.bits);
        uint8_t bester = 0;
        int besterAbstand = std::numeric_limits<int>::max();
        for (size_t i = 0; i < anzahl; ++i) {
            const RgbQuad& p = mZiel.farben[i];
            const int db = int{p.blau} - f.blau, dg = int{p.gruen} - f.gruen, dr = int{p.rot} - f.rot;
            const int abstand = db * db + dg * dg + dr * dr;
            if (abstand < besterAbstand) {
                besterAbstand = abstand;
                bester = static_cast<uint8_t>(i);
            }
        }
        mGemerkt.emplace(schluessel, bester);
        return bester;
    }

private:
    // Only a reference: the view must outlive this object, and its table must not change
    // meanwhile, or the kept indexes would belong to the old colours.
    const DibAnsicht& mZiel;
    std::unordered_map<uint32_t, uint8_t> mGemerkt;
};

// Packs `n` colours into row `y` from pixel `x0` on. `wahl` must have been made for this same
// target; it is asked only at 8 bits and below.
void schreibeZeile(const DibAnsicht& ziel, int32_t y, int32_t x0, int32_t n, const RgbQuad* ein,
                   Palettenwahl& wahl)
{
    uint8_t* z = ziel.Zeile(y);
    switch (ziel.bits) {
    case 32:
        for (int32_t i = 0; i < n; ++i) {
            uint8_t* p = z + 4 * static_cast<size_t>(x0 + i);
            p[0] = ein[i].blau;
            p[1] = ein[i].gruen;
            p[2] = ein[i].rot;
            // Opacity is lost on this path, whereas the direct copy in `KopiereRechteck` keeps the
            // fourth byte.
            p[3] = 0;
        }
        break;
    case 24:
        for (int32_t i = 0; i < n; ++i) {
            uint8_t* p = z + 3 * static_cast<size_t>(x0 + i);
            p[0] = ein[i].blau;
            p[1] = ein[i].gruen;
            p[2] = ein[i].rot;
        }
        break;
    case 16:
        for (int32_t i = 0; i < n; ++i) {
            // Five bits a channel, red highest, the lower three bits of each dropped: red 255,
            // green 128, blue 0 give 0x7C00 | 0x0200 = 0x7E00, stored low byte first.
            const unsigned w = ((unsigned{ein[i].rot} >> 3) << 10) | ((unsigned{ein[i].gruen} >> 3) << 5) |
                               (unsigned{ein[i].blau} >> 3);
            uint8_t* p = z + 2 * static_cast<size_t>(x0 + i);
            p[0] = static_cast<uint8_t>(w & 0xFF);
            p[1] = static_cast<uint8_t>(w >> 8);
        }
        break;
    case 8:
        for (int32_t i = 0; i < n; ++i)
            z[x0 + i] = wahl.Index(ein[i]);
        break;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            const int32_t x = x0 + i;
            const uint8_t idx = wahl.Index(ein[i]) & 0x0F;
            uint8_t& b = z[x >> 1];
            // Two pixels share a byte, the even one in the upper half. The neighbour's half is
            // kept, as it may lie outside the range being written.
            b = (x & 1) ? static_cast<uint8_t>((b & 0xF0) | idx) : static_cast<uint8_t>((b & 0x0F) | (idx << 4));
        }
        break;
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            const int32_t x = x0 + i;
            // The leftmost pixel is the highest bit: pixel 10 is in byte 1 under the mask 0x20.
            const uint8_t maske = static_cast<uint8_t>(0x80 >> (x & 7));
            if (wahl.Index(ein[i]) & 1)
                z[x >> 3] |= maske;
            else
                z[x >> 3] &= static_cast<uint8_t>(~maske);
        }
        break;
    default:
        break;
    }
}

}  // namespace

size_t ZeilenBytes(int64_t breite, int bits)
{
    if (breite < 1 || !istTiefe(bits))
        return 0;
    // Rows are filled up to whole groups of four bytes: 5 pixels at 24 bits are 120 bits, which
    // take 4 groups, so 16 bytes. The 64-bit width keeps the product from overflowing for any
    // 32-bit width.
    return static_cast<size_t>((breite * bits + 31) / 32 * 4);
}

bool DibAnsicht::Passt() const
{
    if (!daten || breite < 1 || hoehe < 1)
        return false;
    const size_t stride = Stride();
    // Dividing avoids a product of height and stride that could overflow; the test for zero has to
    // come first.
    if (stride == 0 || static_cast<size_t>(hoehe) > groesse / stride)
        return false;
    return true;
}

std::shared_ptr<Bitmap> Bitmap::Erzeuge(int32_t breite, int32_t hoehe, int bits, bool obenZuerst,
                                        std::vector<RgbQuad> farbtabelle)
{
    return lege(breite, hoehe, bits, obenZuerst, std::move(farbtabelle), Speicher::Null);
}

// The pixels start with undetermined contents, so the caller must write each one before any is
// read. Only the filling bytes at the row ends are cleared here.
std::shared_ptr<Bitmap> Bitmap::ErzeugeZumUeberschreiben(int32_t breite, int32_t hoehe, int bits, bool obenZuerst)
{
    std::shared_ptr<Bitmap> b = lege(breite, hoehe, bits, obenZuerst, {}, Speicher::Unbestimmt);
    if (!b)
        return b;
    const size_t stride = b->Stride();
    // The bytes that hold pixels, rounded up: 5 pixels at 24 bits use 15 of the row's 16 bytes,
    // which leaves one to clear.
    const size_t genutzt = (static_cast<size_t>(breite) * static_cast<size_t>(bits) + 7) / 8;
    if (genutzt < stride)
        for (uint8_t* zeile = b->Daten(); zeile < b->Daten() + b->Groesse(); zeile += stride)
            std::memset(zeile + genutzt, 0, stride - genutzt);
    return b;
}

std::shared_ptr<Bitmap> Bitmap::ErzeugeBleibend(int32_t breite, int32_t hoehe, int bits, bool obenZuerst)
{
    // Depths with a colour table are refused with null, the same answer `lege` gives for measures
    // it does not accept.
    if (bits <= 8)
        return nullptr;
    return lege(breite, hoehe, bits, obenZuerst, {}, Speicher::Bleibend);
}

std::shared_ptr<Bitmap> Bitmap::lege(int32_t breite, int32_t hoehe, int bits, bool obenZuerst,
                                     std::vector<RgbQuad> farbtabelle, Speicher art)
{
    if (breite < 1 || hoehe < 1 || breite > kGroessteSeite || hoehe > kGroessteSeite || !istTiefe(bits))
        return nullptr;
    const size_t stride = ZeilenBytes(breite, bits);
    // The stride cannot be zero here, because width and depth were checked above.
    if (static_cast<size_t>(hoehe) > kGroessteBitmap / stride)
        return nullptr;
    const size_t groesse = stride * static_cast<size_t>(hoehe);
    Pixelspeicher speicher =
        art == Speicher::Bleibend
            ? Pixelspeicher::Bleibend(groesse)
            : Pixelspeicher::Anfordern(groesse, art == Speicher::Null ? Pixelspeicher::Anfang::Null : Pixelspeicher::Anfang::Unbestimmt);
    if (speicher.empty())
        return nullptr;
    std::shared_ptr<Bitmap> b(new Bitmap());
    b->mBreite = breite;
    b->mHoehe = hoehe;
    b->mBits = bits;
    b->mObenZuerst = obenZuerst;
    b->mDaten = std::move(speicher);
    if (bits <= 8) {
        // One entry for each value a pixel can hold (2, 16 or 256): a shorter table is filled up
        // with default entries, a longer one cut. Above 8 bits the given table is ignored.
        farbtabelle.resize(size_t{1} << bits);
        b->mFarben = std::move(farbtabelle);
    }
    return b;
}

// The view borrows the pixels and the colour table: writing through it changes this bitmap, and it
// must not be used after the bitmap is gone.
DibAnsicht Bitmap::Ansicht()
{
    return DibAnsicht{mDaten.data(), mDaten.size(), mBreite, mHoehe, mBits, mObenZuerst, mFarben.data(), mFarben.size()};
}

BitmapInfoHeader Bitmap::Kopf() const
{
    BitmapInfoHeader k;
    k.biWidth = mBreite;
    // A negative height marks rows stored from the top down, as the BMP format has it.
    k.biHeight = mObenZuerst ? -mHoehe : mHoehe;
    k.biBitCount = static_cast<uint16_t>(mBits);
    k.biSizeImage = static_cast<uint32_t>(mDaten.size());
    return k;
}

// Unpacks `n` pixels from `x0` on into `aus`, which must have room for them. The fourth byte of a
// 32-bit pixel is not handed on.
void LeseZeile(const DibAnsicht& q, int32_t y, int32_t x0, int32_t n, RgbQuad* aus)
{
    const uint8_t* z = q.Zeile(y);
    switch (q.bits) {
    case 32:
    case 24: {
        const size_t schritt = static_cast<size_t>(q.bits / 8);
        const uint8_t* p = z + schritt * static_cast<size_t>(x0);
        for (int32_t i = 0; i < n; ++i, p += schritt)
            aus[i] = RgbQuad{p[0], p[1], p[2], 0};
        break;
    }
    case 16:
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* p = z + 2 * static_cast<size_t>(x0 + i);
            const unsigned w = unsigned{p[0]} | (unsigned{p[1]} << 8);
            aus[i] = RgbQuad{fuenfAufAcht(w & 31), fuenfAufAcht((w >> 5) & 31), fuenfAufAcht((w >> 10) & 31), 0};
        }
        break;
    case 8:
        for (int32_t i = 0; i < n; ++i)
            aus[i] = tabellenFarbe(q, z[x0 + i]);
        break;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            const int32_t x = x0 + i;
            const uint8_t b = z[x >> 1];
            aus[i] = tabellenFarbe(q, (x & 1) ? (b & 0x0F) : (b >> 4));
        }
        break;
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            const int32_t x = x0 + i;
            aus[i] = tabellenFarbe(q, (z[x >> 3] >> (7 - (x & 7))) & 1);
        }
        break;
    default:
        break;
    }
}

void KopiereRechteck(const DibAnsicht& ziel, int32_t zx, int32_t zy, const DibAnsicht& quelle, int32_t qx,
                     int32_t qy, int32_t breite, int32_t hoehe, bool invertiere)
{
    if (breite < 1 || hoehe < 1)
        return;
    // Indexes may be copied as they are only if they mean the same colours in both tables. The
    // test for zero keeps `memcmp` away from tables that may be null.
    const bool gleicheTabelle =
        quelle.bits > 8 || (quelle.anzahlFarben == ziel.anzahlFarben &&
                            (quelle.anzahlFarben == 0 ||
                             std::memcmp(quelle.farben, ziel.farben, quelle.anzahlFarben * sizeof(RgbQuad)) == 0));
    // Below 8 bits a pixel need not start at a byte, so those depths always take the path through
    // colours.
    if (!invertiere && quelle.bits == ziel.bits && quelle.bits >= 8 && gleicheTabelle) {
        const size_t px = static_cast<size_t>(quelle.bits / 8);
        const size_t laenge = px * static_cast<size_t>(breite);
        // Within one bitmap a copy downwards must start at the last row.
        const bool rueckwaerts = ziel.daten == quelle.daten && zy > qy;
        for (int32_t i = 0; i < hoehe; ++i) {
            const int32_t y = rueckwaerts ? hoehe - 1 - i : i;
            // Source and target may overlap within a row, which `memcpy` does not allow.
            std::memmove(ziel.Zeile(zy + y) + px * static_cast<size_t>(zx),
                         quelle.Zeile(qy + y) + px * static_cast<size_t>(qx), laenge);
        }
        return;
    }
    std::vector<RgbQuad> zeile(static_cast<size_t>(breite));
    // One for the whole rectangle, so each distinct colour is searched in the table only once.
    Palettenwahl wahl(ziel);
    for (int32_t y = 0; y < hoehe; ++y) {
        LeseZeile(quelle, qy + y, qx, breite, zeile.data());
        if (invertiere)
            for (RgbQuad& f : zeile)
                f = RgbQuad{static_cast<uint8_t>(~f.blau), static_cast<uint8_t>(~f.gruen), static_cast<uint8_t>(~f.rot), 0};
        schreibeZeile(ziel, zy + y, zx, breite, zeile.data(), wahl);
    }
}

// Flips the stored bits in place, so a second call on the same rectangle restores it. At 8 bits
// and below the indexes are flipped, and what colour results depends on the table.
void InvertiereRechteck(const DibAnsicht& ziel, int32_t x, int32_t y, int32_t breite, int32_t hoehe)
{
    if (breite < 1 || hoehe < 1)
        return;
    for (int32_t r = 0; r < hoehe; ++r) {
        uint8_t* z = ziel.Zeile(y + r);
        if (ziel.bits >= 8) {
            const size_t px = static_cast<size_t>(ziel.bits / 8);
            uint8_t* p = z + px * static_cast<size_t>(x);
            uint8_t* ende = p + px * static_cast<size_t>(breite);
            // Covers every byte of the pixel, at 32 bits the fourth one too.
            for (; p < ende; ++p)
                *p = static_cast<uint8_t>(~*p);
            continue;
        }
        for (int32_t i = 0; i < breite; ++i) {
            const int32_t s = x + i;
            // Only the pixel's own bits are flipped: at 4 bits, pixel 5 is the lower half of byte
            // 2.
            if (ziel.bits == 4)
                z[s >> 1] ^= (s & 1) ? 0x0F : 0xF0;
            else
                z[s >> 3] ^= static_cast<uint8_t>(0x80 >> (s & 7));
        }
    }
}

}  // namespace platform
