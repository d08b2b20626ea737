// The generated pages: where they go, what they hold, and that declining changes nothing.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "export/Generatorschritte.h"
#include "export/Spezialseiten.h"
#include "export/Spezialseitennamen.h"
#include "export/Spezialseitenwahl.h"
#include "export/Webbild.h"
#include "platform/Fensterpost.h"
#include "support/Fadenzahl.h"
#include "support/WarteBis.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
using namespace webexport;

// Writes a marker file for every web picture asked for.
struct MerkenderWandler : webexport::IBildwandler {
    // One entry per Wandle call, in the order of the calls, so a test can check both how many
    // pictures were converted and with what quality.
    std::vector<int32_t> qualitaeten;
    std::vector<std::pair<int32_t, int32_t>> groessen;
    Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t breite, int32_t hoehe, webexport::Bildformat,
                    int32_t q, const std::optional<webexport::Webrahmen>&) override
    {
        qualitaeten.push_back(q);
        groessen.emplace_back(breite, hoehe);
        // A real file is left at the target, so the tests can use fs::exists to tell a converted
        // picture from one that was left out.
        testhilfe::SchreibeBytes(ziel, {1});
        return Ergebnis::Ok;
    }
};

// Gives the generators a predictable text measure and a complete heading style, and wraps the two
// generators that report their end through a callback so that a test can check the album right
// after the call. The helpers below read the album by page position, counted from 1.
class SpezialseitenTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        // A label 10 pixels a character wide and 20 high.
        mDienste.Messe = [](const album::tSchrift&, const std::string& text) {
            // The width counts bytes, not letters. "Urlaub" measures 60 by 20, and the generators
            // enlarge that by a tenth to 66 by 22, which is where the sizes expected in the tests
            // come from.
            return platform::Bildgroesse{static_cast<int>(text.size()) * 10, 20};
        };
        // Asked as the generator window asks: the messages before the question first.
        mDienste.Frage = album::FrageNachMeldungen;
        // A complete style, so that titles take its Verdana; the test of the Arial fallback has to
        // empty it again.
        kern().AlbumDaten.Schriften.Ueberschrift = {0x0000FF, "Verdana", 14, album::kWahr, 0, 0};
    }
    void TearDown() override
    {
        ExportTest::TearDown();
    }
    Generatordienste mDienste;

    // The picture index, once its thumbnails are made.
    void MacheBildIndex(bool amAnfang)
    {
        // The callback writes this local through a reference, so the helper waits for it before
        // returning. It must also come when the user declines, since
        // DecliningLeavesTheAlbumAsItWas runs through here. A failed ASSERT ends the helper, not
        // the test that called it.
        bool fertig = false;
        ErzeugeBildIndex(amAnfang, mDienste, [&] { fertig = true; });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig; }));
    }
    // The chosen generators, once they are all done.
    void MacheSpezialseiten(const Spezialseitenwahl& wahl, const Generatoraufrufe& aufrufe)
    {
        // One callback stands for the whole chain of generators, questions included, so answers
        // must be queued before this is called.
        bool fertig = false;
        ErzeugeSpezialseiten(wahl, mDienste, aufrufe, [&] { fertig = true; });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig; }));
    }

    // The result counts from 0 while page positions count from 1: Namen()[1] is the name of the
    // page at position 2.
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> n;
        const auto& a = kern().AlbumDaten;
        // Entry 0 of Seitenliste is no page, and Seitenanzahl gives the last position in use, so
        // the loop runs from 1 up to and including it.
        for (int i = 1; i <= a.Seitenanzahl; ++i)
            n.push_back(a.Seitenliste[static_cast<size_t>(i)].Seitenname);
        return n;
    }
    // Goes from the page's position through its Slot to the data in memory. A page that is not
    // open has Slot 0, so this is meant for open pages.
    album::tSeite& Daten(int pos) { return kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot)]; }
    // The texts of a page in use, by index.
    std::vector<const album::tTextElement*> Texte(int pos)
    {
        // The pointers lead into the page's own Texte vector and hold only until texts are added
        // to it or removed.
        std::vector<const album::tTextElement*> t;
        // Entry 0 is a placeholder. A deleted text stays in the vector with Frei set, so it has to
        // be skipped rather than counted.
        for (size_t i = 1; i < Daten(pos).Texte.size(); ++i)
            if (Daten(pos).Texte[i].Frei == 0)
                t.push_back(&Daten(pos).Texte[i]);
        return t;
    }
};

