#include "imaging/WebpLeser.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace imaging {

namespace {

uint32_t klein32(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint32_t klein24(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
}

struct Chunk {
    uint8_t art[4];
    uint64_t daten = 0;  // where its data begin
    uint32_t laenge = 0;

    [[nodiscard]] bool ist(const char* name) const { return std::memcmp(art, name, 4) == 0; }
    [[nodiscard]] bool istBild() const { return ist("VP8 ") || ist("VP8L"); }
    // Where the next chunk begins: data of an odd length are padded by a byte.
    [[nodiscard]] uint64_t nach() const { return daten + laenge + (laenge & 1); }
};

// The chunk at `stelle`, where its header and data lie before `ende`.
std::optional<Chunk> chunkBei(const Kopfleser& lies, uint64_t stelle, uint64_t ende)
{
    uint8_t kopf[8];
    if (stelle > ende || ende - stelle < 8 || !lies(stelle, kopf, 8))
        return std::nullopt;
    Chunk c;
    std::memcpy(c.art, kopf, 4);
    c.daten = stelle + 8;
    c.laenge = klein32(kopf + 4);
    if (c.laenge > ende - c.daten)
        return std::nullopt;
    return c;
}

// The size the bitstream of the chunk "VP8 " or "VP8L" declares, checked as libwebp checks it;
// `alpha` tells whether a lossless one declares an alpha channel.
std::optional<platform::Bildgroesse> bitstrom(const Kopfleser& lies, const Chunk& bild, bool& alpha)
{
    alpha = false;
    if (bild.ist("VP8L")) {
        // Its signature, width - 1 and height - 1 in 14 bits each, the alpha bit, version 0.
        uint8_t k[5];
        if (bild.laenge < sizeof k || !lies(bild.daten, k, sizeof k) || k[0] != 0x2F)
            return std::nullopt;
        const uint32_t bits = klein32(k + 1);
        if ((bits >> 29) != 0)
            return std::nullopt;
        alpha = ((bits >> 28) & 1) != 0;
        return platform::Bildgroesse{static_cast<int32_t>((bits & 0x3FFF) + 1), static_cast<int32_t>(((bits >> 14) & 0x3FFF) + 1)};
    }
    // The frame tag (a key frame, a profile up to 3, shown, its first partition's length), the
    // start code, then width and height in 14 bits each (their top 2 bits scale the picture on
    // display only).
    uint8_t k[10];
    if (bild.laenge < sizeof k || !lies(bild.daten, k, sizeof k))
        return std::nullopt;
    const uint32_t marke = klein24(k);
    const uint64_t erste = marke >> 5;
    if ((marke & 1) != 0 || ((marke >> 1) & 7) > 3 || ((marke >> 4) & 1) == 0 || k[3] != 0x9D || k[4] != 0x01 ||
        k[5] != 0x2A || erste >= bild.laenge)
        return std::nullopt;
    const int32_t breite = (k[6] | (k[7] << 8)) & 0x3FFF, hoehe = (k[8] | (k[9] << 8)) & 0x3FFF;
    if (breite == 0 || hoehe == 0)
        return std::nullopt;
    // The decoder refuses the picture at the first row whose modes run past the partition's end
    // (by a byte it reads as zeros): a partition shorter than its modes take cannot give it. Its
    // bits count from the bool decoder's widest range, which the narrowest ends at: a bit more.
    const uint64_t makrobloecke = uint64_t((breite + 15) / 16) * uint64_t((hoehe + 15) / 16);
    if (makrobloecke * kWebpBitsJeMakroblock > 100 * (8 * erste + 16 + 1))
        return std::nullopt;
    return platform::Bildgroesse{breite, hoehe};
}

// The kind of the picture of the chunk "VP8 " or "VP8L" `bild`, with an alpha chunk before it or
// not (which a lossless picture's decoder passes over).
Webpart art(const Chunk& bild, bool alph)
{
    return bild.ist("VP8L") ? Webpart::Verlustfrei : alph ? Webpart::VerlustbehaftetMitAlpha : Webpart::Verlustbehaftet;
}

// The first frame of an animation on the canvas `leinwand`, the chunk "ANMF" `frame`: after its
// 16 bytes of position, size and timing its chunks, of which the decoder gets those from its alpha
// ("ALPH") or its picture on, up to the picture's end. Its bitstream is of the frame's size, and
// the frame lies on the canvas: a bitstream that says more than both is a lie of its header.
std::optional<Webpkopf> ersterFrame(const Kopfleser& lies, const Chunk& frame, platform::Bildgroesse leinwand)
{
    uint8_t ort[12];
    if (frame.laenge < 16 || !lies(frame.daten, ort, sizeof ort))
        return std::nullopt;
    const uint64_t x = 2 * uint64_t{klein24(ort)}, y = 2 * uint64_t{klein24(ort + 3)};
    const platform::Bildgroesse groesse{static_cast<int32_t>(klein24(ort + 6) + 1), static_cast<int32_t>(klein24(ort + 9) + 1)};
    if (x + uint64_t(groesse.breite) > uint64_t(leinwand.breite) || y + uint64_t(groesse.hoehe) > uint64_t(leinwand.hoehe))
        return std::nullopt;
    const uint64_t ende = frame.daten + frame.laenge;
    std::optional<uint64_t> ab;
    bool alph = false;
    for (uint64_t stelle = frame.daten + 16;;) {
        const auto c = chunkBei(lies, stelle, ende);
        if (!c)
            return std::nullopt;
        if (c->ist("ALPH") && !ab) {
            ab = stelle;
            alph = true;
        } else if (c->istBild()) {
            bool vp8lAlpha = false;
            const auto bild = bitstrom(lies, *c, vp8lAlpha);
            if (!bild || *bild != groesse)
                return std::nullopt;
            const uint64_t anfang = ab.value_or(stelle);
            return Webpkopf{groesse, vp8lAlpha || alph, art(*c, alph), anfang, c->daten + c->laenge - anfang};
        }
        stelle = c->nach();
    }
}

}  // namespace

std::optional<Webpkopf> LiesWebpKopf(const Kopfleser& lies, uint64_t groesse)
{
    uint8_t riff[12];
    if (!lies(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WEBP", 4) != 0)
        return std::nullopt;
    const uint64_t ende = 8 + uint64_t{klein32(riff + 4)};
    if (ende > groesse)
        return std::nullopt;
    const auto erstes = chunkBei(lies, sizeof riff, ende);
    if (!erstes)
        return std::nullopt;
    bool alpha = false;
    if (erstes->istBild()) {
        const auto bild = bitstrom(lies, *erstes, alpha);
        return bild ? std::optional(Webpkopf{*bild, alpha, art(*erstes, false), 0, ende}) : std::nullopt;
    }
    // The extended format: flags (an animation, an alpha channel) and the canvas's size, then
    // the still picture's chunks (an alpha channel before it) or the animation's frames.
    uint8_t x[10];
    if (!erstes->ist("VP8X") || erstes->laenge != sizeof x || !lies(erstes->daten, x, sizeof x))
        return std::nullopt;
    const bool animation = (x[0] & 0x02) != 0, alphaErklaert = (x[0] & 0x10) != 0;
    const platform::Bildgroesse leinwand{static_cast<int32_t>(klein24(x + 4) + 1), static_cast<int32_t>(klein24(x + 7) + 1)};
    bool alph = false;
    for (uint64_t stelle = erstes->nach();;) {
        const auto c = chunkBei(lies, stelle, ende);
        if (!c)
            return std::nullopt;
        if (animation && c->ist("ANMF"))
            return ersterFrame(lies, *c, leinwand);
        if (!animation && c->ist("ALPH")) {
            alph = true;
        } else if (!animation && c->istBild()) {
            const auto bild = bitstrom(lies, *c, alpha);
            if (!bild || *bild != leinwand)
                return std::nullopt;
            // A lossless picture's own header tells its alpha; a lossy one's, the flags.
            return Webpkopf{*bild, (c->ist("VP8L") ? alpha : alphaErklaert) || alph, art(*c, alph), 0, ende};
        }
        stelle = c->nach();
    }
}

uint64_t WebpDekodierspeicher(const Webpkopf& kopf)
{
    const uint64_t pixel = uint64_t(std::max(kopf.groesse.breite, 0)) * uint64_t(std::max(kopf.groesse.hoehe, 0));
    switch (kopf.art) {
    case Webpart::Verlustfrei:
        return kopf.laenge + 4 * pixel;
    case Webpart::VerlustbehaftetMitAlpha:
        return kopf.laenge + (1 + 1 + 4) * pixel;
    case Webpart::Verlustbehaftet:
        break;
    }
    return kopf.laenge;
}

bool DekodiereWebp(const Kopfleser& lies, const Webpkopf& kopf, const Webpziel& ziel)
{
    const platform::Bildgroesse g = ziel.groesse;
    const size_t bytes = ziel.alpha ? 4 : 3;
    if (g.breite < 1 || g.hoehe < 1 || !ziel.pixel || ziel.abstand < bytes * size_t(g.breite))
        return false;
    WebPDecoderConfig einstellung;
    if (!WebPInitDecoderConfig(&einstellung))
        return false;
    einstellung.options.use_threads = 1;
    if (g != kopf.groesse) {
        einstellung.options.use_scaling = 1;
        einstellung.options.scaled_width = g.breite;
        einstellung.options.scaled_height = g.hoehe;
    }
    // libwebp writes the rows from the bottom up where its output is flipped.
    einstellung.options.flip = ziel.vonUnten ? 1 : 0;
    WebPDecBuffer& ausgabe = einstellung.output;
    ausgabe.colorspace = ziel.alpha ? MODE_BGRA : MODE_BGR;
    ausgabe.is_external_memory = 1;
    ausgabe.width = g.breite;
    ausgabe.height = g.hoehe;
    ausgabe.u.RGBA.rgba = ziel.pixel;
    ausgabe.u.RGBA.stride = static_cast<int>(ziel.abstand);
    ausgabe.u.RGBA.size = ziel.abstand * size_t(g.hoehe);
    // The decoder refers to the settings, and goes before them.
    const std::unique_ptr<WebPIDecoder, void (*)(WebPIDecoder*)> dekoder(WebPIDecode(nullptr, 0, &einstellung), WebPIDelete);
    if (!dekoder)
        return false;
    // The bytes, read in pieces into one buffer the decoder reads from where it is (where the
    // memory the helper may take has room for them: none is no picture, never an exception).
    constexpr uint64_t kStueck = uint64_t{1} << 20;
    const std::unique_ptr<uint8_t[]> daten(kopf.laenge <= SIZE_MAX ? new (std::nothrow) uint8_t[kopf.laenge] : nullptr);
    if (!daten)
        return false;
    VP8StatusCode stand = VP8_STATUS_SUSPENDED;
    for (uint64_t da = 0; da < kopf.laenge && stand == VP8_STATUS_SUSPENDED;) {
        const uint64_t n = std::min(kStueck, kopf.laenge - da);
        if (!lies(kopf.ab + da, daten.get() + da, n))
            return false;
        da += n;
        stand = WebPIUpdate(dekoder.get(), daten.get(), da);
    }
    // Scaled, the rows tell nothing of the bitstream's size: its headers, as the decoder read them.
    WebPBitstreamFeatures merkmale;
    return stand == VP8_STATUS_OK && ausgabe.width == g.breite && ausgabe.height == g.hoehe &&
           WebPGetFeatures(daten.get(), kopf.laenge, &merkmale) == VP8_STATUS_OK &&
           platform::Bildgroesse{merkmale.width, merkmale.height} == kopf.groesse;
}

}  // namespace imaging
