/*
 * Checks how album and page files are written and read: an equal record after a round trip, limits
 * and repairs for values that do not fit, older file marks, and the kind and wording of errors.
 * The round trip puts an album into the shared core, saves it from there and reads the file back.
 * Input that saving does not produce is put together as bytes and given to the reader directly or
 * through a file. A read result tests as false on failure, so its value is used only after an
 * assertion.
 */
#include "album/Albumdatei.h"

#include <array>
#include <filesystem>

#include "AlbumFixture.h"
#include "album/Codec.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using testhilfe::AlbumTest;

namespace albumdateitest {

class AlbumdateiTest : public AlbumTest {
protected:
    // Writes the album as the program does and reads it back.
    Gelesen<tAlbum> rundreise(const tAlbum& album)
    {
        // Saving takes the album from the core, not from a parameter. The caller's record stays as
        // it was and serves as the expected value.
        kern().AlbumDaten = album;
        // The number 0 saves the album, 1 and up the page at that index. An ASSERT cannot stand
        // here, since it returns without a value; a failed save shows again in the caller's check
        // of the result.
        EXPECT_TRUE(SpeichereDatei(pfad("a.apr"), 0));
        return LeseAlbumDatei(pfad("a.apr"));
    }
};

// Puts together a page file in the old layout: header with the old mark, then the body, then the
// trailer. The trailer must come last, as it closes the finished bytes.
std::vector<uint8_t> alteSeite(const tSeiteAlt& seite)
{
    auto bytes = Kodiere(tKopfdaten{kKennungSeiteAlt, "alt"});
    const auto rumpf = Kodiere(seite);
    bytes.insert(bytes.end(), rumpf.begin(), rumpf.end());
    return MitTrailer(std::move(bytes));
}

}  // namespace albumdateitest

using namespace albumdateitest;

TEST_F(AlbumdateiTest, AlbumUndSeiteKommenUnveraendertZurueck)
{
    const auto album = testhilfe::VollesAlbum();
    const auto gelesen = rundreise(album);
    ASSERT_TRUE(gelesen) << static_cast<int>(gelesen.fehler.art) << gelesen.fehler.beschreibung;
    EXPECT_EQ(*gelesen.wert, album);
    // After writing, the album in memory follows its new file.
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, mOrdner);
    EXPECT_EQ(kern().AlbumDaten.Albumdatei, "a.apr");

    // Page data and page status are parallel lists and must grow together. The new page is at
    // index 1, the number given to the save below.
    kern().SeitenDaten.push_back(testhilfe::VolleSeite(7));
    kern().SeitenStatus.emplace_back();
    ASSERT_TRUE(SpeichereDatei(pfad("s.apg"), 1));
    const auto seite = LeseSeitenDatei(pfad("s.apg"));
    ASSERT_TRUE(seite);
    EXPECT_EQ(*seite.wert, testhilfe::VolleSeite(7));
}

TEST_F(AlbumdateiTest, LesenSetztZustandZurueckUndBegrenzt)
{
    auto album = testhilfe::VollesAlbum();
    // Slot and modified flag describe the running program, not the stored album, so both must read
    // as 0.
    album.Seitenliste[2].Slot = 4;
    album.Geaendert = -1;
    album.Seitenanzahl = 9;  // more than the list holds
    // Seven flags for three pages: the reader keeps the first four, index 0 and one for each page.
    album.ExportAuslassen = {0, -1, 0, 0, 0, -1, -1};
    // Backslashes must become slashes, and the missing slash at the end is added.
    album.Seitenliste[1].Ordner = "C:\\Alben\\Urlaub";
    album.Seitenvorlage.Panoramen[1].MaxBild = 25;
    // The current picture is limited as well: with 25 pictures cut to 20, 30 becomes 20.
    album.Seitenvorlage.Panoramen[1].AktuellesBild = 30;
    album.Umschlagvorlage.Panoramen[1].MaxBild = -3;
    album.Seitenvorlage.Suchmaschinen.clear();  // an absent list
    // Options past the bounds the options dialog takes, at the bounds, and 0 that they allow.
    album.BildIndexBreite = -1;
    album.BildIndexHoehe = 4097;
    album.EinfuegenBildBreite = 4096;
    album.EinfuegenProReihe = 101;
    album.BildIndexSpalten = 0;
    album.HTMLJpegQualitaet = 101;

    const auto gelesen = rundreise(album);
    ASSERT_TRUE(gelesen);
    const tAlbum& a = *gelesen.wert;
    EXPECT_EQ(a.Seitenanzahl, 3);
    EXPECT_EQ(a.Seitenliste[2].Slot, 0);
    EXPECT_EQ(a.Geaendert, 0);
    EXPECT_EQ(a.ExportAuslassen, (std::vector<Flag>{0, -1, 0, 0}));
    EXPECT_EQ(a.Seitenliste[1].Ordner, "C:/Alben/Urlaub/");
    EXPECT_EQ(a.Seitenvorlage.Panoramen[1].MaxBild, 20);
    EXPECT_EQ(a.Seitenvorlage.Panoramen[1].AktuellesBild, 20);
    EXPECT_EQ(a.Umschlagvorlage.Panoramen[1].MaxBild, 0);
    // The absent list gets its unused entry at index 0 back, so code that counts from 1 finds the
    // usual shape.
    EXPECT_EQ(a.Seitenvorlage.Suchmaschinen.size(), 1u);
    // Values outside move to the nearest bound: -1 to 0, 4097 to 4096, 101 to 100. The bounds
    // themselves, 4096 and 0, stay.
    EXPECT_EQ(a.BildIndexBreite, 0);
    EXPECT_EQ(a.BildIndexHoehe, 4096);
    EXPECT_EQ(a.EinfuegenBildBreite, 4096);
    EXPECT_EQ(a.EinfuegenProReihe, 100);
    EXPECT_EQ(a.BildIndexSpalten, 0);
    EXPECT_EQ(a.HTMLJpegQualitaet, 100);
}

