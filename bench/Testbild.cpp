#include "Testbild.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>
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

namespace {

struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool LiesPpm(const std::string& pfad, imaging::cDIBSection& dib)
{
    std::unique_ptr<std::FILE, DateiZu> f(std::fopen(pfad.c_str(), "rb"));
    int w = 0, h = 0, max = 0;
    if (!f || std::fscanf(f.get(), "P6 %d %d %d", &w, &h, &max) != 3 || max != 255 || std::fgetc(f.get()) == EOF)
        return false;
    // Every pixel is read into place: the section's memory need not be cleared first.
    if (!dib.CreateForOverwrite(w, h))
        return false;
    const size_t laenge = 3 * static_cast<size_t>(w);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        if (std::fread(p, 1, laenge, f.get()) != laenge)
            return false;
        for (size_t i = 0; i < laenge; i += 3)
            std::swap(p[i], p[i + 2]);
    }
    return true;
}

bool SchreibePpm(const std::string& pfad, const imaging::cDIBSection& dib)
{
    std::unique_ptr<std::FILE, DateiZu> f(std::fopen(pfad.c_str(), "wb"));
    if (!f || !dib.m_lPtr())
        return false;
    const int w = dib.Width(), h = dib.Height();
    std::fprintf(f.get(), "P6\n%d %d\n255\n", w, h);
    std::vector<uint8_t> zeile(3 * static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        for (size_t i = 0; i < zeile.size(); i += 3) {
            zeile[i] = p[i + 2];
            zeile[i + 1] = p[i + 1];
            zeile[i + 2] = p[i];
        }
        if (std::fwrite(zeile.data(), 1, zeile.size(), f.get()) != zeile.size())
            return false;
    }
    return true;
}

}  // namespace bench
