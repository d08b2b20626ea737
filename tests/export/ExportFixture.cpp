/*
 * Sets up the album that the export tests work on, builds small pictures byte by byte, and looks
 * over what an export wrote. SetUp fills the global album behind kern(), and Seite and
 * SeiteAufPlatte then add pages to that same state, so both need SetUp to have run. The picture
 * functions touch no shared state and return plain bytes. VerweiseInsLeere reads a finished export
 * folder, while Node runs a script through files in the test folder.
 */
#include "ExportFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "export/Suchdatei.h"

namespace testhilfe {

using album::kern;

void ExportTest::SetUp()
{
    AlbumTest::SetUp();
    album::haken().Zuruecksetzen();
    mAlbumordner = pfad("album/");
    std::filesystem::create_directories(mAlbumordner);
    auto& a = kern().AlbumDaten;
    a.Albumname = "Urlaub";
    a.Albumpfad = mAlbumordner;
    a.Albumdatei = "Urlaub.apr";
    a.MenueHintergrund = 0xA00000;  // red 0, green 0, blue 160
    // Blue is in the high byte here too: this is red 255, green 255, blue 0, a yellow.
    a.MenueText = 0x00FFFF;
    a.MenueHover = 0xFFFFFF;
    a.HTMLJpegQualitaet = 90;
    a.HTMLMailJpegQualitaet = 65;
    a.Schriften.NormalerText = {0, "Arial", 12, 0, 0, 0};
}

void ExportTest::TearDown()
{
    // The hooks are reset before the base cleans up, the reverse of the order in SetUp.
    album::haken().Zuruecksetzen();
    AlbumTest::TearDown();
}

int16_t ExportTest::Seite(const std::string& name, const album::tSeite& seite)
{
    auto& k = kern();
    const int16_t slot = album::FreierSeitenIndex();
    k.SeitenDaten[static_cast<size_t>(slot)] = seite;
    k.AlbumDaten.Seitenliste.push_back({name, "", "", slot});
    // The count is kept by hand beside the list: the tests find the first page added at
    // Seitenliste[1], so it is not the list's size.
    ++k.AlbumDaten.Seitenanzahl;
    return slot;
}

void ExportTest::SeiteAufPlatte(const std::string& name, const album::tSeite& seite)
{
    // The page has to be in a slot first, because SpeichereDatei writes from the slot; only after
    // that is the slot given back.
    const int16_t slot = Seite(name, seite);
    auto& eintrag = kern().AlbumDaten.Seitenliste.back();
    eintrag.Dateiname = name + ".apg";
    eintrag.Ordner = mAlbumordner;
    ASSERT_TRUE(album::SpeichereDatei(mAlbumordner + eintrag.Dateiname, slot));
    album::GibSlotFrei(slot);
}

album::tTextElement ExportTest::Text(const std::string& text, const std::string& link)
{
    album::tTextElement t;
    t.Eingabetext = text;
    t.Hyperlink = link;
    t.Oben = 10;
    t.Links = 10;
    t.Breite = 200;
    t.Hoehe = 30;
    return t;
}

std::vector<uint8_t> Bmpbild(int breite, int hoehe, const std::function<void(int x, int y, uint8_t* bgr)>& farbe)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 2 needs 6 bytes and takes (6 + 3) /
    // 4 * 4 = 8.
    const size_t zeile = (static_cast<size_t>(breite) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b(54 + zeile * static_cast<size_t>(hoehe), 0);
    const auto setze32 = [&](size_t bei, uint32_t v) {
        for (size_t i = 0; i < 4; ++i)
            b[bei + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    setze32(2, static_cast<uint32_t>(b.size()));
    // The pixels start after the 14-byte file header and the 40-byte info header.
    setze32(10, 54);
    setze32(14, 40);
    setze32(18, static_cast<uint32_t>(breite));
    // A positive height means the bottom row is stored first, which is why y counts from the
    // bottom.
    setze32(22, static_cast<uint32_t>(hoehe));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            farbe(x, y, &b[54 + static_cast<size_t>(y) * zeile + static_cast<size_t>(x) * 3]);
    return b;
}

std::vector<uint8_t> Bmpbild(int breite, int hoehe, uint8_t wert)
{
    return Bmpbild(breite, hoehe, [wert](int, int, uint8_t* bgr) { std::fill_n(bgr, 3, wert); });
}

std::vector<uint8_t> Tiffbild(int breite, int hoehe, std::array<uint8_t, 4> rgba)
{
    // Little-endian byte order, the TIFF mark 42, and the directory at offset 8, right after this
    // header.
    std::vector<uint8_t> b{'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto zahl = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The four bit depths take 8 bytes, too many for an entry's 4-byte value field, so they follow
    // the directory at 8 + 2 + 120 + 4 = 134 and the pixels start at 142.
    constexpr uint32_t kEintraege = 10, kBits = 8 + 2 + kEintraege * 12 + 4, kPixel = kBits + 8;
    const uint32_t w = static_cast<uint32_t>(breite), h = static_cast<uint32_t>(hoehe);
    // Each row is tag, type, count and value. TIFF wants the tags in ascending order; the picture
    // is one strip of w * h * 4 bytes.
    const uint32_t eintraege[kEintraege][4] = {
        {256, 4, 1, w},      {257, 4, 1, h},          {258, 3, 4, kBits}, {259, 3, 1, 1},  {262, 3, 1, 2},
        {273, 4, 1, kPixel}, {277, 3, 1, 4},          {278, 4, 1, h},     {279, 4, 1, w * h * 4},
        {338, 3, 1, 2},  // an alpha channel of its own
    };
    zahl(kEintraege, 2);
    for (const auto& e : eintraege) {
        zahl(e[0], 2);
        zahl(e[1], 2);
        zahl(e[2], 4);
        // A single 16-bit value (type 3) fills the first half of the field and is padded with two
        // zero bytes; the bit depths, with count 4, write their offset in all 4 bytes.
        zahl(e[3], e[1] == 3 && e[2] == 1 ? 2 : 4);
        if (e[1] == 3 && e[2] == 1)
            zahl(0, 2);
    }
    zahl(0, 4);
    for (int i = 0; i < 4; ++i)
        zahl(8, 2);
    for (uint32_t i = 0; i < w * h; ++i)
        b.insert(b.end(), rgba.begin(), rgba.end());
    return b;
}

std::vector<uint8_t> Tgabild(int breite, int hoehe, uint8_t blau, uint8_t gruen, uint8_t rot)
{
    std::vector<uint8_t> b(18, 0);
    b[2] = 10;  // true colour, run-length encoded
    b[12] = static_cast<uint8_t>(breite);
    b[13] = static_cast<uint8_t>(breite >> 8);
    b[14] = static_cast<uint8_t>(hoehe);
    b[15] = static_cast<uint8_t>(hoehe >> 8);
    b[16] = 24;
    // Each packet is a byte with the high bit set and the run length less 1, then one colour. Runs
    // end with the row: a width of 200 gives 128 (0xFF) and 72 (0xC7).
    for (int y = 0; y < hoehe; ++y)
        for (int rest = breite; rest > 0; rest -= 128)
            b.insert(b.end(), {static_cast<uint8_t>(0x80 | (std::min(rest, 128) - 1)), blau, gruen, rot});
    return b;
}

namespace {

// A reference as the browser reads it: entities and percent escapes undone.
std::string entschluesselt(std::string text)
{
    for (const auto& [entitaet, zeichen] : {std::pair{"&amp;", "&"}, std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"},
                                            std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}})
        for (size_t p; (p = text.find(entitaet)) != std::string::npos;)
            text.replace(p, std::string(entitaet).size(), zeichen);
    // Percent escapes come after the entities, as HTML is parsed before the address is used:
    // "a&amp;b%20c.htm" becomes "a&b c.htm".
    return UrlDekodiert(text);
}

}  // namespace

std::vector<std::string> ExportTest::VerweiseInsLeere(const std::string& ordner)
{
    namespace fs = std::filesystem;
    // One alternative matches at a time, so just one of the three groups holds the target: an
    // attribute, a forwarding, or a menu entry's second argument.
    static const std::regex verweis(R"re((?:href|src|background)="([^"]*)"|http-equiv="refresh" content="[^;"]*; url=([^"]*)"|new MTMenuItem\("(?:[^"\\]|\\.)*","((?:[^"\\]|\\.)*)")re");
    static const std::regex schema("^[a-zA-Z][a-zA-Z0-9+.-]*:");
    std::vector<std::string> insLeere;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string endung = e.path().extension().string();
        if (endung != ".htm" && endung != ".html")
            continue;
        const auto bytes = LiesBytes(e.path().string());
        // The match iterators point into this string, so it has to outlive the loop.
        const std::string html(bytes.begin(), bytes.end());
        for (std::sregex_iterator it(html.begin(), html.end(), verweis), ende; it != ende; ++it) {
            const std::string roh = (*it)[1].matched ? (*it)[1].str() : (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
            // Empty references, jumps within the page and addresses with a scheme such as
            // "mailto:" name no file in the folder.
            if (roh.empty() || roh[0] == '#' || std::regex_search(roh, schema))
                continue;
            // Cut before decoding, so that an escaped "%23" stays part of the file name while
            // "Eins.htm#oben" is looked up as "Eins.htm".
            const std::string ziel = entschluesselt(roh.substr(0, roh.find_first_of("#?")));
            if (!fs::exists(fs::path(ordner) / ziel))
                insLeere.push_back(e.path().filename().string() + " → " + ziel);
        }
    }
    return insLeere;
}

bool ExportTest::NodeDa()
{
    return std::system("command -v node >/dev/null 2>&1") == 0;
}

std::string ExportTest::Node(const std::string& skript)
{
    const std::string datei = pfad("probe.js");
    SchreibeBytes(datei, std::vector<uint8_t>(skript.begin(), skript.end()));
    const std::string aus = pfad("probe.out");
    // Errors are redirected after the output, so both land in the same file and a failing script's
    // message reaches the caller.
    const std::string befehl = "node '" + datei + "' > '" + aus + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    const auto bytes = LiesBytes(aus);
    std::string text(bytes.begin(), bytes.end());
    return rc == 0 ? text : "node failed: " + text;
}

}  // namespace testhilfe