TEST_F(SpezialseitenTest, MeasuredSizesAreTheLabelsTimesOnePointOneRoundedHalfToEven)
{
    // The ties show the rounding: 15 gives 16.5 and becomes 16, 35 gives 38.5 and becomes 38, but
    // 45 gives 49.5 and becomes 50. The last case would be 44000, which does not fit an int16_t
    // and stops at 32767.
    const std::pair<int, int16_t> faelle[] = {{100, 110}, {20, 22}, {33, 36}, {15, 16}, {35, 38}, {45, 50}, {0, 0}, {40000, 32767}};
    for (const auto& [pixel, wert] : faelle)
        EXPECT_EQ(Messwert(pixel), wert) << pixel;
}

TEST_F(SpezialseitenTest, BothCoversFrameTheAlbumAndTheFrontTitleLinksToTheFirstPage)
{
    // Set before the covers are made, because they take their background from this template at
    // that moment.
    kern().AlbumDaten.Umschlagvorlage.Hintergrundfarbe = 0x123456;
    Seite("1Seite");
    Seite("2Seite");
    EXPECT_TRUE(ErzeugeUmschlagVorne(mDienste));
    EXPECT_TRUE(ErzeugeUmschlagHinten(mDienste));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Umschlag Vorne", "1Seite", "2Seite", "Umschlag Hinten"}));
    const auto texte = Texte(1);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0]->Eingabetext, "Urlaub");
    EXPECT_EQ(texte[0]->Anzeigetext(), "Urlaub");
    EXPECT_EQ(texte[0]->Oben, 160);
    EXPECT_EQ(texte[0]->Links, 150);
    EXPECT_EQ(texte[0]->Breite, 66);
    EXPECT_EQ(texte[0]->Hoehe, 22);
    // The link goes to the page right behind the cover, by its page name and not by a file name.
    EXPECT_EQ(texte[0]->Hyperlink, "1Seite");
    EXPECT_EQ(texte[0]->Schrift.Schriftart, "Verdana");
    EXPECT_EQ(Daten(1).Hintergrundfarbe, 0x123456);
    EXPECT_EQ(Daten(4).Hintergrundfarbe, 0x123456);
    // Each special page has its own title, for the browser and the album search.
    EXPECT_EQ(Daten(1).Titel, "Umschlag Vorne");
    EXPECT_EQ(Daten(4).Titel, "Umschlag Hinten");
    // A new cover exists in memory alone: it has no file name yet and is marked as changed, so
    // that it still counts as unsaved.
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "");
    const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
    EXPECT_NE(kern().SeitenStatus[slot].Geaendert, 0);
    EXPECT_EQ(kern().SeitenFenster[slot]->Titel(), "Umschlag Vorne");
    // Neither cover existed before, so there was nothing to ask.
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(SpezialseitenTest, RemakingACoverMovesItAndItsTitleLinksToTheNewSecondPage)
{
    kern().ProgrammOptionen.Sprache = "deutsch";
    Seite("1Seite");
    Seite("2Seite");
    // The old cover has the English name and stands last while the program is set to German. It
    // must still be recognised as the front cover, keep its name and move to position 1.
    const int16_t alt = Seite("FrontCover");
    kern().SeitenDaten[static_cast<size_t>(alt)].Texte.push_back(Text("alt"));
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(ErzeugeUmschlagVorne(mDienste));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"FrontCover", "1Seite", "2Seite"}));
    // The question names the page in the program's language, not by the name FrontCover that it
    // has in the album.
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Umschlag Vorne ist bereits erstellt.\rSoll er überschrieben werden?");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);
    const auto texte = Texte(1);
    // One text is left, so the old "alt" was replaced and not kept beside the new title.
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0]->Hyperlink, "1Seite");
}

