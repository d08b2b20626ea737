// Work a program kept when it was told to end with nobody to ask (TERM, HUP), met by the next start
// the user's way: its offer, the restored album saved from the menu while a second Brisora had saved
// the same album meanwhile, and the start that asks no more how to begin once the kept work is open.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "album/Albumdatei.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Wiederherstellung.h"
#include "app/Optionendatei.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "app/wizard/frmWizzard.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "platform/Dateien.h"
#include "support/Albumschritte.h"
#include "support/Fensterverwalter.h"
#include "support/Programmfixture.h"
#include "support/Sobald.h"
#include "support/Testordner.h"
#include "support/WarteBis.h"
#include "tests/app/Programmlauf.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

enum Wahl { Ueberschreiben = 0, AndererName = 1, Abbrechen = 2 };

class GesicherteArbeit : public testhilfe::ProgrammTest {
protected:
    GesicherteArbeit() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    [[nodiscard]] std::string album() const { return pfad("alben/Urlaub.apr"); }

    // The program on "alben/Urlaub.apr" (its page "Strand") adds the page "Seite1" with a text and is
    // told to end with nobody to ask: its work is kept as TERM keeps it, and it ends without it.
    void bewahreNeueSeite()
    {
        fs::create_directories(pfad("alben"));
        ASSERT_EQ(programmlauf::SchreibeUrlaubMitBild(pfad("alben/"), "deutsch"), album());
        ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album()), nullptr);
        const int16_t slot = album::haken().NeueSeite("Seite1");
        ASSERT_GE(slot, 1);
        auto& k = kern();
        auto& texte = k.SeitenDaten[static_cast<size_t>(slot)].Texte;
        texte.push_back(album::tTextElement{});
        texte.back().Eingabetext = "von hier";
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        k.AlbumDaten.Geaendert = album::kWahr;
        ASSERT_TRUE(album::SichereUngespeichertes(k.Programmpfad));
        for (auto& status : k.SeitenStatus)
            status.Geaendert = album::kFalsch;
        k.AlbumDaten.Geaendert = album::kFalsch;
        album::GibAlbumFrei();
        mProgramm.reset();
    }

    // A second Brisora, which had the same album open, adds a page "Seite1" of its own and saves.
    void anderesProgrammSpeichert()
    {
        auto satz = album::LeseAlbumDatei(album());
        ASSERT_TRUE(satz);
        album::tSeite seite;
        album::Normalisiere(seite);
        seite.Texte.push_back(album::tTextElement{});
        seite.Texte.back().Eingabetext = "vom anderen";
        ASSERT_FALSE(platform::SchreibeAtomar(pfad("alben/Seite1.apg"), album::SeiteAlsBytes(seite, album::KopfFuer(album::Dateiart::Seite))));
        satz.wert->Seitenliste.push_back({"Seite1", "Seite1.apg", pfad("alben/"), 0});
        ++satz.wert->Seitenanzahl;
        ASSERT_FALSE(platform::SchreibeAtomar(album(), album::AlbumAlsBytes(*satz.wert, album::KopfFuer(album::Dateiart::Album))));
    }

    // The options of the next start: the wizard's start panel shown or not.
    void schreibeOptionen(bool assistent)
    {
        album::tOptionen o;
        o.AssistentNichtZeigen = assistent ? album::kFalsch : album::kWahr;
        o.Sprache = "deutsch";
        ASSERT_TRUE(start::SchreibeOptionen(kern().Programmpfad, o));
    }

    // The next start of the program, as the user starts it (no album named), with the core as a new
    // process finds it; the offer of the kept work answered `antwort`.
    hauptfenster::frmMDI* starteNeu(const std::string& antwort)
    {
        const std::string programm = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programm;
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {antwort};
        return programmlauf::StarteProgramm(mProgramm, "");
    }

    // The names of the page files the album file lists.
    [[nodiscard]] std::vector<std::string> seitenImAlbum(const std::string& datei) const
    {
        std::vector<std::string> namen;
        const auto gelesen = album::LeseAlbumDatei(datei);
        for (int i = 1; gelesen && i <= gelesen.wert->Seitenanzahl; ++i)
            namen.push_back(gelesen.wert->Seitenliste[static_cast<size_t>(i)].Dateiname);
        return namen;
    }

    // "Album speichern" from the menu, as a click chooses it, and its end.
    void speichereVomMenue(hauptfenster::frmMDI& haupt)
    {
        QAction* eintrag = haupt.Menue(QStringLiteral("mnuSpeicherAlbum"));
        ASSERT_NE(eintrag, nullptr);
        ASSERT_TRUE(eintrag->isEnabled());
        const size_t gefragt = mDialoge->knopffrageTexte.size();
        QTimer::singleShot(0, eintrag, &QAction::trigger);
        ASSERT_TRUE(programmlauf::WarteBis([&] { return mDialoge->knopffrageTexte.size() > gefragt && eintrag->isEnabled(); }))
            << "the save asked nothing";
        programmlauf::Runde();
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// The kept page "Seite1" comes back over an album the second program saved with its own "Seite1"
// meanwhile: the offer says so, and Ctrl+S asks before it writes over the album file. "Abbrechen"
// leaves the other's album and page as they are; "Unter anderem Namen speichern ..." keeps both.
TEST_F(GesicherteArbeit, EinWiederhergestelltesAlbumFragtVorDemSpeichernUeberDasEinesAnderen)
{
    bewahreNeueSeite();
    anderesProgrammSpeichert();
    const auto albumDesAnderen = testhilfe::LiesBytes(album());
    const auto seiteDesAnderen = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    ASSERT_EQ(seitenImAlbum(album()), (std::vector<std::string>{"Strand.apg", "Seite1.apg"}));

    hauptfenster::frmMDI* haupt = starteNeu("ja");
    ASSERT_NE(haupt, nullptr);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Ungespeicherte Änderungen");
    const std::string& angebot = mMeldungen->gezeigt[0].text;
    EXPECT_NE(angebot.find("diese Dateien geändert oder entfernt:\r" + album()), std::string::npos) << angebot;
    EXPECT_NE(angebot.find("Beim Speichern fragt Brisora"), std::string::npos) << angebot;
    auto& k = kern();
    EXPECT_EQ(k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei, album());
    ASSERT_EQ(k.AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[2].Seitenname, "Seite1");

    mDialoge->knopffragen = {Abbrechen};
    speichereVomMenue(*haupt);
    ASSERT_EQ(mDialoge->knopffrageTexte.size(), 1u);
    EXPECT_NE(mDialoge->knopffrageTexte[0].find(album()), std::string::npos);
    EXPECT_EQ(mDialoge->knopffrageVorgaben[0], "Unter anderem Namen speichern ...");
    EXPECT_EQ(testhilfe::LiesBytes(album()), albumDesAnderen);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seiteDesAnderen);
    EXPECT_NE(k.AlbumDaten.Geaendert, 0);

    mDialoge->knopffragen = {AndererName};
    mDialoge->dateien = {pfad("alben/Urlaub2.apr")};
    speichereVomMenue(*haupt);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_TRUE(fs::exists(pfad("alben/Urlaub2.apr")));
    EXPECT_EQ(testhilfe::LiesBytes(album()), albumDesAnderen);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seiteDesAnderen);
    const auto unsere = seitenImAlbum(pfad("alben/Urlaub2.apr"));
    ASSERT_EQ(unsere.size(), 2u);
    EXPECT_NE(unsere[1], "Seite1.apg");
    const auto seite = album::LeseSeitenDatei(pfad("alben/") + unsere[1]);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite.wert->Texte[1].Eingabetext, "von hier");
}

