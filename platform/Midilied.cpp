#include "platform/Midilied.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace platform {

namespace {

// The synthesiser's player takes no more tracks: a song of more fails to load there.
constexpr uint16_t kHoechsteSpuren = 127;

uint32_t zahl32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t zahl16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// The length the synthesiser demands of a meta event of kind `art`; -1 for a kind of any length.
int metalaenge(uint8_t art)
{
    switch (art) {
    case 0x2F: return 0;  // end of track
    case 0x51: return 3;  // tempo
    case 0x54: return 5;  // SMPTE offset
    case 0x58: return 4;  // time signature
    case 0x59: return 2;  // key signature
    default: return -1;
    }
}

// An event of a track: when it comes (ticks from the track's start), its bytes without the delta
// time, and whether it strikes a note.
using Ereignisfolge = std::function<void(uint64_t tick, std::span<const uint8_t> ereignis, bool note)>;

// One track chunk's events, read as far as they go.
class Spurleser {
public:
    explicit Spurleser(std::span<const uint8_t> daten) : mDaten(daten) {}

    // Whether every event is whole and may stand in a file; each one up to the end of the track
    // goes to `folge`.
    bool Lies(const Ereignisfolge& folge)
    {
        uint8_t status = 0;  // the running status: none at the start, after SysEx and meta events
        uint64_t tick = 0;
        while (mStelle < mDaten.size()) {
            uint32_t delta = 0;
            if (!laenge(delta) || mStelle >= mDaten.size())
                return false;
            tick += delta;
            const size_t anfang = mStelle;
            const uint8_t b = mDaten[mStelle];
            if (b == 0xFF) {
                uint32_t n = 0;
                if (++mStelle >= mDaten.size())
                    return false;
                const uint8_t art = mDaten[mStelle++];
                if (!laenge(n) || n > mDaten.size() - mStelle)
                    return false;
                if (const int soll = metalaenge(art); soll >= 0 && n != static_cast<uint32_t>(soll))
                    return false;
                mStelle += n;
                folge(tick, mDaten.subspan(anfang, mStelle - anfang), false);
                if (art == 0x2F)
                    return true;  // the end of the track: what follows is not played
                status = 0;
                continue;
            }
            // SysEx; the synthesiser refuses the escape event (0xF7) that would continue one.
            if (b == 0xF0) {
                uint32_t n = 0;
                ++mStelle;
                if (!laenge(n) || n > mDaten.size() - mStelle)
                    return false;
                mStelle += n;
                folge(tick, mDaten.subspan(anfang, mStelle - anfang), false);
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
            const bool note = (status & 0xF0) == 0x90 && mDaten[mStelle + 1] > 0;
            mStelle += daten;
            folge(tick, mDaten.subspan(anfang, mStelle - anfang), note);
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

void haengeAn(std::vector<uint8_t>& bytes, uint32_t zahl)
{
    for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
        bytes.push_back(static_cast<uint8_t>(zahl >> verschiebung));
}

// A delta time as a variable-length number.
void haengeDeltaAn(std::vector<uint8_t>& bytes, uint32_t delta)
{
    uint8_t teile[5];
    int n = 0;
    do {
        teile[n++] = static_cast<uint8_t>(delta & 0x7F);
        delta >>= 7;
    } while (delta > 0);
    while (n > 0) {
        --n;
        bytes.push_back(static_cast<uint8_t>(teile[n] | (n > 0 ? 0x80 : 0)));
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> Midilied(std::span<const uint8_t> datei)
{
    if (datei.size() < 14 || std::memcmp(datei.data(), "MThd", 4) != 0)
        return std::nullopt;
    const uint32_t kopflaenge = zahl32(datei.data() + 4);
    const uint16_t format = zahl16(datei.data() + 8);
    const uint16_t spuren = zahl16(datei.data() + 10);
    const uint16_t teilung = zahl16(datei.data() + 12);
    if (kopflaenge < 6 || kopflaenge > datei.size() - 8 || format > 2 || spuren == 0 || spuren > kHoechsteSpuren
        || (teilung & 0x8000))
        return std::nullopt;
    // The track chunks, each read whole; the first note struck in any of them.
    std::vector<std::span<const uint8_t>> spurdaten;
    size_t stelle = 8 + size_t{kopflaenge};
    uint64_t ersteNote = UINT64_MAX;
    while (spurdaten.size() < spuren) {
        if (datei.size() - stelle < 8)
            return std::nullopt;
        const uint32_t laenge = zahl32(datei.data() + stelle + 4);
        if (laenge > datei.size() - stelle - 8)
            return std::nullopt;
        const auto stueck = datei.subspan(stelle, 8 + size_t{laenge});
        stelle += stueck.size();
        if (std::memcmp(stueck.data(), "MTrk", 4) != 0)
            continue;
        const bool ganz = Spurleser(stueck.subspan(8)).Lies([&](uint64_t tick, std::span<const uint8_t>, bool note) {
            if (note)
                ersteNote = std::min(ersteNote, tick);
        });
        if (!ganz)
            return std::nullopt;
        spurdaten.push_back(stueck.subspan(8));
    }
    if (ersteNote == UINT64_MAX)
        return std::nullopt;
    // Silence before the first note is cut to one beat: the synthesiser would render all of it
    // before the first sound. What comes before in the tracks (instruments, tempo) stays, at once.
    const uint64_t vorlauf = ersteNote - std::min<uint64_t>(ersteNote, teilung);
    std::vector<uint8_t> lied(datei.begin(), datei.begin() + 14);
    lied[7] = 6;
    lied[4] = lied[5] = lied[6] = 0;
    std::vector<uint8_t> spur;
    for (const auto daten : spurdaten) {
        spur.clear();
        uint64_t zuletzt = 0;
        (void)Spurleser(daten).Lies([&](uint64_t tick, std::span<const uint8_t> ereignis, bool) {
            const uint64_t neu = tick - std::min(tick, vorlauf);
            // A delta no longer than the one read: it fits a delta time's four bytes.
            haengeDeltaAn(spur, static_cast<uint32_t>(neu - zuletzt));
            spur.insert(spur.end(), ereignis.begin(), ereignis.end());
            zuletzt = neu;
        });
        lied.insert(lied.end(), {'M', 'T', 'r', 'k'});
        haengeAn(lied, static_cast<uint32_t>(spur.size()));
        lied.insert(lied.end(), spur.begin(), spur.end());
    }
    return lied;
}

}  // namespace platform
