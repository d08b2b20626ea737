/*
 * Paints a synthetic picture in memory, saves it once per folder as foto000 and derives the rest
 * of a numbered series from that file. The four makers differ in the derivation: plain copies for
 * JPEG and PNG, hard links, or copies with a distinguishing segment spliced in. A file is reused
 * whenever its name exists, whatever its size or content, so later runs skip the encoding and a
 * different picture size needs a different folder. An empty list reports that the first picture
 * could not be made.
 */
#include "Testbild.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"

namespace bench {

bool Testbild(imaging::cDIBSection& dib, int w, int h)
{
    if (!dib.Create(w, h))
        return false;
    // The fixed seed repeats the same grain on every run, so timings from different runs rest on
    // the same pixels.
    std::mt19937 zufall(1234);
    // Rows are addressed through the section's own stride because it may exceed w * 3.
    const size_t stride = static_cast<size_t>(dib.BytesPerScanLine());
    for (int y = 0; y < h; ++y) {
        uint8_t* p = dib.m_lPtr() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x, p += 3) {
            // One value from -8 to 8 is shared by all three channels, so the grain changes
            // brightness more than hue.
            const int korn = static_cast<int>(zufall() % 17) - 8;
            const int b = 255 * x / w + korn, g = 255 * y / h + korn, r = (x / 7 + y / 5) % 256 + korn;
            // Clamping keeps the grain from wrapping at the edges: at x = 0 with korn = -8, b is
            // -8, which the bare cast would turn into 248.
            p[0] = static_cast<uint8_t>(b < 0 ? 0 : (b > 255 ? 255 : b));
            p[1] = static_cast<uint8_t>(g < 0 ? 0 : (g > 255 ? 255 : g));
            p[2] = static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        }
    }
    return true;
}

namespace {

// N copies of the picture `schreibe` writes to the first path, foto000<endung> …
std::vector<std::string> fotos(const std::string& ordner, int n, const char* endung,
                               const std::function<bool(const std::string&)>& schreibe)
{
    namespace fs = std::filesystem;
    fs::create_directories(ordner);
    std::vector<std::string> pfade;
    const fs::path erstes = fs::path(ordner) / (std::string("foto000") + endung);
    if (!fs::exists(erstes) && !schreibe(erstes.string()))
        return {};
    for (int i = 0; i < n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "foto%03d%s", i, endung);
        const fs::path p = fs::path(ordner) / name;
        // Index 0 is the first picture itself and is skipped here; copy_file without options
        // throws on an existing target, as on any other failure.
        if (!fs::exists(p))
            fs::copy_file(erstes, p);
        pfade.push_back(p.string());
    }
    return pfade;
}

}  // namespace

std::vector<std::string> Kamerafotos(const std::string& ordner, int n)
{
    return fotos(ordner, n, ".jpg", [](const std::string& pfad) {
        imaging::cDIBSection dib;
        return Testbild(dib, 4000, 3000) && imaging::SaveJPG(dib, pfad, 92);
    });
}

std::vector<std::string> VerlinkteFotos(const std::string& ordner, int n, int breite, int hoehe)
{
    namespace fs = std::filesystem;
    fs::create_directories(ordner);
    const fs::path erstes = fs::path(ordner) / "foto000.jpg";
    if (!fs::exists(erstes)) {
        imaging::cDIBSection dib;
        if (!Testbild(dib, breite, hoehe) || !imaging::SaveJPG(dib, erstes.string(), 92))
            return {};
    }
    std::vector<std::string> pfade;
    for (int i = 0; i < n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "foto%03d.jpg", i);
        const fs::path p = fs::path(ordner) / name;
        // Fresh in each round, so a name that already exists leaves it clear and passes the check
        // below.
        std::error_code fehler;
        if (!fs::exists(p))
            fs::create_hard_link(erstes, p, fehler);
        if (fehler)
            return {};
        pfade.push_back(p.string());
    }
    return pfade;
}

std::vector<std::string> VerschiedeneFotos(const std::string& ordner, int n, int breite, int hoehe)
{
    namespace fs = std::filesystem;
    fs::create_directories(ordner);
    const fs::path erstes = fs::path(ordner) / "foto000.jpg";
    if (!fs::exists(erstes)) {
        imaging::cDIBSection dib;
        if (!Testbild(dib, breite, hoehe) || !imaging::SaveJPG(dib, erstes.string(), 92))
            return {};
    }
    // The first picture is listed up front, so the loop starts at 1.
    std::vector<std::string> pfade{erstes.string()};
    std::vector<char> bytes;
    for (int i = 1; i < n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "foto%03d.jpg", i);
        const fs::path p = fs::path(ordner) / name;
        if (!fs::exists(p)) {
            // The first picture is read only once a copy is missing, then kept for the remaining
            // ones.
            if (bytes.empty()) {
                std::ifstream ein(erstes, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(ein), {});
                if (bytes.size() < 2)
                    return {};
            }
            // A comment segment right after the start of the picture: "foto" and the number.
            char kommentar[16];
            const int laenge = std::snprintf(kommentar, sizeof kommentar, "foto %d", i);
            // The JPEG segment length counts its own two bytes but not the marker: "foto 12" has 7
            // characters, so 9 is stored, high byte first.
            const char kopf[] = {'\xFF', '\xFE', 0, static_cast<char>(laenge + 2)};
            std::ofstream aus(p, std::ios::binary);
            aus.write(bytes.data(), 2);
            aus.write(kopf, sizeof kopf);
            aus.write(kommentar, laenge);
            aus.write(bytes.data() + 2, static_cast<std::streamsize>(bytes.size() - 2));
            if (!aus)
                return {};
        }
        pfade.push_back(p.string());
    }
    return pfade;
}

std::vector<std::string> Pngfotos(const std::string& ordner, int n, int breite, int hoehe)
{
    return fotos(ordner, n, ".png", [breite, hoehe](const std::string& pfad) {
        imaging::cDIBSection dib;
        return Testbild(dib, breite, hoehe) && imaging::SpeichereDIB(dib, pfad, 0);
    });
}

}  // namespace bench