// "Ja" to "Ungespeicherte Änderungen" is the start's answer: the wizard's start panel does not ask
// over the restored album how to begin. "Nein" drops the work, and the start goes on as ever.
TEST_F(GesicherteArbeit, NachDerWiederherstellungFragtDerStartNichtMehrWieErBeginnt)
{
    const struct {
        const char* antwort;
        bool assistent;
    } faelle[] = {{"ja", false}, {"nein", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        bewahreNeueSeite();
        schreibeOptionen(true);
        const auto assistent = programmlauf::SobaldOffen<assistent::frmWizzard>([](assistent::frmWizzard& w) { w.close(); });
        hauptfenster::frmMDI* haupt = starteNeu(fall.antwort);
        ASSERT_NE(haupt, nullptr);
        ASSERT_TRUE(programmlauf::WarteBis([&] {
            const auto& ablauf = mProgramm->Startfenster()->Ablauf();
            return ablauf.Zaehler() >= 4 && !ablauf.ImSchritt();
        }));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Ungespeicherte Änderungen");
        EXPECT_EQ(*assistent, fall.assistent);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, fall.assistent ? 1 : 2);
        EXPECT_TRUE(album::LiegendeSicherungen(kern().Programmpfad).empty());
        for (auto& status : kern().SeitenStatus)
            status.Geaendert = album::kFalsch;
        kern().AlbumDaten.Geaendert = album::kFalsch;
        album::GibAlbumFrei();
        mProgramm.reset();
        testhilfe::BeendeWachen();
    }
}

