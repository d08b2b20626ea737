#include "tools/print/AviSchreiber.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace druck {

namespace {

constexpr uint32_t kAvihGroesse = 56;
constexpr uint32_t kStrhGroesse = 56;
constexpr uint64_t kAvih = 32;  // offset of the avih data
constexpr uint64_t kStrh = 108;  // offset of the strh data
constexpr uint64_t kStrf = 172;  // offset of the strf data
constexpr uint32_t kSchluesselbild = 0x10;  // AVIIF_KEYFRAME
constexpr uint32_t kHatIndex = 0x10;        // AVIF_HASINDEX

uint64_t gerade(uint64_t n)
{
    return n + (n & 1);
}

struct Puffer {
    std::vector<uint8_t> b;
    void u16(uint32_t w)
    {
        b.push_back(static_cast<uint8_t>(w));
        b.push_back(static_cast<uint8_t>(w >> 8));
    }
    void u32(uint32_t w)
    {
        u16(w & 0xFFFF);
        u16(w >> 16);
    }
};

}  // namespace

AviSchreiber::AviSchreiber(int fd, AviStrom strom) : mFd(fd), mStrom(std::move(strom)) {}

uint64_t AviSchreiber::Dateigroesse(size_t formatgroesse, uint64_t anzahl, uint64_t groesse)
{
    return kStrf + gerade(formatgroesse) + 12 + anzahl * (8 + gerade(groesse)) + 8 + 16 * anzahl;
}

bool AviSchreiber::schreibe(const void* daten, size_t laenge)
{
    iovec teil{const_cast<void*>(daten), laenge};
    return schreibe(&teil, 1);
}

bool AviSchreiber::schreibe(iovec* teile, int anzahl)
{
    while (anzahl > 0) {
        if (teile->iov_len == 0) {
            ++teile;
            --anzahl;
            continue;
        }
        const ssize_t n = ::writev(mFd, teile, anzahl);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        mPosition += static_cast<uint64_t>(n);
        // Past the parts written whole, then into the one written in part.
        auto rest = static_cast<size_t>(n);
        for (; anzahl > 0 && rest >= teile->iov_len; ++teile, --anzahl)
            rest -= teile->iov_len;
        if (anzahl > 0) {
            teile->iov_base = static_cast<uint8_t*>(teile->iov_base) + rest;
            teile->iov_len -= rest;
        }
    }
    return true;
}

bool AviSchreiber::setze32(uint64_t offset, uint32_t wert)
{
    const uint8_t b[4] = {static_cast<uint8_t>(wert), static_cast<uint8_t>(wert >> 8), static_cast<uint8_t>(wert >> 16),
                          static_cast<uint8_t>(wert >> 24)};
    return ::pwrite(mFd, b, 4, static_cast<off_t>(offset)) == 4;
}

bool AviSchreiber::passt(uint64_t weitere)
{
    // The frame, its chunk header, its index entry and the index header must all still fit.
    if (mPosition + weitere + 8 + 16 * (mIndex.size() + 1) + 8 <= kGroessteDatei)
        return true;
    mZuGross = true;
    errno = EFBIG;
    return false;
}

bool AviSchreiber::Beginne()
{
    const uint64_t formatEnde = kStrf + gerade(mStrom.format.size());
    Puffer k;
    k.u32(Fourcc("RIFF"));
    k.u32(0);
    k.u32(Fourcc("AVI "));
    k.u32(Fourcc("LIST"));
    k.u32(static_cast<uint32_t>(formatEnde - 20));
    k.u32(Fourcc("hdrl"));
    k.u32(Fourcc("avih"));
    k.u32(kAvihGroesse);
    k.u32(static_cast<uint32_t>(std::lround(1e6 / mStrom.bilderJeSekunde)));  // microseconds a frame
    k.u32(0);                                                                    // bytes a second: at the end
    k.u32(0);                                                                    // padding granularity
    k.u32(kHatIndex);
    k.u32(0);  // frames: at the end
    k.u32(0);  // initial frames
    k.u32(1);  // streams
    k.u32(mStrom.puffergroesse);
    k.u32(static_cast<uint32_t>(mStrom.breite));
    k.u32(static_cast<uint32_t>(mStrom.hoehe));
    for (int i = 0; i < 4; ++i)
        k.u32(0);
    k.u32(Fourcc("LIST"));
    k.u32(static_cast<uint32_t>(formatEnde - 96));
    k.u32(Fourcc("strl"));
    k.u32(Fourcc("strh"));
    k.u32(kStrhGroesse);
    k.u32(Fourcc("vids"));
    k.u32(mStrom.handler);
    k.u32(0);  // flags
    k.u16(0);  // priority
    k.u16(0);  // language
    k.u32(0);  // initial frames
    k.u32(1);  // scale
    k.u32(static_cast<uint32_t>(mStrom.bilderJeSekunde));
    k.u32(0);  // start
    k.u32(0);  // length: at the end
    k.u32(mStrom.puffergroesse);
    k.u32(0);  // quality
    k.u32(0);  // sample size: frames vary
    k.u16(0);  // rcFrame: left, top, right, bottom as 16-bit numbers on disk
    k.u16(0);
    k.u16(static_cast<uint32_t>(mStrom.breite) & 0xFFFF);
    k.u16(static_cast<uint32_t>(mStrom.hoehe) & 0xFFFF);
    k.u32(Fourcc("strf"));
    k.u32(static_cast<uint32_t>(mStrom.format.size()));
    k.b.insert(k.b.end(), mStrom.format.begin(), mStrom.format.end());
    if (k.b.size() & 1)
        k.b.push_back(0);
    k.u32(Fourcc("LIST"));
    k.u32(0);  // movi size: at the end
    k.u32(Fourcc("movi"));
    mMovi = formatEnde + 8;
    return schreibe(k.b.data(), k.b.size());
}

