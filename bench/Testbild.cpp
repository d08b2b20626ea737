#include "Testbild.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/Baender.h"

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

namespace {

struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// PPM rows are top-down red, green, blue; the section's are bottom-up blue, green, red. Both files
// are read and written in blocks of rows, each block's bytes turned around in bands on the pool.
constexpr int32_t kBlockZeilen = 256;

bool LiesPpm(const std::string& pfad, imaging::cDIBSection& dib)
{
    std::unique_ptr<std::FILE, DateiZu> f(std::fopen(pfad.c_str(), "rb"));
    int w = 0, h = 0, max = 0;
    if (!f || std::fscanf(f.get(), "P6 %d %d %d", &w, &h, &max) != 3 || max != 255 || std::fgetc(f.get()) == EOF)
        return false;
    if (!dib.Create(w, h))
        return false;
    const size_t zeile = 3 * static_cast<size_t>(w);
    const size_t stride = static_cast<size_t>(dib.BytesPerScanLine());
    for (int32_t y0 = 0; y0 < h; y0 += kBlockZeilen) {
        const int32_t n = std::min(kBlockZeilen, h - y0);
        for (int32_t y = y0; y < y0 + n; ++y)
            if (std::fread(dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * stride, 1, zeile, f.get()) != zeile)
                return false;
        platform::VerteileZeilen(n, [&](const platform::Band& b) {
            for (int32_t y = y0 + b.von; y < y0 + b.bis; ++y) {
                uint8_t* p = dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * stride;
                for (size_t i = 0; i < zeile; i += 3)
                    std::swap(p[i], p[i + 2]);
            }
        });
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
    const size_t zeile = 3 * static_cast<size_t>(w);
    const size_t stride = static_cast<size_t>(dib.BytesPerScanLine());
    std::vector<uint8_t> block(zeile * static_cast<size_t>(std::min(kBlockZeilen, h)));
    for (int32_t y0 = 0; y0 < h; y0 += kBlockZeilen) {
        const int32_t n = std::min(kBlockZeilen, h - y0);
        platform::VerteileZeilen(n, [&](const platform::Band& b) {
            for (int32_t y = y0 + b.von; y < y0 + b.bis; ++y) {
                const uint8_t* p = dib.m_lPtr() + static_cast<size_t>(h - 1 - y) * stride;
                uint8_t* z = block.data() + static_cast<size_t>(y - y0) * zeile;
                for (size_t i = 0; i < zeile; i += 3) {
                    z[i] = p[i + 2];
                    z[i + 1] = p[i + 1];
                    z[i + 2] = p[i];
                }
            }
        });
        const size_t bytes = zeile * static_cast<size_t>(n);
        if (std::fwrite(block.data(), 1, bytes, f.get()) != bytes)
            return false;
    }
    return true;
}

}  // namespace bench
