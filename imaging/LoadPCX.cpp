#include "imaging/LoadPCX.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "imaging/Bildkopf.h"
#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"

namespace imaging {

namespace {

int16_t wort(const std::array<uint8_t, 128>& k, size_t o)
{
    return static_cast<int16_t>(k[o] | (k[o + 1] << 8));
}

bool inInt16(int32_t v)
{
    return v >= INT16_MIN && v <= INT16_MAX;
}

// A row of 4 bits a pixel: half the width rounded up to an even count of bytes.
int32_t halbeZeile(int32_t breite)
{
    const int32_t r = (breite + 1) / 2;
    return r + r % 2;
}

}  // namespace

bool LoadPCX::IsPCX() const
{
    return IstPcxKopf(mKopf);
}

platform::PicturePtr LoadPCX::LoadFile(const std::string& pfad)
{
    const auto datei = platform::LeseDatei(pfad);
    if (!datei) {
        mKopf.fill(0);
        mBytesProScanzeile = 0;
        return unlesbar();
    }
    return LoadBytes(*datei);
}

platform::PicturePtr LoadPCX::LoadBytes(const std::vector<uint8_t>& datei)
{
    // A short file reads as if padded with zero bytes.
    mKopf.fill(0);
    std::copy_n(datei.begin(), std::min(datei.size(), mKopf.size()), mKopf.begin());
    const int32_t breite = wort(mKopf, 8) - wort(mKopf, 4) + 1;
    const int32_t hoehe = wort(mKopf, 10) - wort(mKopf, 6) + 1;
    const int32_t scanzeile = int32_t{mKopf[65]} * wort(mKopf, 66);
    const bool gross = !inInt16(breite) || !inInt16(hoehe) || !inInt16(scanzeile);
    mBytesProScanzeile = gross ? 0 : scanzeile;
    return lade(gross ? 0 : breite, gross ? 0 : hoehe, [&] { return dekodiere(datei); });
}

namespace {

// The decoded bytes of a PCX file's data as they are asked for: run-length packets (a byte from 192
// on repeats the next byte that many times less 192; a count of 0 repeats nothing) or plain bytes.
// A run's value past the data's end is 0 (the zero byte after the file), and plain data may end one
// byte short (read as that 0).
class Entpacker {
public:
    Entpacker(std::span<const uint8_t> daten, bool rle) : mDaten(daten), mRle(rle) {}

    // The next `n` bytes into `ziel`; false when the data end first.
    bool lies(uint8_t* ziel, size_t n) { return gehe(ziel, n); }
    // Passes over the next `n` bytes (a line's padding) as they are decoded, a run at a step.
    bool ueberspringe(size_t n) { return gehe(nullptr, n); }

private:
    bool gehe(uint8_t* ziel, size_t n)
    {
        while (n > 0) {
            if (mRest > 0) {
                const size_t k = std::min(n, mRest);
                if (ziel) {
                    std::memset(ziel, mWert, k);
                    ziel += k;
                }
                n -= k;
                mRest -= k;
                continue;
            }
            if (mStelle >= mDaten.size()) {
                // The zero byte after plain data.
                if (mRle || mStelle > mDaten.size() || n > 1)
                    return false;
                if (ziel)
                    *ziel = 0;
                ++mStelle;
                return true;
            }
            const uint8_t b = mDaten[mStelle];
            if (!mRle || b < 192) {
                const size_t k = mRle ? 1 : std::min(n, mDaten.size() - mStelle);
                if (ziel) {
                    std::memcpy(ziel, mDaten.data() + mStelle, k);
                    ziel += k;
                }
                n -= k;
                mStelle += k;
                continue;
            }
            mWert = mStelle + 1 < mDaten.size() ? mDaten[mStelle + 1] : 0;
            mRest = b - 192u;
            mStelle += 2;
        }
        return true;
    }



