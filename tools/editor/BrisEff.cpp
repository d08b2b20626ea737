/*
 * Recolours a picture so that it looks like metal, from its brightness alone. The picture is
 * copied into a working section, its luminance is taken into a separate plane, and each pixel's
 * height, meaning its luminance plus a relief from two diagonal neighbours, picks a colour from a
 * 256-entry table built for the chosen gradient. The finished copy is then drawn into the
 * destination, so source and destination may be the same context.
 */
#include "tools/editor/BrisEff.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "imaging/cDIBSection.h"

namespace editor {

namespace {

struct Rgb {
    double r, g, b;
};

struct Verlauf {
    Rgb dunkel, mitte, hell;
};

constexpr Verlauf kStahl{{40, 45, 55}, {150, 156, 168}, {246, 248, 255}};
constexpr Verlauf kGold{{60, 35, 5}, {205, 152, 40}, {255, 242, 172}};
constexpr Verlauf kEis{{10, 25, 70}, {80, 172, 222}, {242, 251, 255}};

// Blends from a to b by t and rounds to a byte: 40 to 150 at t = 0.5 gives 95.
uint8_t kanal(double a, double b, double t)
{
    return static_cast<uint8_t>(std::clamp(std::nearbyint(a + (b - a) * t), 0.0, 255.0));
}

// The colour (blue, green, red) for each height v.
std::array<std::array<uint8_t, 3>, 256> farbtafel(const Verlauf& v)
{
    std::array<std::array<uint8_t, 3>, 256> tafel{};
    for (int i = 0; i < 256; ++i) {
        // The cosine makes one and a quarter turns over the table, so colour does not simply rise
        // with height: i = 0 gives the dark colour, i = 102 the light one (m = 1), i = 204 the
        // dark one again and i = 255 the middle one (m = 0.5).
        const double m = (1 - std::cos(2.5 * std::numbers::pi * i / 255.0)) / 2;
        const Rgb& a = m < 0.5 ? v.dunkel : v.mitte;
        const Rgb& b = m < 0.5 ? v.mitte : v.hell;
        // Each half of m is stretched to 0..1 for its own pair of colours; both halves meet at the
        // middle colour.
        const double t = m < 0.5 ? m * 2 : (m - 0.5) * 2;
        tafel[static_cast<size_t>(i)] = {kanal(a.b, b.b, t), kanal(a.g, b.g, t), kanal(a.r, b.r, t)};
    }
    return tafel;
}

void rendere(imaging::cDIBSection& bild, int32_t staerke, const Verlauf& verlauf)
{
    const int32_t W = bild.Width(), H = bild.Height();
    const size_t stride = static_cast<size_t>(bild.BytesPerScanLine());
    uint8_t* basis = bild.DIBSectionBitsPtr();
    // Luminance of every pixel, rows in memory order (bottom-up).
    std::vector<uint8_t> l(static_cast<size_t>(W) * H);
    // Pixels lie as blue, green, red. The weights add up to 256, so white stays 255 after the
    // shift. The plane has to be complete before colouring starts, since the pixels are then
    // overwritten in place while neighbours still need their old brightness.
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = basis + static_cast<size_t>(y) * stride;
        uint8_t* z = l.data() + static_cast<size_t>(y) * W;
        for (int32_t x = 0; x < W; ++x, p += 3)
            z[x] = static_cast<uint8_t>((77 * p[2] + 150 * p[1] + 29 * p[0]) >> 8);
    }
    const auto tafel = farbtafel(verlauf);
    const int32_t s = std::clamp(staerke, 0, 255);
    for (int32_t y = 0; y < H; ++y) {
        // Memory rows run bottom-up: the pixel above is the next memory row.
        const uint8_t* oben = l.data() + static_cast<size_t>(std::min(y + 1, H - 1)) * W;
        const uint8_t* hier = l.data() + static_cast<size_t>(y) * W;
        const uint8_t* unten = l.data() + static_cast<size_t>(std::max(y - 1, 0)) * W;
        uint8_t* p = basis + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < W; ++x, p += 3) {
            const int32_t r = oben[std::max(x - 1, 0)] - unten[std::min(x + 1, W - 1)];
            // The division truncates towards zero. With luminance 100, a difference of 20 and s =
            // 64 the height is 100 + 1280 / 32 = 140. The clamp keeps the table index in range, as
            // the relief term alone can reach about 2000 either way.
            const int32_t v = std::clamp(hier[x] + r * s / 32, 0, 255);
            const auto& f = tafel[static_cast<size_t>(v)];
            p[0] = f[0];
            p[1] = f[1];
            p[2] = f[2];
        }
    }
}

}  // namespace

int32_t GPX_Metallic(platform::HDC ziel, platform::HDC quelle, int32_t /*konstante*/, int32_t staerke, int32_t modus,
                     int32_t& status)
{
    // Set first, so that both early returns report 2 with the destination untouched.
    status = 2;
    if (!ziel || !quelle || !ziel->Gewaehlt() || !quelle->Gewaehlt())
        return status;
    const int32_t W = quelle->Gewaehlt()->Breite(), H = quelle->Gewaehlt()->Hoehe();
    // A copy first, so that the destination may be the source.
    imaging::cDIBSection arbeit;
    if (!arbeit.CreateForOverwrite(W, H))
        return status;
    platform::BitBlt(arbeit.hdc(), 0, 0, W, H, quelle, 0, 0, platform::SRCCOPY);
    // An unknown mode leaves this null: rendering is skipped, but the copy is still drawn and the
    // status becomes 1.
    const Verlauf* verlauf = modus == kMetallStahl ? &kStahl : modus == kMetallGold ? &kGold
                             : modus == kMetallEis ? &kEis : nullptr;
    if (verlauf)
        rendere(arbeit, staerke, *verlauf);
    platform::BitBlt(ziel, 0, 0, W, H, arbeit.hdc(), 0, 0, platform::SRCCOPY);
    status = verlauf ? 0 : 1;
    return status;
}

}  // namespace editor