TEST_F(SpezialseitenTest, DecliningLeavesTheAlbumAsItWas)
{
    // The five pages mix German and English names, so each generator below finds its page already
    // there and has to ask.
    Seite("Inhalt");
    Seite("Umschlag Hinten");
    Seite("Suchen");
    Seite("PicIndex");
    Seite("FrontCover");
    // Copies and not references, since they are compared with the live album after the five
    // refusals.
    const auto vorher = kern().AlbumDaten;
    const auto daten = kern().SeitenDaten;
    mMeldungen->antworten = {"nein", "nein", "nein", "nein", "nein"};
    EXPECT_FALSE(ErzeugeInhaltsverzeichnis(true, mDienste));
    EXPECT_FALSE(ErzeugeUmschlagHinten(mDienste));
    EXPECT_FALSE(ErzeugeSuchseite(mDienste));
    // The picture index has no return value to check; that the helper comes back at all shows that
    // its callback is called after a refusal too.
    MacheBildIndex(true);
    EXPECT_FALSE(ErzeugeUmschlagVorne(mDienste));
    EXPECT_EQ(kern().AlbumDaten, vorher);
    EXPECT_EQ(kern().SeitenDaten, daten);
    EXPECT_EQ(mMeldungen->gezeigt.size(), 5u);
}

TEST_F(SpezialseitenTest, AHeadingStyleWithoutSizeOrFontBecomesArialNine)
{
    // Undoes the style from SetUp: an empty font name and size 0 are what trigger the fallback.
    kern().AlbumDaten.Schriften.Ueberschrift = {};
    Seite("1Seite");
    ErzeugeUmschlagVorne(mDienste);
    EXPECT_EQ(Texte(1)[0]->Schrift.Schriftart, "Arial");
    EXPECT_EQ(Texte(1)[0]->Schrift.Groesse, 9);
}

TEST_F(SpezialseitenTest, TheContentsGoAfterTheFrontCoverAndListTheOrdinaryPagesInAColumn)
{
    // Of these seven pages the list leaves out both covers and "Vorlage". The lower-case "inhalt"
    // is an ordinary page, because names are compared with their case; it is therefore listed and
    // does not lead to a question.
    for (const char* n : {"Umschlag Vorne", "1Seite", "2Seite", "Suchen", "Vorlage", "inhalt", "Umschlag Hinten"})
        Seite(n);
    EXPECT_TRUE(ErzeugeInhaltsverzeichnis(true, mDienste));
    EXPECT_EQ(Namen()[1], "Inhalt");
    const auto texte = Texte(2);
    // The heading and four entries. The new contents page does not list itself.
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[0]->Eingabetext, "Inhalt");
    EXPECT_EQ(texte[0]->Oben, 30);
    EXPECT_EQ(texte[0]->Hoehe, 22);
    const char* zeilen[] = {"1Seite", "2Seite", "Suchen", "inhalt"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texte[i + 1]->Eingabetext, zeilen[i]);
        EXPECT_EQ(texte[i + 1]->Hyperlink, zeilen[i]);
        EXPECT_EQ(texte[i + 1]->Links, 60);
        // The heading stands at 30, so the four entries stand at 72, 114, 156 and 198.
        EXPECT_EQ(texte[i + 1]->Oben, 30 + static_cast<int>(i + 1) * 42);  // 22 high, 20 between
    }
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
}

TEST_F(SpezialseitenTest, ContentsAtTheEndGoBeforeABackCoverOnlyWhenRemade)
{
    for (const char* n : {"Umschlag Vorne", "1Seite", "Umschlag Hinten"})
        Seite(n);
    EXPECT_TRUE(ErzeugeInhaltsverzeichnis(false, mDienste));
    // A contents page made for the first time is simply appended, even behind the back cover.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Umschlag Vorne", "1Seite", "Umschlag Hinten", "Inhalt"}));
    // Moves the contents to position 2, directly behind the front cover, so that remaking has to
    // move the page: from there it goes to position 3, just before the back cover.
    album::VerschiebeSeite(4, 2);
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(ErzeugeInhaltsverzeichnis(false, mDienste));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Umschlag Vorne", "1Seite", "Inhalt", "Umschlag Hinten"}));
}

