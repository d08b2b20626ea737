#include "Testbild.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "imaging/JpegDatei.h"

namespace bench {

bool Testbild(imaging::cDIBSection& dib, int w, int h)
{
    if (!dib.Create(w, h))
        return false;
    std::mt19937 zufall(1234);
    const size_t stride = static_cast<size_t>(dib.BytesPerScanLine());
    for (int y = 0; y < h; ++y) {
        uint8_t* p = dib.m_lPtr() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x, p += 3) {
            const int korn = static_cast<int>(zufall() % 17) - 8;
            const int b = 255 * x / w + korn, g = 255 * y / h + korn, r = (x / 7 + y / 5) % 256 + korn;
            p[0] = static_cast<uint8_t>(b < 0 ? 0 : (b > 255 ? 255 : b));
            p[1] = static_cast<uint8_t>(g < 0 ? 0 : (g > 255 ? 255 : g));
            p[2] = static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        }
    }
    return true;
}

std::vector<std::string> Kamerafotos(const std::string& ordner, int n)
{
    namespace fs = std::filesystem;
    fs::create_directories(ordner);
    std::vector<std::string> pfade;
    const fs::path erstes = fs::path(ordner) / "foto000.jpg";
    if (!fs::exists(erstes)) {
        imaging::cDIBSection dib;
        if (!Testbild(dib, 4000, 3000) || !imaging::SaveJPG(dib, erstes.string(), 92))
            return {};
    }
    for (int i = 0; i < n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "foto%03d.jpg", i);
        const fs::path p = fs::path(ordner) / name;
        if (!fs::exists(p))
            fs::copy_file(erstes, p);
        pfade.push_back(p.string());
    }
    return pfade;
}

}  // namespace bench
