#include "platform/Midilied.h"

#include <cstring>

namespace platform {

namespace {

uint32_t zahl32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t zahl16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// One track chunk's events, read as far as they go.
class Spurleser {
public:
    explicit Spurleser(std::span<const uint8_t> daten) : mDaten(daten) {}

    // Whether every event is whole and may stand in a file; `klingt` learns of a note played.
    bool Lies(bool& klingt)
    {
        uint8_t status = 0;  // the running status: none at the start, after SysEx and meta events
        while (mStelle < mDaten.size()) {
            uint32_t delta = 0;
            if (!laenge(delta) || mStelle >= mDaten.size())
                return false;
            const uint8_t b = mDaten[mStelle];
            if (b == 0xFF) {
                uint32_t n = 0;
                if (++mStelle >= mDaten.size())
                    return false;
                const uint8_t art = mDaten[mStelle++];
                if (!laenge(n) || n > mDaten.size() - mStelle)
                    return false;
                mStelle += n;
                if (art == 0x2F)
                    return true;  // the end of the track: what follows is not played
                status = 0;
                continue;
            }
            if (b == 0xF0 || b == 0xF7) {
                uint32_t n = 0;
                ++mStelle;
                if (!laenge(n) || n > mDaten.size() - mStelle)
                    return false;
                mStelle += n;
                status = 0;
                continue;
            }
            if (b >= 0xF0)
                return false;
            if (b & 0x80) {
                status = b;
                ++mStelle;
            } else if (status == 0) {
                return false;
            }
            const size_t daten = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (daten > mDaten.size() - mStelle)
                return false;
            for (size_t i = 0; i < daten; ++i)
                if (mDaten[mStelle + i] & 0x80)
                    return false;
            if ((status & 0xF0) == 0x90 && mDaten[mStelle + 1] > 0)
                klingt = true;
            mStelle += daten;
        }
        return true;
    }

private:
    // A variable-length number of at most four bytes, inside the chunk.
    bool laenge(uint32_t& n)
    {
        n = 0;
        for (int i = 0; i < 4; ++i) {
            if (mStelle >= mDaten.size())
                return false;
            const uint8_t b = mDaten[mStelle++];
            n = (n << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    std::span<const uint8_t> mDaten;
    size_t mStelle = 0;
};

}  // namespace

std::optional<std::vector<uint8_t>> Midilied(std::span<const uint8_t> datei)
{
    if (datei.size() < 14 || std::memcmp(datei.data(), "MThd", 4) != 0)
        return std::nullopt;
    const uint32_t kopflaenge = zahl32(datei.data() + 4);
    const uint16_t format = zahl16(datei.data() + 8);
    const uint16_t spuren = zahl16(datei.data() + 10);
    const uint16_t teilung = zahl16(datei.data() + 12);
    if (kopflaenge < 6 || kopflaenge > datei.size() - 8 || format > 2 || spuren == 0 || (teilung & 0x8000))
        return std::nullopt;
    std::vector<uint8_t> lied(datei.begin(), datei.begin() + 14);
    lied[7] = 6;
    lied[4] = lied[5] = lied[6] = 0;
    size_t stelle = 8 + size_t{kopflaenge};
    bool klingt = false;
    for (uint16_t spur = 0; spur < spuren;) {
        if (datei.size() - stelle < 8)
            return std::nullopt;
        const uint32_t laenge = zahl32(datei.data() + stelle + 4);
        if (laenge > datei.size() - stelle - 8)
            return std::nullopt;
        const auto stueck = datei.subspan(stelle, 8 + size_t{laenge});
        stelle += stueck.size();
        if (std::memcmp(stueck.data(), "MTrk", 4) != 0)
            continue;
        if (!Spurleser(stueck.subspan(8)).Lies(klingt))
            return std::nullopt;
        lied.insert(lied.end(), stueck.begin(), stueck.end());
        ++spur;
    }
    if (!klingt)
        return std::nullopt;
    return lied;
}

}  // namespace platform
