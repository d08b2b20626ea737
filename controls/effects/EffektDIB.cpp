/*
 * Computes the underwater, snow and lake animations on a 24-bit picture. The sines for water and
 * lake are worked out beforehand into tables with one row per frame, so a step only looks up
 * source places and copies bytes from `mQuelle` to `mSicht`. Snow has no table; its flake
 * positions in `mX` and `mY` carry over from step to step. Each table's width encodes the picture
 * size it was built for, and the steps compare it with the attached size before they write.
 */
#include "controls/effects/EffektDIB.h"

#include <cmath>
#include <cstring>

#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace effekte {

namespace {

// Whole number of a real by the platform's rounding (halves to even).
int32_t gerundet(double wert) { return platform::Saettige32(static_cast<int64_t>(platform::RundeHalbGerade(wert))); }

// Takes 64 bits so that a row plus its offset is limited before it is narrowed.
int32_t begrenzt(int64_t wert, int32_t unten, int32_t oben)
{
    return static_cast<int32_t>(wert < unten ? unten : (wert > oben ? oben : wert));
}

// Whether a table of frames 0 … N by `breite` entries may be built.
bool tragbar(int32_t N, int64_t breite) { return N >= 1 && (int64_t{N} + 1) * breite <= cDIBSection::kGroessteTabelle; }

}  // namespace

int32_t cDIBSection::Tabelle::Wert(int32_t f, int32_t i) const
{
    if (f < 0 || f >= frames || i < 0 || i >= breite)
        return -1;
    return Frame(f)[i];
}

int32_t cDIBSection::Spaltentabelle(int32_t f, int32_t j) const { return mSpalten.Wert(f, j); }
int32_t cDIBSection::Zeilentabelle(int32_t f, int32_t k) const { return mZeilen.Wert(f, k); }
int32_t cDIBSection::Welligkeit(int32_t f, int32_t r) const { return mRipple.Wert(f, r); }

void cDIBSection::effectVorbereitung()
{
    mLetzte = 3 * Width() - 3;
    mSicht = m_lPtr();
    if (!mSicht) {
        mStride = 0;
        mBreite = mHoehe = 0;
        mQuelle.clear();
        return;
    }
    mStride = BytesPerScanLine();
    mBreite = Width();
    mHoehe = Height();
    // The copy includes the row padding, so the same stride and offsets serve both buffers.
    mQuelle.assign(mSicht, mSicht + mStride * mHoehe);
}

void cDIBSection::effectBeenden() { mSicht = nullptr; }

void cDIBSection::RainFxArray(int32_t& count, bool& big, int32_t border)
{
    // Clearing comes before the test, so a negative count also removes the earlier particles.
    mX.clear();
    mY.clear();
    if (count < 0)
        return;
    if (big)
        border += 1;
    const double breite = static_cast<double>(Width()) - 2.0 * border;
    const double hoehe = static_cast<double>(Height()) - 2.0 * border;
    mX.resize(static_cast<size_t>(count) + 1);
    mY.resize(static_cast<size_t>(count) + 1);
    auto& z = platform::zufall();
    for (size_t i = 0; i < mX.size(); ++i) {
        // x is stored as a byte column, y as a row number. With width 100, border 10 and a draw of
        // 0.5, x is 3 × floor(0.5 × 80 + 10) = 150.
        mX[i] = platform::Saettige32(3 * static_cast<int64_t>(std::floor(z.Rnd() * breite + border)));
        mY[i] = platform::Saettige32(static_cast<int64_t>(std::floor(border + z.Rnd() * hoehe)));
    }
}

void cDIBSection::effectSnow() { Schneeschritt(false); }
void cDIBSection::effectSnowBig() { Schneeschritt(true); }

