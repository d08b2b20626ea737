// The record of the files a web export placed in its folder: what is read as a record, and what
// an export into the same folder again does with files the record names or does not name.

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Exportbestand.h"
#include "export/Exportlauf.h"
#include "support/Exporttakte.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
using webexport::Bestandseintrag;

TEST(Exportbestand, OnlyARecordOfOursIsReadAndNoneLeadsOutOfTheFolder)
{
    const std::string kopf = "Brisora Webalbum-Dateien 1\n";  // an earlier export's: no way of making
    const std::string kopf2 = "Brisora Webalbum-Dateien 2\n";
    const struct {
        const char* name;
        std::string text;
        size_t eintraege;
    } faelle[] = {
        {"ours", kopf + "Eins.htm\tEins\t12\t1700000000000000001\t\nmenu-images/a.gif\t\t3\t-4\t/p/a.gif\n", 2},
        {"no entries", kopf, 0},
        {"empty", "", 0},
        {"now ours", kopf2 + "Eins_b1.jpg\tEins\t12\t1\t\t1\\n/p/a.jpg\n", 1},
        {"now ours, a line without the way of making", kopf2 + "Eins.htm\tEins\t12\t1\t\n", 0},
        {"earlier, a line with it", kopf + "Eins.htm\tEins\t12\t1\t\t\n", 0},
        {"another header", "Brisora Webalbum-Dateien 3\nEins.htm\tEins\t12\t1\t\t\n", 0},
        {"a line too short", kopf + "Eins.htm\tEins\t12\t1\n", 0},
        {"a size no number", kopf + "Eins.htm\tEins\t12k\t1\t\n", 0},
        {"a size below 0", kopf + "Eins.htm\tEins\t-1\t1\t\n", 0},
        {"up out of the folder", kopf + "../Eins.htm\tEins\t12\t1\t\n", 0},
        {"up inside a path", kopf + "a/../../b.jpg\tEins\t12\t1\t\n", 0},
        {"absolute", kopf + "/etc/passwd\t\t12\t1\t\n", 0},
        {"an empty part", kopf + "a//b.jpg\t\t12\t1\t\n", 0},
        {"the record itself", kopf + ".webalbum-dateien\t\t12\t1\t\n", 0},
        {"a broken escape", kopf + "a\\x.jpg\t\t12\t1\t\n", 0},
        {"a null byte", kopf + std::string("a\0b.jpg\t\t12\t1\t\n", 15), 0},
        {"one good, one bad", kopf + "Eins.htm\tEins\t12\t1\t\n../x\t\t1\t1\t\n", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(webexport::LiesBestand(f.text).size(), f.eintraege) << f.name;

    const std::vector<Bestandseintrag> eintraege{{"Strand\tund Meer.htm", "Strand\tund\\Meer\r\n", 7, -1, "", ""},
                                                 {"..Punkte.jpg", "", 0, 0, "/a\\b/c.jpg", ""},
                                                 {"Strand_b1.jpg", "Strand", 9, 3, "", "1\n/a\tb.jpg\n40x30 jpeg 90"}};
    EXPECT_EQ(webexport::LiesBestand(webexport::BestandText(eintraege)), eintraege);
}

class BestandTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        mZiel = pfad("web/");
        fs::create_directories(mZiel);
        fs::create_directories(mAlbumordner + "karte");
        testhilfe::SchreibeBytes(mAlbumordner + "karte/IMG.jpg", testhilfe::Bmpbild(4, 2, 10));
        album::tSeite eins;
        album::tBildElement b;
        b.Bilddatei = mAlbumordner + "karte/IMG.jpg";
        b.Breite = 40;
        b.Hoehe = 20;
        b.LinkVerhalten() = -1;
        eins.Bilder.push_back(b);
        Seite("Eins", eins);
        Seite("Zwei", eins);
    }

    void Exportiere(bool mail = false)
    {
        webexport::Exportdienste d;
        d.PfadSuchen = [this](const std::string&) { return mZiel; };
        webexport::Exportlauf lauf(mail, webexport::OffenesAlbum(), d);
        testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
    }

    // The record's line for a file as it is now.
    static std::string Zeile(const std::string& name, const std::string& pfad)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(pfad.c_str(), &info), 0) << pfad;
        const int64_t zeit = int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
        return name + "\tEins\t" + std::to_string(info.st_size) + "\t" + std::to_string(zeit) + "\t\n";
    }

    std::string mZiel;
};

