/*
 * Reads a bitmap file into memory without decoding it. `CreateFromFile` empties the object, opens
 * the file, copies the header fields out of a small buffer, checks them against the file's real
 * length, and then sizes and fills the two blocks. The checks must come before the `resize` calls,
 * because the sizes come from the file itself. Each failure after opening goes through one lambda
 * that empties the object again, so no half-read state remains.
 */
#include "tools/print/cDib.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "album/Dateischreiber.h"
#include "platform/Dateien.h"

namespace druck {

namespace {

constexpr uint16_t kSignatur = 0x4D42;  // "BM"
constexpr size_t kDateikopf = 14;
constexpr size_t kInfokopf = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before shifting, since a top byte of 128 or more shifted by 24 would
// overflow a signed int.
uint32_t u32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Closes the descriptor on every way out of `CreateFromFile`; -1 stands for a file that was not
// opened.
struct Datei {
    int fd = -1;
    ~Datei()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

album::Nachricht dibfehler(std::string text, album::Stil stil)
{
    return {std::move(text), stil, Anwendungstitel()};
}

}  // namespace

std::string Anwendungstitel()
{
    return "Brisora";
}

void cDib::leere()
{
    *this = cDib();
}

album::Erfolg cDib::CreateFromFile(const std::string& dateiname)
{
    leere();
    struct stat st {};
    // Asked before opening, so that a missing file gets its own message rather than the general
    // one for a failed open.
    if (::stat(dateiname.c_str(), &st) != 0) {
        return dibfehler("File does not exist:\r\n" + dateiname, album::Stil::Stopp);
    }
    platform::DateiFehler fehler;
    Datei datei{platform::OeffneZumLesen(dateiname, &fehler)};
    if (datei.fd < 0) {
        if (fehler.nummer == EACCES || fehler.nummer == EPERM)
            return dibfehler("File is locked - cannot access:\r\n" + dateiname, album::Stil::Stopp);
        return dibfehler(album::Fehlertext(fehler), album::Stil::Information);
    }
    const auto fremd = [&]() -> album::Erfolg {
        leere();
        return dibfehler("File is not a supported bitmap format:\r\n" + dateiname, album::Stil::Information);
    };
    // The length is taken from the opened descriptor, not from the earlier `stat`, as the name
    // could meanwhile point to another file.
    if (::fstat(datei.fd, &st) != 0)
        return fremd();
    const uint64_t dateilaenge = static_cast<uint64_t>(st.st_size);

    uint8_t kopf[kDateikopf + kInfokopf];
    if (!platform::LiesBei(datei.fd, 0, kopf, kDateikopf) || u16(kopf) != kSignatur)
        return fremd();
    if (!platform::LiesBei(datei.fd, kDateikopf, kopf + kDateikopf, kInfokopf))
        return fremd();
    mTyp = u16(kopf);
    mDateigroesse = u32(kopf + 2);
    mReserviert1 = u16(kopf + 6);
    mReserviert2 = u16(kopf + 8);
    mPixelOffset = u32(kopf + 10);
    const uint8_t* i = kopf + kDateikopf;
    mInfo.biSize = u32(i);
    mInfo.biWidth = static_cast<int32_t>(u32(i + 4));
    mInfo.biHeight = static_cast<int32_t>(u32(i + 8));
    mInfo.biPlanes = u16(i + 12);
    mInfo.biBitCount = u16(i + 14);
    mInfo.biCompression = u32(i + 16);
    mInfo.biSizeImage = u32(i + 20);
    mInfo.biXPelsPerMeter = static_cast<int32_t>(u32(i + 24));
    mInfo.biYPelsPerMeter = static_cast<int32_t>(u32(i + 28));
    mInfo.biClrUsed = u32(i + 32);
    mInfo.biClrImportant = u32(i + 36);

    // The block between the headers and the pixels must hold at least the info header, and
    // everything the headers state must lie inside the file.
    if (mInfo.biSize < kInfokopf || mPixelOffset < kDateikopf + mInfo.biSize || mPixelOffset > dateilaenge)
        return fremd();
    // A negative height is allowed and marks rows stored top-down. INT32_MIN is refused because
    // its positive counterpart does not fit an int32_t.
    if (mInfo.biWidth <= 0 || mInfo.biHeight == 0 || mInfo.biHeight == INT32_MIN)
        return fremd();
    uint64_t pixelbytes = mInfo.biSizeImage;
    if (mInfo.biCompression == kBiRgb || mInfo.biCompression == kBiBitfields) {
        const size_t zeile = platform::ZeilenBytes(mInfo.biWidth, mInfo.biBitCount);
        if (zeile == 0)
            return fremd();
        // For 5 pixels at 24 bits a row is 15 bytes, padded to 16; a height of -3 then needs 48
        // bytes.
        const uint64_t noetig = uint64_t{zeile} * static_cast<uint64_t>(std::abs(int64_t{mInfo.biHeight}));
        if (pixelbytes == 0)
            pixelbytes = noetig;
        if (pixelbytes < noetig)
            return fremd();
    }
    // The subtraction cannot wrap, because the offset was checked against the file length above.
    // The INT32_MAX limit keeps `SizeImage` from turning negative. For other compressions a stated
    // size of 0 ends here, as it cannot be worked out from the rows.
    if (pixelbytes == 0 || pixelbytes > dateilaenge - mPixelOffset || pixelbytes > INT32_MAX)
        return fremd();

    // This block starts at the info header again, so those 40 bytes are held both here and, field
    // by field, in `mInfo`.
    mBitmapInfo.resize(mPixelOffset - kDateikopf);
    mPixel.resize(static_cast<size_t>(pixelbytes));
    if (!platform::LiesBei(datei.fd, kDateikopf, mBitmapInfo.data(), mBitmapInfo.size()) ||
        !platform::LiesBei(datei.fd, mPixelOffset, mPixel.data(), mPixel.size()))
        return fremd();
    return {};
}

}  // namespace druck