void cDIBSection::Schneeschritt(bool gross)
{
    if (mX.empty() || !mSicht)
        return;
    // A flake covers `breite` bytes of `zeilen` rows. Rows are checked as well as byte columns:
    // on a picture under three rows a big flake starts or wraps outside them.
    const int64_t breite = gross ? 6 : 3;
    const int32_t zeilen = gross ? 2 : 1;
    // The restored range must cover the painted one, or flakes would leave trails. For big flakes
    // at width 10, places below 27 are restored and places below 24 painted; the last restored
    // place, 24, ends with byte 29, the row's last pixel byte.
    const int64_t grenzeWieder = 3 * int64_t{mBreite} - (gross ? 3 : 0);
    const int64_t grenzeMalen = 3 * int64_t{mBreite} - (gross ? 6 : 0);
    // A big flake restarts one row lower so that its second row still fits.
    const int32_t neustart = mHoehe - (gross ? 2 : 1);
    const auto zeileDa = [this](int64_t y) { return y >= 0 && y < mHoehe; };

    for (size_t i = 0; i < mX.size(); ++i) {
        const int64_t x = mX[i];
        if (x < 0 || x >= grenzeWieder)
            continue;
        for (int32_t d = 0; d < zeilen; ++d)
            if (zeileDa(int64_t{mY[i]} + d))
                std::memcpy(Zeile(mY[i] + d) + x, Quellzeile(mY[i] + d) + x, static_cast<size_t>(breite));
    }
    // Painting waits until all old places are restored; in a single loop, restoring a later flake
    // could wipe out one just painted.
    auto& z = platform::zufall();
    for (size_t i = 0; i < mX.size(); ++i) {
        int64_t y = int64_t{mY[i]} - static_cast<int64_t>(std::floor(z.Rnd() * 2.0f + 1.0f));
        // Row 0 is the bottom, so falling lowers y, and a flake that would reach row 0 starts
        // again at the top.
        if (y < 1)
            y = neustart;
        mY[i] = static_cast<int32_t>(y);
        const int64_t x = int64_t{mX[i]} + 3 * static_cast<int64_t>(std::floor(z.Rnd() * 3.0f - 1.0f));
        // The position is kept even outside the picture: such a flake goes on falling unpainted
        // and may drift back in.
        mX[i] = platform::Saettige32(x);
        if (x < 0 || x >= grenzeMalen)
            continue;
        for (int32_t d = 0; d < zeilen; ++d)
            if (zeileDa(y + d))
                std::memset(Zeile(static_cast<int32_t>(y) + d) + x, 255, static_cast<size_t>(breite));
    }
}

void cDIBSection::WaterFxTable(int32_t& N, int32_t& w, int32_t& a)
{
    const int64_t breite = Width(), hoehe = Height();
    if (!m_lPtr() || breite * hoehe == 0)
        return;
    const int64_t spalten = 3 * breite + 1;
    // N and w are divisors below, so zero must not get past here. Emptying the tables keeps the
    // steps from using older ones.
    if (w == 0 || !tragbar(N, spalten) || !tragbar(N, hoehe + 1)) {
        mSpalten = {};
        mZeilen = {};
        return;
    }
    const int64_t letzte = 3 * breite - 3;
    mSpalten = {N + 1, static_cast<int32_t>(spalten), std::vector<int32_t>(static_cast<size_t>((N + 1) * spalten))};
    mZeilen = {N + 1, static_cast<int32_t>(hoehe + 1), std::vector<int32_t>(static_cast<size_t>((N + 1) * (hoehe + 1)))};
    for (int32_t f = 0; f <= N; ++f) {
        const float amplitude = static_cast<float>(f) * static_cast<float>(a) / static_cast<float>(N);
        int32_t* spalte = mSpalten.werte.data() + int64_t{f} * spalten;
        for (int64_t j = 0; j <= letzte; j += 3) {
            // Pixel 10 (j = 30) with w = 10 and amplitude 4 gives sin(1) × 4 = 3.37, rounded to 3,
            // so its source is byte 39, pixel 13.
            const int64_t d = gerundet(std::sin(static_cast<double>(j) / 3.0 / w) * amplitude);
            int64_t t = j + 3 * d;
            if (t >= letzte)
                t = letzte - 3;
            // This has to follow the upper limit: at width 1 `letzte` is 0, the line above gives
            // -3, and only this brings it back to 0.
            if (t < 0)
                t = 0;
            spalte[j] = static_cast<int32_t>(t);
            spalte[j + 1] = static_cast<int32_t>(t + 1);
            spalte[j + 2] = static_cast<int32_t>(t + 2);
        }
        int32_t* zeile = mZeilen.werte.data() + int64_t{f} * (hoehe + 1);
        for (int64_t k = 0; k <= hoehe; ++k)
            zeile[k] = begrenzt(k + gerundet(std::sin(static_cast<double>(k) / w) * amplitude), 0,
                                static_cast<int32_t>(hoehe - 1));
    }
}

