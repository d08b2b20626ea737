// New pages in page slots: names, the album's changed flag, the explorer refresh, and a page
// window that cannot be made.

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "support/Albumschritte.h"
#include "support/TestUmgebung.h"

namespace {

using album::kern;

class Seitenslots : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        album::haken().Zuruecksetzen();
        album::haken().AktualisiereAlbumExplorer = [this] {
            // The tree is rebuilt from the page list as it then stands.
            mBaeume.push_back(kern().AlbumDaten.Seitenanzahl);
        };
        album::haken().SchliesseStartfenster = [this] { ++mStartfensterZu; };
    }
    void TearDown() override
    {
        album::haken().Zuruecksetzen();
        AlbumTest::TearDown();
    }

    std::vector<int> mBaeume;  // page count at each explorer rebuild
    int mStartfensterZu = 0;
};

TEST_F(Seitenslots, NeueSeitenNamenFlagUndBaum)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::SchliesseAlleSeiten();
        kern().AlbumDaten = album::tAlbum{};
        kern().AlbumDaten.Seitenliste.resize(1);
        kern().ProgrammOptionen.Sprache = sprache;
        const std::string basis = std::string(sprache) == "deutsch" ? "Seite" : "Page";
        mBaeume.clear();

        EXPECT_EQ(album::haken().NeueSeite(""), 1);
        EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);  // the first page does not change the album
        EXPECT_EQ(album::haken().NeueSeite(""), 2);
        EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
        EXPECT_EQ(album::haken().NeueSeite(basis + "4"), 3);
        EXPECT_EQ(album::haken().NeueSeite(""), 4);
        const auto& liste = kern().AlbumDaten.Seitenliste;
        EXPECT_EQ(liste[1].Seitenname, basis + "1");
        EXPECT_EQ(liste[2].Seitenname, basis + "2");
        EXPECT_EQ(liste[4].Seitenname, basis + "3");  // a name the user gave is skipped, gaps are filled
        EXPECT_EQ(mBaeume, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(kern().SeitenFenster[4]->Titel(), basis + "3");
    }
}

TEST_F(Seitenslots, GeschlossenerSlotWirdWiederBenutzt)
{
    for (int i = 0; i < 3; ++i)
        album::haken().NeueSeite("");
    kern().SeitenFenster[2]->Schliesse(true);
    EXPECT_EQ(album::haken().NeueSeite(""), 2);
    EXPECT_EQ(kern().SeitenFenster.size(), 4u);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[4].Slot, 2);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Slot, 0);  // the closed page keeps its entry
}

// A factory that fails the way a window that cannot be made does: by throwing, or with nothing.
TEST_F(Seitenslots, FensterDasNichtEntstehtLaesstDasAlbumWieEsWar)
{
    struct Fall {
        const char* name;
        const char* sprache;
        bool werfen;
        std::string text;
        const char* titel;
    };
    const Fall faelle[] = {
        {"wirft deutsch", "deutsch", true, "Zu wenig Speicher um eine neue Seite zu laden!\rDetails: kein Platz", "Speicher"},
        {"wirft englisch", "englisch", true, "Not enough memory to load the page!\rDetail: kein Platz", "Memory"},
        {"nichts", "deutsch", false, "Zu wenig Speicher um eine neue Seite zu laden!\rDetails: ", "Speicher"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        album::SchliesseAlleSeiten();
        kern().ProgrammOptionen.Sprache = f.sprache;
        kern().AlbumDaten = album::tAlbum{};
        kern().AlbumDaten.Seitenliste.resize(1);
        album::haken().SeitenFensterFabrik = [](int16_t slot) { return std::make_shared<album::KopflosesSeitenFenster>(slot); };
        ASSERT_EQ(album::haken().NeueSeite("Eins"), 1);
        kern().AlbumDaten.Geaendert = 0;
        mMeldungen->gezeigt.clear();
        mBaeume.clear();
        mStartfensterZu = 0;
        const bool werfen = f.werfen;
        album::haken().SeitenFensterFabrik = [werfen](int16_t) -> std::shared_ptr<album::ISeitenFenster> {
            if (werfen)
                throw std::runtime_error("kein Platz");
            return nullptr;
        };

        EXPECT_EQ(album::haken().NeueSeite(""), 0);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, f.text);
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, f.titel);
        EXPECT_EQ(mStartfensterZu, 1);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);
        EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);
        EXPECT_TRUE(mBaeume.empty());
        EXPECT_EQ(kern().SeitenStatus[2].Frei, -1);  // the slot is free again
        EXPECT_EQ(kern().SeitenFenster[2], nullptr);
        EXPECT_EQ(album::FreierSeitenIndex(), 2);
    }
}

TEST_F(Seitenslots, SeiteAusDateiOhneFensterBleibtDraussen)
{
    // A page added from a file enters the page list and the tree; when its window cannot be
    // made the entry goes again.
    album::haken().NeueSeite("Eins");
    album::haken().NeueSeite("Zwei");
    kern().AlbumDaten.Geaendert = 0;
    mBaeume.clear();
    album::haken().SeitenFensterFabrik = [](int16_t) -> std::shared_ptr<album::ISeitenFenster> {
        throw std::bad_alloc();
    };
    mMeldungen->antworten = {"nein"};  // do not look for the missing file: it opens as a new page
    EXPECT_EQ(testhilfe::LadeSeite(0, pfad("fehlt.apg"), false), 0);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);
    EXPECT_TRUE(mBaeume.empty());
}

}  // namespace
