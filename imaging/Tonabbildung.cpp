#include "imaging/Tonabbildung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace imaging {

namespace {

float alsFloat(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint32_t alsBits(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

// The rows of FreeImage's matrix from linear Rec. 709 to XYZ: the luminance, and X and Z, whose sum
// with it tells whether a pixel has a colour at all.
constexpr float kYRot = 0.21263903F, kYGruen = 0.71516865F, kYBlau = 0.072192319F;
constexpr float kXRot = 0.41239083F, kXGruen = 0.35758433F, kXBlau = 0.18048081F;
constexpr float kZRot = 0.019330820F, kZGruen = 0.11919473F, kZBlau = 0.95053220F;

// A value as the mapping takes it: a NaN as 0, an infinity as the largest half float (where a
// half's sum overflows).
float endlich(float v)
{
    const uint32_t b = alsBits(v);
    const bool unendlich = (b & 0x7F800000) == 0x7F800000;
    const float ersatz = (b & 0x7FFFFF) != 0 ? 0.0F : std::copysign(65504.0F, v);
    return unendlich ? ersatz : v;
}

// The natural logarithm of a positive normal float, to a few parts in ten million: its exponent,
// and the binary logarithm of its mantissa interpolated in a table of 1024 steps.
class Logarithmus {
public:
    Logarithmus()
    {
        for (size_t i = 0; i < mTafel.size(); ++i)
            mTafel[i] = static_cast<float>(std::log2(1 + static_cast<double>(i) / kSchritte));
    }
    [[nodiscard]] float operator()(float v) const
    {
        const uint32_t b = alsBits(v);
        const uint32_t i = (b >> 13) & (kSchritte - 1);
        const float rest = static_cast<float>(b & 0x1FFF) * (1.0F / 0x2000);
        const float mantisse = mTafel[i] + (mTafel[i + 1] - mTafel[i]) * rest;
        return (static_cast<float>(static_cast<int32_t>(b >> 23) - 127) + mantisse) * 0.693147180559945F;
    }

private:
    static constexpr uint32_t kSchritte = 1024;
    std::array<float, kSchritte + 1> mTafel{};
};

const Logarithmus& ln()
{
    static const Logarithmus l;
    return l;
}

// A pixel packed in 32 bits: the binade of its brightest channel (5 bits, biased by 15), then red,
// green and blue in 9 bits each: a channel within 7 binades of that one as its binade below it
// (3 bits) and 6 bits of mantissa, a darker one (8 below) as 6 bits of its binade's start. So each
// keeps 6 bits of itself, or is within 2^-13 of its pixel's brightest channel, whatever the colour,
// of values from 2^-27 to just below 2^16.
constexpr int kKleinsterExponent = -15, kGroessterExponent = 15;
constexpr uint32_t kUnten = 7;  // the binade below the brightest of the darkest channels

// A channel of a pixel whose brightest channel lies in the binade of `exponent`, with the factor
// that makes the start of its darkest binade 64.
[[gnu::always_inline]] inline uint32_t packeKanal(float c, int exponent, float festpunkt)
{
    c = c > 0 ? c : 0.0F;  // -0 too
    const uint32_t b = alsBits(c);
    // Within 7 binades: the binade below the brightest and 6 bits of mantissa, rounded to the
    // nearest (into the brightest's binade at most).
    const uint32_t gerundet = (b + 0xFFFF + ((b >> 17) & 1)) >> 17;
    const int unter = exponent + 127 - static_cast<int>(gerundet >> 6);
    const uint32_t normal = unter < 0 ? 63U : static_cast<uint32_t>(unter) << 6 | (gerundet & 63);
    // Darker: 64ths of the darkest binade's start.
    const auto m = static_cast<uint32_t>(c * festpunkt + 0.5F);
    const uint32_t fest = m >= 64 ? (kUnten - 1) << 6 : kUnten << 6 | m;
    return b >= static_cast<uint32_t>(exponent - 6 + 127) << 23 ? normal : fest;
}

// What a channel's 9 bits give, over its pixel's binade start.
const std::array<float, 512>& kanalwerte()
{
    static const std::array<float, 512> werte = [] {
        std::array<float, 512> w{};
        for (uint32_t code = 0; code < 512; ++code) {
            const uint32_t unter = code >> 6, m = code & 63;
            w[code] = unter < kUnten ? std::ldexp(1.0F + static_cast<float>(m) / 64, -static_cast<int>(unter))
                                     : std::ldexp(static_cast<float>(m) / 64, 1 - static_cast<int>(kUnten));
        }
        return w;
    }();
    return werte;
}

struct Farbe {
    float rot, gruen, blau;
};

[[gnu::always_inline]] inline Farbe entpackeFarbe(uint32_t p, float skala)
{
    const std::array<float, 512>& w = kanalwerte();
    const float binade = alsFloat(((p >> 27) + static_cast<uint32_t>(127 + kKleinsterExponent)) << 23) * skala;
    return {w[(p >> 18) & 511] * binade, w[(p >> 9) & 511] * binade, w[p & 511] * binade};
}

[[gnu::always_inline]] inline uint32_t packeFarbe(float rot, float gruen, float blau, float skala)
{
    rot *= skala;
    gruen *= skala;
    blau *= skala;
    const float farbig = std::max(std::max(rot, gruen), blau);
    const float hellster = farbig > 0 ? farbig : 0.0F;
    const int exponent =
        std::clamp(static_cast<int>(alsBits(hellster) >> 23) - 127, kKleinsterExponent, kGroessterExponent);
    const float festpunkt = alsFloat(static_cast<uint32_t>(12 - exponent + 127) << 23);
    return static_cast<uint32_t>(exponent - kKleinsterExponent) << 27 | packeKanal(rot, exponent, festpunkt) << 18 |
           packeKanal(gruen, exponent, festpunkt) << 9 | packeKanal(blau, exponent, festpunkt);
}

// The power of two that brings a piece's brightest value `hellster` to the top binade of the packed
// pixels. Values below 2^-100 are black whatever the picture (its mean luminance is never below
// 2.3e-5).
int16_t exponentFuer(float hellster)
{
    if (!(hellster > 0))
        return 0;
    int k = 0;
    std::frexp(hellster, &k);
    return static_cast<int16_t>(std::max(k - 16, -116));
}

// Rec. 709's gamma at 2.2 and the 8 bits of a value FreeImage's tone mapping gives, as it reckons
// them in floats.
class Gamma {
public:
    Gamma()
    {
        // The least value of each level, found by halving over the floats' order.
        for (int stufe = 1; stufe <= 255; ++stufe) {
            uint32_t unten = 0, oben = alsBits(1.0F);
            while (unten < oben) {
                const uint32_t mitte = unten + (oben - unten) / 2;
                if (stufeVon(alsFloat(mitte)) >= stufe)
                    oben = mitte;
                else
                    unten = mitte + 1;
            }
            mSchwelle[size_t(stufe)] = alsFloat(unten);
        }
        mSchwelle[256] = std::numeric_limits<float>::infinity();
        for (size_t i = 0, stufe = 0; i <= kFaecher; ++i) {
            while (stufe < 255 && mSchwelle[stufe + 1] <= static_cast<float>(i) / kFaecher)
                ++stufe;
            mFach[i] = static_cast<uint8_t>(stufe);
        }
    }

    // A non-negative value's level: that of its bin's start, or the next where the bin holds its
    // threshold (a bin is narrower than a level everywhere).
    [[nodiscard]] uint8_t operator()(float v) const
    {
        v = std::min(v, 1.0F);
        const uint8_t stufe = mFach[static_cast<uint32_t>(static_cast<int32_t>(v * kFaecher))];
        return static_cast<uint8_t>(stufe + (v >= mSchwelle[size_t(stufe) + 1] ? 1 : 0));
    }

private:
    static int stufeVon(float v)
    {
        constexpr float kGamma = 2.2F;
        const auto exponent = static_cast<float>((0.45 / kGamma) * 2);
        const auto start = static_cast<float>(0.018 / ((kGamma - 2) * 7.5));
        const auto steigung = static_cast<float>(4.5 * ((kGamma - 2) * 7.5));
        v = v <= start ? v * steigung : 1.099F * std::pow(v, exponent) - 0.099F;
        v = v > 1 ? 1 : v;
        return static_cast<uint8_t>(255.0F * v + 0.5F);
    }

    static constexpr size_t kFaecher = 4096;
    // The least value of each level; none of a level above the last.
    std::array<float, 257> mSchwelle{};
    std::array<uint8_t, kFaecher + 1> mFach{};
};

const Gamma& gamma()
{
    static const Gamma g;
    return g;
}

// log(x + 1) as FreeImage's Drago approximates it below 2.
double padeLog(double x)
{
    if (x < 1)
        return x * (6 + x) / (6 + 4 * x);
    if (x < 2)
        return x * (6 + 0.7662 * x) / (5.9897 + 3.7658 * x);
    return std::log(x + 1);
}

}  // namespace

Tonabbildung::Tonabbildung(platform::Bildgroesse groesse, Art art, int32_t stueck)
    : mGroesse(groesse), mArt(art), mStueck(std::max(stueck, 1))
{
    if (groesse.breite < 1 || groesse.hoehe < 1)
        return;
    const size_t proZeile = (size_t(groesse.breite) + size_t(mStueck) - 1) / size_t(mStueck);
    if (art == Art::Farbe)
        mExponenten.assign(proZeile * size_t(groesse.hoehe), kUnbestimmt);
    mPixel = platform::Pixelspeicher::Anfordern(4 * size_t(groesse.breite) * size_t(groesse.hoehe),
                                                platform::Pixelspeicher::Anfang::Null);
}

void Tonabbildung::skaliereStueck(size_t stueck, int16_t exponent)
{
    const size_t proZeile = mExponenten.size() / size_t(mGroesse.hoehe);
    const size_t y = stueck / proZeile, x0 = stueck % proZeile * size_t(mStueck);
    const size_t x1 = std::min(x0 + size_t(mStueck), size_t(mGroesse.breite));
    const float skala = std::ldexp(1.0F, mExponenten[stueck] - exponent);
    auto* p = reinterpret_cast<uint32_t*>(mPixel.data()) + y * size_t(mGroesse.breite);
    for (size_t x = x0; x < x1; ++x) {
        const Farbe f = entpackeFarbe(p[x], 1);
        p[x] = packeFarbe(f.rot, f.gruen, f.blau, skala);
    }
    mExponenten[stueck] = exponent;
}

void Tonabbildung::Nimm(int32_t x, int32_t y, int32_t n, const float* werte)
{
    auto* ziel = mPixel.data() + 4 * (size_t(y) * size_t(mGroesse.breite) + size_t(x));
    if (mArt == Art::Grau) {
        float kleinster = mKleinster, groesster = mGroesster;
        for (int32_t i = 0; i < n; ++i) {
            const float v = endlich(werte[i]);
            kleinster = std::min(kleinster, v);
            groesster = std::max(groesster, v);
            std::memcpy(ziel + 4 * size_t(i), &v, 4);
        }
        mKleinster = kleinster;
        mGroesster = groesster;
        return;
    }
    // The piece's power of two, by its brightest value (an infinity as the largest half, a NaN
    // passed over): where it had pixels with another, the larger for all.
    float hellster = 0;
    for (int32_t i = 0; i < 3 * n; ++i)
        hellster = std::max(hellster, werte[i]);
    if (std::isinf(hellster)) {
        hellster = 0;
        for (int32_t i = 0; i < 3 * n; ++i)
            hellster = std::max(hellster, endlich(werte[i]));
    }
    const size_t stueck = size_t(y) * (mExponenten.size() / size_t(mGroesse.hoehe)) + size_t(x) / size_t(mStueck);
    const int16_t exponent = exponentFuer(hellster);
    if (mExponenten[stueck] == kUnbestimmt)
        mExponenten[stueck] = exponent;
    else if (exponent > mExponenten[stueck])
        skaliereStueck(stueck, exponent);
    const float skala = std::ldexp(1.0F, -mExponenten[stueck]);
    // What the mapping needs of the whole picture, from each pixel as FreeImage reckons it (its
    // luminance, 0 where X, Y and Z add up to nothing), and the pixel packed.
    const Logarithmus& log = ln();
    float groessteLuminanz = mGroessteLuminanz;
    for (int32_t i0 = 0; i0 < n; i0 += 64) {
        // The logarithms of 64 pixels summed in a float, their sums in a double.
        float logSumme = 0;
        for (int32_t i = i0; i < std::min(i0 + 64, n); ++i) {
            const float* q = werte + 3 * size_t(i);
            const float r = endlich(q[0]), g = endlich(q[1]), b = endlich(q[2]);
            float luminanz = kYRot * r + kYGruen * g + kYBlau * b;
            if ((r < 0 || g < 0 || b < 0) &&
                !((kXRot * r + kXGruen * g + kXBlau * b) + luminanz + (kZRot * r + kZGruen * g + kZBlau * b) > 0))
                luminanz = 0;
            luminanz = std::max(0.0F, luminanz);
            groessteLuminanz = std::max(groessteLuminanz, luminanz);
            logSumme += log(2.3e-5F + luminanz);
            const uint32_t p = packeFarbe(r, g, b, skala);
            std::memcpy(ziel + 4 * size_t(i), &p, 4);
        }
        mLogSumme += logSumme;
    }
    mGroessteLuminanz = groessteLuminanz;
}

void Tonabbildung::Fertig()
{
    if (mArt == Art::Farbe)
        fertigFarbe();
    else
        fertigGrau();
    // The fourth byte of each pixel is free now.
    GibZurueckAb(mGroesse.hoehe);
}

void Tonabbildung::fertigGrau()
{
    float kleinster = mKleinster, groesster = mGroesster;
    if (groesster == kleinster) {
        groesster = 255;
        kleinster = 0;
    }
    const double skala = 255 / static_cast<double>(groesster - kleinster);
    const size_t breite = size_t(mGroesse.breite), zeilenBytes = ZeilenBytes();
    uint8_t* pixel = mPixel.data();
    // In place, row after row: a row's 3 bytes a pixel never reach a value not yet read.
    for (size_t y = 0; y < size_t(mGroesse.hoehe); ++y) {
        const uint8_t* q = pixel + 4 * breite * y;
        uint8_t* z = pixel + zeilenBytes * y;
        for (size_t x = 0; x < breite; ++x) {
            float v;
            std::memcpy(&v, q + 4 * x, 4);
            const auto grau = static_cast<uint8_t>(skala * (v - kleinster) + 0.5);
            z[3 * x] = z[3 * x + 1] = z[3 * x + 2] = grau;
        }
        std::fill(z + 3 * breite, z + zeilenBytes, uint8_t{0});
    }
}

void Tonabbildung::fertigFarbe()
{
    const size_t breite = size_t(mGroesse.breite), zeilenBytes = ZeilenBytes();
    const size_t proZeile = mExponenten.size() / size_t(mGroesse.hoehe);
    // Drago's mapping of a pixel's luminance, as FreeImage reckons it (bias 0.85, exposure 1), as
    // the factor it scales the pixel's red, green and blue by: in a table by the luminance's float,
    // from 24 binades below the mean (darker is black) to above the largest, 1024 steps a binade.
    const auto mittel = static_cast<float>(std::exp(mLogSumme / (double(breite) * double(mGroesse.hoehe))));
    const float groesste = mGroessteLuminanz;
    const double lmax = groesste / mittel;
    const double teiler = std::log10(lmax + 1);
    const double biasP = std::log(0.85F) / -0.693147F;
    // A picture whose largest luminance is nothing beside the mean's least (2.3e-5) maps to nothing.
    const auto faktor = [&](float luminanz) {
        const double yw = luminanz / mittel;
        const double interpol = std::log(2 + std::pow(yw / lmax, biasP) * 8);
        const auto gemappt = static_cast<float>((padeLog(yw) / interpol) / teiler);
        const float k = gemappt / luminanz;
        return std::isfinite(k) ? k : 0.0F;
    };
    const auto fach = [](float luminanz) { return static_cast<int32_t>(alsBits(luminanz) >> 13); };
    const int32_t unten = fach(mittel * 0x1p-24F);
    const int32_t faecher = std::max(1, fach(std::max(groesste, mittel) * 2) - unten + 1);
    // A black picture: black.
    std::vector<float> faktoren(size_t(faecher), 0.0F);
    for (size_t i = 0; groesste > 0 && i < faktoren.size(); ++i)
        faktoren[i] = faktor(alsFloat(static_cast<uint32_t>(unten + int32_t(i)) << 13 | 0x1000));
    const Gamma& g = gamma();
    uint8_t* pixel = mPixel.data();
    // In place, row after row: a row's 3 bytes a pixel never reach a value not yet read.
    for (size_t y = 0; y < size_t(mGroesse.hoehe); ++y) {
        const uint8_t* q = pixel + 4 * breite * y;
        uint8_t* z = pixel + zeilenBytes * y;
        for (size_t x0 = 0, s = y * proZeile; x0 < breite; x0 += size_t(mStueck), ++s) {
            const float skala = mExponenten[s] == kUnbestimmt ? 0 : std::ldexp(1.0F, mExponenten[s]);
            for (size_t x = x0; x < std::min(x0 + size_t(mStueck), breite); ++x) {
                uint32_t p;
                std::memcpy(&p, q + 4 * x, 4);
                const Farbe f = entpackeFarbe(p, skala);
                const float luminanz = kYRot * f.rot + kYGruen * f.gruen + kYBlau * f.blau;
                const int32_t i = fach(luminanz) - unten;
                const float k = faktoren[size_t(std::clamp(i, 0, faecher - 1))] * (luminanz > 0 && i >= 0 ? 1.0F : 0.0F);
                z[3 * x] = g(f.blau * k);
                z[3 * x + 1] = g(f.gruen * k);
                z[3 * x + 2] = g(f.rot * k);
            }
        }
        std::fill(z + 3 * breite, z + zeilenBytes, uint8_t{0});
    }
}

}  // namespace imaging