TEST_F(AlbumdateiTest, DieSeitenlisteWirdBeimLesenRepariert)
{
    // Three entries as the file holds them, and the page name and file name each is read as.
    struct Eintrag {
        std::string seite, datei, ordner;
    };
    // Hides the reader's result template of the same name within this test, which is why the
    // result below is declared with auto.
    struct Gelesen {
        std::string seite, datei;
    };
    // A replacement takes the lowest free number, not the position: the second "Meer" is entry 2
    // but becomes "Seite1". The same file name is a clash only within one folder, so "Berge" keeps
    // "Meer.apg" from the other folder. A file name without its ending, such as "victim", is
    // replaced too.
    const struct {
        const char* fall;
        std::array<Eintrag, 3> inDerDatei;
        std::array<Gelesen, 3> erwartet;
    } faelle[] = {
        {"names that climb out of the folder or have none",
         {{{"../x", "../../victim.apg", "/alben/"}, {"Seite2", "victim", "/tmp/"}, {"", "a/b.apg", ""}}},
         {{{"Seite1", "Seite1.apg"}, {"Seite2", "Seite2.apg"}, {"Seite3", "Seite3.apg"}}}},
        {"one page name twice, one file name in two folders",
         {{{"Meer", "Meer.apg", "/alben/"}, {"Meer", "Meer.apg", "/alben/"}, {"Berge", "Meer.apg", "/anderswo/"}}},
         {{{"Meer", "Meer.apg"}, {"Seite1", "Seite1.apg"}, {"Berge", "Meer.apg"}}}},
    };
    for (const auto& f : faelle) {
        auto album = testhilfe::VollesAlbum();
        // The page list counts from 1, the table from 0, hence the shift by one here and in the
        // comparison.
        for (size_t i = 0; i < 3; ++i)
            album.Seitenliste[i + 1] = {f.inDerDatei[i].seite, f.inDerDatei[i].datei, f.inDerDatei[i].ordner, 0};
        const auto gelesen = rundreise(album);
        ASSERT_TRUE(gelesen) << f.fall;
        for (size_t i = 0; i < 3; ++i) {
            const tSeitenEintrag& e = gelesen.wert->Seitenliste[i + 1];
            EXPECT_EQ(e.Seitenname, f.erwartet[i].seite) << f.fall << ", entry " << i + 1;
            EXPECT_EQ(e.Dateiname, f.erwartet[i].datei) << f.fall << ", entry " << i + 1;
        }
    }
}

TEST_F(AlbumdateiTest, VieleLeereNamenWerdenEindeutigErsetzt)
{
    // A crafted album whose 32767 entries all need a new name (the repair must not take time
    // that grows with the cube of the count).
    tAlbum album;
    // One more than the number of pages, because index 0 is unused.
    album.Seitenliste.resize(kMaxElementNr + 1);
    album.Seitenanzahl = kMaxElementNr;
    // A later entry already holds "Seite3", so the repair must look at the names in use ahead of
    // the entry it is naming.
    album.Seitenliste[2].Seitenname = "Seite3";
    // Encodes and reads in memory, without the core or a file.
    const auto gelesen = LeseAlbum(AlbumAlsBytes(album, KopfFuer(Dateiart::Album)));
    ASSERT_TRUE(gelesen);
    const auto& liste = gelesen.wert->Seitenliste;
    EXPECT_EQ(liste[1].Seitenname, "Seite1");
    EXPECT_EQ(liste[2].Seitenname, "Seite3");
    // Entry 1 took the number 1 and 3 is in use, so entry 3 gets 2 and entry 4 goes on with 4. The
    // 32767 entries thus use the numbers 1 to 32767 without a gap.
    EXPECT_EQ(liste[3].Seitenname, "Seite2");
    EXPECT_EQ(liste[4].Seitenname, "Seite4");
    EXPECT_EQ(liste[kMaxElementNr].Seitenname, "Seite32767");
}

