/*
 * Reads type, size and depth from fixed header offsets for PNG, GIF and BMP, and otherwise walks
 * JPEG segments up to the frame header. The file overload fills a zeroed buffer and passes it to
 * the overload that parses. Results are reset first, so unrecognised input leaves zeros.
 */
#include "imaging/CImageInfo.h"

#include <unistd.h>

#include <algorithm>

#include "platform/Dateien.h"

namespace imaging {

namespace {

constexpr size_t kPuffer = 65536;
// Leaves room to read past a scan position unchecked: the frame fields reach at most index 65525 +
// 8, inside the buffer.
constexpr size_t kGrenze = 65525;

}  // namespace

void CImageInfo::ReadImageInfo(const std::string& dateiname)
{
    std::vector<uint8_t> kopf(kPuffer, 0);
    const int fd = platform::OeffneZumLesen(dateiname);
    for (size_t gelesen = 0; fd >= 0 && gelesen < kPuffer;) {
        // `read` may deliver less than asked, so it repeats until the buffer is full, the file
        // ends or an error occurs.
        const ssize_t n = ::read(fd, kopf.data() + gelesen, kPuffer - gelesen);
        if (n <= 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    if (fd >= 0)
        ::close(fd);
    ReadImageInfo(kopf);
}

void CImageInfo::ReadImageInfo(const std::vector<uint8_t>& eingabe)
{
    mWidth = mHeight = mImageType = 0;
    mDepth = 0;
    // Bytes beyond the end of a shorter file read as 0.
    std::vector<uint8_t> b(kPuffer, 0);
    std::copy_n(eingabe.begin(), std::min(eingabe.size(), kPuffer), b.begin());
    auto wort = [&](size_t hoch, size_t tief) { return int32_t{b[hoch]} * 256 + b[tief]; };

    if (b[0] == 137 && b[1] == 'P' && b[2] == 'N') {
        mImageType = 3;
        const uint8_t bits = b[24];
        // Bits per sample times channels: 8-bit RGBA gives 32.
        switch (b[25]) {
        case 0: mDepth = bits; break;
        case 2: mDepth = static_cast<uint8_t>(bits * 3); break;
        case 3: mDepth = 8; break;
        case 4: mDepth = static_cast<uint8_t>(bits * 2); break;
        case 6: mDepth = static_cast<uint8_t>(bits * 4); break;
        default: mImageType = 0; break;
        }
        if (mImageType == 3) {
            mWidth = wort(18, 19);
            mHeight = wort(22, 23);
        }
    }
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        mImageType = 1;
        mWidth = wort(7, 6);
        mHeight = wort(9, 8);
        mDepth = static_cast<uint8_t>((b[10] & 7) + 1);
    }
    if (b[0] == 'B' && b[1] == 'M') {
        mImageType = 4;
        mWidth = wort(19, 18);
        mHeight = wort(23, 22);
        mDepth = b[28];
    }
    if (mImageType != 0)
        return;

    size_t i = 0;
    while (!(b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF)) {
        if (++i >= kGrenze)
            return;
    }
    size_t p = i + 2;
    if (p >= kGrenze)
        return;
    for (;;) {
        const bool marke = b[p] == 0xFF && b[p + 1] != 0xFF;
        ++p;
        if (!marke) {
            if (p >= kGrenze)
                return;
            continue;
        }
        const uint8_t m = b[p];
        // C4, C8 and CC lie within the range but do not start a frame.
        const bool rahmen = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (rahmen) {
            mImageType = 2;
            mHeight = wort(p + 4, p + 5);
            mWidth = wort(p + 6, p + 7);
            mDepth = static_cast<uint8_t>(b[p + 8] * 8);
            return;
        }
        // The length counts its own two bytes but not the marker, so this lands on the segment's
        // last byte: marker at 3 and length 16 give 19, and the next FF is at 20.
        p += static_cast<size_t>(wort(p + 1, p + 2));
        if (p >= kGrenze)
            return;
    }
}

}  // namespace imaging
