// Folder listing, its text helpers and the file type filter, on fixture folders built per test.

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/Dateityp.h"
#include "tools/explorer/Medienvorschau.h"
#include "tools/explorer/Ordnerliste.h"

namespace {

using namespace explorer;

class OrdnerlisteTest : public testhilfe::AlbumTest {
protected:
    // Binary mode keeps the size exact, and the temporary stream closes at the end of the
    // statement, so the file is complete before a test lists the folder.
    void datei(const std::string& name, size_t groesse = 0)
    {
        std::ofstream(pfad(name), std::ios::binary) << std::string(groesse, 'x');
    }
    // The names keep the order of the listing, so the comparisons in the tests check sorting as
    // well as selection. The error text is not passed on: an unreadable folder looks like an empty
    // one here.
    std::vector<std::string> namen(const std::string& muster)
    {
        std::vector<std::string> n;
        for (const auto& e : LeseVerzeichnis(mOrdner, muster).eintraege)
            n.push_back(e.name);
        return n;
    }
};

TEST(Muster, KlassischeWildcards)
{
    // "*.*" also takes names without a dot, such as README, and "a*.*" takes "abc". "?" stands for
    // exactly one character, the pattern must reach the end of the name, and an empty pattern does
    // not match "a.jpg".
    struct Fall {
        const char* name;
        const char* muster;
        bool passt;
    } faelle[] = {
        {"a.JPG", "*.jpg", true},     {"b.jpeg", "*.jpg", false},  {"README", "*.*", true},
        {"Sub", "*.*", true},         {"x.tar.gz", "*.gz", true},  {"x.gz.tar", "*.gz", false},
        {"IMG_1.jpg", "img_?.JPG", true}, {"IMG_12.jpg", "img_?.jpg", false}, {"abc", "a*.*", true},
        {"", "*", true},              {"a.jpg", "", false},        {"aXbXc.jpg", "a*b*c.jpg", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PasstMuster(f.name, f.muster), f.passt) << f.name << " ~ " << f.muster;
}

// Folders first, then names as the language orders words, case ignored: an umlaut beside its
// letter, not after every capital.
TEST_F(OrdnerlisteTest, AllesListetOrdnerZuerstUndNachNamen)
{
    // The files are made out of order, and "A" beside "a.JPG" shows that case does not split the
    // list.
    datei("b.jpg");
    datei("a.JPG");
    datei("A");
    datei("README");
    std::filesystem::create_directory(pfad("Sub"));
    const auto inhalt = LeseVerzeichnis(mOrdner, "*.*");
    ASSERT_EQ(inhalt.fehler, "");
    ASSERT_EQ(inhalt.eintraege.size(), 6u);  // the program folder of the test is a folder too
    EXPECT_EQ(inhalt.eintraege[1].name, "Sub");
    EXPECT_EQ(inhalt.eintraege[1].typname, "Verzeichnis");
    // The key groups entries by kind: folders share "Folder", files get "z" and their ending in
    // lower case, so a.JPG and b.jpg share "zjpg". README has no dot, its whole name counts as the
    // ending, and it becomes "zreadme".
    EXPECT_EQ(inhalt.eintraege[1].key, "Folder");
    EXPECT_EQ(inhalt.eintraege[0].name, "programm");
    EXPECT_EQ(namen("*.*"), (std::vector<std::string>{"programm", "Sub", "A", "a.JPG", "b.jpg", "README"}));
    EXPECT_EQ(inhalt.eintraege[3].key, "zjpg");
    EXPECT_EQ(inhalt.eintraege[4].key, "zjpg");
    EXPECT_EQ(inhalt.eintraege[3].typname, inhalt.eintraege[4].typname);
    EXPECT_EQ(inhalt.eintraege[5].key, "zreadme");
    for (const char* n : {"Zeder.jpg", "Ölbaum.jpg", "apfel.jpg", "Ähren.jpg", "Birke.jpg", "baum.jpg"})
        datei(n);
    // Both languages must give the same order. a.JPG and b.jpg from above are still in the folder
    // and are sorted in with the new names.
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        EXPECT_EQ(namen("*.jpg"), (std::vector<std::string>{"a.JPG", "Ähren.jpg", "apfel.jpg", "b.jpg", "baum.jpg",
                                                             "Birke.jpg", "Ölbaum.jpg", "Zeder.jpg"}));
    }
}

TEST_F(OrdnerlisteTest, MusterlistenUndDoppelteTreffer)
{
    datei("x.jpg");
    datei("y.jpeg");
    datei("x.wmv");
    datei("notes.txt");
    EXPECT_EQ(namen("*.jpg;*.gif"), (std::vector<std::string>{"x.jpg"}));
    // A type is chosen by the full text of its entry; the patterns in front of the description
    // become the filter.
    EXPECT_EQ(namen(WaehleDateityp("*.jpg;*.jpeg   Joint Photographic Experts Group").muster),
              (std::vector<std::string>{"x.jpg", "y.jpeg"}));
    // The supported files include the film x.wmv beside the pictures, while notes.txt stays out.
    EXPECT_EQ(namen(WaehleDateityp("Alle unterstützten Dateien").muster),
              (std::vector<std::string>{"x.jpg", "x.wmv", "y.jpeg"}));
    // A name matching two patterns of the list is listed once per pattern.
    EXPECT_EQ(namen("*.jpg;x.*"), (std::vector<std::string>{"x.jpg", "x.jpg", "x.wmv"}));
    // The picture list as its own entry lists what its named entry lists.
    EXPECT_EQ(namen(WaehleDateityp(DateitypEintraege()[3]).muster), namen(WaehleDateityp(DateitypEintraege()[0]).muster));
}

TEST_F(OrdnerlisteTest, VerknuepfungenBekommenJeEinSymbol)
{
    datei("x.lnk");
    datei("y.lnk");
    const auto e = LeseVerzeichnis(mOrdner, "*.lnk").eintraege;
    ASSERT_EQ(e.size(), 2u);
    // Other files share a key by ending, but links are numbered in list order, because two links
    // may need different symbols.
    EXPECT_EQ(e[0].key, "zlnk0");
    EXPECT_EQ(e[1].key, "zlnk1");
    EXPECT_EQ(e[0].typname, "Verknüpfung");
}

TEST_F(OrdnerlisteTest, GroessenUndSortschluessel)
{
    // The size is bytes / 1024, rounded down, plus 1: 1023 gives 1 KB, 1024 gives 2 KB, and 5 GiB
    // gives 5242880 + 1. The sort text is padded with zeros to 20 digits so that comparing texts
    // orders the numbers.
    struct Fall {
        uint64_t bytes;
        const char* text;
        const char* sortsize;
    } faelle[] = {
        {0, "1 KB", "00000000000000000001"},
        {1023, "1 KB", "00000000000000000001"},
        {1024, "2 KB", "00000000000000000002"},
        {uint64_t{5} << 30, "5242881 KB", "00000000000005242881"},  // beyond 32 bits
    };
    for (const auto& f : faelle) {
        tDateiEintrag e{"zjpg", "a.jpg", "", 0, f.bytes, 0};
        const auto s = SpaltenFuer(e);
        EXPECT_EQ(s.groesse, f.text);
        EXPECT_EQ(s.sortsize, f.sortsize);
        // The leading "2:" puts files behind folders, which start with "1:", when the column is
        // sorted as text. The word "Datei" is there although this entry's type name is empty.
        EXPECT_EQ(s.sortname, "2:Dateia.jpg");
    }
    const auto ordner = SpaltenFuer(tDateiEintrag{"Folder", "Sub", "Verzeichnis", kAttrOrdner, 0, 0});
    // A folder has no size, so both its size column and the sort text for it stay empty.
    EXPECT_EQ(ordner.groesse, "");
    EXPECT_EQ(ordner.sortsize, "");
    EXPECT_EQ(ordner.sortname, "1:VerzeichnisSub");
}

TEST(Texthelfer, BildmasseInBeidenSprachen)
{
    // Megapixels are width * height / 1,000,000 with one decimal, and the language picks comma or
    // point: 400 x 300 is 120,000 pixels, so "0,1 MP". 65535 x 65535 is 4,294,836,225, too much
    // for a signed 32-bit product. A width of 0 leaves all three columns empty.
    struct Fall {
        int32_t breite, hoehe;
        const char* sprache;
        Massspalten text;
    } faelle[] = {
        {4000, 3000, "deutsch", {"4000", "3000", "12,0 MP"}},
        {6000, 4000, "englisch", {"6000", "4000", "24.0 MP"}},
        {400, 300, "deutsch", {"400", "300", "0,1 MP"}},
        {65535, 65535, "englisch", {"65535", "65535", "4294.8 MP"}},  // beyond 32 bits of pixels
        {0, 300, "deutsch", {}},
    };
    for (const auto& f : faelle) {
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        const Massspalten m = MassspaltenFuer(f.breite, f.hoehe);
        EXPECT_EQ(m.breite, f.text.breite);
        EXPECT_EQ(m.hoehe, f.text.hoehe);
        EXPECT_EQ(m.pixel, f.text.pixel) << f.breite << " x " << f.hoehe;
    }
    // The language is a setting of the whole program, so it is put back for the tests that run
    // later in the same process.
    album::kern().ProgrammOptionen.Sprache = "deutsch";
}

TEST(Texthelfer, AttributeDauerEndung)
{
    // The letters come in one fixed order, TRHSNCA, whatever bits are set. The folder bit has no
    // letter, so a plain folder shows an empty text.
    EXPECT_EQ(AttributText(kAttrSchreibgeschuetzt | kAttrArchiv), "RA");
    EXPECT_EQ(AttributText(kAttrVersteckt | kAttrSystem | kAttrArchiv), "HSA");
    EXPECT_EQ(AttributText(0x7FFF), "TRHSNCA");
    EXPECT_EQ(AttributText(kAttrOrdner), "");
    // Durations come in milliseconds and are rounded to whole seconds: 83000 is 01:23.
    EXPECT_EQ(FormatiereDauer(83000), "01:23");
    EXPECT_EQ(FormatiereDauer(3723000), "1:02:03");
    EXPECT_EQ(FormatiereDauer(0), "00:00");
    EXPECT_EQ(FormatiereDauer(2500), "00:02");  // halves to even
    EXPECT_EQ(FormatiereDauer(3500), "00:04");
    EXPECT_EQ(HoleEndung("a.b.JPG"), "JPG");
    // A name without a dot comes back whole, which is where the key "zreadme" of the listing comes
    // from.
    EXPECT_EQ(HoleEndung("README"), "README");
}

TEST(Texthelfer, DatumInOrtszeit)
{
    // The old zone is copied into a string because setenv may invalidate the pointer from getenv;
    // afterwards alt just tells whether TZ was set at all. In "CET-1" the POSIX sign means one
    // hour east of UTC, with no summer time.
    const char* alt = std::getenv("TZ");
    const std::string altWert = alt ? alt : "";
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    std::string schluessel;
    // 31.12.2023 23:30 UTC
    EXPECT_EQ(DatumText(1704065400, &schluessel), "01.01.2024 00:30:00");
    // The key runs from year down to second without separators, so sorting it as text sorts by
    // time. It also uses local time: the zone moves this moment into the next year.
    EXPECT_EQ(schluessel, "20240101003000");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(DatumText(1734274800 - 3600, &schluessel), "12/15/2024 15:00:00");  // 14:00 UTC
    // The display changes with the language, the key does not, so sorting works the same in both.
    EXPECT_EQ(schluessel, "20241215150000");
    album::kern().ProgrammOptionen.Sprache.clear();
    // An unset TZ is not the same as an empty one, so it is removed again, not set to "". The
    // tzset call after that makes the C library read the restored value.
    if (alt)
        ::setenv("TZ", altWert.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(OrdnerlisteTest, VersteckteSchreibgeschuetzteUndFremdeNamen)
{
    // A leading dot is what makes a file hidden here, and the listing still shows it, marked "H".
    datei(".versteckt.jpg");
    datei("nur-lesen.jpg");
    ::chmod(pfad("nur-lesen.jpg").c_str(), 0444);
    const std::string fremd = "bild\xE4.jpg";  // Windows-1252 "ä", not UTF-8
    datei(fremd);
    const auto e = LeseVerzeichnis(mOrdner, "*.jpg").eintraege;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, ".versteckt.jpg");
    EXPECT_EQ(AttributText(e[0].attribute), "H");
    EXPECT_EQ(e[1].name, fremd);  // the bytes stay usable as a path
    EXPECT_EQ(Anzeigename(e[1].name), "bildä.jpg");
    // Root may write to a file of mode 0444, so the "R" is expected just for other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(AttributText(e[2].attribute), "R");
    }
}

TEST_F(OrdnerlisteTest, UnlesbarerOrdnerUndVerwaisteVerknuepfung)
{
    // A folder that cannot be read gives an error text and an empty list, not an exception.
    EXPECT_NE(LeseVerzeichnis(pfad("fehlt"), "*.*").fehler, "");
    EXPECT_TRUE(LeseVerzeichnis(pfad("fehlt"), "*.*").eintraege.empty());
    // The link's target does not exist, so asking for the target's size or date fails; the entry
    // must still be listed under its own name.
    std::filesystem::create_symlink(pfad("nirgends.jpg"), pfad("link.jpg"));
    const auto e = LeseVerzeichnis(mOrdner, "*.jpg").eintraege;
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].name, "link.jpg");
}

TEST(Dateityp, EintraegeUndWahl)
{
    const auto& e = DateitypEintraege();
    ASSERT_EQ(e.size(), 31u);
    EXPECT_EQ(e[30], "*.*");
    // The choice ignores case, and below that holds for the umlaut in "UNTERSTÜTZTEN" too, which a
    // plain ASCII comparison would miss.
    EXPECT_EQ(WaehleDateityp("ALBUMVORLAGEN").muster, "*.jpg");
    EXPECT_FALSE(WaehleDateityp("Albumvorlagen").layout);
    EXPECT_EQ(WaehleDateityp("ALLE UNTERSTÜTZTEN MEDIADATEIEN").muster, Medienmuster());
    EXPECT_EQ(WaehleDateityp("*.bmp   Windows Bitmap").muster, "*.bmp");
    EXPECT_EQ(WaehleDateityp("*.*").muster, "*.*");
    // With 31 entries the valid indexes are 0 to 30; an index outside that range, on either side,
    // falls back to the first entry.
    EXPECT_EQ(GueltigerMusterIndex(30), 30);
    EXPECT_EQ(GueltigerMusterIndex(31), 0);
    EXPECT_EQ(GueltigerMusterIndex(-1), 0);
}

}  // namespace
