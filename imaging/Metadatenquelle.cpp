/*
 * Serves an open file to exiv2 as a read-only `BasicIo`. Reads go through `platform::LiesBei` at a
 * position kept in `mStelle`, which `read` advances and `seek` sets, so the descriptor's own
 * offset plays no part. `mmap` instead builds a copy in memory in which the ranges named by
 * `TiffBilddaten` stay zero; it lasts until `munmap`, `close` or destruction. Writing is refused
 * throughout, and a failed read is remembered in `mFehler`.
 */
#include "imaging/Metadatenquelle.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "imaging/TiffDatei.h"
#include "platform/Dateien.h"

namespace imaging {

Metadatenquelle::Metadatenquelle(int fd, std::string pfad) : mFd(fd), mPfad(std::move(pfad))
{
    // The size is taken once and bounds every later read; anything but a regular file counts as
    // empty.
    struct stat info {};
    mGroesse = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
}

// Releases the mapping alone; closing the descriptor is left to its owner.
Metadatenquelle::~Metadatenquelle()
{
    (void)munmap();
}

// Rewinds only: an earlier error stays set, and an existing mapping is kept.
int Metadatenquelle::open()
{
    mStelle = 0;
    mEnde = false;
    return 0;
}

int Metadatenquelle::close()
{
    return munmap();
}

long Metadatenquelle::write(const Exiv2::byte*, long)
{
    return 0;
}

long Metadatenquelle::write(Exiv2::BasicIo&)
{
    return 0;
}

int Metadatenquelle::putb(Exiv2::byte)
{
    return EOF;
}

void Metadatenquelle::transfer(Exiv2::BasicIo&)
{
    mFehler = true;
}

Exiv2::DataBuf Metadatenquelle::read(long anzahl)
{
    // No more than the file still holds is allocated, whatever a length in it says.
    const uint64_t rest = mStelle < mGroesse ? mGroesse - mStelle : 0;
    Exiv2::DataBuf puffer(static_cast<long>(std::min<uint64_t>(static_cast<uint64_t>(std::max(anzahl, 0L)), rest)));
    puffer.size_ = read(puffer.pData_, puffer.size_);
    if (puffer.size_ < anzahl)
        mEnde = true;
    return puffer;
}

long Metadatenquelle::read(Exiv2::byte* ziel, long anzahl)
{
    if (anzahl <= 0)
        return 0;
    // A position past the end leaves 0 here rather than wrapping round. With 100 bytes and the
    // position at 90, a request for 20 returns 10 and sets `mEnde`.
    const uint64_t rest = mStelle < mGroesse ? mGroesse - mStelle : 0;
    const auto n = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(anzahl), rest));
    if (n > 0 && !platform::LiesBei(mFd, mStelle, ziel, n)) {
        mFehler = true;
        return 0;
    }
    mStelle += n;
    if (n < static_cast<size_t>(anzahl))
        mEnde = true;
    return static_cast<long>(n);
}

int Metadatenquelle::getb()
{
    Exiv2::byte zeichen = 0;
    return read(&zeichen, 1) == 1 ? zeichen : EOF;
}

int Metadatenquelle::seek(long versatz, Position ab)
{
    const int64_t basis = ab == beg ? 0 : ab == cur ? static_cast<int64_t>(mStelle) : static_cast<int64_t>(mGroesse);
    const int64_t ziel = basis + versatz;
    // A target before the start leaves the position unchanged; one past the end is accepted, and
    // the next read returns nothing.
    if (ziel < 0)
        return 1;
    mStelle = static_cast<uint64_t>(ziel);
    mEnde = false;
    return 0;
}

Exiv2::byte* Metadatenquelle::mmap(bool schreibbar)
{
    if (schreibbar || mGroesse == 0 || mGroesse > static_cast<uint64_t>(LONG_MAX))
        return nullptr;
    if (mAbbild)
        return mAbbild;
    // Memory the system gives no page of until it is written: the first page's pixel data stay
    // unread, zeros.
    void* abbild = ::mmap(nullptr, mGroesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (abbild == MAP_FAILED)
        return nullptr;
    auto* bytes = static_cast<Exiv2::byte*>(abbild);
    std::vector<std::pair<uint64_t, uint64_t>> auslassen = TiffBilddaten(mFd);
    std::sort(auslassen.begin(), auslassen.end());
    uint64_t von = 0;
    // Added after sorting as an empty range at the end of the file, so the loop also reads what
    // follows the last gap.
    auslassen.emplace_back(mGroesse, 0);
    // `von` is the first byte not yet dealt with. For 100 bytes and gaps (10, 20) and (25, 15), it
    // reads 0–9, moves to 30, then to 40 without reading, and finally reads 40–99.
    for (const auto& [stelle, laenge] : auslassen) {
        if (stelle > von && !platform::LiesBei(mFd, von, bytes + von, static_cast<size_t>(std::min(stelle, mGroesse) - von))) {
            ::munmap(abbild, mGroesse);
            mFehler = true;
            return nullptr;
        }
        von = std::max(von, std::min(mGroesse, stelle + laenge));
    }
    mAbbild = bytes;
    return mAbbild;
}

int Metadatenquelle::munmap()
{
    if (mAbbild)
        ::munmap(mAbbild, mGroesse);
    mAbbild = nullptr;
    return 0;
}

long Metadatenquelle::tell() const
{
    return static_cast<long>(mStelle);
}

size_t Metadatenquelle::size() const
{
    return static_cast<size_t>(mGroesse);
}

bool Metadatenquelle::isopen() const
{
    return true;
}

int Metadatenquelle::error() const
{
    return mFehler ? 1 : 0;
}

bool Metadatenquelle::eof() const
{
    return mEnde;
}

std::string Metadatenquelle::path() const
{
    return mPfad;
}

}  // namespace imaging