// A record that is damaged, or that names files outside the folder, removes nothing: not the
// files it names with their very size and time, inside the folder or beside it, nor one reached
// through a link in the folder that stands in for a folder.
TEST_F(BestandTest, ARecordNotOfOursOrLeadingOutRemovesNothing)
{
    const std::string urlaub = mZiel + "urlaub.jpg";
    const std::string draussen = pfad("draussen.jpg");
    testhilfe::SchreibeBytes(urlaub, {1, 2, 3});
    testhilfe::SchreibeBytes(draussen, {4, 5, 6});
    fs::create_directory_symlink(pfad(""), mZiel + "verweis");
    for (const std::string& text :
         {"Brisora Webalbum-Dateien 1\n" + Zeile("urlaub.jpg", urlaub) + "kaputt\n",
          "Brisora Webalbum-Dateien 1\n" + Zeile("../draussen.jpg", draussen),
          "Brisora Webalbum-Dateien 1\n" + Zeile("verweis/draussen.jpg", draussen),
          "Fremd 1\n" + Zeile("urlaub.jpg", urlaub)}) {
        testhilfe::SchreibeBytes(mZiel + webexport::Exportbestand::kDatei, std::vector<uint8_t>(text.begin(), text.end()));
        Exportiere();
        EXPECT_TRUE(fs::exists(urlaub)) << text;
        EXPECT_TRUE(fs::exists(draussen)) << text;
    }
}

// The record knows a file as the export's own only where the export left it: not through a link
// put in its place, nor in another folder put in the export folder's place, each holding a file of
// the same size and time; a file as it was left is known as made the way the record says.
TEST_F(BestandTest, AFileIsTheExportsOwnOnlyWhereItWasLeftNotThroughALink)
{
    const std::string draussen = pfad("draussen/");
    fs::create_directories(draussen);
    const auto lege = [](const std::string& datei) {
        testhilfe::SchreibeBytes(datei, {1, 2, 3});
        const timespec zeiten[2] = {{1600000000, 5}, {1600000000, 5}};
        ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0) << datei;
    };
    struct Fall {
        const char* name;
        std::function<void()> aendere;
        bool eigen;
    };
    const std::vector<Fall> faelle = {
        {"as left", [] {}, true},
        {"a link in its place",
         [&] {
             fs::remove(mZiel + "a.jpg");
             fs::create_symlink(draussen + "a.jpg", mZiel + "a.jpg");
         },
         false},
        {"another folder in the folder's place",
         [&] {
             fs::rename(mZiel, pfad("web-alt"));
             fs::create_directory_symlink(draussen, pfad("web"));
         },
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(mZiel);
        fs::remove_all(pfad("web-alt"));
        fs::create_directories(mZiel);
        lege(mZiel + "a.jpg");
        lege(draussen + "a.jpg");
        std::string zeile = Zeile("a.jpg", mZiel + "a.jpg");
        const std::string text = "Brisora Webalbum-Dateien 2\n" + zeile.insert(zeile.size() - 1, "\tgemacht");
        testhilfe::SchreibeBytes(mZiel + webexport::Exportbestand::kDatei, std::vector<uint8_t>(text.begin(), text.end()));
        const webexport::Exportbestand bestand(mZiel);
        fall.aendere();
        EXPECT_EQ(bestand.Eigen(mZiel + "a.jpg"), fall.eigen);
        EXPECT_EQ(bestand.GleichGemacht(mZiel + "a.jpg", "gemacht"), fall.eigen);
        EXPECT_FALSE(bestand.GleichGemacht(mZiel + "a.jpg", "anders"));
    }
}

