#pragma once
// An album in a test folder for the export tests: pages are made in memory (open) or written to
// their page files and given back (not open), as the export meets them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "album/Seite.h"
#include "support/TestUmgebung.h"

namespace testhilfe {

// The bytes of a 24-bit BMP of breite × hoehe, a picture any reader takes under any name: each
// pixel (x, y counted from the bottom row) coloured by `farbe` (blue, green, red, all 0 before).
std::vector<uint8_t> Bmpbild(int breite, int hoehe, const std::function<void(int x, int y, uint8_t* bgr)>& farbe);
// The same with every byte of colour `wert`: pictures of other sizes or values have other bytes.
std::vector<uint8_t> Bmpbild(int breite = 2, int hoehe = 1, uint8_t wert = 7);
// A run-length encoded TGA of breite × hoehe in one colour, a picture no browser shows.
std::vector<uint8_t> Tgabild(int breite, int hoehe, uint8_t blau, uint8_t gruen, uint8_t rot);
// An uncompressed TIFF of breite × hoehe with an alpha channel, every pixel `rgba`.
std::vector<uint8_t> Tiffbild(int breite, int hoehe, std::array<uint8_t, 4> rgba);

class ExportTest : public AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A page at the end of the page list, open in a slot; returns the slot.
    int16_t Seite(const std::string& name, const album::tSeite& seite = {});
    // The same page written to its file in the album folder and not open.
    void SeiteAufPlatte(const std::string& name, const album::tSeite& seite = {});

    static album::tTextElement Text(const std::string& text, const std::string& link = {});

    // Every reference of the web pages in `ordner` (links, sources, backgrounds, forwardings and
    // the tree menu's entries) that leads to a file not in the folder, as "page → target".
    static std::vector<std::string> VerweiseInsLeere(const std::string& ordner);

    // Whether node is installed (tests that need it skip without).
    static bool NodeDa();
    // Runs the script with node: its output, or "node failed: " and the output when it fails.
    std::string Node(const std::string& skript);

    std::string mAlbumordner;  // ends with '/'
};

}  // namespace testhilfe
