/*
 * Presents chosen chunks of a file, set between two blocks of the caller's bytes, as one
 * continuous run. The constructor walks the chunks once to count them and add up their bytes,
 * which fixes the run's size before the first read. Folge hands out callbacks bound to this
 * object; they turn a place in the run into a place in the file by walking on from the current
 * chunk. Reads and data queries both move that current chunk, so two threads must not use one run
 * at once.
 */
#include "imaging/Chunkfolge.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace imaging {

namespace {

uint32_t laengeBei(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool istArt(const uint8_t* typ, const Chunkart& art)
{
    return std::memcmp(typ, art.data(), art.size()) == 0;
}

}  // namespace

Chunkfolge::Chunkfolge(const Bytefolge& datei, uint64_t ab, std::optional<Chunkart> art, std::vector<Chunkart> ende,
                       bool ganz, std::vector<uint8_t> vorn, std::vector<uint8_t> hinten)
    : mDatei(datei), mAb(ab), mArt(art), mEnde(std::move(ende)), mGanz(ganz), mVorn(std::move(vorn)),
      mHinten(std::move(hinten))
{
    for (auto teil = suche(mAb, mVorn.size()); teil; teil = suche(teil->naechster, teil->folge + teil->laenge)) {
        ++mTeile;
        mChunkbytes += teil->laenge;
    }
}

std::optional<Chunkfolge::Teil> Chunkfolge::suche(uint64_t stelle, uint64_t folge) const
{
    for (;;) {
        uint8_t kopf[8];
        // Length, type and check sum take 12 bytes beside the data. Comparing what is left of the
        // file, not a sum, keeps a large position from wrapping.
        if (stelle > mDatei.groesse || mDatei.groesse - stelle < 12 || !mDatei.lies(stelle, kopf, sizeof kopf))
            return std::nullopt;
        const uint64_t laenge = laengeBei(kopf);
        if (laenge > mDatei.groesse - stelle - 12)
            return std::nullopt;
        const uint64_t naechster = stelle + 12 + laenge;
        if (std::any_of(mEnde.begin(), mEnde.end(), [&kopf](const Chunkart& a) { return istArt(kopf + 4, a); }))
            return std::nullopt;
        // Unless chunks are taken whole, an empty one is skipped and Leer does not count it. A
        // chunk at 100 with 5 data bytes gives place 108 and 5 bytes, or whole 100 and 17; the
        // next is at 117 either way.
        if ((!mArt || istArt(kopf + 4, *mArt)) && (mGanz || laenge > 0))
            return Teil{mGanz ? stelle : stelle + 8, folge, mGanz ? laenge + 12 : laenge, naechster};
        stelle = naechster;
    }
}

bool Chunkfolge::stelleAuf(uint64_t stelle)
{
    if (!mTeil || stelle < mTeil->folge)
        mTeil = suche(mAb, mVorn.size());
    // A chunk's place in the run is the sum of those before it, so it can only be found in order.
    while (mTeil && stelle >= mTeil->folge + mTeil->laenge)
        mTeil = suche(mTeil->naechster, mTeil->folge + mTeil->laenge);
    return mTeil.has_value();
}

bool Chunkfolge::lies(uint64_t stelle, uint8_t* ziel, size_t n)
{
    const uint64_t chunksEnde = mVorn.size() + mChunkbytes;
    // Checked for the whole range first, so a read past the run's end writes nothing.
    if (stelle > chunksEnde + mHinten.size() || n > chunksEnde + mHinten.size() - stelle)
        return false;
    while (n > 0) {
        size_t stueck = 0;
        if (stelle < mVorn.size()) {
            stueck = static_cast<size_t>(std::min<uint64_t>(n, mVorn.size() - stelle));
            std::memcpy(ziel, mVorn.data() + stelle, stueck);
        } else if (stelle >= chunksEnde) {
            stueck = n;
            std::memcpy(ziel, mHinten.data() + (stelle - chunksEnde), stueck);
        } else {
            if (!stelleAuf(stelle))
                return false;
            const uint64_t imTeil = stelle - mTeil->folge;
            // A read is split at each chunk's end: with 2 bytes in front and a first chunk of 5,
            // reading 6 from place 1 copies 1, then 5.
            stueck = static_cast<size_t>(std::min<uint64_t>(n, mTeil->laenge - imTeil));
            if (!mDatei.lies(mTeil->datei + imTeil, ziel, stueck))
                return false;
        }
        stelle += stueck;
        ziel += stueck;
        n -= stueck;
    }
    return true;
}

uint64_t Chunkfolge::daten(uint64_t stelle)
{
    const uint64_t chunksEnde = mVorn.size() + mChunkbytes;
    while (stelle >= mVorn.size() && stelle < chunksEnde && stelleAuf(stelle)) {
        const uint64_t imTeil = stelle - mTeil->folge;
        const uint64_t da = mDatei.daten(mTeil->datei + imTeil);
        // A result past this chunk lies in framing or another chunk, so the search resumes at the
        // next chunk taken.
        if (da < mTeil->datei + mTeil->laenge)
            return mTeil->folge + (da - mTeil->datei);
        stelle = mTeil->folge + mTeil->laenge;
    }
    return stelle;
}

Bytefolge Chunkfolge::Folge()
{
    Bytefolge folge;
    folge.lies = [this](uint64_t stelle, uint8_t* ziel, size_t n) { return lies(stelle, ziel, n); };
    folge.groesse = mVorn.size() + mChunkbytes + mHinten.size();
    if (mDatei.daten)
        folge.daten = [this](uint64_t stelle) { return daten(stelle); };
    folge.loch = mDatei.loch;
    return folge;
}

}  // namespace imaging