// A record naming a file the export writes itself as the copy of a photo (a page, the frameset, a
// menu file, a script, another page's web picture) never makes the photo go under that name, be
// the file there as the record says or gone: every page shows the photo under its own name.
TEST_F(BestandTest, ARecordCannotGiveAPhotoTheNameOfAFileTheExportWrites)
{
    const std::string foto = mAlbumordner + "karte/IMG.jpg";
    Exportiere();
    for (const bool da : {true, false}) {
        for (const std::string name : {"Eins.htm", "Zwei.htm", "Urlaub.html", "menu.html", "mtmcode.js", "Zwei_b1.jpg"}) {
            SCOPED_TRACE(name + (da ? " there" : " gone"));
            if (!da)
                fs::remove(mZiel + name);
            std::string zeile = fs::exists(mZiel + name) ? Zeile(name, mZiel + name) : name + "\tEins\t1\t1\t\n";
            zeile.insert(zeile.size() - 1, foto);
            const std::string text = "Brisora Webalbum-Dateien 1\n" + zeile;
            testhilfe::SchreibeBytes(mZiel + webexport::Exportbestand::kDatei, std::vector<uint8_t>(text.begin(), text.end()));
            Exportiere();
            EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG.jpg"), testhilfe::LiesBytes(foto));
            for (const char* seite : {"Eins.htm", "Zwei.htm"}) {
                const auto html = testhilfe::LiesBytes(mZiel + seite);
                EXPECT_NE(std::string(html.begin(), html.end()).find("<img src=\"IMG.jpg\""), std::string::npos) << seite;
            }
        }
    }
}

// A file the export placed and the user changed since is the user's: it is neither replaced when
// its photo changes nor removed when no page uses it any more; nor is one made read-only.
TEST_F(BestandTest, AFileChangedSinceItWasPlacedIsLeftAlone)
{
    Exportiere();
    ASSERT_TRUE(fs::exists(mZiel + "IMG.jpg"));
    const auto bearbeitet = testhilfe::Bmpbild(4, 2, 200);
    testhilfe::SchreibeBytes(mZiel + "IMG.jpg", bearbeitet);
    testhilfe::SchreibeBytes(mAlbumordner + "karte/IMG.jpg", testhilfe::Bmpbild(4, 2, 30));
    Exportiere();
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG.jpg"), bearbeitet);
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG_2.jpg"), testhilfe::Bmpbild(4, 2, 30));

    fs::permissions(mZiel + "Eins.htm", fs::perms::owner_write, fs::perm_options::remove);
    for (const auto& eintrag : kern().AlbumDaten.Seitenliste)
        if (eintrag.Slot > 0)
            kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)].Bilder[1].Frei = -1;
    kern().AlbumDaten.Seitenliste[1].Seitenname = "Anfang";
    Exportiere();
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG.jpg"), bearbeitet);
    EXPECT_FALSE(fs::exists(mZiel + "IMG_2.jpg"));
    EXPECT_TRUE(fs::exists(mZiel + "Eins.htm"));  // read-only since: kept
    EXPECT_TRUE(fs::exists(mZiel + "Anfang.htm"));
}

// The export's own copy of a photo that the user made read-only since stays as it is: the photo,
// changed, gets a copy of its own beside it, which the pages show.
TEST_F(BestandTest, AReadOnlyCopyOfAChangedPhotoGetsANewOneBeside)
{
    Exportiere();
    const auto alt = testhilfe::LiesBytes(mZiel + "IMG.jpg");
    fs::permissions(mZiel + "IMG.jpg", fs::perms::owner_write, fs::perm_options::remove);
    const auto neu = testhilfe::Bmpbild(4, 2, 30);
    testhilfe::SchreibeBytes(mAlbumordner + "karte/IMG.jpg", neu);
    Exportiere();
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG.jpg"), alt);
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "IMG_2.jpg"), neu);
    for (const char* seite : {"Eins.htm", "Zwei.htm"}) {
        const auto html = testhilfe::LiesBytes(mZiel + seite);
        EXPECT_NE(std::string(html.begin(), html.end()).find("<img src=\"IMG_2.jpg\""), std::string::npos) << seite;
    }
}

