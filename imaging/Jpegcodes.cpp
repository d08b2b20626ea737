#include "imaging/Jpegcodes.h"

#include <algorithm>
#include <cstring>

namespace imaging {

std::optional<Huffmantabelle> Huffmantabelle::Aus(std::span<const uint8_t, 16> anzahlen, std::span<const uint8_t> symbole, bool dc)
{
    // The codes in canonical order, as libjpeg makes them: each length's one after the other, each
    // longer length's from the shorter's next code doubled.
    std::array<uint8_t, 257> laengen{};
    size_t n = 0;
    for (int l = 1; l <= 16; ++l) {
        if (n + anzahlen[static_cast<size_t>(l - 1)] > 256)
            return std::nullopt;
        for (int i = 0; i < anzahlen[static_cast<size_t>(l - 1)]; ++i)
            laengen[n++] = static_cast<uint8_t>(l);
    }
    if (symbole.size() < n)
        return std::nullopt;
    std::array<uint32_t, 256> codes{};
    uint32_t code = 0;
    for (size_t p = 0, l = laengen[0]; laengen[p] != 0; code <<= 1, ++l) {
        while (laengen[p] == l)
            codes[p++] = code++;
        if (code >= uint32_t{1} << l)
            return std::nullopt;
    }
    Huffmantabelle t;
    t.mHoechster.fill(-1);
    for (size_t l = 1, p = 0; l <= 16; ++l) {
        if (anzahlen[l - 1] == 0)
            continue;
        t.mVersatz[l] = static_cast<int32_t>(p) - static_cast<int32_t>(codes[p]);
        p += anzahlen[l - 1];
        t.mHoechster[l] = static_cast<int32_t>(codes[p - 1]);
    }
    for (size_t i = 0; i < n; ++i) {
        if (dc && symbole[i] > 15)
            return std::nullopt;
        t.mSymbole[i] = symbole[i];
    }
    // The codes of up to `kVorschau` bits, found as the long way finds them.
    for (uint32_t v = 0; v < t.mKurz.size(); ++v)
        for (int l = 1; l <= kVorschau; ++l) {
            const auto c = static_cast<int32_t>(v >> (kVorschau - l));
            if (c <= t.mHoechster[static_cast<size_t>(l)]) {
                const int32_t index = c + t.mVersatz[static_cast<size_t>(l)];
                if (index >= 0 && static_cast<size_t>(index) < n)
                    t.mKurz[v] = {t.mSymbole[static_cast<size_t>(index)], static_cast<uint8_t>(l)};
                break;
            }
        }
    return t;
}

Huffmantabelle::Code Huffmantabelle::lang(uint32_t bits) const
{
    // libjpeg's way: the code of the first length whose bits are within that length's codes.
    for (int l = 1; l <= 16; ++l) {
        const auto c = static_cast<int32_t>(bits >> (16 - l));
        if (c <= mHoechster[static_cast<size_t>(l)]) {
            const int32_t index = c + mVersatz[static_cast<size_t>(l)];
            if (index < 0 || index > 255)
                return {};
            return {mSymbole[static_cast<size_t>(index)], static_cast<uint8_t>(l)};
        }
    }
    return {};
}

namespace {

// The bits of a scan's data, as libjpeg takes them: a 0xFF followed by 0 is a data byte 0xFF,
// fill bytes 0xFF before a marker are passed over, a marker ends the data. Read from the pieces the
// file is read in.
class Bitleser {
public:
    Bitleser(const Bytesab& bytes, uint64_t anfang) : mBytes(bytes), mAb(anfang) {}

    // The symbol of the next code of `tabelle`, the code and the bits its symbol's low four bits
    // say follow it taken (a DC symbol is that count alone): its length 0 for a bad code; `genug`
    // false where the data end within them.
    Huffmantabelle::Code code(const Huffmantabelle& tabelle, bool& genug)
    {
        if (mBits < 32)
            fuelle();
        const auto bits = static_cast<uint32_t>((mBits >= 16 ? mPuffer >> (mBits - 16) : mPuffer << (16 - mBits)) & 0xFFFF);
        const Huffmantabelle::Code c = tabelle.Lies(bits);
        const int n = c.laenge + (c.symbol & 15);
        genug = n <= mBits;
        if (genug)
            mBits -= n;
        return c;
    }
    // Passes over the rest of the data up to the marker that ends them; false at the file's end.
    bool zurMarke(const Datenstelle& daten)
    {
        mBits = 0;
        while (!mMarke) {
            if (mIndex == mStueck.size()) {
                // A new piece: a sparse file's hole holds no marker.
                const uint64_t stelle = mAb + mIndex;
                if (!hole(daten ? std::max(stelle, daten(stelle)) : stelle))
                    return false;
            }
            const auto* ff = static_cast<const uint8_t*>(std::memchr(mStueck.data() + mIndex, 0xFF, mStueck.size() - mIndex));
            if (!ff) {
                mIndex = mStueck.size();
                continue;
            }
            mIndex = static_cast<size_t>(ff - mStueck.data());
            nachFF();
            mBits = 0;
        }
        return !mDateiende;
    }
    // Goes on after the marker the data ended at.
    void nachDerMarke()
    {
        (void)hole(mNachMarke);
        mMarke = false;
        mBits = 0;
    }

