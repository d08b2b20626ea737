#include "imaging/LoadPCX.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "imaging/Bildkopf.h"
#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"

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

}  // namespace

int32_t LoadPCX::PCXWidth() const
{
    return mScaleMode == 0 ? mBreite : mScaleMode == 1 ? mBreiteTwips : 0;
}

int32_t LoadPCX::PCXHeight() const
{
    return mScaleMode == 0 ? mHoehe : mScaleMode == 1 ? mHoeheTwips : 0;
}

bool LoadPCX::IsPCX() const
{
    return IstPcxKopf(mKopf);
}

void LoadPCX::DrawPCX(platform::PictureBox& box) const
{
    mBitmap.DrawBitmapToBox(mBreite, mHoehe, box, Autoscale);
}

platform::PicturePtr LoadPCX::LoadFile(const std::string& pfad)
{
    const auto datei = platform::LeseDatei(pfad);
    if (!datei) {
        mKopf.fill(0);
        mBreite = mHoehe = mBreiteTwips = mHoeheTwips = mBytesProScanzeile = 0;
        mFehler = leser::Bildlesefehler::Unlesbar;
        mBitmap.VergissBitmap();
        return nullptr;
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
    mBreite = gross ? 0 : breite;
    mHoehe = gross ? 0 : hoehe;
    mBytesProScanzeile = gross ? 0 : scanzeile;
    std::tie(mBreiteTwips, mHoeheTwips) = CBitmap::PixelsToTwips(mBreite, mHoehe);
    mFehler = dekodiere(datei);
    if (mFehler != leser::Bildlesefehler::Keiner) {
        mBitmap.VergissBitmap();
        return nullptr;
    }
    return leser::BildAusBitmap(mBitmap.CurrentBitmap(), mBreite, mHoehe);
}

std::vector<uint8_t> LoadPCX::DecodeRLE(const std::vector<uint8_t>& daten, size_t dateiBytes, size_t genug)
{
    std::vector<uint8_t> aus;
    aus.reserve(std::min(genug, dateiBytes * 63 + 1));
    const size_t ende = std::min(dateiBytes, daten.size());
    for (size_t i = 0; i < ende && aus.size() < genug;) {
        const uint8_t b = daten[i];
        if (b < 192) {
            aus.push_back(b);
            ++i;
            continue;
        }
        const uint8_t wert = i + 1 < daten.size() ? daten[i + 1] : 0;
        aus.insert(aus.end(), static_cast<size_t>(b - 192), wert);
        i += 2;
    }
    if (aus.empty())
        aus.push_back(0);
    return aus;
}

namespace {

// The decoded bytes of a PCX file's data as they are asked for: run-length packets (a byte from 192
// on repeats the next byte that many times less 192) or plain bytes. A value past the data's end
// is 0, and plain data may end one byte short (read as that 0), as `DecodeRLE` reads them.
class Entpacker {
public:
    Entpacker(std::span<const uint8_t> daten, bool rle) : mDaten(daten), mRle(rle) {}

    // The next `n` bytes into `ziel`; false when the data end first.
    bool lies(uint8_t* ziel, size_t n)
    {
        while (n > 0) {
            if (mRest > 0) {
                const size_t k = std::min(n, mRest);
                std::memset(ziel, mWert, k);
                ziel += k;
                n -= k;
                mRest -= k;
                continue;
            }
            if (mStelle >= mDaten.size()) {
                // The zero byte after plain data.
                if (mRle || mStelle > mDaten.size() || n > 1)
                    return false;
                *ziel = 0;
                ++mStelle;
                return true;
            }
            const uint8_t b = mDaten[mStelle];
            if (!mRle || b < 192) {
                *ziel++ = b;
                --n;
                ++mStelle;
                continue;
            }
            mWert = mStelle + 1 < mDaten.size() ? mDaten[mStelle + 1] : 0;
            mRest = b - 192u;
            mStelle += 2;
        }
        return true;
    }

private:
    std::span<const uint8_t> mDaten;
    bool mRle;
    size_t mStelle = 0;
    size_t mRest = 0;  // of the run under way
    uint8_t mWert = 0;
};

}  // namespace

leser::Bildlesefehler LoadPCX::farbenInBitmap(std::span<const uint8_t> daten)
{
    // Each scan line holds the red, green and blue planes of one row; a plane shorter than the row
    // leaves pixels without their bytes.
    const auto breite = static_cast<size_t>(mBreite), zeile = static_cast<size_t>(wort(mKopf, 66));
    if (zeile < breite)
        return leser::Bildlesefehler::Beschaedigt;
    platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(mBreite, mHoehe, 32, true);
    if (!bitmap)
        return leser::Bildlesefehler::ZuGross;
    Entpacker entpacker(daten, Compressed());
    std::vector<uint8_t> ebenen(3 * zeile);
    for (int32_t y = 0; y < mHoehe; ++y) {
        if (!entpacker.lies(ebenen.data(), ebenen.size()))
            return leser::Bildlesefehler::Abgeschnitten;
        const uint8_t* rot = ebenen.data();
        uint8_t* z = bitmap->Daten() + static_cast<size_t>(y) * bitmap->Stride();
        for (size_t x = 0; x < breite; ++x, z += 4) {
            z[0] = rot[x + 2 * zeile];
            z[1] = rot[x + zeile];
            z[2] = rot[x];
            z[3] = 0;
        }
    }
    mBitmap.Uebernimm(std::move(bitmap));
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

std::vector<uint8_t> LoadPCX::PlanesToPacked(const std::vector<uint8_t>& daten, int32_t bytesProZeile, int32_t w4,
                                             int32_t hoehe)
{
    const size_t zeile = static_cast<size_t>(std::max(0, w4 / 2));
    std::vector<uint8_t> aus;
    aus.reserve(zeile * static_cast<size_t>(std::max(0, hoehe)));
    const size_t bpl = static_cast<size_t>(std::max(0, bytesProZeile));
    // Plane bytes beyond the end of the data count as 0.
    auto byte = [&](size_t o) { return o < daten.size() ? daten[o] : uint8_t{0}; };
    for (int32_t s = 0; s < hoehe; ++s) {
        const size_t start = static_cast<size_t>(s) * 4 * bpl;
        size_t gefuellt = 0;
        for (size_t k = 0; gefuellt < zeile; ++k) {
            const auto vier = CombinePlanes(byte(start + k), byte(start + bpl + k), byte(start + 2 * bpl + k),
                                            byte(start + 3 * bpl + k));
            for (size_t j = 0; j < 4 && gefuellt < zeile; ++j, ++gefuellt)
                aus.push_back(vier[j]);
        }
    }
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

    // The decoded bytes each decoder takes: whole scan lines, or for 4 bits in one plane rows of
    // half the width rounded up to an even count.
    const uint64_t h = static_cast<uint64_t>(mHoehe), zeile = static_cast<uint64_t>(bpl);
    const int32_t bitmapBreite = ebenen == 4 ? RoundUpToFour(mBreite) : mBreite;
    int32_t r = (bitmapBreite + 1) / 2;
    r += r % 2;
    uint64_t benoetigt = h * static_cast<uint64_t>(mBytesProScanzeile);
    if (bits == 4)
        benoetigt = h * static_cast<uint64_t>(r);
    else if (ebenen == 4)  // plane bytes for 8 pixels at a time, which may reach past a short plane
        benoetigt += std::max<uint64_t>(zeile, (static_cast<uint64_t>(bitmapBreite) / 2 + 3) / 4) - zeile;
    else if (ebenen == 3)
        benoetigt += std::max<uint64_t>(zeile, static_cast<uint64_t>(mBreite)) - zeile;

    // The data: every byte after the header and one zero byte. A packet of 2 bytes gives at most
    // 63 bytes.
    const size_t dateiBytes = datei.size() - mKopf.size();
    const uint64_t mindestens = Compressed() ? leser::MindestensKodiert(benoetigt, 2, 63) : benoetigt;
    if (dateiBytes + 1 < mindestens)
        return Bildlesefehler::Abgeschnitten;
    if (bits == 8 && ebenen == 3)
        return farbenInBitmap(std::span<const uint8_t>(datei).subspan(mKopf.size()));
    std::vector<uint8_t> daten(datei.begin() + static_cast<std::ptrdiff_t>(mKopf.size()), datei.end());
    daten.push_back(0);
    if (Compressed())
        daten = DecodeRLE(daten, dateiBytes, benoetigt);
    if (daten.size() < benoetigt)
        return Bildlesefehler::Abgeschnitten;

    auto fertig = [](bool gemacht) { return gemacht ? Bildlesefehler::Keiner : Bildlesefehler::Beschaedigt; };
    if (bits == 1 && ebenen == 1) {
        const auto zeilen = leser::Zeilen(daten, mHoehe, mBytesProScanzeile, true);
        mBitmap.SetMonoPalette();
        return fertig(mBitmap.CreateBitmap1Bit(zeilen, mBreite, mHoehe));
    }
    if (bits == 8 && ebenen == 1) {
        std::vector<uint8_t> palette(769, 0);
        const bool mitPalette = datei.size() >= 769 && datei[datei.size() - 769] == 12;
        for (size_t i = 0; i < 256; ++i)
            for (size_t c = 0; c < 3; ++c)
                palette[3 * i + c] = mitPalette ? datei[datei.size() - 768 + 3 * i + c] : static_cast<uint8_t>(i);
        mBitmap.SetPalette256(palette);
        const auto zeilen = leser::Zeilen(daten, mHoehe, mBytesProScanzeile, true);
        return fertig(mBitmap.CreateBitmap8Bit(zeilen, mBreite, mHoehe));
    }
    // 16 colours: one plane of 4 bits, or four planes of 1 bit.
    std::vector<uint8_t> palette(mKopf.begin() + 16, mKopf.begin() + 64);
    palette.push_back(0);
    mBitmap.SetPalette16(palette);
    if (ebenen == 4)
        daten = PlanesToPacked(daten, bpl, bitmapBreite, mHoehe);
    const auto zeilen = leser::Zeilen(daten, mHoehe, r, true);
    return fertig(mBitmap.CreateBitmap4Bit(zeilen, bitmapBreite, mHoehe));
}

}  // namespace imaging