// A page left out keeps its earlier web page and the files it uses; a page the album no longer
// has loses them.
TEST_F(BestandTest, APageLeftOutKeepsItsFilesAndAPageGoneLosesThem)
{
    album::tSeite drei;
    testhilfe::SchreibeBytes(mAlbumordner + "karte/DREI.jpg", testhilfe::Bmpbild(4, 2, 90));
    album::tBildElement b;
    b.Bilddatei = mAlbumordner + "karte/DREI.jpg";
    b.LinkVerhalten() = -1;
    drei.Bilder.push_back(b);
    Seite("Drei", drei);
    Exportiere();
    ASSERT_TRUE(fs::exists(mZiel + "DREI.jpg"));

    auto& a = kern().AlbumDaten;
    a.ExportAuslassen = {0, 0, 0, album::kWahr};
    Exportiere();
    EXPECT_TRUE(fs::exists(mZiel + "Drei.htm"));
    EXPECT_TRUE(fs::exists(mZiel + "DREI.jpg"));

    a.Seitenliste.pop_back();
    a.Seitenanzahl = 2;
    a.ExportAuslassen.clear();
    Exportiere();
    EXPECT_FALSE(fs::exists(mZiel + "Drei.htm"));
    EXPECT_FALSE(fs::exists(mZiel + "DREI.jpg"));
    EXPECT_TRUE(fs::exists(mZiel + "Eins.htm"));
    EXPECT_TRUE(fs::exists(mZiel + "IMG.jpg"));
}

// A run stopped after its first page removes nothing and forgets nothing of the earlier export,
// neither of the page it wrote nor of the album's own files: the next whole run still removes
// what no page uses any more (the photo the first page showed before, the frameset of the album's
// earlier name).
TEST_F(BestandTest, ARunStoppedEarlyKeepsTheRecordOfTheEarlierExport)
{
    const std::string frueher = mAlbumordner + "karte/FRUEHER.jpg";
    testhilfe::SchreibeBytes(frueher, testhilfe::Bmpbild(4, 2, 60));
    auto& a = kern().AlbumDaten;
    auto& bild = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)].Bilder[1];
    bild.Bilddatei = frueher;
    Exportiere();
    ASSERT_TRUE(fs::exists(mZiel + "FRUEHER.jpg"));

    bild.Bilddatei = mAlbumordner + "karte/IMG.jpg";
    webexport::Exportdienste d;
    d.PfadSuchen = [this](const std::string&) { return mZiel; };
    webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), d);
    lauf.Form_Load();
    (void)testhilfe::Takt(lauf);
    testhilfe::Beende(lauf);
    for (const char* datei : {"Eins.htm", "Zwei.htm", "IMG.jpg", "FRUEHER.jpg", "Urlaub.html"})
        EXPECT_TRUE(fs::exists(mZiel + datei)) << datei;

    a.Albumname = "Ferien";
    Exportiere();
    EXPECT_FALSE(fs::exists(mZiel + "FRUEHER.jpg"));
    EXPECT_FALSE(fs::exists(mZiel + "Urlaub.html"));
    EXPECT_TRUE(fs::exists(mZiel + "Ferien.html"));
    EXPECT_TRUE(fs::exists(mZiel + "IMG.jpg"));
}

// A photo two pages show is the file of each: left out, a page keeps the photo that the other
// page, written, shows no more.
TEST_F(BestandTest, APhotoOfTwoPagesStaysWithThePageLeftOut)
{
    Exportiere();
    ASSERT_TRUE(fs::exists(mZiel + "IMG.jpg"));
    auto& a = kern().AlbumDaten;
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)].Bilder[1].Frei = -1;
    a.ExportAuslassen = {0, 0, album::kWahr};
    Exportiere();
    EXPECT_TRUE(fs::exists(mZiel + "Zwei.htm"));
    EXPECT_TRUE(fs::exists(mZiel + "IMG.jpg"));
    EXPECT_EQ(VerweiseInsLeere(mZiel), std::vector<std::string>{});
}

// A photo two pages show, replaced for the page written while the other is left out, is the
// export's own file for that other page too: once no page shows it, it goes.
TEST_F(BestandTest, APhotoReplacedForOnePageIsOwnForTheOtherToo)
{
    Exportiere();
    auto& a = kern().AlbumDaten;
    const auto ohneFoto = [&](size_t pos) {
        kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[pos].Slot)].Bilder[1].Frei = -1;
    };
    testhilfe::SchreibeBytes(mAlbumordner + "karte/IMG.jpg", testhilfe::Bmpbild(8, 4, 30));
    a.ExportAuslassen = {0, 0, album::kWahr};
    Exportiere();
    ASSERT_EQ(testhilfe::LiesBytes(mZiel + "IMG.jpg"), testhilfe::LiesBytes(mAlbumordner + "karte/IMG.jpg"));
    ohneFoto(1);
    Exportiere();
    ASSERT_TRUE(fs::exists(mZiel + "IMG.jpg"));  // still the left-out page's
    ohneFoto(2);
    a.ExportAuslassen.clear();
    Exportiere();
    EXPECT_FALSE(fs::exists(mZiel + "IMG.jpg"));
}