TEST_F(SpezialseitenTest, TheSearchPageIsAppendedOnceAndRemadeInPlaceWithOneSearchElement)
{
    kern().ProgrammOptionen.Sprache = "englisch";
    Seite("1Seite");
    Seite("2Seite");
    EXPECT_TRUE(ErzeugeSuchseite(mDienste));
    EXPECT_EQ(Namen()[2], "Search");
    EXPECT_EQ(Texte(3)[0]->Eingabetext, "Search");
    const auto& s = Daten(3).Suchmaschinen;
    // Entry 0 is a placeholder here too, so a size of 2 means one search element.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].Oben, 100);
    EXPECT_EQ(s[1].Links, 100);
    EXPECT_EQ(s[1].Breite, 420);
    EXPECT_EQ(s[1].Hoehe, 120);

    album::VerschiebeSeite(3, 2);
    // The page now has the German name while the program is set to English. It must be found all
    // the same, and unlike the contents page it keeps its place when it is remade.
    kern().AlbumDaten.Seitenliste[2].Seitenname = "Suchen";
    mMeldungen->antworten = {"yes"};  // anything but "ja" keeps the page
    EXPECT_FALSE(ErzeugeSuchseite(mDienste));
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(ErzeugeSuchseite(mDienste));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"1Seite", "Suchen", "2Seite"}));
    EXPECT_EQ(mMeldungen->gezeigt.back().text, "The searchpage is allready created.\rShould it be overwrited?");
    // The element and the heading were replaced: a remake that added to the old page would give 3
    // and 2 here.
    EXPECT_EQ(Daten(2).Suchmaschinen.size(), 2u);
    EXPECT_EQ(Texte(2).size(), 1u);
}