bool AviSchreiber::schliesseBild(uint64_t anfang, uint64_t laenge, bool aufgefuellt)
{
    if (laenge > UINT32_MAX) {
        mZuGross = true;
        errno = EFBIG;
        return false;
    }
    if ((laenge & 1) && !aufgefuellt && !schreibe("", 1))
        return false;
    if (mPosition + 8 + 16 * (mIndex.size() + 1) > kGroessteDatei) {
        mZuGross = true;
        errno = EFBIG;
        return false;
    }
    // The disk starts on the frame now rather than at the closing sync of the whole file, which
    // then waits for the last frames only. A hint: what it cannot do, that sync does.
    (void)::sync_file_range(mFd, static_cast<off_t>(anfang), static_cast<off_t>(mPosition - anfang),
                            SYNC_FILE_RANGE_WRITE);
    mIndex.push_back({static_cast<uint32_t>(anfang - mMovi), static_cast<uint32_t>(laenge)});
    mGroessterRahmen = std::max(mGroessterRahmen, static_cast<uint32_t>(laenge));
    return true;
}

bool AviSchreiber::SchreibeBild(const uint8_t* daten, size_t laenge)
{
    if (!passt(gerade(laenge)))
        return false;
    const uint64_t anfang = mPosition;
    Puffer kopf;
    kopf.u32(Fourcc(mStrom.komprimiert ? "00dc" : "00db"));
    kopf.u32(static_cast<uint32_t>(laenge));
    // Chunk header, frame and padding byte in one call: a frame is megabytes, its header eight bytes.
    static const uint8_t kFuellbyte = 0;
    iovec teile[3] = {{kopf.b.data(), 8},
                      {const_cast<uint8_t*>(daten), laenge},
                      {const_cast<uint8_t*>(&kFuellbyte), laenge & 1}};
    return schreibe(teile, 3) && schliesseBild(anfang, laenge, true);
}

bool AviSchreiber::SchreibeBildDurch(const std::function<bool(int fd)>& schreibeBild)
{
    if (!passt(0))
        return false;
    const uint64_t anfang = mPosition;
    Puffer kopf;
    kopf.u32(Fourcc(mStrom.komprimiert ? "00dc" : "00db"));
    kopf.u32(0);
    if (!schreibe(kopf.b.data(), 8) || !schreibeBild(mFd))
        return false;
    const off_t ende = ::lseek(mFd, 0, SEEK_CUR);
    if (ende < 0)
        return false;
    mPosition = static_cast<uint64_t>(ende);
    const uint64_t laenge = mPosition - anfang - 8;
    return setze32(anfang + 4, static_cast<uint32_t>(laenge)) && schliesseBild(anfang, laenge, false);
}

bool AviSchreiber::Beende()
{
    const uint64_t moviEnde = mPosition;
    Puffer idx;
    idx.u32(Fourcc("idx1"));
    idx.u32(static_cast<uint32_t>(16 * mIndex.size()));
    for (const Eintrag& e : mIndex) {
        idx.u32(Fourcc(mStrom.komprimiert ? "00dc" : "00db"));
        idx.u32(kSchluesselbild);
        idx.u32(e.offset);
        idx.u32(e.groesse);
    }
    if (!schreibe(idx.b.data(), idx.b.size()))
        return false;
    const uint32_t puffer = std::max(mStrom.puffergroesse, mGroessterRahmen);
    const auto bilder = static_cast<uint32_t>(mIndex.size());
    return setze32(4, static_cast<uint32_t>(mPosition - 8)) &&
           setze32(kAvih + 4, static_cast<uint32_t>(std::min<uint64_t>(uint64_t{puffer} * mStrom.bilderJeSekunde, UINT32_MAX))) &&
           setze32(kAvih + 16, bilder) && setze32(kAvih + 28, puffer) && setze32(kStrh + 32, bilder) &&
           setze32(kStrh + 36, puffer) && setze32(mMovi - 4, static_cast<uint32_t>(moviEnde - mMovi));
}

}  // namespace druck
