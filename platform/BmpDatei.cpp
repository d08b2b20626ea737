#include "platform/BmpDatei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Lesehalt.h"

namespace platform {

namespace {

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kFelder = 3, kAlphafelder = 6;
// The most pixels a byte of run-length codes may give: what deflate gives at 1 bit a pixel.
constexpr uint64_t kRlePixelJeByte = 8 * 1032;

uint16_t k16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t k32(const uint8_t* p) { return p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }

// A colour mask of 16 or 32 bits a pixel: its value of a pixel, scaled to 8 bits.
struct Maske {
    uint32_t bits = 0;
    int schiebe = 0;
    uint64_t hoechster = 0;  // its bits' largest value

    Maske() = default;
    explicit Maske(uint32_t m) : bits(m), schiebe(m ? std::countr_zero(m) : 0), hoechster(m >> schiebe) {}
    [[nodiscard]] uint8_t wert(uint32_t pixel) const
    {
        return hoechster == 0 ? 0 : static_cast<uint8_t>(uint64_t{(pixel & bits) >> schiebe} * 255 / hoechster);
    }
};

// What a bitmap's header declares, read and checked.
struct Dib {
    int32_t breite = 0, hoehe = 0;  // the picture's (an icon's without its mask)
    bool obenZuerst = false;
    int bits = 0;
    uint32_t kompression = kRgb;
    std::array<Maske, 4> masken;  // red, green, blue, opacity
    bool deckung = false;         // a colour mask declares opacity
    std::vector<RgbQuad> farben;  // 2^bits entries up to 8 bits, black past the file's table
    uint64_t daten = 0;           // where the pixels start
    uint64_t zeile = 0;           // bytes a stored row
    uint64_t maskenzeile = 0;     // an icon's: bytes a row of its mask