TEST_F(SpezialseitenTest, ThePictureIndexLaysOutEveryPictureInRowsAndLinksBackToItsPage)
{
    auto wandler = std::make_shared<MerkenderWandler>();
    mDienste.Bildwandler = wandler;
    auto& a = kern().AlbumDaten;
    a.BildIndexBreite = 100;
    a.BildIndexHoehe = 100;
    a.BildIndexSpalten = 5;
    // Zero stands for a quality that was never set. The index then uses 90 and also writes it back
    // to the album, as checked below.
    a.BildIndexJpegQualitaet = 0;
    fs::create_directories(pfad("bilder"));
    int nr = 0;
    // The counter nr runs on across the calls, so the pages hold b1 to b5, b6 to b10, and b11 and
    // b12. A thumbnail's number therefore tells which page it came from.
    auto seite = [&](int bilder, const std::string& rahmen) {
        album::tSeite s;
        for (int i = 0; i < bilder; ++i) {
            album::tBildElement b;
            b.Bilddatei = pfad("bilder/b" + std::to_string(++nr) + ".jpg");
            testhilfe::SchreibeBytes(b.Bilddatei, {1});
            b.RahmenTag() = rahmen;
            s.Bilder.push_back(b);
        }
        return s;
    };
    Seite("Eins", seite(5, ""));
    // This page is in its file alone, so the index has to read it from there to find b6 to b10.
    SeiteAufPlatte("Zwei", seite(5, "None,None,None,None,None,None"));
    album::tSeite drei = seite(2, "3,1,2,255,x.jpg,1");
    album::tBildElement fehlt;
    // No file is written for this one, and the index leaves it out.
    fehlt.Bilddatei = pfad("bilder/fehlt.jpg");
    drei.Bilder.push_back(fehlt);
    album::tBildElement mamor;
    // This file does exist, yet the index must leave it out as well: twelve thumbnails are
    // expected, not thirteen.
    mamor.Bilddatei = pfad("bilder/Mamor.jpg");
    testhilfe::SchreibeBytes(mamor.Bilddatei, {1});
    drei.Bilder.push_back(mamor);
    Seite("Drei", drei);

    MacheBildIndex(false);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Eins", "Zwei", "Drei", "BildIndex"}));
    const auto& bilder = Daten(4).Bilder;
    // Five, five and two pictures, and the placeholder at entry 0.
    ASSERT_EQ(bilder.size(), 13u);
    EXPECT_EQ(wandler->qualitaeten, std::vector<int32_t>(12, 90));
    EXPECT_EQ(a.BildIndexJpegQualitaet, 90);
    // The top of each row: 100 for the first, then 150 more per row, which is the thumbnail's
    // height of 100 and a gap of 50. Picture 7 is the second in the second row, so it stands at
    // top 250 and left 1 * 150 + 50 = 200.
    const int oben[] = {100, 250, 400};
    for (int n = 1; n <= 12; ++n) {
        const auto& b = bilder[static_cast<size_t>(n)];
        EXPECT_EQ(b.Oben, oben[(n - 1) / 5]) << n;
        EXPECT_EQ(b.Links, ((n - 1) % 5) * 150 + 50) << n;
        // The index shows a small copy in a folder beside the album, named after the picture with
        // BRIndex in front, while the link leads to the original.
        EXPECT_EQ(b.Bilddatei, mAlbumordner + "BildIndexThumps/BRIndexb" + std::to_string(n) + ".jpg");
        EXPECT_EQ(b.Link, pfad("bilder/b" + std::to_string(n) + ".jpg"));
        EXPECT_TRUE(fs::exists(b.Bilddatei)) << n;
    }
    // Without a frame the thumbnail gets the full default. Otherwise the first field is replaced
    // by 6 and "None" is appended to the end of the tag: "3,1,2,255,x.jpg,1" becomes
    // "6,1,2,255,x.jpg,1None".
    EXPECT_EQ(bilder[1].RahmenTag(), "6,None,None,None,None,None");
    EXPECT_EQ(bilder[6].RahmenTag(), "6,None,None,None,None,NoneNone");
    EXPECT_EQ(bilder[11].RahmenTag(), "6,1,2,255,x.jpg,1None");

    const auto texte = Texte(4);
    // The heading at index 0 and one link per thumbnail, so text n belongs to picture n.
    ASSERT_EQ(texte.size(), 13u);
    EXPECT_EQ(texte[0]->Eingabetext, "BildIndex");
    EXPECT_EQ(texte[1]->Eingabetext, "zur Seite");
    EXPECT_EQ(texte[1]->Hyperlink, "Eins");
    EXPECT_EQ(texte[1]->Breite, 55);  // measured for "Index"
    // The thumbnail's top of 100 and its height of 100: the link starts right at its lower edge.
    EXPECT_EQ(texte[1]->Oben, 200);
    EXPECT_EQ(texte[6]->Hyperlink, "Zwei");
    EXPECT_EQ(texte[12]->Hyperlink, "Drei");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Slot, 0);  // loaded for the run only
}

