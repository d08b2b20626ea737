/*
 * Checks how SpeichereDatei writes pages, albums and templates and what it reports when it cannot.
 * The extension of the path decides what is written, and the slot says which page of kern() is
 * meant. Each call returns an Erfolg that converts to true or carries the message in grund(), and
 * the writer itself shows nothing. The tests read the files back, or compare their bytes, to prove
 * that a failed save leaves neither a changed nor a new file.
 */
#include "album/Dateischreiber.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "AlbumFixture.h"
#include "album/Albumdatei.h"
#include "album/Kern.h"
#include "support/Ordnersperre.h"
#include "support/TestUmgebung.h"

using namespace album;

namespace dateischreibertest {

class DateischreiberTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        kern().AlbumDaten = testhilfe::VollesAlbum();
        // The page tables grow together, since a page is found by the same slot in each. The page
        // lands in slot 1, which the tests hand to SpeichereDatei.
        kern().SeitenDaten.push_back(testhilfe::VolleSeite(1));
        kern().SeitenStatus.emplace_back();
        kern().SeitenFenster.emplace_back();
    }
};

}  // namespace dateischreibertest

using namespace dateischreibertest;

TEST_F(DateischreiberTest, EndungWaehltWasGeschriebenWird)
{
    struct Fall {
        std::string name;
        bool geschrieben;
    };
    // Case does not matter, but the whole extension must match: "e.apgx" begins like a page file
    // and is still refused.
    for (const Fall& f : {Fall{"X.APG", true}, Fall{"b.apr", true}, Fall{"c.Vor", true}, Fall{"d.txt", false},
                          Fall{"ohne", false}, Fall{"e.apgx", false}}) {
        const Erfolg erfolg = SpeichereDatei(pfad(f.name), 1);
        EXPECT_EQ(static_cast<bool>(erfolg), f.geschrieben) << f.name;
        EXPECT_EQ(std::filesystem::exists(pfad(f.name)), f.geschrieben) << f.name;
        if (!f.geschrieben) {
            EXPECT_EQ(erfolg.grund(), Fehlernachricht("Unbekannter Dateityp: " + pfad(f.name)));
        }
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the writer shows nothing itself
    EXPECT_TRUE(LeseSeitenDatei(pfad("X.APG")));
    // The refused names after c.Vor must leave the head alone. A template carries the Kennung of
    // an album.
    EXPECT_EQ(kern().DateiKopf.Kennung, kKennungAlbum);  // the last file written was the template
}

TEST_F(DateischreiberTest, VorlageLaesstDasAlbumUnveraendert)
{
    const tAlbum vorher = kern().AlbumDaten;
    ASSERT_TRUE(SpeichereDatei(pfad("album.vor"), 0));
    EXPECT_EQ(kern().AlbumDaten, vorher);

    const auto vorlage = LeseAlbumDatei(pfad("album.vor"));
    ASSERT_TRUE(vorlage);
    // A template keeps the design and drops what belongs to one album: its name, pages, places on
    // disk and export choices.
    tAlbum erwartet = vorher;
    erwartet.Albumname.clear();
    // Entry 0 of the page list is the empty one and stays, so a list of length 1 goes with a
    // Seitenanzahl of 0.
    erwartet.Seitenliste.resize(1);
    erwartet.Seitenanzahl = 0;
    erwartet.Albumpfad.clear();
    erwartet.Albumdatei.clear();
    erwartet.LetzterHTMLOrdner.clear();
    erwartet.Reserve1.clear();
    erwartet.Reserve2.clear();
    erwartet.LetzterMailOrdner.clear();
    erwartet.ExportAuslassen = {0};
    EXPECT_EQ(*vorlage.wert, erwartet);
    // Checked on AlsVorlage directly, because the comparison above expects the Geaendert of the
    // original album in what was read back.
    EXPECT_EQ(AlsVorlage(vorher).Geaendert, kWahr);  // the stored copy is marked modified
}

TEST_F(DateischreiberTest, ZuLangerTextLaesstDieAlteDateiStehen)
{
    ASSERT_TRUE(SpeichereDatei(pfad("s.apg"), 1));
    const auto alt = testhilfe::LiesBytes(pfad("s.apg"));
    // 65536 bytes, one more than the limit named in the message below.
    kern().SeitenDaten[1].Titel = std::string(65536, 't');

    const Erfolg erfolg = SpeichereDatei(pfad("s.apg"), 1);
    EXPECT_FALSE(erfolg);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("s.apg")), alt);
    ASSERT_TRUE(erfolg.grund());
    EXPECT_EQ(erfolg.grund()->text,
              "Fehler beim schreiben der Datei: " + pfad("s.apg") + "\rEin Text ist länger als 65535 Bytes.");
    EXPECT_EQ(erfolg.grund()->titel, "Fehler");
    // Counting the entries of the folder also shows that the failed save left no half-written file
    // beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mOrdner), {}), 2);  // program folder + s.apg
}