    [[nodiscard]] bool dateiende() const { return mDateiende; }
    [[nodiscard]] uint8_t marke() const { return mMarkenbyte; }
    [[nodiscard]] uint64_t markenstelle() const { return mMarkenstelle; }

private:
    // The piece from `stelle` on; false (the file's end met) where the file holds nothing there.
    bool hole(uint64_t stelle)
    {
        mStueck = mBytes(stelle);
        mAb = stelle;
        mIndex = 0;
        if (mStueck.empty())
            mMarke = mDateiende = true;
        return !mStueck.empty();
    }
    // Loads bytes up to 57 bits at least, or up to the marker.
    void fuelle()
    {
        while (mBits <= 56 && !mMarke) {
            if (mIndex == mStueck.size() && !hole(mAb + mIndex))
                return;
            const uint8_t b = mStueck[mIndex];
            if (b == 0xFF) {
                nachFF();
                continue;
            }
            mPuffer = mPuffer << 8 | b;
            mBits += 8;
            ++mIndex;
        }
    }
    // At a 0xFF: a data byte 0xFF (loaded), or the marker that ends the data.
    void nachFF()
    {
        const uint64_t ff = mAb + mIndex;
        uint8_t b = 0xFF;
        while (b == 0xFF) {
            ++mIndex;
            if (mIndex == mStueck.size() && !hole(mAb + mIndex))
                return;
            b = mStueck[mIndex];
        }
        ++mIndex;
        if (b == 0) {
            mPuffer = mPuffer << 8 | 0xFF;
            mBits += 8;
            return;
        }
        mMarke = true;
        mMarkenbyte = b;
        mMarkenstelle = ff;
        mNachMarke = mAb + mIndex;
    }

    const Bytesab& mBytes;
    std::span<const uint8_t> mStueck;  // the piece read, from `mAb` on
    uint64_t mAb;
    size_t mIndex = 0;  // the next byte of the piece
    uint64_t mPuffer = 0;
    int mBits = 0;  // the loaded bits not taken yet, the lowest of `mPuffer`
    bool mMarke = false, mDateiende = false;
    uint8_t mMarkenbyte = 0;
    uint64_t mMarkenstelle = 0, mNachMarke = 0;
};

// Takes the codes of one block: a DC code and its bits, then AC codes and theirs up to the end of
// the block or its 63rd coefficient.
Scanende block(Bitleser& bits, const Scanblock& b)
{
    bool genug = true;
    const auto fehler = [&bits, &genug](const Huffmantabelle::Code& c) {
        return c.laenge == 0 ? Scanende::Fremd : genug ? Scanende::Ganz : bits.dateiende() ? Scanende::Abgeschnitten : Scanende::ZuKurz;
    };
    Huffmantabelle::Code c = bits.code(*b.dc, genug);
    if (c.laenge == 0 || !genug)
        return fehler(c);
    for (int k = 1; k < 64; ++k) {
        c = bits.code(*b.ac, genug);
        if (c.laenge == 0 || !genug)
            return fehler(c);
        const int lauf = c.symbol >> 4;
        if ((c.symbol & 15) != 0)
            k += lauf;
        else if (lauf == 15)
            k += 15;
        else
            break;
    }
    return Scanende::Ganz;
}

}  // namespace

Scanergebnis DekodiereScan(const Bytesab& bytes, const Datenstelle& daten, uint64_t anfang, std::span<const Scanblock> mcu,
                           uint64_t mcus, uint32_t neustart)
{
    Bitleser bits(bytes, anfang);
    uint64_t bisNeustart = neustart;
    uint8_t naechste = 0;
    for (uint64_t m = 0; m < mcus; ++m) {
        if (neustart != 0 && bisNeustart-- == 0) {
            // libjpeg looks for the restart marker of the next number, and warns of any other.
            if (!bits.zurMarke(daten))
                return {Scanende::Abgeschnitten};
            if (bits.marke() != 0xD0 + naechste)
                return {bits.marke() >= 0xD0 && bits.marke() <= 0xD7 ? Scanende::Fremd : Scanende::ZuKurz};
            bits.nachDerMarke();
            naechste = static_cast<uint8_t>((naechste + 1) & 7);
            bisNeustart = neustart - 1;
        }
        for (const Scanblock& b : mcu)
            if (const Scanende e = block(bits, b); e != Scanende::Ganz)
                return {e};
    }
    if (!bits.zurMarke(daten))
        return {Scanende::Abgeschnitten};
    return {Scanende::Ganz, bits.markenstelle()};
}

}  // namespace imaging
