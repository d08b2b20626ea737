// The dialog services: filters for our toolkit, which filter each kind preselects, and what the
// program does around the bare dialogs.

#include <algorithm>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "platform/Bildnamen.h"
#include "platform/Klangnamen.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace {

// Puts scripted dialogs in place of real ones, so that no window waits for a user. A test lays its
// answers into mDialoge before the call that uses them; a dialog without an answer counts as
// cancelled. What was asked is recorded there too and can be checked afterwards.
class DialogeTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
    }
    void TearDown() override
    {
        // The service is global, so it is taken out before the base cleans up; otherwise the
        // scripted dialogs would still answer after this test.
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    // Held here as well as handed to the service, so that a test can add answers between two calls
    // and read the recorded requests.
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

TEST(Dateifilter, KlassischeFilterWerdenQtFilter)
{
    // A classic filter is a description and its patterns separated by "|". The Qt form names each
    // extension in small and in capital letters, whatever its spelling before: "*.Apg" becomes
    // "*.apg *.APG". A pattern in brackets at the end of the description is replaced, not doubled.
    struct { const char* klassisch; const char* qt; } faelle[] = {
        {album::FilterVorlagenexport(), "Vorlagenexport (*.brv *.BRV)"},  // trailing "|" dropped
        {"Ohne Klammer|*.Apg", "Ohne Klammer (*.apg *.APG)"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(album::QtFilter(album::LeseFilter(f.klassisch)), f.qt) << f.klassisch;
}

TEST(Dateifilter, ArtWaehltFilterUndEintrag)
{
    // The index counts from 1, as the classic dialogs do, so the chosen entry is filter[index -
    // 1]. Kind 4 selects the fourth of six entries, kind 12 the second of three. Kinds 0 and 10
    // both select "Alle Dateien", but 10 offers nothing else.
    struct { int16_t art; size_t anzahl; int index; const char* gewaehlt; } faelle[] = {
        {0, 6, 1, "Alle Dateien (*.*)"},     {4, 6, 4, "Album Seite (*.apg)"},
        {5, 6, 5, "Album Projekt (*.apr)"},  {11, 3, 1, "Alle Dateien (*.*)"},
        {12, 3, 2, "JPEG Bild (*.jpg;*.jpeg)"}, {13, 3, 3, "Bitmap (*.bmp)"},
        {14, 1, 1, "Vorlagenexport (*.brv)"}, {10, 1, 1, "Alle Dateien (*.*)"},
    };
    for (const auto& f : faelle) {
        const auto wahl = album::FilterFuerArt(f.art);
        // Must hold before the entry is looked up below, so a list that is too short ends the test
        // instead of being read past its end.
        ASSERT_EQ(wahl.filter.size(), f.anzahl) << f.art;
        EXPECT_EQ(wahl.index, f.index) << f.art;
        EXPECT_EQ(wahl.filter[static_cast<size_t>(wahl.index - 1)].beschreibung, f.gewaehlt) << f.art;
    }
    // In English the same entries, worded in English.
    album::kern().ProgrammOptionen.Sprache = "englisch";
    struct { int16_t art; const char* gewaehlt; } englisch[] = {
        {0, "All files (*.*)"}, {4, "Album page (*.apg)"}, {5, "Album project (*.apr)"},
        {12, "JPEG picture (*.jpg;*.jpeg)"}, {14, "Template export (*.brv)"}, {10, "All files (*.*)"},
    };
    for (const auto& f : englisch) {
        const auto wahl = album::FilterFuerArt(f.art);
        EXPECT_EQ(wahl.filter[static_cast<size_t>(wahl.index - 1)].beschreibung, f.gewaehlt) << f.art;
    }
    // These tests have no fixture that resets kern(), so the language is put back by hand; an
    // empty one gives the German texts.
    album::kern().ProgrammOptionen.Sprache.clear();
}

// The media filter offers every picture the program reads, the music filter every sound it plays,
// TIFF photos and Ogg and FLAC sounds among them, after "all files", in either language.
TEST(Dateifilter, MedienUndMusikNennenWasDasProgrammLiestUndSpielt)
{
    struct Fall {
        // Kept as a function and called inside the loop, because the filter is worded in the
        // language set at the time of the call.
        std::string (*filter)();
        std::span<const std::string_view> endungen;
        std::vector<std::string> auchGross;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {album::FilterMedien, platform::Bildendungen(), {"*.TIF", "*.TIFF", "*.JPG"}, "Medien Dateien", "Media files"},
        {album::FilterMusik, platform::Klangendungen(), {"*.OGG", "*.FLAC", "*.MID"}, "Musik", "Music"},
    };
    for (const Fall& f : faelle) {
        for (const char* sprache : {"deutsch", "englisch"}) {
            album::kern().ProgrammOptionen.Sprache = sprache;
            const auto filter = album::LeseFilter(f.filter());
            ASSERT_EQ(filter.size(), 2u) << f.deutsch;
            // "All files" stays the first entry, so the entry under test is the second one.
            EXPECT_EQ(filter[0].muster, std::vector<std::string>{"*.*"});
            const std::string qt = album::QtFilter(filter[1]);
            const std::string beschreibung = sprache == std::string("englisch") ? f.englisch : f.deutsch;
            EXPECT_EQ(qt.rfind(beschreibung + " (", 0), 0u) << qt;
            for (std::string_view e : f.endungen) {
                // The extension lists may name an extension with or without its dot; either way
                // the pattern has exactly one.
                const std::string muster = "*." + std::string(e.front() == '.' ? e.substr(1) : e);
                EXPECT_NE(std::find(filter[1].muster.begin(), filter[1].muster.end(), muster), filter[1].muster.end())
                    << muster;
            }
            // The spaces on both sides keep "*.TIF" from being found inside "*.TIFF".
            for (const std::string& gross : f.auchGross)
                EXPECT_NE((qt + " ").find(" " + gross + " "), std::string::npos) << gross << " in " << qt;
        }
    }
    album::kern().ProgrammOptionen.Sprache.clear();
}

TEST_F(DialogeTest, FarbeBleibtBeiAbbruch)
{
    int32_t farbe = 0x123456;
    EXPECT_EQ(album::DialogFarbe(farbe), 0x123456);  // cancelled: neither black nor changed
    EXPECT_EQ(farbe, 0x123456);
    // A confirmed colour comes back twice, as the result and in the variable passed in, so callers
    // may use either.
    mDialoge->farben = {0x00FF00};
    EXPECT_EQ(album::DialogFarbe(farbe), 0x00FF00);
    EXPECT_EQ(farbe, 0x00FF00);
}

TEST_F(DialogeTest, SchriftNurBeiBestaetigung)
{
    album::tSchrift schrift{1, "Arial", 12, 0, 0, 0};
    // No answer is laid out, so this is a cancel: the result is false and the font stays as it
    // was.
    EXPECT_FALSE(album::DialogSchrift(schrift));
    EXPECT_EQ(schrift.Schriftart, "Arial");
    mDialoge->schriften = {album::tSchrift{2, "Serif", 14, -1, 0, -1}};
    EXPECT_TRUE(album::DialogSchrift(schrift));
    // The whole record is compared, since a confirmed dialog replaces every member and not just
    // the name.
    EXPECT_EQ(schrift, (album::tSchrift{2, "Serif", 14, -1, 0, -1}));
}

TEST_F(DialogeTest, MedienauswahlMerktOrdner)
{
    auto& optionen = album::kern().ProgrammOptionen;
    // Startdatei may hold a file; the selection then starts in its folder, here "/bilder/alt/".
    optionen.Startdatei = "/bilder/alt/x.jpg";
    const album::Bildwahl drei{"/bilder/neu", {"/bilder/neu/a.jpg", "/bilder/neu/b.jpg", "/bilder/neu/c.jpg"}};
    mDialoge->bildauswahlen = {drei};
    EXPECT_EQ(album::DialogMedienOeffnen(album::Explorermodus::Albumvorlagen), drei);
    EXPECT_EQ(mDialoge->bildauswahlStarts.back(), "/bilder/alt/");
    EXPECT_EQ(mDialoge->bildauswahlModi.back(), album::Explorermodus::Albumvorlagen);
    // The folder is remembered with a closing slash, although the choice named it without one. The
    // next dialog starts there.
    EXPECT_EQ(optionen.Startdatei, "/bilder/neu/");

    // With the standard dialog switched on: the open dialog with the media filter preselected.
    optionen.StandardDateidialog = -1;
    EXPECT_EQ(album::DialogMedienOeffnen(), album::Bildwahl{});  // cancelled
    // A cancelled dialog must not move the remembered folder.
    EXPECT_EQ(optionen.Startdatei, "/bilder/neu/");
    mDialoge->dateien = {"/bilder/anders/d.jpg"};
    // The standard dialog returns one path, from which the folder is split off:
    // "/bilder/anders/d.jpg" gives "/bilder/anders/" and a list of one file.
    EXPECT_EQ(album::DialogMedienOeffnen(), (album::Bildwahl{"/bilder/anders/", {"/bilder/anders/d.jpg"}}));
    EXPECT_EQ(optionen.Startdatei, "/bilder/anders/");
    // The cancelled request counts as well, so entry 0 is the cancelled one and shows the folder
    // remembered from the first selection.
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 2u);
    // Counted from 1, this is the media entry that follows "all files".
    EXPECT_EQ(mDialoge->dateiAnfragen[0].filterIndex, 2);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].ordner, "/bilder/neu/");
}

