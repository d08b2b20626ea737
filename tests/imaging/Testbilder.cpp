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
    if (tjCompress2(tj, pixel.data(), breite, 0, hoehe, TJPF_BGR, &jpeg, &laenge, grau ? TJSAMP_GRAY : TJSAMP_444,
                    qualitaet, 0) != 0)
        throw std::runtime_error(tjGetErrorStr2(tj));
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), static_cast<std::streamsize>(laenge));
    tjFree(jpeg);
    tjDestroy(tj);
}

void SchreibeFreeImage(const std::string& pfad, int breite, int hoehe, bool tiff, bool sechzehnBit)
{
    const std::vector<uint8_t> muster = Muster(breite, hoehe);
    FIBITMAP* dib = sechzehnBit ? FreeImage_AllocateT(FIT_RGB16, breite, hoehe) : FreeImage_Allocate(breite, hoehe, 24);
    for (int y = 0; y < hoehe; ++y) {
        BYTE* zeile = FreeImage_GetScanLine(dib, hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const uint8_t* q = &muster[static_cast<size_t>((y * breite + x) * 3)];
            if (sechzehnBit) {
                auto* p = reinterpret_cast<FIRGB16*>(zeile) + x;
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
    FreeImage_CloseMultiBitmap(mehr, 0);
}

}  // namespace testbilder