// The main window destroyed from outside (the window system's close of the client, as `xdotool
// windowclose` does) with unsaved work, once with the explorer open over it: the close asks as its
// close box does, and "Abbrechen" keeps the program with a main window made anew, the explorer
// cancelled, the work unsaved as it was.
TEST_F(GesicherteArbeit, EinVonAussenZerstoertesHauptfensterKommtNachAbbrechenWieder)
{
    for (const bool explorer : {false, true}) {
        SCOPED_TRACE(explorer ? "mit dem Explorer" : "allein");
        fs::create_directories(pfad("alben"));
        ASSERT_EQ(programmlauf::SchreibeUrlaubMitBild(pfad("alben/"), "deutsch"), album());
        hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album());
        ASSERT_NE(haupt, nullptr);
        ASSERT_GE(album::haken().NeueSeite("Seite1"), 1);
        ASSERT_NE(kern().AlbumDaten.Geaendert, 0);
        mDialoge->ungespeichertListen.clear();
        mDialoge->ungespeichert = {album::Antwort::Abbrechen};
        WId vorher = haupt->internalWinId();
        bool zerstoert = false;
        const auto zerstoere = [&] {
            zerstoert = true;
            vorher = haupt->internalWinId();
            testhilfe::ZerstoereVonAussen(*haupt);
        };
        if (explorer)
            QTimer::singleShot(0, haupt, &hauptfenster::frmMDI::mnuBrisoraExplorer_Click);
        else
            zerstoere();
        ASSERT_TRUE(programmlauf::LaufeBis(
            [&] {
                if (!zerstoert && explorer::FrmBildviewer::Geladen()
                    && QApplication::activeModalWidget() == &explorer::FrmBildviewer::Instanz())
                    zerstoere();
            },
            [&] {
                return zerstoert && mDialoge->ungespeichertListen.size() == 1 && haupt->isVisible()
                       && haupt->internalWinId() != vorher && !QApplication::activeModalWidget();
            }))
            << "the main window did not come back";
        EXPECT_TRUE(haupt->windowHandle()->isVisible());
        EXPECT_FALSE(explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible());
        EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
        for (auto& status : kern().SeitenStatus)
            status.Geaendert = album::kFalsch;
        kern().AlbumDaten.Geaendert = album::kFalsch;
        mProgramm.reset();
        testhilfe::BeendeWachen();
    }
}

}  // namespace
