#include "imaging/WebpLeser.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// A key frame's macroblock takes at least this many bits of its first partition: its luma mode
// (2.5 bits at the least of the fixed tree for 16 × 16, 3.2 for sixteen of 4 × 4 at their
// likeliest contexts) and its chroma mode (0.8).
constexpr uint64_t kBitsJeMakroblock = 3;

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
    // (by a byte it reads as zeros): a partition shorter than its modes take cannot give it.
    const uint64_t makrobloecke = uint64_t((breite + 15) / 16) * uint64_t((hoehe + 15) / 16);
    if (makrobloecke * kBitsJeMakroblock > 8 * erste + 16)
        return std::nullopt;
    return platform::Bildgroesse{breite, hoehe};
}

// The first frame of an animation, the chunk "ANMF" `frame`: after its 16 bytes of position,
// size and timing its chunks, of which the decoder gets those from its alpha ("ALPH") or its
// picture on, up to the picture's end.
std::optional<Webpkopf> ersterFrame(const Kopfleser& lies, const Chunk& frame)
{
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
            const auto groesse = bitstrom(lies, *c, vp8lAlpha);
            if (!groesse)
                return std::nullopt;
            const uint64_t anfang = ab.value_or(stelle);
            return Webpkopf{*groesse, vp8lAlpha || alph, anfang, c->daten + c->laenge - anfang};
        }
        stelle = c->nach();
    }
}

}  // namespace

struct Webpbild::Puffer {
    WebPDecoderConfig einstellung{};
    Puffer() = default;
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;
    ~Puffer() { WebPFreeDecBuffer(&einstellung.output); }
};

Webpbild::Webpbild(std::unique_ptr<Puffer> puffer) : mPuffer(std::move(puffer)) {}
Webpbild::~Webpbild() = default;
Webpbild::Webpbild(Webpbild&&) noexcept = default;
Webpbild& Webpbild::operator=(Webpbild&&) noexcept = default;

platform::Bildgroesse Webpbild::groesse() const
{
    return {mPuffer->einstellung.output.width, mPuffer->einstellung.output.height};
}

const uint8_t* Webpbild::zeile(int32_t y) const
{
    const WebPRGBABuffer& rgba = mPuffer->einstellung.output.u.RGBA;
    return rgba.rgba + static_cast<ptrdiff_t>(y) * rgba.stride;
}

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
        return bild ? std::optional(Webpkopf{*bild, alpha, 0, ende}) : std::nullopt;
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
            return c->laenge >= 16 ? ersterFrame(lies, *c) : std::nullopt;
        if (!animation && c->ist("ALPH")) {
            alph = true;
        } else if (!animation && c->istBild()) {
            const auto bild = bitstrom(lies, *c, alpha);
            if (!bild || *bild != leinwand)
                return std::nullopt;
            // A lossless picture's own header tells its alpha; a lossy one's, the flags.
            return Webpkopf{*bild, (c->ist("VP8L") ? alpha : alphaErklaert) || alph, 0, ende};
        }
        stelle = c->nach();
    }
}

std::optional<Webpbild> DekodiereWebp(const Kopfleser& lies, const Webpkopf& kopf)
{
    auto puffer = std::make_unique<Webpbild::Puffer>();
    WebPDecoderConfig& einstellung = puffer->einstellung;
    if (!WebPInitDecoderConfig(&einstellung))
        return std::nullopt;
    einstellung.options.use_threads = 1;
    einstellung.output.colorspace = MODE_BGRA;
    // The decoder refers to the settings, and goes before them.
    const std::unique_ptr<WebPIDecoder, void (*)(WebPIDecoder*)> dekoder(WebPIDecode(nullptr, 0, &einstellung), WebPIDelete);
    if (!dekoder)
        return std::nullopt;
    // The bytes, read in pieces into one buffer the decoder reads from where it is (where the
    // memory the helper may take has room for them: none is no picture, never an exception).
    constexpr uint64_t kStueck = uint64_t{1} << 20;
    const std::unique_ptr<uint8_t[]> daten(kopf.laenge <= SIZE_MAX ? new (std::nothrow) uint8_t[kopf.laenge] : nullptr);
    if (!daten)
        return std::nullopt;
    VP8StatusCode stand = VP8_STATUS_SUSPENDED;
    for (uint64_t da = 0; da < kopf.laenge && stand == VP8_STATUS_SUSPENDED;) {
        const uint64_t n = std::min(kStueck, kopf.laenge - da);
        if (!lies(kopf.ab + da, daten.get() + da, n))
            return std::nullopt;
        da += n;
        stand = WebPIUpdate(dekoder.get(), daten.get(), da);
    }
    if (stand != VP8_STATUS_OK || einstellung.output.width != kopf.groesse.breite ||
        einstellung.output.height != kopf.groesse.hoehe)
        return std::nullopt;
    return Webpbild(std::move(puffer));
}

}  // namespace imaging