// "Abbrechen" while the picture index's thumbnails are made: the job ends without making the rest,
// the index page stays as it was made, and no picture it did not make is told as one that cannot be
// read.
TEST_F(SpezialseitenTest, StoppingTheThumbnailsTellsNoPictureAsUnreadable)
{
    // With a single thread the halt set during the first picture is seen before a second one
    // starts. With several, more than one could already be under way and the count of 1 below
    // would not hold.
    const testhilfe::Fadenzahl einer(1);
    auto fortgang = std::make_shared<album::Fortgang>();
    // The user stops the job while its first thumbnail is made.
    struct Anhaltend : webexport::IBildwandler {
        // The same object that the job is given, so stopping it here stops the job that is
        // running.
        std::shared_ptr<album::Fortgang> fortgang;
        // Atomic because the thumbnails are made away from the test's thread, which reads the
        // count afterwards.
        std::atomic<int> gemacht{0};
        Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t, int32_t, webexport::Bildformat,
                        int32_t, const std::optional<webexport::Webrahmen>&) override
        {
            // The picture being made is still finished and reported as Ok; the stop takes effect
            // before the next one.
            fortgang->halt = true;
            ++gemacht;
            testhilfe::SchreibeBytes(ziel, {1});
            return Ergebnis::Ok;
        }
    };
    auto wandler = std::make_shared<Anhaltend>();
    wandler->fortgang = fortgang;
    mDienste.Bildwandler = wandler;
    // Stands in for the hook that runs work in the background, so that the job gets the test's own
    // Fortgang. The lambdas hold it by shared_ptr, which keeps it alive for the detached thread.
    album::haken().Nebenher = [fortgang](std::string, album::Arbeit arbeit, album::Danach danach) {
        // The continuation goes whole to the window's thread: a copy left on this thread would
        // count the job as running until the thread has ended.
        std::thread([fortgang, arbeit = std::move(arbeit), danach = std::move(danach)]() mutable {
            arbeit(*fortgang);
            // Posted after the work has returned, so the continuation never runs while thumbnails
            // are still being made. MacheBildIndex waits until it has run.
            platform::PosteAnFenster([danach = std::move(danach)] { danach(album::Ausgang{false, nullptr}); });
        }).detach();
    };
    album::tSeite s;
    // Six pictures, so that five are left unmade when the job stops after the first.
    for (int i = 1; i <= 6; ++i) {
        album::tBildElement b;
        b.Bilddatei = pfad("bilder/b" + std::to_string(i) + ".jpg");
        fs::create_directories(fs::path(b.Bilddatei).parent_path());
        testhilfe::SchreibeBytes(b.Bilddatei, {1});
        s.Bilder.push_back(b);
    }
    Seite("Eins", s);
    MacheBildIndex(false);
    EXPECT_EQ(wandler->gemacht, 1);
    EXPECT_EQ(Daten(2).Bilder.size(), 7u);  // the page holds all six, as it was made
    EXPECT_TRUE(mDienste.NimmNachrichten().empty());
}

TEST_F(SpezialseitenTest, ThePictureIndexShowsNoHiddenPictureAndNoThumbnailLargerThanAPage)
{
    auto wandler = std::make_shared<MerkenderWandler>();
    mDienste.Bildwandler = wandler;
    auto& a = kern().AlbumDaten;
    // Both sides are far above the largest size a page can show. They shrink by the same factor,
    // so the ratio of 2 to 1 stays and 100000 by 50000 becomes 8192 by 4096.
    a.BildIndexBreite = 100000;
    a.BildIndexHoehe = 50000;
    a.BildIndexSpalten = 5;
    album::tSeite s;
    // A folder whose name begins with a dot counts as hidden, even though the picture in it exists
    // and can be read.
    for (const char* datei : {"bilder/.privat/geheim.jpg", "bilder/offen.jpg"}) {
        album::tBildElement b;
        b.Bilddatei = pfad(datei);
        fs::create_directories(fs::path(b.Bilddatei).parent_path());
        testhilfe::SchreibeBytes(b.Bilddatei, {1});
        s.Bilder.push_back(b);
    }
    Seite("Eins", s);

    MacheBildIndex(false);
    const auto& bilder = Daten(2).Bilder;
    // The placeholder and offen.jpg, which moves up to the first place.
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[1].Link, pfad("bilder/offen.jpg"));
    EXPECT_EQ(bilder[1].Breite, 8192);
    EXPECT_EQ(bilder[1].Hoehe, 4096);
    EXPECT_EQ(wandler->groessen, (std::vector<std::pair<int32_t, int32_t>>{{8192, 4096}}));
    EXPECT_FALSE(fs::exists(mAlbumordner + "BildIndexThumps/BRIndexgeheim.jpg"));
    EXPECT_EQ(a.BildIndexBreite, 100000);  // the album keeps its setting
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // told by the caller
    // The size and the hidden file are told together in one message, in the order in which the
    // text below gives them.
    const auto nachrichten = mDienste.NimmNachrichten();
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_EQ(nachrichten[0].stil, album::Stil::Ausrufezeichen);
    EXPECT_EQ(nachrichten[0].text,
              "Die Größe der Vorschaubilder, 100000 × 50000, ist größer, als eine Seite zeigen kann; sie werden "
              "8192 × 4096 groß.\r\rDiese Dateien wurden nicht in die Webseite übernommen:\r"
                  + pfad("bilder/.privat/geheim.jpg") + " (in einem versteckten Ordner)");
}