    [[nodiscard]] bool rle() const { return kompression == kRle8 || kompression == kRle4; }
    // The picture's row (from the top) of the stored row `y`.
    [[nodiscard]] int32_t reihe(int64_t y) const { return obenZuerst ? static_cast<int32_t>(y) : hoehe - 1 - static_cast<int32_t>(y); }
};

// Reads the header of the bitmap at `anfang`: its colour masks, its colour table, and where its
// pixels start (at `versatz`, a file header's, where that lies past the colour table, else right
// after it).
BmpFehler liesKopf(const Bytequelle& lies, uint64_t groesse, uint64_t anfang, uint64_t versatz, bool icon, Dib& d)
{
    uint8_t k[56] = {};
    if (!lies(anfang, k, 4))
        return BmpFehler::Abgeschnitten;
    const uint32_t kopf = k32(k);
    const bool alt = kopf == 12;
    if (!alt && kopf != 40 && kopf != 52 && kopf != 56 && kopf != 64 && kopf != 108 && kopf != 124)
        return BmpFehler::KeinBmp;
    if (!lies(anfang, k, std::min<size_t>(kopf, sizeof k)))
        return BmpFehler::Abgeschnitten;
    int64_t breite = 0, hoehe = 0;
    uint32_t farbenAngabe = 0;
    if (alt) {
        breite = k16(k + 4);
        hoehe = k16(k + 6);
        d.bits = k16(k + 10);
    } else {
        breite = static_cast<int32_t>(k32(k + 4));
        hoehe = static_cast<int32_t>(k32(k + 8));
        d.bits = k16(k + 14);
        d.kompression = k32(k + 16);
        farbenAngabe = k32(k + 32);
    }
    // OS/2's header of 64 bytes names Huffman coding and RLE24 by these.
    if (kopf == 64 && (d.kompression == 3 || d.kompression == 4))
        return BmpFehler::OhneDecoder;
    d.obenZuerst = hoehe < 0 && !icon;
    hoehe = hoehe < 0 ? -hoehe : hoehe;
    if (icon)
        hoehe /= 2;
    const bool felder = d.kompression == kFelder || d.kompression == kAlphafelder;
    const bool tiefe = d.bits == 1 || d.bits == 4 || d.bits == 8 || d.bits == 16 || d.bits == 24 || d.bits == 32;
    const bool packung = d.kompression == kRgb || (felder && (d.bits == 16 || d.bits == 32)) ||
                         (!icon && ((d.kompression == kRle8 && d.bits == 8) || (d.kompression == kRle4 && d.bits == 4)));
    if (!tiefe || !packung)
        return BmpFehler::OhneDecoder;
    if (breite < 1 || hoehe < 1 || breite > kGroessteSeite || hoehe > kGroessteSeite || breite * hoehe > kGroesstePixelzahl)
        return BmpFehler::ZuGross;
    d.breite = static_cast<int32_t>(breite);
    d.hoehe = static_cast<int32_t>(hoehe);
    // The colour masks: after the header of 40 bytes, in the larger headers, else the usual ones.
    uint64_t tabelle = anfang + kopf;
    std::array<uint32_t, 4> m = {};
    if (felder && kopf == 40) {
        uint8_t f[16] = {};
        const size_t n = d.kompression == kAlphafelder ? 16 : 12;
        if (!lies(tabelle, f, n))
            return BmpFehler::Abgeschnitten;
        for (size_t i = 0; i < n / 4; ++i)
            m[i] = k32(f + 4 * i);
        tabelle += n;
    } else if (felder) {
        for (size_t i = 0; i < m.size() && 44 + 4 * i <= std::min<size_t>(kopf, sizeof k); ++i)
            m[i] = k32(k + 40 + 4 * i);
    } else if (d.bits == 16) {
        m = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (d.bits > 16) {
        m = {0xFF0000, 0xFF00, 0xFF, 0};
    }
    for (size_t i = 0; i < m.size(); ++i)
        d.masken[i] = Maske(m[i]);
    d.deckung = felder && m[3] != 0;
    // The colour table of a picture of up to 8 bits; a larger picture's pixels start where the file
    // header says.
    uint64_t tabellenEnde = tabelle;
    if (d.bits <= 8) {
        const uint64_t eintrag = alt ? 3 : 4, moeglich = uint64_t{1} << d.bits;
        const uint64_t eintraege = farbenAngabe == 0 ? moeglich : farbenAngabe;
        if (eintraege > moeglich)
            return BmpFehler::Beschaedigt;
        std::vector<uint8_t> t(eintraege * eintrag);
        if (!lies(tabelle, t.data(), t.size()))
            return BmpFehler::Abgeschnitten;
        d.farben.assign(moeglich, RgbQuad{});
        for (size_t i = 0; i < eintraege; ++i)
            d.farben[i] = RgbQuad{t[i * eintrag], t[i * eintrag + 1], t[i * eintrag + 2], 0};
        tabellenEnde += t.size();
    }
    d.daten = std::max(tabellenEnde, versatz);
    if (d.daten > groesse)
        return BmpFehler::Abgeschnitten;
    d.zeile = (uint64_t{static_cast<uint32_t>(d.breite)} * static_cast<uint32_t>(d.bits) + 31) / 32 * 4;
    d.maskenzeile = (uint64_t{static_cast<uint32_t>(d.breite)} + 31) / 32 * 4;
    return BmpFehler::Keiner;
}

// The file from one place on, read in pieces, byte by byte.
class Strom {
public:
    Strom(const Bytequelle& lies, uint64_t anfang, uint64_t ende) : mLies(lies), mStelle(anfang), mEnde(ende) {}
    bool byte(uint8_t& b)
    {
        if (mPos == mGueltig && !fuelle())
            return false;
        b = mPuffer[mPos++];
        return true;
    }

private:
    bool fuelle()
    {
        if (mStelle >= mEnde)
            return false;
        mGueltig = static_cast<size_t>(std::min<uint64_t>(mPuffer.size(), mEnde - mStelle));
        mPos = 0;
        if (!mLies(mStelle, mPuffer.data(), mGueltig)) {
            mGueltig = 0;
            return false;
        }
        mStelle += mGueltig;
        return true;
    }

    const Bytequelle& mLies;
    uint64_t mStelle, mEnde;
    std::array<uint8_t, size_t{1} << 16> mPuffer{};
    size_t mPos = 0, mGueltig = 0;
};

// Walks the run-length codes of the picture: whole when they reach its last row, as an end of a
// row, of the picture (on its last row) or the file's end. Pixels go into `ziel` (optional) as the
// colours of their indices; those the codes pass over keep what it held. Encoders write runs past
// the row's end (a pair of 4-bit pixels at an odd width): a run or pixels as they stand are painted
// up to the row's end only, and what lies beyond it is passed over at once, so a run costs the
// pixels it paints, not those it declares.
BmpFehler geheRle(const Bytequelle& lies, uint64_t groesse, const Dib& d, Bitmap* ziel)
{
    Strom strom(lies, d.daten, groesse);
    const bool vier = d.kompression == kRle4;
    int64_t x = 0, y = 0;  // y counts the stored rows
    // Of `n` pixels from x on, those within the row, to be painted.
    const auto imZeile = [&](int64_t n) { return ziel ? std::clamp<int64_t>(d.breite - x, 0, n) : 0; };
    // Pixel `i` of those from x on, of the index.
    const auto setze = [&](int64_t i, uint8_t index) {
        const RgbQuad& f = d.farben[index];
        uint8_t* p = ziel->Daten() + static_cast<size_t>(d.reihe(y)) * ziel->Stride() + 4 * static_cast<size_t>(x + i);
        p[0] = f.blau, p[1] = f.gruen, p[2] = f.rot, p[3] = 255;
    };
    for (;;) {
        if (y >= d.hoehe)
            return BmpFehler::Keiner;
        uint8_t n = 0, c = 0;
        if (!strom.byte(n) || !strom.byte(c))
            return BmpFehler::Abgeschnitten;
        if (n > 0) {
            // A run of n pixels: of the index c, at 4 bits of its two halves in turn.
            const int64_t innen = imZeile(n);
            for (int64_t i = 0; i < innen; ++i)
                setze(i, vier ? static_cast<uint8_t>(i & 1 ? c & 15 : c >> 4) : c);
            x += n;
            continue;
        }
        if (c == 0) {  // the row's end
            x = 0;
            ++y;
            if (LesenAngehalten())
                return BmpFehler::Angehalten;
            continue;
        }
        if (c == 1)  // the picture's end
            return y + 1 >= d.hoehe ? BmpFehler::Keiner : BmpFehler::Abgeschnitten;
        if (c == 2) {  // a move right and up
            uint8_t dx = 0, dy = 0;
            if (!strom.byte(dx) || !strom.byte(dy))
                return BmpFehler::Abgeschnitten;
            x += dx;
            y += dy;
            continue;
        }
        // c pixels as they stand, padded to a whole word.
        const size_t bytes = vier ? (c + 1u) / 2 : c;
        const int64_t innen = imZeile(c);
        for (size_t i = 0; i < bytes + (bytes & 1); ++i) {
            uint8_t b = 0;
            if (!strom.byte(b))
                return BmpFehler::Abgeschnitten;
            const int64_t erstes = vier ? 2 * static_cast<int64_t>(i) : static_cast<int64_t>(i);
            if (erstes < innen)
                setze(erstes, vier ? static_cast<uint8_t>(b >> 4) : b);
            if (vier && erstes + 1 < innen)
                setze(erstes + 1, static_cast<uint8_t>(b & 15));
        }
        x += c;
    }
}

// Whether the pixels the header declares are all in the file: an uncompressed picture's rows (and
// an icon's mask behind a picture of up to 24 bits), a run-length coded one's codes.
BmpFehler pruefeDaten(const Bytequelle& lies, uint64_t groesse, const Dib& d, bool icon)
{
    if (d.rle()) {
        if (uint64_t{static_cast<uint32_t>(d.breite)} * static_cast<uint32_t>(d.hoehe) > groesse * kRlePixelJeByte)
            return BmpFehler::ZuGross;
        return geheRle(lies, groesse, d, nullptr);
    }
    const uint64_t hoehe = static_cast<uint32_t>(d.hoehe);
    const uint64_t bytes = d.zeile * hoehe + (icon && d.bits != 32 ? d.maskenzeile * hoehe : 0);
    return bytes <= groesse - d.daten ? BmpFehler::Keiner : BmpFehler::Abgeschnitten;
}

// The pixels of an uncompressed picture into `ziel` (32 bits, top-down): for an icon of 32 bits
// its fourth byte as it stands, else the opacity its mask declares or 255.
BmpFehler dekodiere(const Bytequelle& lies, const Dib& d, bool icon, Bitmap& ziel)
{
    std::vector<uint8_t> zeile(d.zeile);
    const bool rohesAlpha = icon && d.bits == 32 && d.kompression == kRgb;
    for (int32_t y = 0; y < d.hoehe; ++y) {
        if (LesenAngehalten())
            return BmpFehler::Angehalten;
        if (!lies(d.daten + static_cast<uint64_t>(y) * d.zeile, zeile.data(), zeile.size()))
            return BmpFehler::Abgeschnitten;
        uint8_t* z = ziel.Daten() + static_cast<size_t>(d.reihe(y)) * ziel.Stride();
        const uint8_t* q = zeile.data();
        for (int32_t x = 0; x < d.breite; ++x, z += 4) {
            if (d.bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(d.bits);
                const unsigned index = (q[bit / 8] >> (8 - d.bits - bit % 8)) & ((1u << d.bits) - 1);
                const RgbQuad& f = d.farben[index];
                z[0] = f.blau, z[1] = f.gruen, z[2] = f.rot, z[3] = 255;
            } else if (d.bits == 24) {
                const uint8_t* p = q + 3 * static_cast<size_t>(x);
                z[0] = p[0], z[1] = p[1], z[2] = p[2], z[3] = 255;
            } else {
                const uint32_t p = d.bits == 16 ? k16(q + 2 * static_cast<size_t>(x)) : k32(q + 4 * static_cast<size_t>(x));
                z[0] = d.masken[2].wert(p), z[1] = d.masken[1].wert(p), z[2] = d.masken[0].wert(p);
                z[3] = rohesAlpha ? static_cast<uint8_t>(p >> 24) : d.deckung ? d.masken[3].wert(p) : 255;
            }
        }
    }
    return BmpFehler::Keiner;
}

// A bitmap of the picture's size to fill; nullptr with the reason where none is made.
HBitmap neueBitmap(const Dib& d, BmpFehler& fehler)
{
    HBitmap b = Bitmap::ErzeugeZumUeberschreiben(d.breite, d.hoehe, 32, true);
    if (!b)
        fehler = LesenAngehalten() ? BmpFehler::Angehalten : BmpFehler::ZuGross;
    return b;
}

// The file's own header: "BM", its size, two reserved words, where its pixels start.
BmpFehler liesDateikopf(const Bytequelle& lies, uint64_t groesse, Dib& d)
{
    uint8_t f[14];
    if (groesse < 2 || !lies(0, f, 2) || f[0] != 'B' || f[1] != 'M')
        return BmpFehler::KeinBmp;
    if (!lies(0, f, sizeof f))
        return BmpFehler::Abgeschnitten;
    return liesKopf(lies, groesse, sizeof f, k32(f + 10), false, d);
}

}  // namespace

PicturePtr LadeBmp(const Bytequelle& lies, uint64_t groesse, BmpFehler& fehler)
{
    Dib d;
    fehler = liesDateikopf(lies, groesse, d);
    if (fehler == BmpFehler::Keiner)
        fehler = pruefeDaten(lies, groesse, d, false);
    if (fehler != BmpFehler::Keiner)
        return nullptr;
    HBitmap bitmap = neueBitmap(d, fehler);
    if (!bitmap)
        return nullptr;
    if (d.rle()) {
        // What the codes pass over shows the table's first colour.
        const RgbQuad& f = d.farben[0];
        const uint32_t grund = f.blau | uint32_t{f.gruen} << 8 | uint32_t{f.rot} << 16 | 0xFF000000u;
        std::fill_n(reinterpret_cast<uint32_t*>(bitmap->Daten()), bitmap->Groesse() / 4, grund);
        fehler = geheRle(lies, groesse, d, bitmap.get());
    } else {
        fehler = dekodiere(lies, d, false, *bitmap);
    }
    if (fehler != BmpFehler::Keiner)
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->art = Picture::Art::Bitmap;
    if (d.deckung) {
        const uint8_t* p = bitmap->Daten();
        for (size_t i = 3; i < bitmap->Groesse() && !picture->alpha; i += 4)
            picture->alpha = p[i] != 255;
    }
    picture->bitmap = std::move(bitmap);
    return picture;
}

std::optional<Iconbitmapmass> IconbitmapMass(const Bytequelle& lies, uint64_t groesse)
{
    Dib d;
    if (liesKopf(lies, groesse, 0, 0, true, d) != BmpFehler::Keiner)
        return std::nullopt;
    return Iconbitmapmass{{d.breite, d.hoehe}, d.bits};
}

PicturePtr LadeIconbitmap(const Bytequelle& lies, uint64_t groesse, BmpFehler& fehler)
{
    Dib d;
    fehler = liesKopf(lies, groesse, 0, 0, true, d);
    if (fehler == BmpFehler::Keiner)
        fehler = pruefeDaten(lies, groesse, d, true);
    if (fehler != BmpFehler::Keiner)
        return nullptr;
    HBitmap bitmap = neueBitmap(d, fehler);
    if (!bitmap)
        return nullptr;
    fehler = dekodiere(lies, d, true, *bitmap);
    if (fehler != BmpFehler::Keiner)
        return nullptr;
    HBitmap maske = Bitmap::Erzeuge(d.breite, d.hoehe, 1, true, {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}});
    if (!maske) {
        fehler = LesenAngehalten() ? BmpFehler::Angehalten : BmpFehler::ZuGross;
        return nullptr;
    }
    const auto setzeBit = [&](int32_t x, int32_t reihe) {
        maske->Daten()[static_cast<size_t>(reihe) * maske->Stride() + static_cast<size_t>(x >> 3)] |=
            static_cast<uint8_t>(0x80 >> (x & 7));
    };
    uint8_t* pixel = bitmap->Daten();
    const size_t stride = bitmap->Stride();
    bool mitDeckung = false;
    if (d.bits == 32 && (d.kompression == kRgb || d.deckung))
        for (size_t i = 3; i < bitmap->Groesse() && !mitDeckung; i += 4)
            mitDeckung = pixel[i] != 0;
    if (mitDeckung) {
        // The opacity stands for the mask: below half is transparent.
        for (int32_t r = 0; r < d.hoehe; ++r)
            for (int32_t x = 0; x < d.breite; ++x) {
                uint8_t& a = pixel[static_cast<size_t>(r) * stride + 4 * static_cast<size_t>(x) + 3];
                if (a < 128)
                    setzeBit(x, r);
                a = 255;
            }
    } else {
        for (size_t i = 3; i < bitmap->Groesse(); i += 4)
            pixel[i] = 255;
        // The mask behind the picture, its rows stored as the picture's; a 32-bit picture may lack it.
        const uint64_t anfang = d.daten + d.zeile * static_cast<uint32_t>(d.hoehe);
        const bool da = d.maskenzeile * static_cast<uint32_t>(d.hoehe) <= groesse - std::min(groesse, anfang);
        std::vector<uint8_t> zeile(d.maskenzeile);
        for (int32_t y = 0; da && y < d.hoehe; ++y) {
            if (!lies(anfang + static_cast<uint64_t>(y) * d.maskenzeile, zeile.data(), zeile.size())) {
                fehler = BmpFehler::Abgeschnitten;
                return nullptr;
            }
            for (int32_t x = 0; x < d.breite; ++x)
                if (zeile[static_cast<size_t>(x >> 3)] & (0x80 >> (x & 7)))
                    setzeBit(x, d.reihe(y));
        }
    }
    auto picture = std::make_shared<Picture>();
    picture->art = Picture::Art::Icon;
    picture->bitmap = std::move(bitmap);
    picture->maske = std::move(maske);
    return picture;
}

}  // namespace platform
