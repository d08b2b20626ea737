// Zip archives: what goes in, under which names, and what stays out.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "album/Kern.h"
#include "archiv/ZipArchiv.h"
#include "support/TestUmgebung.h"

namespace {

namespace fs = std::filesystem;
using archiv::ErstelleZipArchiv;
using archiv::ZipErgebnis;
using album::kern;

// Packs files made in a scratch folder and reads the archives back with libzip, so the tests judge
// the file on disk and not only the packer's own report. All tests but one go through
// ErstelleZipArchiv, which gets the list by reference and changes it; the other calls the layer
// with ZpInit, ZpSetOptions and ZpArchive. Inhalt and Namen list the entries in archive order,
// Eintragsbytes unpacks a single one. What the packer has to tell the user comes back in its
// result, and the tests look for it there.
struct Eintrag {
    std::string name;
    uint64_t groesse;
    uint16_t methode;
};

// An archive that is absent or fails libzip's consistency check gives an empty list, so the
// caller's comparison fails instead of the test crashing.
std::vector<Eintrag> Inhalt(const std::string& archiv)
{
    int fehler = 0;
    zip_t* za = zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    if (za == nullptr)
        return {};
    std::vector<Eintrag> liste;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        // The name points into memory of the open archive; copying it into a std::string keeps it
        // usable after zip_close.
        liste.push_back({st.name, st.size, st.comp_method});
    }
    zip_close(za);
    return liste;
}

std::vector<std::string> Namen(const std::string& archiv)
{
    std::vector<std::string> namen;
    for (const auto& e : Inhalt(archiv))
        namen.push_back(e.name);
    return namen;
}

class ZipTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mWurzel = pfad("web/");
        // Creates the root as well, since create_directories makes the parents too.
        fs::create_directories(mWurzel + "menu-images");
    }
    // Writes a file of equal bytes and returns its full path. A name with a leading slash is taken
    // as it is, any other goes below the root. The name must not be empty, because front() is
    // called on it.
    std::string datei(const std::string& name, size_t groesse = 100)
    {
        const std::string p = name.front() == '/' ? name : mWurzel + name;
        testhilfe::SchreibeBytes(p, std::vector<uint8_t>(groesse, 'a'));
        return p;
    }
    // Ends in a slash, so names can be appended directly; the same string is handed to the packer
    // as its root.
    std::string mWurzel;
};

TEST_F(ZipTest, EntriesBelowTheRootKeepTheirRelativePathAndTheCallersListLosesTheRoot)
{
    const std::string aussen = pfad("aussen.txt");
    // Six names for three entries: the empty one, the absent file and the folder are passed over,
    // and no message is given for them.
    std::vector<std::string> liste{"", datei("Seite 1.htm"), datei("menu-images/menu_bar.gif"), datei(aussen),
                                   mWurzel + "fehlt.htm", mWurzel + "menu-images"};
    const auto ergebnis = ErstelleZipArchiv(liste, mWurzel + "brAlbum.zip", mWurzel, "");
    ASSERT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Ok);
    // An entry name is never absolute, so only the leading slash goes: /x/aussen.txt is packed as
    // x/aussen.txt.
    const std::string aussenEintrag = aussen.substr(1);
    EXPECT_EQ(Namen(mWurzel + "brAlbum.zip"),
              (std::vector<std::string>{"Seite 1.htm", "menu-images/menu_bar.gif", aussenEintrag}));
    // The empty name keeps its place at index 0, so positions in the list still match those handed
    // in.
    EXPECT_EQ(liste[1], "Seite 1.htm");
    EXPECT_EQ(liste[2], "menu-images/menu_bar.gif");
    EXPECT_EQ(liste[3], aussen);  // outside the root: kept whole in the list
    for (const auto& e : Inhalt(mWurzel + "brAlbum.zip"))
        EXPECT_EQ(e.methode, ZIP_CM_DEFLATE) << e.name;
    EXPECT_TRUE(ergebnis.nachrichten.empty());
}