// The picture index's notice comes before the next generator's question, as it arose; nothing is
// told twice and nothing is lost when the user answers.
TEST_F(SpezialseitenTest, ANoticeOfOneGeneratorIsShownBeforeTheNextOnesQuestion)
{
    mDienste.Bildwandler = std::make_shared<MerkenderWandler>();
    album::tSeite s;
    album::tBildElement b;
    // The hidden folder is there to make the picture index leave a notice behind.
    b.Bilddatei = pfad("bilder/.privat/geheim.jpg");
    fs::create_directories(fs::path(b.Bilddatei).parent_path());
    testhilfe::SchreibeBytes(b.Bilddatei, {1});
    s.Bilder.push_back(b);
    Seite("Eins", s);
    // The contents page already exists, so its generator has to ask, and it does so after the
    // picture index has run.
    Seite("Inhalt");
    // Answers are used up in the order of the messages: "ok" for the notice, "nein" for the
    // question. In the other order the question would not get its refusal.
    mMeldungen->antworten = {"ok", "nein"};
    webexport::Spezialseitenwahl wahl;
    // Leaves the picture index and the contents switched on, as they are by default.
    wahl.umschlagVorne = wahl.umschlagHinten = wahl.suchseite = false;
    MacheSpezialseiten(wahl, webexport::Generatoraufrufe());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Diese Dateien wurden nicht in die Webseite übernommen:", 0), 0u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Das Inhaltsverzeichnis ist bereits erstellt.\rSoll er überschrieben werden?");
    // Showing the notice before the question also took it out of the list, so the caller has
    // nothing left to tell.
    EXPECT_TRUE(mDienste.Nachrichten.empty());
}

}  // namespace