TEST_F(DialogeTest, SpeichernUnterTeiltStartpfad)
{
    // A path that is an existing folder is taken whole and leaves the name empty. Another path is
    // split after its last slash, even if its folder does not exist: "alben/Reise.apr" gives the
    // folder "alben/" and the name "Reise.apr".
    const std::string ordner = pfad("");  // an existing folder is the start folder
    (void)album::DialogSpeichernUnter(ordner, 4);
    (void)album::DialogSpeichernUnter(ordner + "alben/Reise.apr", 5);
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 2u);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].ordner, ordner);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].name, "");
    EXPECT_EQ(mDialoge->dateiAnfragen[0].art, album::DateiAnfrage::Art::Speichern);
    EXPECT_EQ(mDialoge->dateiAnfragen[1].ordner, ordner + "alben/");
    EXPECT_EQ(mDialoge->dateiAnfragen[1].name, "Reise.apr");
    // Kind 5 preselects the fifth entry, the album project, to match the extension of the
    // suggested name.
    EXPECT_EQ(mDialoge->dateiAnfragen[1].filterIndex, 5);
}

}  // namespace

namespace {

// Keeps each delivery as a list of its own, so a test sees how often it was called and not only
// which pictures came.
struct Empfaenger : album::IBildempfaenger {
    std::vector<std::vector<std::string>> erhalten;
    void NimmBilderAuf(const std::vector<std::string>& pfade) override { erhalten.push_back(pfade); }
};

TEST_F(DialogeTest, GewaehlteBilderGehenAnDenEmpfaenger)
{
    Empfaenger e;
    // The answers are used up in this order, one for each call below. The last one has a folder
    // but no pictures, which is not the same as a cancel but must end the same way.
    mDialoge->bildauswahlen = {album::Bildwahl{"/Bilder", {"/Bilder/a.jpg", "/Bilder/b.jpg"}}, album::Bildwahl{},
                               album::Bildwahl{"/Bilder", {}}};
    EXPECT_TRUE(album::WaehleBilderFuer(e));
    EXPECT_FALSE(album::WaehleBilderFuer(e));  // cancelled
    EXPECT_FALSE(album::WaehleBilderFuer(e));  // "Öffnen" without a name
    // Only the first choice reaches the receiver; the other two must not call it with an empty
    // list.
    ASSERT_EQ(e.erhalten.size(), 1u);
    EXPECT_EQ(e.erhalten[0], (std::vector<std::string>{"/Bilder/a.jpg", "/Bilder/b.jpg"}));
    // Choosing for a receiver remembers the folder too, again with a closing slash.
    EXPECT_EQ(album::kern().ProgrammOptionen.Startdatei, "/Bilder/");
}

}  // namespace