TEST_F(ZipTest, LargeFilesOfALeftOutKindStayOutComparedWithCase)
{
    // The limit counts in units of 1024 bytes: 600 × 1024 is over 500 and 400 × 1024 is not, while
    // as plain bytes both would be.
    kern().AlbumDaten.MailIgnorGroesse = 500;
    std::vector<std::string> liste{datei("gross.avi", 600 * 1024), datei("klein.avi", 400 * 1024),
                                   datei("GROSS.AVI", 600 * 1024), datei("film.mpg", 600 * 1024),
                                   datei("bild.jpg", 600 * 1024)};
    // The blank after the semicolon does not belong to the ending, or film.mpg would be packed.
    // GROSS.AVI is packed because its case differs, bild.jpg because its ending is not listed.
    ErstelleZipArchiv(liste, mWurzel + "a.zip", mWurzel, "avi; mpg");
    EXPECT_EQ(Namen(mWurzel + "a.zip"), (std::vector<std::string>{"klein.avi", "GROSS.AVI", "bild.jpg"}));
}

TEST_F(ZipTest, ATableOfOneThousandTwentyFourIsPackedOneMoreIsRefused)
{
    // All names but two are empty. They yield no entry yet count towards the limit, which looks at
    // the length of the list and not at the files in it.
    std::vector<std::string> liste(archiv::kZipHoechstzahl);
    liste[0] = datei("erste.txt");
    liste[1023] = datei("letzte.txt");
    const auto voll = ErstelleZipArchiv(liste, mWurzel + "voll.zip", mWurzel, "");
    EXPECT_EQ(voll.wert.eintraege.size(), 2u);
    EXPECT_TRUE(voll.nachrichten.empty());

    liste.push_back(datei("zuviel.txt"));
    const auto zuviel = ErstelleZipArchiv(liste, mWurzel + "zuviel.zip", mWurzel, "");
    EXPECT_FALSE(fs::exists(mWurzel + "zuviel.zip"));
    EXPECT_EQ(zuviel.nachrichten, (album::Nachrichten{{"Zu viele Files zum erstellen eines Zip Archievs (> 1024)", album::Stil::Information,
                                                       "Achtung!"}}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller shows it
}

TEST_F(ZipTest, NoEntryLeavesItsFolder)
{
    // An empty expected name means the entry is refused. In a/../b.htm the step up only takes back
    // a, leaving b.htm; a/../../b.htm climbs once more than it went down and is refused.
    // Backslashes separate folders too, otherwise the seventh case would pass as one odd file
    // name.
    struct Fall {
        const char* name;
        bool ordnerWeg;
        const char* erwartet;
    } faelle[] = {
        {"a/b.htm", false, "a/b.htm"},         {"/home/x/b.htm", false, "home/x/b.htm"},
        {"a/../b.htm", false, "b.htm"},        {"../b.htm", false, ""},
        {"a/../../b.htm", false, ""},          {"./a//b.htm", false, "a/b.htm"},
        {"a\\..\\..\\b.htm", false, ""},       {"a/b/c.gif", true, "c.gif"},
        {"", false, ""},                       {"..", false, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(archiv::ZipEintragsname(f.name, f.ordnerWeg), f.erwartet) << f.name;

    fs::create_directories(mWurzel + "sub");
    // Lies in the root itself, while the packer is pointed at sub/ below, so the plain name finds
    // nothing there.
    datei("geheim.txt");
    std::vector<std::string> namen{"sub/../../web/geheim.txt", "geheim.txt"};
    // ZpArchive receives only the names and the target; the folder to read from is the one set by
    // the call before it, so these three calls keep their order.
    archiv::ZpInit({});
    archiv::ZpSetOptions({mWurzel + "sub/", false, '9'});
    const auto ergebnis = archiv::ZpArchive(namen, mWurzel + "b.zip");
    EXPECT_EQ(ergebnis.ausgelassen.size(), 2u);  // the climbing name, and the one missing in sub/
    EXPECT_EQ(ergebnis.art, ZipErgebnis::Art::NichtsZuPacken);
    EXPECT_FALSE(fs::exists(mWurzel + "b.zip"));
}

// Returns nothing for an unreadable archive, an unknown name or a short read. An empty entry looks
// the same, so callers compare only with contents of at least one byte.
std::vector<uint8_t> Eintragsbytes(const std::string& archiv, const std::string& name)
{
    int fehler = 0;
    zip_t* za = zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    if (za == nullptr)
        return {};
    std::vector<uint8_t> bytes;
    zip_stat_t st;
    if (zip_stat(za, name.c_str(), 0, &st) == 0) {
        zip_file_t* datei = zip_fopen(za, name.c_str(), 0);
        bytes.resize(st.size);
        if (datei == nullptr || zip_fread(datei, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
            bytes.clear();
        if (datei)
            zip_fclose(datei);
    }
    zip_close(za);
    return bytes;
}

// A file below the root that is a link, or lies in a folder that is one, stays out whatever it
// leads to; a file outside the root keeps its folder but is no link itself either.
TEST_F(ZipTest, NoLinkBelowTheRootBringsAFileIn)
{
    fs::create_directories(pfad("privat/bilder"));
    testhilfe::SchreibeBytes(pfad("privat/id_ed25519"), {'k', 'e', 'y'});
    testhilfe::SchreibeBytes(pfad("privat/bilder/menu_bar.gif"), {'k', 'e', 'y'});
    // Two ways out of the root: a linked folder, in which the file itself is an ordinary one, and
    // a linked file. Checking only the last part of a path would miss the first.
    fs::create_directory_symlink(pfad("privat/bilder"), mWurzel + "bilder");
    fs::create_symlink(pfad("privat/id_ed25519"), mWurzel + "Strand_b1.jpg");
    fs::create_symlink(pfad("privat/id_ed25519"), pfad("aussen.jpg"));
    std::vector<std::string> liste{datei("Strand.htm"), mWurzel + "bilder/menu_bar.gif", mWurzel + "Strand_b1.jpg",
                                   pfad("aussen.jpg"), datei(pfad("aussen.htm"))};
    const auto ergebnis = ErstelleZipArchiv(liste, mWurzel + "brAlbum.zip", mWurzel, "");
    ASSERT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Ok);
    EXPECT_EQ(Namen(mWurzel + "brAlbum.zip"), (std::vector<std::string>{"Strand.htm", pfad("aussen.htm").substr(1)}));
    // Leaving files out does not make the run fail; each is reported with its reason, below the
    // root by its relative name, outside by its full path.
    EXPECT_EQ(ergebnis.wert.ausgelassen,
              (std::vector<std::string>{"bilder/menu_bar.gif (ein symbolischer Verweis)", "Strand_b1.jpg (ein symbolischer Verweis)",
                                        pfad("aussen.jpg") + " (ein symbolischer Verweis)"}));
}

// However many files, each is packed with its own bytes (the archive holds only so many open at once).
TEST_F(ZipTest, ManyFilesEachWithItsBytes)
{
    std::vector<std::string> liste;
    for (int i = 0; i < 600; ++i) {
        const std::string name = "seite" + std::to_string(i) + ".htm";
        // File i holds i + 1 bytes of value i modulo 256. Files 0 and 256 thus share the byte 0
        // but differ in length, 1 against 257, so swapped contents show.
        testhilfe::SchreibeBytes(mWurzel + name, std::vector<uint8_t>(static_cast<size_t>(i) + 1, static_cast<uint8_t>(i)));
        liste.push_back(mWurzel + name);
    }
    const auto ergebnis = ErstelleZipArchiv(liste, mWurzel + "viele.zip", mWurzel, "");
    ASSERT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Ok);
    const auto inhalt = Inhalt(mWurzel + "viele.zip");
    ASSERT_EQ(inhalt.size(), 600u);
    for (size_t i = 0; i < inhalt.size(); ++i) {
        EXPECT_EQ(inhalt[i].name, "seite" + std::to_string(i) + ".htm");
        EXPECT_EQ(inhalt[i].groesse, i + 1);
    }
    for (int i : {0, 255, 256, 599})
        EXPECT_EQ(Eintragsbytes(mWurzel + "viele.zip", "seite" + std::to_string(i) + ".htm"),
                  std::vector<uint8_t>(static_cast<size_t>(i) + 1, static_cast<uint8_t>(i)));
}

// Size of the archive's temporary file in `ordner` (the atomic writer's hidden one), 0 for none.
uint64_t Zwischenstand(const std::string& ordner)
{
    uint64_t groesse = 0;
    // Looks only at this folder, not at those below, and adds up the sizes if several files match.
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().filename().string().rfind(".brisora-", 0) == 0)
            groesse += e.file_size();
    return groesse;
}

// An archive of files far larger than a few blocks goes into its file as it is made, not first
// into memory: the temporary file grows while the archive is written. Stopped halfway, nothing of
// it stays, neither the temporary file nor an archive, and the archive an earlier run made is as
// it was; the stop says nothing itself.
TEST_F(ZipTest, AnArchiveGoesToItsFileAsItIsMadeAndAStopLeavesNothing)
{
    // 24 MiB of xorshift noise, which deflate cannot shrink. Compressible data would leave the
    // temporary file too small to reach the sizes asked for below. The start value must not be
    // zero, since the generator would stay at zero.
    std::vector<uint8_t> rauschen(24u << 20);
    uint32_t x = 2463534242u;
    for (auto& b : rauschen) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    testhilfe::SchreibeBytes(mWurzel + "lied.wav", rauschen);
    const std::string archiv = mWurzel + "brAlbum.zip";
    testhilfe::SchreibeBytes(archiv, {'P', 'K', 5, 6});
    // The stopped run comes first, while the four old bytes are still there to be kept; the full
    // run then replaces them.
    for (const uint64_t haltBei : {uint64_t{8} << 20, uint64_t{0}}) {
        SCOPED_TRACE(haltBei);
        uint64_t groesstes = 0;
        bool angehalten = false;
        std::vector<std::string> liste{datei("a.htm"), mWurzel + "lied.wav"};
        // Called while packing goes on; returning false stops it. The largest size seen is
        // remembered, because the temporary file is gone once the call returns.
        const auto ergebnis = ErstelleZipArchiv(liste, archiv, mWurzel, "", {}, [&] {
            groesstes = std::max(groesstes, Zwischenstand(mWurzel));
            angehalten = haltBei > 0 && groesstes >= haltBei;
            return !angehalten;
        });
        // The full run must have seen at least 20 of the 24 MiB on disk before it ended; an
        // archive built in memory first would not show that.
        EXPECT_GE(groesstes, haltBei > 0 ? haltBei : uint64_t{20} << 20);
        EXPECT_EQ(Zwischenstand(mWurzel), 0u);
        EXPECT_TRUE(ergebnis.nachrichten.empty());
        if (haltBei > 0) {
            EXPECT_TRUE(angehalten);
            EXPECT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Angehalten);
            EXPECT_EQ(testhilfe::LiesBytes(archiv), (std::vector<uint8_t>{'P', 'K', 5, 6}));
        } else {
            ASSERT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Ok);
            EXPECT_EQ(Eintragsbytes(archiv, "lied.wav"), rauschen);
        }
    }
}

TEST_F(ZipTest, AnArchiveTheUserMayNotWriteIsRefusedAndKept)
{
    const std::string archiv = mWurzel + "alt.zip";
    testhilfe::SchreibeBytes(archiv, {'P', 'K'});
    ::chmod(archiv.c_str(), 0444);
    std::vector<std::string> liste{datei("x.htm")};
    const auto ergebnis = ErstelleZipArchiv(liste, archiv, mWurzel, "");
    // Replacing a file by renaming needs rights on the folder only, so the refusal has to come
    // from the mode of the archive itself.
    EXPECT_EQ(ergebnis.wert.art, ZipErgebnis::Art::Schreibfehler);
    EXPECT_EQ(testhilfe::LiesBytes(archiv), (std::vector<uint8_t>{'P', 'K'}));
    ASSERT_EQ(ergebnis.nachrichten.size(), 1u);
    EXPECT_NE(ergebnis.nachrichten[0].text.find(archiv), std::string::npos);
}

TEST_F(ZipTest, UnzipListsTheSameNamesWithUmlauts)
{
    if (std::system("command -v unzip >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unzip is not installed";
    std::vector<std::string> liste{datei("Grüße & <Ferien>.htm")};
    ErstelleZipArchiv(liste, mWurzel + "u.zip", mWurzel, "");
    // The single quotes keep the shell from splitting the path. With -Z1 unzip prints one name a
    // line and nothing else, hence the one line break expected at the end.
    const std::string befehl = "unzip -Z1 '" + mWurzel + "u.zip' > '" + mWurzel + "liste.txt'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const auto bytes = testhilfe::LiesBytes(mWurzel + "liste.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Grüße & <Ferien>.htm\n");
}

}  // namespace