    std::span<const uint8_t> mDaten;
    bool mRle;
    size_t mStelle = 0;
    size_t mRest = 0;  // of the run under way
    uint8_t mWert = 0;
};

}  // namespace

leser::Bildlesefehler LoadPCX::farbenInBitmap(std::span<const uint8_t> daten)
{
    // Each scan line holds the red, green and blue planes of one row; of each plane the visible
    // pixels are kept, its padding passed over as it is decoded.
    const auto breite = static_cast<size_t>(mBreite), zeile = static_cast<size_t>(wort(mKopf, 66));
    if (zeile < breite)
        return leser::Bildlesefehler::Beschaedigt;
    platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(mBreite, mHoehe, 32, true);
    if (!bitmap)
        return leser::Bildlesefehler::ZuGross;
    Entpacker entpacker(daten, Compressed());
    std::vector<uint8_t> ebenen(3 * breite);
    for (int32_t y = 0; y < mHoehe; ++y) {
        if (platform::LesenAngehalten())
            return leser::Bildlesefehler::Angehalten;
        for (size_t e = 0; e < 3; ++e)
            if (!entpacker.lies(ebenen.data() + e * breite, breite) || !entpacker.ueberspringe(zeile - breite))
                return leser::Bildlesefehler::Abgeschnitten;
        const uint8_t* rot = ebenen.data();
        uint8_t* z = bitmap->Daten() + static_cast<size_t>(y) * bitmap->Stride();
        for (size_t x = 0; x < breite; ++x, z += 4) {
            z[0] = rot[x + 2 * breite];
            z[1] = rot[x + breite];
            z[2] = rot[x];
            z[3] = 0;
        }
    }
    mBitmap.Uebernimm(std::move(bitmap));
    return leser::Bildlesefehler::Keiner;
}

leser::Bildlesefehler LoadPCX::inZeilen(std::span<const uint8_t> daten, int32_t bitmapBreite, int bits,
                                        std::vector<uint8_t>& zeilen)
{
    // The bitmap's rows (bottom-up, padded to 4 bytes) made as the lines are decoded: of each line
    // the bytes the bitmap shows are kept, its padding passed over. A line of 4 bits in one plane is
    // read as the bitmap's row of half the width rounded up to an even count, whatever the header
    // says of a line.
    const int ebenen = mKopf[65];
    const auto bpl = static_cast<size_t>(wort(mKopf, 66));
    const int bitmapBits = bits == 1 && ebenen == 1 ? 1 : bits == 8 ? 8 : 4;
    const size_t stride = (static_cast<size_t>(bitmapBreite) * static_cast<size_t>(bitmapBits) + 31) / 32 * 4;
    // What the bitmap shows of each plane of a line, at the line's bits a pixel.
    const size_t sichtbar = bits == 8   ? static_cast<size_t>(mBreite)
                            : bits == 4 ? static_cast<size_t>(halbeZeile(bitmapBreite))
                                        : (static_cast<size_t>(bitmapBreite) + 7) / 8;
    if (bits != 4 && bpl < sichtbar)
        return leser::Bildlesefehler::Beschaedigt;
    const size_t rest = bits == 4 ? 0 : bpl - sichtbar;
    zeilen.assign(stride * static_cast<size_t>(mHoehe), 0);
    Entpacker entpacker(daten, Compressed());
    std::vector<uint8_t> vier(ebenen == 4 ? 4 * sichtbar : 0);
    for (int32_t y = 0; y < mHoehe; ++y) {
        if (platform::LesenAngehalten())
            return leser::Bildlesefehler::Angehalten;
        uint8_t* z = zeilen.data() + static_cast<size_t>(mHoehe - 1 - y) * stride;
        if (ebenen != 4) {
            if (!entpacker.lies(z, sichtbar) || !entpacker.ueberspringe(rest))
                return leser::Bildlesefehler::Abgeschnitten;
            continue;
        }
        for (size_t e = 0; e < 4; ++e)
            if (!entpacker.lies(vier.data() + e * sichtbar, sichtbar) || !entpacker.ueberspringe(rest))
                return leser::Bildlesefehler::Abgeschnitten;
        // Four planes of 1 bit into two pixels of 4 bits a byte.
        const size_t packt = static_cast<size_t>(bitmapBreite) / 2;
        for (size_t k = 0, gefuellt = 0; gefuellt < packt; ++k) {
            const auto p = CombinePlanes(vier[k], vier[sichtbar + k], vier[2 * sichtbar + k], vier[3 * sichtbar + k]);
            for (size_t j = 0; j < 4 && gefuellt < packt; ++j, ++gefuellt)
                z[gefuellt] = p[j];
        }
    }
    return leser::Bildlesefehler::Keiner;
}

int32_t LoadPCX::RoundUpToFour(int32_t n)
{
    if (n % 2 != 0)
        n += 1;
    if ((n / 2) % 2 != 0)
        n += 2;
    return n;
}

std::array<uint8_t, 4> LoadPCX::CombinePlanes(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3)
{
    std::array<uint8_t, 4> aus{};
    auto pixel = [&](int bit) {
        return ((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) | (((p3 >> bit) & 1) << 3);
    };
    for (int j = 0; j < 4; ++j)
        aus[static_cast<size_t>(j)] = static_cast<uint8_t>((pixel(7 - 2 * j) << 4) | pixel(6 - 2 * j));
    return aus;
}

leser::Bildlesefehler LoadPCX::dekodiere(const std::vector<uint8_t>& datei)
{
    using leser::Bildlesefehler;
    if (!IsPCX())
        return Bildlesefehler::Fremd;
    if (datei.size() < mKopf.size())
        return Bildlesefehler::Abgeschnitten;
    const int bits = mKopf[3];
    const int ebenen = mKopf[65];
    const int32_t bpl = wort(mKopf, 66);
    const bool passend = (bits == 1 && ebenen == 1) || (bits == 1 && ebenen == 4) || (bits == 4 && ebenen == 1) ||
                         (bits == 8 && ebenen == 1) || (bits == 8 && ebenen == 3);
    if (!passend)
        return Bildlesefehler::OhneDecoder;
    if (!leser::GroesseErlaubt(mBreite, mHoehe))
        return Bildlesefehler::ZuGross;
    if (bpl < 1)
        return Bildlesefehler::Beschaedigt;

    // The decoded bytes the lines take: whole scan lines, or for 4 bits in one plane rows of half
    // the width rounded up to an even count.
    const int32_t bitmapBreite = ebenen == 4 ? RoundUpToFour(mBreite) : mBreite;
    const uint64_t benoetigt = static_cast<uint64_t>(mHoehe) * static_cast<uint64_t>(bits == 4 ? halbeZeile(bitmapBreite) : mBytesProScanzeile);

    // The data: every byte after the header and one zero byte. A packet of 2 bytes gives at most
    // 63 bytes.
    const size_t dateiBytes = datei.size() - mKopf.size();
    const uint64_t mindestens = Compressed() ? leser::MindestensKodiert(benoetigt, 2, 63) : benoetigt;
    if (dateiBytes + 1 < mindestens)
        return Bildlesefehler::Abgeschnitten;
    const auto daten = std::span<const uint8_t>(datei).subspan(mKopf.size());
    if (bits == 8 && ebenen == 3)
        return farbenInBitmap(daten);
    std::vector<uint8_t> zeilen;
    if (const Bildlesefehler f = inZeilen(daten, bitmapBreite, bits, zeilen); f != Bildlesefehler::Keiner)
        return f;
    auto fertig = [](bool gemacht) { return gemacht ? Bildlesefehler::Keiner : Bildlesefehler::Beschaedigt; };
    if (bits == 1 && ebenen == 1) {
        mBitmap.SetMonoPalette();
        return fertig(mBitmap.CreateBitmap1Bit(zeilen, mBreite, mHoehe));
    }
    if (bits == 8) {
        std::vector<uint8_t> palette(769, 0);
        const bool mitPalette = datei.size() >= 769 && datei[datei.size() - 769] == 12;
        for (size_t i = 0; i < 256; ++i)
            for (size_t c = 0; c < 3; ++c)
                palette[3 * i + c] = mitPalette ? datei[datei.size() - 768 + 3 * i + c] : static_cast<uint8_t>(i);
        mBitmap.SetPalette256(palette);
        return fertig(mBitmap.CreateBitmap8Bit(zeilen, mBreite, mHoehe));
    }
    // 16 colours: one plane of 4 bits, or four planes of 1 bit.
    std::vector<uint8_t> palette(mKopf.begin() + 16, mKopf.begin() + 64);
    palette.push_back(0);
    mBitmap.SetPalette16(palette);
    return fertig(mBitmap.CreateBitmap4Bit(zeilen, bitmapBreite, mHoehe));
}

}  // namespace imaging