namespace {

// The dialog's OK, as the new-album wizard runs it with the design states: the covers frame the
// album, the contents and the picture index go to its start (or its end, before the back cover),
// and the contents list every page that is no cover, the picture index and the search page too.
TEST_F(SpezialseitenTest, TheDesignChoiceFramesTheAlbumInTheDialogsOrder)
{
    const struct {
        bool amAnfang;
        std::vector<std::string> namen;
    } faelle[] = {
        {true, {"Umschlag Vorne", "Inhalt", "BildIndex", "1Seite", "2Seite", "Suchen", "Umschlag Hinten"}},
        {false, {"Umschlag Vorne", "1Seite", "2Seite", "BildIndex", "Suchen", "Inhalt", "Umschlag Hinten"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.amAnfang);
        // Back to the bare entry 0. Otherwise the second case would find the special pages of the
        // first and ask about each of them.
        kern().AlbumDaten.Seitenliste.resize(1);
        kern().AlbumDaten.Seitenanzahl = 0;
        Seite("1Seite");
        Seite("2Seite");
        webexport::Spezialseitenwahl wahl;
        // Nothing else is changed, because all five generators are on by default.
        wahl.amAnfang = fall.amAnfang;
        MacheSpezialseiten(wahl, webexport::Generatoraufrufe());
        ASSERT_EQ(Namen(), fall.namen);
        // The index in the vector plus 1 gives the page position: 2 when the contents stand at the
        // start, 6 when they stand at the end.
        const auto inhalt = std::find(fall.namen.begin(), fall.namen.end(), "Inhalt") - fall.namen.begin() + 1;
        std::vector<std::string> zeilen;
        for (const album::tTextElement* t : Texte(static_cast<int>(inhalt)))
            zeilen.push_back(t->Hyperlink);
        const std::vector<std::string> gelistet = {"", "1Seite", "2Seite", "BildIndex", "Suchen"};  // the heading first
        // Compared as sets because the order of the entries differs between the two cases. A set
        // hides duplicates, so the sizes are compared as well.
        EXPECT_EQ(std::set<std::string>(zeilen.begin(), zeilen.end()), std::set<std::string>(gelistet.begin(), gelistet.end()));
        EXPECT_EQ(zeilen.size(), gelistet.size());
    }
}

TEST_F(SpezialseitenTest, SpecialPagesNeedASavedAlbum)
{
    EXPECT_TRUE(webexport::SpezialseitenMoeglich());
    std::vector<album::Nachricht> gruende;
    // Collects the reasons in the order of the calls: first German, then English, then the unknown
    // language.
    const auto nichtMoeglich = [&] {
        const auto erfolg = webexport::SpezialseitenMoeglich();
        EXPECT_FALSE(erfolg);
        // A refusal without a reason adds nothing, and the count of three below would then fail.
        if (erfolg.grund())
            gruende.push_back(*erfolg.grund());
    };
    // An empty file name is how an album that was never saved is recognised.
    kern().AlbumDaten.Albumdatei.clear();
    nichtMoeglich();
    kern().ProgrammOptionen.Sprache = "englisch";
    nichtMoeglich();
    kern().ProgrammOptionen.Sprache = "français";  // any other language word reads German
    nichtMoeglich();
    ASSERT_EQ(gruende.size(), 3u);
    EXPECT_EQ(gruende[0].text,
              "Spezialseiten können erst nach dem Speichern des Albums generiert werden.\rBitte speichern Sie einmal das "
              "Album.\rGenerierte Dateien werden in das gleiche Verzeichnis gelegt.");
    EXPECT_EQ(gruende[0].titel, "Hinweis");
    EXPECT_EQ(gruende[0].stil, album::Stil::Information);
    EXPECT_EQ(gruende[1].text,
              "Special pages could only be generated after saving the album.\rPlease save the album.\rGenerated files "
              "will be saved in the same directory.");
    EXPECT_EQ(gruende[1].titel, "Information");
    EXPECT_EQ(gruende[2].titel, "Hinweis");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the command shows it
}

TEST_F(SpezialseitenTest, NamenInBeidenSprachen)
{
    // The names of both languages count, whatever language is set. The search page and the picture
    // index are not among them, which is why the contents page lists those two.
    for (const char* name : {"Umschlag Hinten", "Umschlag Vorne", "Inhalt", "Vorlage", "AlbumDirectory", "FrontCover",
                             "BackCover"})
        EXPECT_TRUE(webexport::IstSpezialseite(name)) << name;
    for (const char* name : {"Suchen", "Search", "BildIndex", "PicIndex", "inhalt", ""})
        EXPECT_FALSE(webexport::IstSpezialseite(name)) << name;

    EXPECT_EQ(webexport::NameInhalt(), "Inhalt");
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(webexport::NameInhalt(), "AlbumDirectory");
    EXPECT_EQ(webexport::NameUmschlagVorne(), "FrontCover");
    auto& album = kern().AlbumDaten;
    // The album holds the contents under both names, AlbumDirectory before Inhalt, so the checks
    // below can tell the name found in the album from the name of the set language.
    album.Seitenliste = {{}, {"Seite1", "", "", 0}, {"AlbumDirectory", "", "", 0}, {"Inhalt", "", "", 0},
                         {"Umschlag Hinten", "", "", 0}};
    // Assigning the list does not set the count, so it has to be given by hand: four pages,
    // without entry 0.
    album.Seitenanzahl = 4;
    kern().ProgrammOptionen.Sprache = "deutsch";
    EXPECT_EQ(webexport::NameInhalt(), "AlbumDirectory");  // the album keeps the name its page has
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(webexport::NameUmschlagHinten(), "Umschlag Hinten");
    // The album has no search page, so the name comes from the language that is set.
    EXPECT_EQ(webexport::NameSuchen(), "Search");
}

}  // namespace