// The mail archive stays through a normal export into the folder; the next mail run replaces it,
// and the files of the album's earlier name go (its frameset, its archive).
TEST_F(BestandTest, TheMailArchiveStaysUntilTheNextMailRun)
{
    Exportiere(true);
    ASSERT_TRUE(fs::exists(mZiel + "brUrlaub.zip"));
    Exportiere();
    EXPECT_TRUE(fs::exists(mZiel + "brUrlaub.zip"));
    kern().AlbumDaten.Albumname = "Ferien";
    Exportiere(true);
    EXPECT_TRUE(fs::exists(mZiel + "brFerien.zip"));
    EXPECT_TRUE(fs::exists(mZiel + "Ferien.html"));
    EXPECT_FALSE(fs::exists(mZiel + "brUrlaub.zip"));
    EXPECT_FALSE(fs::exists(mZiel + "Urlaub.html"));
}

// The same photo reached by two paths (a card's and its copy in the album folder) is one file in
// the web album, shown by both elements.
TEST_F(BestandTest, TheSamePhotoByTwoPathsIsPlacedOnce)
{
    fs::copy_file(mAlbumordner + "karte/IMG.jpg", mAlbumordner + "IMG.jpg");
    auto& zwei = kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[2].Slot)];
    zwei.Bilder[1].Bilddatei = mAlbumordner + "IMG.jpg";
    Exportiere();
    EXPECT_TRUE(fs::exists(mZiel + "IMG.jpg"));
    EXPECT_FALSE(fs::exists(mZiel + "IMG_2.jpg"));
    const auto html = testhilfe::LiesBytes(mZiel + "Zwei.htm");
    EXPECT_NE(std::string(html.begin(), html.end()).find("<img src=\"IMG.jpg\""), std::string::npos);
}

// The clean-up looks at and removes each file through the descriptors of the folder and its
// sub-folders: while a sub-folder keeps changing places with a link to a folder elsewhere that
// holds files of the same names, nothing there is removed, however the two interleave.
TEST_F(BestandTest, AFolderSwappedForALinkDuringTheCleanUpLosesNothingOutside)
{
    constexpr int kDateien = 2000;
    const std::string draussen = pfad("draussen/");
    fs::create_directories(mZiel + "sub");
    fs::create_directories(draussen);
    std::string text = "Brisora Webalbum-Dateien 2\n";
    for (int i = 0; i < kDateien; ++i) {
        const std::string name = "f" + std::to_string(i) + ".gif";
        testhilfe::SchreibeBytes(mZiel + "sub/" + name, {'w'});
        testhilfe::SchreibeBytes(draussen + name, {'d'});
        std::string zeile = Zeile("sub/" + name, mZiel + "sub/" + name);
        text += zeile.insert(zeile.size() - 1, "\t");
    }
    testhilfe::SchreibeBytes(mZiel + webexport::Exportbestand::kDatei, std::vector<uint8_t>(text.begin(), text.end()));
    fs::create_directory_symlink(draussen, mZiel + "tausch");

    webexport::Exportbestand bestand(mZiel);
    std::atomic<bool> fertig{false};
    std::thread tauscher([&] {
        const std::string sub = mZiel + "sub", tausch = mZiel + "tausch";
        while (!fertig)
            ::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, tausch.c_str(), RENAME_EXCHANGE);
    });
    const auto fehler = bestand.Schliesse(true, {});
    fertig = true;
    tauscher.join();
    EXPECT_FALSE(fehler);
    int fehlt = 0;
    for (int i = 0; i < kDateien; ++i)
        fehlt += !fs::exists(draussen + "f" + std::to_string(i) + ".gif");
    EXPECT_EQ(fehlt, 0);
}

}  // namespace
