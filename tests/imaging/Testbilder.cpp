/*
 * Produces small pictures with known content and writes them as JPEG, PNG or TIFF files. One
 * gradient, computed as packed blue, green, red rows from the top down, feeds both the plain JPEG
 * writer and the FreeImage writer, so a test can work out the expected colour of a pixel from its
 * position. The corner JPEG instead marks one quarter and can carry an Exif orientation, built
 * byte by byte and spliced into the compressed data. A failed compression throws
 * std::runtime_error.
 */
#include "imaging/Testbilder.h"

#include <FreeImage.h>
#include <turbojpeg.h>

#include <fstream>
#include <stdexcept>

namespace testbilder {

std::vector<uint8_t> Muster(int breite, int hoehe)
{
    std::vector<uint8_t> p(static_cast<size_t>(breite * hoehe * 3));
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            uint8_t* q = &p[static_cast<size_t>((y * breite + x) * 3)];
            // Values wrap at 256: blue starts again at 0 from x = 128, and green at y = 86 is 258
            // - 256 = 2.
            q[0] = static_cast<uint8_t>(2 * x);
            q[1] = static_cast<uint8_t>(3 * y);
            q[2] = 120;
        }
    return p;
}

void SchreibeJpeg(const std::string& pfad, int breite, int hoehe, int qualitaet, bool grau)
{
    tjhandle tj = tjInitCompress();
    std::vector<uint8_t> pixel = Muster(breite, hoehe);
    if (grau)
        for (size_t i = 0; i < pixel.size(); i += 3)
            pixel[i + 1] = pixel[i + 2] = pixel[i];
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    // The null buffer lets TurboJPEG allocate the output, which is why tjFree must release it. A
    // pitch of 0 means rows without padding. 4:4:4 keeps colour at full resolution, so
    // neighbouring columns do not share it.
    if (tjCompress2(tj, pixel.data(), breite, 0, hoehe, TJPF_BGR, &jpeg, &laenge, grau ? TJSAMP_GRAY : TJSAMP_444,
                    qualitaet, 0) != 0)
        throw std::runtime_error(tjGetErrorStr2(tj));
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), static_cast<std::streamsize>(laenge));
    tjFree(jpeg);
    tjDestroy(tj);
}

std::vector<uint8_t> ExifSegment(int ausrichtung, bool intel)
{
    std::vector<uint8_t> tiff = intel ? std::vector<uint8_t>{'I', 'I'} : std::vector<uint8_t>{'M', 'M'};
    auto u16 = [&](uint16_t v) {
        if (intel)
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
        else
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
    };
    // Each half goes through u16, which orders its bytes; here only the order of the halves is
    // chosen. The 8 becomes 08 00 00 00 for Intel and 00 00 00 08 for Motorola.
    auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(intel ? v : v >> 16));
        u16(static_cast<uint16_t>(intel ? v >> 16 : v));
    };
    u16(42);
    u32(8);
    u16(1);
    // One directory entry: tag 0x0112 is the orientation, type 3 a 16-bit value, count 1. The
    // value sits at the front of a 4-byte field, so a zero word fills it up; the last zero says no
    // further directory follows.
    u16(0x0112);
    u16(3);
    u32(1);
    u16(static_cast<uint16_t>(ausrichtung));
    u16(0);
    u32(0);
    std::vector<uint8_t> seg = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    seg.insert(seg.end(), tiff.begin(), tiff.end());
    // The length is big-endian whatever the TIFF byte order and leaves out the two marker bytes:
    // 36 bytes in all give 34.
    seg[2] = static_cast<uint8_t>((seg.size() - 2) >> 8);
    seg[3] = static_cast<uint8_t>(seg.size() - 2);
    return seg;
}

std::vector<uint8_t> SchreibeEckenJpeg(const std::string& pfad, int breite, int hoehe, int ausrichtung)
{
    std::vector<uint8_t> pixel(static_cast<size_t>(breite * hoehe * 3));
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            uint8_t* q = &pixel[static_cast<size_t>((y * breite + x) * 3)];
            // The upper left quarter is red and the rest blue, so where red ends up shows how the
            // picture was turned.
            const bool ecke = x < breite / 2 && y < hoehe / 2;
            q[0] = ecke ? 0 : 230;   // blue
            q[1] = 0;
            q[2] = ecke ? 230 : 0;   // red
        }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    if (tjCompress2(tj, pixel.data(), breite, 0, hoehe, TJPF_BGR, &jpeg, &laenge, TJSAMP_420, 95, 0) != 0)
        throw std::runtime_error(tjGetErrorStr2(tj));
    std::vector<uint8_t> bytes(jpeg, jpeg + laenge);
    tjFree(jpeg);
    tjDestroy(tj);
    if (ausrichtung != 0) {
        const std::vector<uint8_t> seg = ExifSegment(ausrichtung);
        // The segment goes directly behind the two-byte start marker, ahead of all other segments.
        bytes.insert(bytes.begin() + 2, seg.begin(), seg.end());
    }
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void SchreibeFreeImage(const std::string& pfad, int breite, int hoehe, bool tiff, bool sechzehnBit)
{
    const std::vector<uint8_t> muster = Muster(breite, hoehe);
    FIBITMAP* dib = sechzehnBit ? FreeImage_AllocateT(FIT_RGB16, breite, hoehe) : FreeImage_Allocate(breite, hoehe, 24);
    for (int y = 0; y < hoehe; ++y) {
        // FreeImage counts scan lines from the bottom, the pattern from the top.
        BYTE* zeile = FreeImage_GetScanLine(dib, hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const uint8_t* q = &muster[static_cast<size_t>((y * breite + x) * 3)];
            if (sechzehnBit) {
                auto* p = reinterpret_cast<FIRGB16*>(zeile) + x;
                // 257 spreads a byte over the whole 16-bit range: 255 becomes 65535 and 120
                // becomes 0x7878.
                p->red = static_cast<WORD>(q[2] * 257);
                p->green = static_cast<WORD>(q[1] * 257);
                p->blue = static_cast<WORD>(q[0] * 257);
            } else {
                zeile[3 * x + FI_RGBA_BLUE] = q[0];
                zeile[3 * x + FI_RGBA_GREEN] = q[1];
                zeile[3 * x + FI_RGBA_RED] = q[2];
            }
        }
    }
    FreeImage_Save(tiff ? FIF_TIFF : FIF_PNG, dib, pfad.c_str(), 0);
    FreeImage_Unload(dib);
}

void SchreibeMehrseitigesTiff(const std::string& pfad, int seiten)
{
    FIMULTIBITMAP* mehr = FreeImage_OpenMultiBitmap(FIF_TIFF, pfad.c_str(), TRUE, FALSE, TRUE, 0);
    for (int k = 0; k < seiten; ++k) {
        // Pages differ in width, 4, 5, 6 and so on, and in grey, 30, 90, 150, 210, so a test can
        // tell which one it got. From the fifth page on the grey wraps at 256.
        FIBITMAP* dib = FreeImage_Allocate(4 + k, 3, 24);
        const BYTE grau = static_cast<BYTE>(60 * k + 30);
        for (unsigned y = 0; y < 3; ++y) {
            BYTE* zeile = FreeImage_GetScanLine(dib, static_cast<int>(y));
            for (unsigned i = 0; i < 3u * (4 + k); ++i)
                zeile[i] = grau;
        }
        FreeImage_AppendPage(mehr, dib);
        FreeImage_Unload(dib);
    }
    // Closing is what completes the file on disk, so it must come after the last page.
    FreeImage_CloseMultiBitmap(mehr, 0);
}

}  // namespace testbilder
