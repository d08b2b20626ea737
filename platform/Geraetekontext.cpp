/*
 * Copies, inverts and stretches pixels between bitmaps selected into device contexts, and moves
 * them to and from pixel arrays described by a `BitmapInfo`, after the GDI calls of the same
 * names. A request is first cut down to what both sides hold; the pixels then go through
 * `KopiereRechteck`, through a direct copy where the formats agree, or through `Zeilenmittel` for
 * shrinking by area. `BitBlt` and `StretchBlt` need a bitmap selected with `Waehle` in the
 * contexts they use and count a fully clipped request as success, while the array transfers return
 * the number of rows they copied.
 */
#include "platform/Geraetekontext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Flaechenmittel.h"

namespace platform {

namespace {

// The part of a copy that lies inside both rectangles, shifting both origins alike.
struct Ausschnitt {
    int32_t zx, zy, qx, qy, breite, hoehe;
};

// Returns false when nothing is left to copy. A negative extent stays negative and so also ends
// here; it does not mirror.
bool schneide(Ausschnitt& a, int32_t zielB, int32_t zielH, int32_t quelleB, int32_t quelleH)
{
    auto achse = [](int32_t& z, int32_t& q, int32_t& laenge, int32_t zGrenze, int32_t qGrenze) {
        // The larger overhang at the front moves both origins, which keeps the pixels paired. With
        // z = -3, q = 2, length 10 and limits 5 and 20: z = 0, q = 5, length 7, then cut to 5 by
        // the destination.
        const int32_t vorn = std::max({0, -z, -q});
        z += vorn;
        q += vorn;
        laenge -= vorn;
        laenge = std::min({laenge, zGrenze - z, qGrenze - q});
    };
    achse(a.zx, a.qx, a.breite, zielB, quelleB);
    achse(a.zy, a.qy, a.hoehe, zielH, quelleH);
    return a.breite > 0 && a.hoehe > 0;
}

// The view borrows both the pixels and the colour table of `info`, so neither may be moved or
// freed while it is in use. The cast drops const only to fit the view's type: a view of constant
// data may serve as a source only.
DibAnsicht ansichtVon(const BitmapInfo& info, const uint8_t* daten, size_t groesse)
{
    // A negative height marks rows stored top-down; the view takes the magnitude and a flag.
    // `formatBekannt` must have passed before, as INT32_MIN has no positive counterpart.
    const int32_t h = info.kopf.biHeight;
    return DibAnsicht{const_cast<uint8_t*>(daten), groesse, info.kopf.biWidth, h < 0 ? -h : h,
                      info.kopf.biBitCount, h < 0, info.farben.data(), info.farben.size()};
}

bool formatBekannt(const BitmapInfo& info)
{
    return info.kopf.biCompression == 0 && ZeilenBytes(info.kopf.biWidth, info.kopf.biBitCount) != 0 &&
           info.kopf.biHeight != 0 && info.kopf.biHeight != INT32_MIN;
}

// One row of the described array, as a view of its own (for the scan-line transfers).
DibAnsicht zeilenAnsicht(const DibAnsicht& a, uint8_t* zeile)
{
    DibAnsicht z = a;
    z.daten = zeile;
    // The size shrinks to one stride too, so the view claims no more than its own row.
    z.groesse = a.Stride();
    z.hoehe = 1;
    return z;
}

}  // namespace

// Hands back the bitmap selected before, so that a caller can select it again when done.
HBitmap Geraetekontext::Waehle(HBitmap bitmap)
{
    std::swap(mBitmap, bitmap);
    return bitmap;
}

int Geraetekontext::SetzeStretchModus(int modus)
{
    std::swap(mStretchModus, modus);
    return modus;
}

Geraetekontext& Bildschirm()
{
    // Made on the first call and shared: what one caller selects into it, the others see.
    static Geraetekontext bildschirm = [] {
        Geraetekontext dc;
        dc.mBildschirm = true;
        return dc;
    }();
    return bildschirm;
}

std::unique_ptr<Geraetekontext> ErzeugeKompatiblenDC(const Geraetekontext*)
{
    return std::make_unique<Geraetekontext>();
}

HBitmap ErzeugeKompatibleBitmap(const Geraetekontext& dc, int32_t breite, int32_t hoehe)
{
    const HBitmap& gewaehlt = dc.Gewaehlt();
    // Depths from 16 bits up are kept; without a bitmap, or with one of fewer bits (say 8), the
    // new one gets 32 and needs no colour table.
    const int bits = gewaehlt && gewaehlt->Bits() >= 16 ? gewaehlt->Bits() : 32;
    return Bitmap::Erzeuge(breite, hoehe, bits);
}

bool BitBlt(HDC ziel, int32_t zx, int32_t zy, int32_t breite, int32_t hoehe, HDC quelle, int32_t qx, int32_t qy,
            uint32_t rop)
{
    if (!ziel || !ziel->Gewaehlt())
        return false;
    Bitmap& z = *ziel->Gewaehlt();
    if (rop == DSTINVERT) {
        // No source takes part here, so the destination stands in for both sides and is clipped
        // against itself.
        Ausschnitt a{zx, zy, zx, zy, breite, hoehe};
        if (schneide(a, z.Breite(), z.Hoehe(), z.Breite(), z.Hoehe()))
            InvertiereRechteck(z.Ansicht(), a.zx, a.zy, a.breite, a.hoehe);
        return true;
    }
    if (rop != SRCCOPY && rop != NOTSRCCOPY)
        return false;
    if (!quelle || !quelle->Gewaehlt())
        return false;
    Bitmap& q = *quelle->Gewaehlt();
    Ausschnitt a{zx, zy, qx, qy, breite, hoehe};
    if (schneide(a, z.Breite(), z.Hoehe(), q.Breite(), q.Hoehe()))
        KopiereRechteck(z.Ansicht(), a.zx, a.zy, q.Ansicht(), a.qx, a.qy, a.breite, a.hoehe, rop == NOTSRCCOPY);
    return true;
}

namespace {

// Shrinking by area (`Zeilenmittel`) of the clipped pairs. Extents are positive; the destination
// columns of the pairs follow one another.
void MittleFlaechen(const DibAnsicht& za, int32_t zx, int32_t zy, int32_t zBreite, int32_t zHoehe,
                    const std::vector<std::pair<int32_t, int32_t>>& spalten,
                    const std::vector<std::pair<int32_t, int32_t>>& zeilen, const DibAnsicht& qa, int32_t qx,
                    int32_t qy, int32_t qBreite, int32_t qHoehe)
{
    const size_t px = static_cast<size_t>(za.bits / 8);
    std::vector<std::pair<int32_t, int32_t>> bereiche;
    bereiche.reserve(spalten.size());
    // The index counts from the unclipped origin, so clipping does not shift the blocks. Ten
    // source pixels onto four give [0,2), [2,5), [5,7), [7,10); with zx = -1 and qx = 0, the first
    // visible column is d = 1 and averages [2,5).
    for (const auto& spalte : spalten)
        bereiche.push_back(Flaechenblock(spalte.first - zx, qx, qBreite, zBreite, qa.breite));
    Zeilenmittel mittel(std::move(bereiche), px);
    for (const auto& zeile : zeilen) {
        const auto [von, bis] = Flaechenblock(zeile.first - zy, qy, qHoehe, zHoehe, qa.hoehe);
        for (int32_t y = von; y < bis; ++y)
            mittel.Addiere(qa.Zeile(y));
        // `Schreibe` also clears the sums for the next row. The block has at least one row, as
        // `Flaechenblock` puts `bis` above `von`, so the mean never divides by zero.
        mittel.Schreibe(za.Zeile(zeile.first) + px * static_cast<size_t>(spalten.front().first), bis - von);
    }
}

}  // namespace

bool StretchBlt(HDC ziel, int32_t zx, int32_t zy, int32_t zBreite, int32_t zHoehe, HDC quelle, int32_t qx,
                int32_t qy, int32_t qBreite, int32_t qHoehe, uint32_t rop)
{
    if (!ziel || !ziel->Gewaehlt() || !quelle || !quelle->Gewaehlt())
        return false;
    if (rop != SRCCOPY && rop != NOTSRCCOPY)
        return false;
    // Nothing to draw counts as success; past this point neither axis has a length of zero.
    if (zBreite == 0 || zHoehe == 0 || qBreite == 0 || qHoehe == 0)
        return true;
    Bitmap& z = *ziel->Gewaehlt();
    Bitmap& q = *quelle->Gewaehlt();

    // Pairs of (destination, source) coordinates along one axis, inside both bitmaps.
    auto paare = [](int32_t zo, int32_t zl, int32_t zGrenze, int32_t qo, int32_t ql, int32_t qGrenze) {
        std::vector<std::pair<int32_t, int32_t>> liste;
        const int64_t zn = std::llabs(zl), qn = std::llabs(ql);
        // A negative extent runs backwards from its origin: zo = 3 with zl = -4 visits 3, 2, 1, 0.
        // Opposite signs on the two sides mirror the picture.
        const int32_t zs = zl > 0 ? 1 : -1, qs = ql > 0 ? 1 : -1;
        for (int64_t d = 0; d < zn; ++d) {
            const int64_t zp = zo + zs * d;
            const int64_t qp = qo + qs * NaechsteQuelle(d, qn, zn);
            // Pairs are dropped one by one after the scale is applied, so clipping leaves the
            // scale alone, and destination pixels without a source pixel keep their colour.
            if (zp >= 0 && zp < zGrenze && qp >= 0 && qp < qGrenze)
                liste.emplace_back(static_cast<int32_t>(zp), static_cast<int32_t>(qp));
        }
        return liste;
    };
    const auto spalten = paare(zx, zBreite, z.Breite(), qx, qBreite, q.Breite());
    const auto zeilen = paare(zy, zHoehe, z.Hoehe(), qy, qHoehe, q.Hoehe());
    if (spalten.empty() || zeilen.empty())
        return true;

    const DibAnsicht za = z.Ansicht();
    const DibAnsicht qa = q.Ansicht();
    const bool umkehren = rop == NOTSRCCOPY;
    // At 24 or 32 bits on both sides, pixels can be moved as whole bytes without a colour table.
    const bool gleichesFormat = za.bits == qa.bits && (za.bits == 24 || za.bits == 32);
    // Averaging needs an unmirrored copy that enlarges neither axis. A positive destination extent
    // no larger than the source's also proves the source extent positive, as `MittleFlaechen`
    // requires. Other requests take the nearest pixel below.
    if (ziel->StretchModus() == HALFTONE && !umkehren && gleichesFormat && zBreite > 0 && zHoehe > 0
        && qBreite >= zBreite && qHoehe >= zHoehe) {
        MittleFlaechen(za, zx, zy, zBreite, zHoehe, spalten, zeilen, qa, qx, qy, qBreite, qHoehe);
        return true;
    }
    if (!umkehren && gleichesFormat) {
        const size_t px = static_cast<size_t>(za.bits / 8);
        for (const auto& [zeileZ, zeileQ] : zeilen) {
            uint8_t* zz = za.Zeile(zeileZ);
            const uint8_t* qz = qa.Zeile(zeileQ);
            for (const auto& [sz, sq] : spalten)
                std::memcpy(zz + px * static_cast<size_t>(sz), qz + px * static_cast<size_t>(sq), px);
        }
        return true;
    }
    // Any other pair of formats: gather one source row into a 32-bit row, then convert it.
    const int32_t qBreiteGelesen = q.Breite();
    // The whole source row is read, since the column pairs may skip, repeat or run backwards.
    std::vector<RgbQuad> quellZeile(static_cast<size_t>(qBreiteGelesen));
    std::vector<uint8_t> zwischen(static_cast<size_t>(z.Breite()) * 4);
    DibAnsicht zeile{zwischen.data(), zwischen.size(), z.Breite(), 1, 32, true, nullptr, 0};
    for (const auto& [zeileZ, zeileQ] : zeilen) {
        LeseZeile(qa, zeileQ, 0, qBreiteGelesen, quellZeile.data());
        // Untouched destination pixels keep their colour: start the row from the destination.
        KopiereRechteck(zeile, 0, 0, za, 0, zeileZ, z.Breite(), 1, false);
        for (const auto& [sz, sq] : spalten) {
            RgbQuad f = quellZeile[static_cast<size_t>(sq)];
            uint8_t* p = zwischen.data() + 4 * static_cast<size_t>(sz);
            p[0] = umkehren ? static_cast<uint8_t>(~f.blau) : f.blau;
            p[1] = umkehren ? static_cast<uint8_t>(~f.gruen) : f.gruen;
            p[2] = umkehren ? static_cast<uint8_t>(~f.rot) : f.rot;
        }
        // The full row goes back, including the columns no pair touched; that is why it was filled
        // from the destination first.
        KopiereRechteck(za, 0, zeileZ, zeile, 0, 0, z.Breite(), 1, false);
    }
    return true;
}

int GetDIBits(const Bitmap& bitmap, uint32_t start, uint32_t anzahl, uint8_t* ziel, size_t zielGroesse,
              BitmapInfo& info)
{
    Bitmap& b = const_cast<Bitmap&>(bitmap);
    // A bit count of 0 asks for the bitmap's own format: header and colour table are filled in,
    // and with a buffer given the copy goes on in that format.
    if (info.kopf.biBitCount == 0) {
        info.kopf = b.Kopf();
        info.farben = b.Farbtabelle();
        if (!ziel)
            return b.Hoehe();
    }
    if (!formatBekannt(info))
        return 0;
    const int bits = info.kopf.biBitCount;
    if (bits <= 8) {
        // At equal depth the indices keep their meaning only with the bitmap's own table; at
        // another depth the caller's table stays.
        if (b.Bits() == bits)
            info.farben = b.Farbtabelle();
        // Sized before the view is made, since the view keeps a pointer to the table and a later
        // resize could move it. Four bits need 16 entries.
        info.farben.resize(size_t{1} << bits);
    }
    if (!ziel)
        return b.Hoehe();
    const DibAnsicht aus = ansichtVon(info, ziel, zielGroesse);
    const size_t stride = aus.Stride();
    const int32_t breite = std::min(aus.breite, b.Breite());
    const DibAnsicht ein = b.Ansicht();
    int kopiert = 0;
    for (uint32_t k = 0; k < anzahl; ++k) {
        // Added in 64 bits, so a large `start` cannot wrap round to a low row.
        const uint64_t s = uint64_t{start} + k;
        // Stops at the first row the buffer cannot hold in full: with a stride of 12 and 30 bytes,
        // two rows fit and the third would need 36.
        if (s >= static_cast<uint64_t>(std::min(aus.hoehe, b.Hoehe())) || (k + 1) * uint64_t{stride} > zielGroesse)
            break;
        const int32_t y = aus.obenZuerst ? static_cast<int32_t>(s) : aus.hoehe - 1 - static_cast<int32_t>(s);
        if (y >= b.Hoehe())
            continue;
        // The place in the buffer follows k, not the number of rows copied, so a skipped row
        // leaves its place unwritten.
        KopiereRechteck(zeilenAnsicht(aus, ziel + k * stride), 0, 0, ein, 0, y, breite, 1, false);
        ++kopiert;
    }
    return kopiert;
}

int SetDIBits(Bitmap& bitmap, uint32_t start, uint32_t anzahl, const uint8_t* daten, size_t groesse,
              const BitmapInfo& info)
{
    if (!daten || !formatBekannt(info))
        return 0;
    const DibAnsicht ein = ansichtVon(info, daten, groesse);
    const size_t stride = ein.Stride();
    const int32_t breite = std::min(ein.breite, bitmap.Breite());
    const DibAnsicht aus = bitmap.Ansicht();
    int kopiert = 0;
    for (uint32_t k = 0; k < anzahl; ++k) {
        const uint64_t s = uint64_t{start} + k;
        if (s >= static_cast<uint64_t>(ein.hoehe) || (k + 1) * uint64_t{stride} > groesse)
            break;
        const int32_t y = ein.obenZuerst ? static_cast<int32_t>(s) : ein.hoehe - 1 - static_cast<int32_t>(s);
        if (y >= bitmap.Hoehe())
            continue;
        KopiereRechteck(aus, 0, y, zeilenAnsicht(ein, const_cast<uint8_t*>(daten) + k * stride), 0, 0, breite, 1,
                        false);
        ++kopiert;
    }
    return kopiert;
}

int SetDIBitsToDevice(HDC ziel, int32_t zx, int32_t zy, int32_t breite, int32_t hoehe, int32_t qx, int32_t qy,
                      const uint8_t* daten, size_t groesse, const BitmapInfo& info)
{
    if (!ziel || !ziel->Gewaehlt() || !daten || !formatBekannt(info))
        return 0;
    const DibAnsicht ein = ansichtVon(info, daten, groesse);
    // The array is judged as a whole before a pixel is read, whereas `SetDIBits` takes as many
    // rows as the data holds.
    if (!ein.Passt())
        return 0;
    Bitmap& z = *ziel->Gewaehlt();
    Ausschnitt a{zx, zy, qx, qy, breite, hoehe};
    if (!schneide(a, z.Breite(), z.Hoehe(), ein.breite, ein.hoehe))
        return 0;
    KopiereRechteck(z.Ansicht(), a.zx, a.zy, ein, a.qx, a.qy, a.breite, a.hoehe, false);
    // The height after clipping, which may be less than was asked for.
    return a.hoehe;
}

HBitmap CreateDIBitmap(const Geraetekontext& dc, const BitmapInfo& info, bool init, const uint8_t* daten,
                       size_t groesse)
{
    if (!formatBekannt(info))
        return nullptr;
    const DibAnsicht ein = ansichtVon(info, daten, groesse);
    // Without `init` the data is not read, so only its described extents matter and it may be
    // missing.
    if (init && !ein.Passt())
        return nullptr;
    // The depth comes from `dc`, not from `info`; the copy below converts where they differ.
    HBitmap b = ErzeugeKompatibleBitmap(dc, ein.breite, ein.hoehe);
    if (b && init)
        KopiereRechteck(b->Ansicht(), 0, 0, ein, 0, 0, ein.breite, ein.hoehe, false);
    return b;
}

}  // namespace platform