void cDIBSection::effectVorUnderwater(int32_t fx, int32_t& fy)
{
    if (!mSicht || mSpalten.breite != 3 * int64_t{mBreite} + 1 || mZeilen.breite != int64_t{mHoehe} + 1 || fx < 0 ||
        fx >= mSpalten.frames || fy < 0 || fy >= mZeilen.frames)
        return;
    const int32_t* spalte = mSpalten.Frame(fx);
    const int32_t* zeilen = mZeilen.Frame(fy);
    const int64_t letzte = mLetzte;
    // One source row serves a whole target row, and the same column table serves every row, so the
    // two shifts are independent.
    for (int32_t y = 0; y < mHoehe; ++y) {
        const uint8_t* quelle = Quellzeile(zeilen[y]);
        uint8_t* ziel = Zeile(y);
        // Byte j + 1 and j + 2 of a pixel come from the bytes after byte j's source, so whole pixels
        // are copied; the last pixel gives only its blue byte.
        int64_t j = 0;
        for (; j < letzte; j += 3)
            std::memcpy(ziel + j, quelle + spalte[j], 3);
        ziel[letzte] = quelle[spalte[letzte]];
    }
}

void cDIBSection::effectRippletable(int32_t& N)
{
    const int32_t h = Height();
    if (!m_lPtr() || h < 1 || !tragbar(N, int64_t{h} + 1)) {
        mRipple = {};
        return;
    }
    mRipple = {N + 1, h + 1, std::vector<int32_t>(static_cast<size_t>((int64_t{N} + 1) * (h + 1)))};
    const double hv = h;
    for (int32_t f = 0; f <= N; ++f) {
        // The phase runs through one full turn over N frames, which lets the cycle repeat without
        // a jump.
        const double versatz = f * 6.28318530718 / N;
        int32_t* ripple = mRipple.werte.data() + int64_t{f} * (h + 1);
        for (int32_t y = 0; y < h; ++y) {
            const double s = std::sin((hv - y) * (hv / 14) / (y + 1.0) + versatz);
            // The factor before the sine comes to (y + 28) / 14 rows: 2 at y = 0 and 10 at y =
            // 112.
            const int64_t v = static_cast<int64_t>(std::floor((hv / 14) * (y + 28.0) * s / hv)) + y;
            // The index counts against y, which turns the picture upside down. With h = 140, y =
            // 10 and s = 1, v is floor(2.71) + 10 = 12, so target row 129 takes source row 12.
            ripple[h - 1 - y] = begrenzt(v, 0, h - 1);
        }
    }
}

void cDIBSection::effectVorWaves(int32_t f)
{
    if (!mSicht || mRipple.breite != int64_t{mHoehe} + 1 || f < 0 || f >= mRipple.frames)
        return;
    const int32_t* ripple = mRipple.Frame(f);
    const size_t bytes = 3 * static_cast<size_t>(mBreite);
    // Source rows may repeat or be skipped; reading from the separate copy keeps rows already
    // written from feeding later ones.
    for (int32_t r = 0; r < mHoehe; ++r)
        std::memcpy(Zeile(r), Quellzeile(ripple[r]), bytes);
}

}  // namespace effekte