TEST_F(AlbumdateiTest, AlteKennungenWerdenGelesen)
{
    // The old page layout has no title, description or search elements. The reader must leave the
    // texts empty and give the search list just its entry at index 0.
    tSeiteAlt alt;
    alt.Hintergrundbild = "papier.jpg";
    alt.Seitenklang = "lied.mid";
    alt.Texte = {tTextElement{}, testhilfe::TextElement(1)};
    alt.Bilder = {tBildElement{}, testhilfe::Bild(1), testhilfe::Bild(2)};
    // A free picture must get no place in the order list, so only picture 2 appears there.
    alt.Bilder[1].Frei = -1;
    testhilfe::SchreibeBytes(pfad("alt.apg"), alteSeite(alt));

    const auto seite = LeseSeitenDatei(pfad("alt.apg"));
    ASSERT_TRUE(seite) << seite.fehler.beschreibung;
    EXPECT_EQ(seite.wert->Hintergrundbild, "papier.jpg");
    EXPECT_EQ(seite.wert->Seitenklang, "lied.mid");
    EXPECT_TRUE(seite.wert->Titel.empty());
    EXPECT_TRUE(seite.wert->Beschreibung.empty());
    EXPECT_EQ(seite.wert->Suchmaschinen.size(), 1u);
    // Every element in use got its place: the text, then picture 2.
    const std::vector<tReihenfolge> ordnung{{}, {1, "text"}, {2, "bild"}};
    EXPECT_EQ(seite.wert->Reihenfolge, ordnung);
    // The element's own number must agree with its index in the order list: {2, "bild"} is at
    // index 2.
    EXPECT_EQ(seite.wert->Bilder[2].ReihenfolgeNr(), 2);

    // Only the mark in the header is old here. The body is encoded like that of a current album.
    auto bytes = Kodiere(tKopfdaten{kKennungAlbumAlt, ""});
    const auto rumpf = Kodiere(testhilfe::VollesAlbum());
    bytes.insert(bytes.end(), rumpf.begin(), rumpf.end());
    const auto album = LeseAlbum(MitTrailer(bytes));
    ASSERT_TRUE(album);
    EXPECT_EQ(album.wert->Albumname, testhilfe::VollesAlbum().Albumname);
}

TEST_F(AlbumdateiTest, FehlerartenUndIhreMeldungen)
{
    kern().AlbumDaten = testhilfe::VollesAlbum();
    ASSERT_TRUE(SpeichereDatei(pfad("a.apr"), 0));
    kern().SeitenDaten.emplace_back();
    kern().SeitenStatus.emplace_back();
    ASSERT_TRUE(SpeichereDatei(pfad("s.apg"), 1));
    auto neuer = testhilfe::LiesBytes(pfad("s.apg"));
    // Counting from the end finds the version whatever the length of the page. The rest of the
    // file stays valid, so the reader has to report a newer version and not damage.
    neuer[neuer.size() - 12] = 2;  // layout version 2
    testhilfe::SchreibeBytes(pfad("neu.apg"), neuer);
    // The start of a JPEG file: readable bytes of another format, which must count as foreign and
    // not as damaged.
    testhilfe::SchreibeBytes(pfad("foto.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'});
    testhilfe::SchreibeBytes(pfad("leer.apr"), {});

    using A = Lesefehler::Art;
    struct Fall {
        std::string datei;
        bool alsAlbum;
        A art;
    };
    // An album read as a page, or a page as an album, is foreign although the file itself is
    // valid. An empty file counts as damaged. The empty name leaves only the test folder, which
    // exists but cannot be read as a file.
    for (const Fall& f : {Fall{"s.apg", true, A::Fremd}, Fall{"a.apr", false, A::Fremd},
                          Fall{"foto.jpg", true, A::Fremd}, Fall{"neu.apg", false, A::NeuereVersion},
                          Fall{"leer.apr", true, A::Beschaedigt}, Fall{"fehlt.apr", true, A::NichtVorhanden},
                          Fall{"", true, A::NichtLesbar}}) {
        // The two readers return different types, so the kind of error is taken out within each
        // branch.
        const auto art = f.alsAlbum ? LeseAlbumDatei(pfad(f.datei)).fehler.art : LeseSeitenDatei(pfad(f.datei)).fehler.art;
        EXPECT_EQ(art, f.art) << f.datei;
    }

    EXPECT_EQ(LesefehlerText({A::Fremd, ""}, "/x/s.apg", Dateiart::Album), "Die Datei /x/s.apg ist keine Albumdatei.");
    EXPECT_EQ(LesefehlerText({A::Beschaedigt, ""}, "/x/s.apg", Dateiart::Seite),
              "Die Seitendatei /x/s.apg konnte nicht gelesen werden:\rDie Datei ist beschädigt oder unvollständig.");
    // The language is looked up whenever a message is made, so the change applies from the next
    // call on.
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(LesefehlerText({A::NeuereVersion, ""}, "/x/a.apr", Dateiart::Album),
              "The album file /x/a.apr was saved by a newer version of the program.");
    EXPECT_EQ(LesefehlerText({A::NichtVorhanden, ""}, "/x/a.apr", Dateiart::Album), "File not found: /x/a.apr");
}