TEST_F(DateischreiberTest, SchreibfehlerInBeidenSprachen)
{
    kern().ProgrammOptionen.Sprache = "englisch";
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const Erfolg erfolg = SpeichereDatei(pfad("fehlt/a.apr"), 0);
    ASSERT_TRUE(erfolg.grund());
    // Only the beginning is compared; the reason after the "\r" is left open here.
    EXPECT_EQ(erfolg.grund()->text.rfind("Error while writing the file: " + pfad("fehlt/a.apr") + "\r", 0), 0u);
    EXPECT_EQ(erfolg.grund()->titel, "Error");
    // A failed save must not make the album point to a place where it was never stored.
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, testhilfe::VollesAlbum().Albumpfad);  // unchanged on failure

    kern().SeitenStatus[1].Frei = -1;  // a free slot has no page to write
    // Slot 1 holds data but is marked free, slot 9 was never filled; both get the same answer, and
    // no empty file is left at the target.
    for (const int16_t slot : {1, 9}) {
        const std::string ziel = pfad("frei" + std::to_string(slot) + ".apg");
        EXPECT_EQ(SpeichereDatei(ziel, slot).grund(), Schreibfehler(ziel, "The page is not open.")) << slot;
        EXPECT_FALSE(std::filesystem::exists(ziel)) << slot;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The reason names what refused: a folder the user may not write (by its write bits, EACCES, or
// as root by an unchangeable folder, EPERM) is not called a read-only file or another user's, and
// a link standing for a folder in a folder the program writes into only is named as such.
TEST_F(DateischreiberTest, DerGrundNenntDenGesperrtenOrdner)
{
    struct Fall {
        platform::DateiFehler fehler;
        const char* deutsch;
        const char* englisch;
    };
    // The error number alone does not decide the sentence: EACCES with imOrdner set blames the
    // folder, without it the file or its folder.
    const Fall faelle[] = {
        {{"", EACCES, true}, "In den Ordner darf nicht geschrieben werden.", "The folder may not be written to."},
        {{"", EPERM, true}, "In den Ordner darf nicht geschrieben werden.", "The folder may not be written to."},
        {{"", EACCES, false}, "Die Datei oder ihr Ordner ist schreibgeschützt.", "The file or its folder is read-only."},
        {{"", EPERM, false}, "Die Datei gehört einem anderen Benutzer.", "The file belongs to another user."},
        {{"", ELOOP, false}, "Ein Ordner auf dem Weg ist ein symbolischer Verweis, durch den nicht geschrieben wird.",
         "A folder on the way is a symbolic link, which nothing is written through."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fehler.nummer);
        SCOPED_TRACE(fall.fehler.imOrdner);
        kern().ProgrammOptionen.Sprache = "deutsch";
        EXPECT_EQ(Fehlertext(fall.fehler), fall.deutsch);
        kern().ProgrammOptionen.Sprache = "englisch";
        EXPECT_EQ(Fehlertext(fall.fehler), fall.englisch);
    }

    // An album saved into such a folder says so.
    std::filesystem::create_directory(pfad("gesperrt"));
    const testhilfe::Ordnersperre sperre(pfad("gesperrt"));
    // Where the lock does not take hold, the save would succeed, so the rest is skipped; the
    // sentences above have been checked by then.
    if (!sperre.Gesperrt())
        GTEST_SKIP() << "the folder cannot be locked here";
    for (const auto& [sprache, grund] : {std::pair{"deutsch", "In den Ordner darf nicht geschrieben werden."},
                                         std::pair{"englisch", "The folder may not be written to."}}) {
        // Set before the save and before Schreibfehler builds the expected text, as both word
        // themselves in the current language.
        kern().ProgrammOptionen.Sprache = sprache;
        const Erfolg erfolg = SpeichereDatei(pfad("gesperrt/a.apr"), 0);
        ASSERT_TRUE(erfolg.grund());
        EXPECT_EQ(erfolg.grund()->text, Schreibfehler(pfad("gesperrt/a.apr"), grund).text);
    }
    EXPECT_FALSE(std::filesystem::exists(pfad("gesperrt/a.apr")));
}
