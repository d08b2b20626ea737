// The page window on a new album's pages, in an MDI area, offscreen.

#include <filesystem>

#include <QCoreApplication>
#include <QMdiArea>
#include <QScrollBar>

#include "Seitenfixture.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "pages/Seitenbau.h"
#include "pages/frmNotePad.h"
#include "support/SkriptDialoge.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class NotePad : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        mFlaeche.reset();
        album::kern().Zuruecksetzen();
        album::kern().Programmpfad = mOrdner + "programm/";
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        mBereich = std::make_unique<QMdiArea>();
        mBereich->resize(900, 700);
        mBereich->show();
        album::haken().Zuruecksetzen();
        album::haken().SeitenFensterFabrik = [this](int16_t slot) { return seiten::frmNotePad::Erzeuge(slot, mBereich.get()); };
        album::haken().WaehleExplorerKnoten = [this](int k) { mKnoten = k; };
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        fs::create_directories(pfad("alben"));
        ASSERT_TRUE(album::AlbumNeu());
    }
    void TearDown() override
    {
        album::SchliesseAlleSeiten();
        mBereich.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        album::SetzeDialogdienst(nullptr);
        album::haken().Zuruecksetzen();
        SeitenTest::TearDown();
    }

    [[nodiscard]] seiten::frmNotePad* fenster(int16_t slot) const
    {
        return dynamic_cast<seiten::frmNotePad*>(kern().SeitenFenster[static_cast<size_t>(slot)].get());
    }
    void speichereAlbum()
    {
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(album::AlbumSpeichern(false), album::Speicherergebnis::Gespeichert);
    }

    std::unique_ptr<QMdiArea> mBereich;
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
    int mKnoten = 0;
};

TEST_F(NotePad, ErsteSeiteOeffnetAlsAktivesKind)
{
    seiten::frmNotePad* f = fenster(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mdiArea(), mBereich.get());
    EXPECT_EQ(mBereich->activeSubWindow(), f);
    EXPECT_EQ(f->windowTitle(), "Seite1");
    EXPECT_EQ(f->Tag(), "1");
    EXPECT_EQ(mKnoten, 2);  // the page's node follows the album node
    EXPECT_EQ(&f->Flaeche(), seiten::FlaecheVon(1));
    // A second page comes forward; activating the first again selects its node.
    const int16_t zwei = album::haken().NeueSeite("");
    EXPECT_EQ(mBereich->activeSubWindow(), fenster(zwei));
    EXPECT_EQ(mKnoten, 3);
    mBereich->setActiveSubWindow(f);
    EXPECT_EQ(mKnoten, 2);
}

TEST_F(NotePad, LayoutNurFuerDasAktiveFenster)
{
    seiten::frmNotePad* eins = fenster(1);
    const int16_t zwei = album::haken().NeueSeite("");
    eins->Flaeche().VScroll1()->setPageStep(7);
    eins->resize(500, 400);
    eins->Form_Resize();
    EXPECT_EQ(eins->Flaeche().VScroll1()->pageStep(), 7);  // not the active child
    mBereich->setActiveSubWindow(eins);
    EXPECT_EQ(eins->Flaeche().VScroll1()->pageStep(), eins->Flaeche().height() - 50);
    // Too low for a page step: the old one stays.
    mBereich->setActiveSubWindow(fenster(zwei));
    fenster(zwei)->resize(300, 60);
    fenster(zwei)->Flaeche().VScroll1()->setPageStep(9);
    fenster(zwei)->Form_Resize();
    EXPECT_LE(fenster(zwei)->Flaeche().height(), 50);
    EXPECT_EQ(fenster(zwei)->Flaeche().VScroll1()->pageStep(), 9);
}

TEST_F(NotePad, SchliessenMitFrage)
{
    speichereAlbum();
    seiten::frmNotePad* f = fenster(1);
    kern().SeitenStatus[1].Geaendert = -1;
    kern().SeitenDaten[1].Hintergrundfarbe = 0x0000FF;

    mMeldungen->antworten = {"abbrechen"};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(fenster(1), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(mMeldungen->gezeigt.back().text, "Der Inhalt in [Seite1] wurde geändert.\n\rÄnderungen speichern?");

    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(f->close());
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);
    EXPECT_EQ(kern().SeitenFenster[1], nullptr);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Slot, 0);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Seite1.apg");
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.wert->Hintergrundfarbe, 0x0000FF);
}

TEST_F(NotePad, SchliessenOhneFrageUndNeinAufNieGespeicherteSeite)
{
    speichereAlbum();
    const int16_t zwei = album::haken().NeueSeite("");
    // Closing without the question (the album operations' way) asks nothing and writes nothing.
    kern().SeitenStatus[1].Geaendert = -1;
    fenster(1)->Schliesse(true);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);

    // "nein" for a page never saved: it leaves the album and its window closes.
    mMeldungen->antworten = {"nein"};
    EXPECT_TRUE(fenster(zwei)->close());
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste.back().Seitenname, "Seite1");
    EXPECT_FALSE(fs::exists(pfad("alben/Seite2.apg")));
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(zwei)].Frei, -1);
}

TEST_F(NotePad, AlbumSpeichernFragtDieFensterNicht)
{
    (void)album::haken().NeueSeite("");
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    EXPECT_EQ(album::AlbumSpeichern(false), album::Speicherergebnis::Gespeichert);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(fs::exists(pfad("alben/Seite1.apg")));
    EXPECT_TRUE(fs::exists(pfad("alben/Seite2.apg")));
}

}  // namespace
