/*
 * Turns the picture records into the snapshot's byte string and back. Both directions move numbers
 * byte by byte with shifts, so the layout does not depend on the machine's byte order. Writing
 * encodes the records, adds the tail of a longer old file and hands the result to the atomic
 * writer. Reading loads the whole file and walks it with one cursor, so the order of fields in the
 * encoder and the decoder must stay the same.
 */
#include "tools/panorama/PanoQuelle.h"

#include <algorithm>

namespace panowerk {
namespace {

// Appends the low `bytes` bytes of `wert`, lowest first: 0x0102 with 2 bytes gives 02, 01. Higher
// bits are dropped.
void Schreibe(platform::Bytes& b, uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<uint8_t>(wert >> (8 * i)));
}

// Keeps a reference, so the byte buffer must outlive the reader. `mPos` never passes the buffer's
// size, which keeps the unsigned subtraction in the length checks from wrapping.
class Leser {
public:
    explicit Leser(const platform::Bytes& b) : mB(b) {}
    bool Lies(uint32_t& wert, int bytes)
    {
        if (mB.size() - mPos < static_cast<size_t>(bytes))
            return false;
        wert = 0;
        for (int i = 0; i < bytes; ++i)
            wert |= uint32_t{mB[mPos + static_cast<size_t>(i)]} << (8 * i);
        mPos += static_cast<size_t>(bytes);
        return true;
    }
    bool Lies32(int32_t& wert)
    {
        uint32_t w = 0;
        if (!Lies(w, 4))
            return false;
        wert = static_cast<int32_t>(w);
        return true;
    }
    bool LiesText(std::string& text, size_t laenge)
    {
        if (mB.size() - mPos < laenge)
            return false;
        text.assign(reinterpret_cast<const char*>(mB.data() + mPos), laenge);
        mPos += laenge;
        return true;
    }

private:
    const platform::Bytes& mB;
    size_t mPos = 0;
};

}  // namespace

platform::Bytes KodiereSchnappschuss(const std::vector<tPanoQuelle>& quelle)
{
    platform::Bytes b;
    for (const tPanoQuelle& q : quelle) {
        Schreibe(b, static_cast<uint32_t>(q.NahtX), 4);
        Schreibe(b, static_cast<uint16_t>(q.Reserve1), 2);
        for (const int32_t w : {q.VersatzY, q.Reserve2, q.Reserve3, q.BreiteOriginal, q.HoeheOriginal, q.BreiteArbeit,
                                q.HoeheArbeit})
            Schreibe(b, static_cast<uint32_t>(w), 4);
        // A path never comes near 65535 bytes; a longer one is cut there rather than wrapped.
        const size_t l = std::min<size_t>(q.Quelldatei.size(), 0xFFFF);
        Schreibe(b, static_cast<uint32_t>(l), 2);
        b.insert(b.end(), q.Quelldatei.begin(), q.Quelldatei.begin() + static_cast<ptrdiff_t>(l));
    }
    return b;
}

std::optional<platform::DateiFehler> SchreibeSchnappschuss(const std::string& pfad,
                                                          const std::vector<tPanoQuelle>& quelle)
{
    platform::Bytes neu = KodiereSchnappschuss(quelle);
    // Old file 120 bytes, new records 80: bytes 80 to 119 of the old file are appended.
    if (const auto alt = platform::LeseDatei(pfad); alt && alt->size() > neu.size())
        neu.insert(neu.end(), alt->begin() + static_cast<ptrdiff_t>(neu.size()), alt->end());
    return platform::SchreibeAtomar(pfad, neu);
}

std::optional<std::vector<tPanoQuelle>> LiesSchnappschuss(const std::string& pfad, size_t anzahl)
{
    const auto bytes = platform::LeseDatei(pfad);
    if (!bytes)
        return std::nullopt;
    Leser l(*bytes);
    // The file holds no record count, so the caller has to know it.
    std::vector<tPanoQuelle> quelle(anzahl);
    for (tPanoQuelle& q : quelle) {
        uint32_t r1 = 0;
        uint32_t laenge = 0;
        // A record takes 36 bytes plus its path; the chain stops at the first field that does not
        // fit.
        if (!l.Lies32(q.NahtX) || !l.Lies(r1, 2) || !l.Lies32(q.VersatzY) || !l.Lies32(q.Reserve2) ||
            !l.Lies32(q.Reserve3) || !l.Lies32(q.BreiteOriginal) || !l.Lies32(q.HoeheOriginal) ||
            !l.Lies32(q.BreiteArbeit) || !l.Lies32(q.HoeheArbeit) || !l.Lies(laenge, 2) ||
            !l.LiesText(q.Quelldatei, laenge))
            return std::nullopt;
        q.Reserve1 = static_cast<int16_t>(r1);
    }
    return quelle;
}

}  // namespace panowerk
