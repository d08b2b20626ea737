// A page renamed in the album explorer of the running program: the album file on disk names a page
// file that is there, whether the album is then given up unsaved ("Nein" at the close, or before a
// new album as the wizard makes one) or saved, where the file takes the page's new name.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "album/Albumdatei.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Seitendateien.h"
#include "album/Seitenslots.h"
#include "platform/Dateien.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "support/Albumschritte.h"
#include "support/Ordnerinhalt.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

class Seitenname : public testhilfe::ProgrammTest {
protected:
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // "Reise" in "alben/" of the pages "Strand" (a text "Sand") and "Berg" (a text "Gipfel"); with
    // `draussen` a third, "Klippe" (a text "Brandung"), whose file lies outside in "draussen/".
    std::string legeAlbumAn(bool draussen = false)
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Strand";
        album::haken().NeueSeite("Berg");
        if (draussen)
            album::haken().NeueSeite("Klippe");
        for (const auto& [seite, text] : {std::pair<int, const char*>{1, "Sand"}, {2, "Gipfel"}, {3, "Brandung"}}) {
            if (seite > a.Seitenanzahl)
                break;
            auto& texte = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(seite)].Slot)].Texte;
            texte.push_back(album::tTextElement{});
            texte.back().Eingabetext = text;
            texte.back().Breite = 200;
            texte.back().Hoehe = 40;
        }
        a.Albumname = "Reise";
        fs::create_directories(pfad("alben"));
        a.Albumpfad = pfad("alben/");
        a.Albumdatei = "Reise.apr";
        programmlauf::SpeichereSeiten(a.Albumpfad);
        if (draussen) {
            fs::create_directories(pfad("draussen"));
            fs::rename(pfad("alben/Klippe.apg"), pfad("draussen/Klippe.apg"));
            a.Seitenliste[3].Ordner = pfad("draussen/");
        }
        const std::string ordner = a.Albumpfad;
        return programmlauf::SchreibeAlbumUndOptionen(ordner, "Reise.apr", "deutsch");
    }

    // The pages of the album file on disk, each as "name=file:text": the file the album names, and
    // the text its file holds ("(fehlt)" where that file is not there).
    [[nodiscard]] std::vector<std::string> seitenAufDerPlatte(const std::string& datei) const
    {
        const auto gelesen = album::LeseAlbumDatei(datei);
        EXPECT_TRUE(gelesen) << datei;
        if (!gelesen)
            return {};
        album::tAlbum a = *gelesen.wert;
        a.Albumpfad = pfad("alben/");
        std::vector<std::string> seiten;
        for (int i = 1; i <= a.Seitenanzahl; ++i) {
            const auto& e = a.Seitenliste[static_cast<size_t>(i)];
            const auto seite = album::LeseSeitenDatei(album::Seitendatei(a, e));
            const std::string text = seite && seite.wert->Texte.size() > 1 ? seite.wert->Texte[1].Eingabetext : "(fehlt)";
            seiten.push_back(e.Seitenname + "=" + e.Dateiname + ":" + text);
        }
        return seiten;
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// The rename of "Strand" to "Küste" in the tree, then the album file left as it was: the album
// given up unsaved with "Nein" at the close of the main window, or before a new album (the wizard's
// way to it); its save failed at the album file (the copy made for the new name goes again), then
// "Nein" at the close; or saved as another album file beside it (the old name stays, which the
// album file left behind names). The album file names "Strand.apg", which is there with the page's
// text, before and after; no "Küste.apg" is left but the one the other album file names.
TEST_F(Seitenname, EineUmbenannteSeiteUeberstehtDasNeinZumSpeichern)
{
    const std::string album = legeAlbumAn();
    const struct {
        const char* name;
        std::function<void(hauptfenster::frmMDI&)> aufgeben;
        // Once it holds, the main window closes; none: the close came with `aufgeben`.
        std::function<bool()> aufgegeben;
        size_t fragen = 1;  // the questions about unsaved work at the close
        bool kuesteBleibt = false;
    } wege[] = {
        {"beim Schließen", [](hauptfenster::frmMDI& haupt) { haupt.close(); }, {}},
        {"vor einem neuen Album", [](hauptfenster::frmMDI& haupt) { haupt.Menue(QStringLiteral("mnuNeuAlbum"))->trigger(); },
         [] { return kern().AlbumDaten.Albumdatei.empty() && !album::AlbumUngespeichert(); }},
        {"nach einem gescheiterten Speichern",
         [this](hauptfenster::frmMDI& haupt) {
             // Room for the page's copy, none for the album file after it.
             platform::SetzeSchreibgrenze(pfad("alben"), fs::file_size(pfad("alben/Strand.apg")) + 64);
             haupt.Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
         },
         [this] {
             if (mMeldungen->gezeigt.empty() || album::LaufendeArbeiten() > 0)
                 return false;
             platform::SetzeSchreibgrenze({}, 0);
             EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("alben/Reise.apr")), std::string::npos)
                 << mMeldungen->gezeigt[0].text;
             mMeldungen->gezeigt.clear();
             return true;
         }},
        {"gespeichert unter einem anderen Namen daneben",
         [this](hauptfenster::frmMDI& haupt) {
             mDialoge->dateien = {pfad("alben/Reise2.apr")};
             haupt.Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
         },
         [] { return kern().AlbumDaten.Albumdatei == "Reise2.apr" && !album::AlbumUngespeichert() && album::LaufendeArbeiten() == 0; },
         0, true},
    };
    const std::vector<std::string> vorher{"Strand=Strand.apg:Sand", "Berg=Berg.apg:Gipfel"};
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        ASSERT_EQ(seitenAufDerPlatte(album), vorher);
        // A start of its own, as the user's next one.
        const std::string programmordner = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programmordner;
        hauptfenster::Programmstart programm({album}, "/usr/bin/brisora");
        enum { Umbenennen, Aufgeben, Schliessen, Fertig } schritt = Umbenennen;
        std::vector<std::string> nachDemUmbenennen;
        mDialoge->ungespeichert = {album::Antwort::Nein};
        const int ende = programmlauf::Laufe(programm, [&] {
            hauptfenster::frmMDI* haupt = programm.Hauptfenster();
            if (!haupt || !haupt->isVisible() || QApplication::activeModalWidget() || programmlauf::AlbumOeffnetSich()
                || !programmlauf::SeitenGeladen(*haupt))
                return;
            switch (schritt) {
            case Umbenennen:
                EXPECT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QStringLiteral("Strand"), QStringLiteral("Küste")));
                EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, "Küste");
                nachDemUmbenennen = seitenAufDerPlatte(album);
                schritt = Aufgeben;
                weg.aufgeben(*haupt);
                break;
            case Aufgeben:  // the album file was left as it was: the program ends
                if (weg.aufgegeben && weg.aufgegeben()) {
                    schritt = Schliessen;
                    haupt->close();
                }
                break;
            case Schliessen:
            case Fertig:
                break;
            }
        });
        EXPECT_EQ(ende, 0);
        EXPECT_EQ(mDialoge->ungespeichertListen.size(), weg.fragen);
        mDialoge->ungespeichertListen.clear();
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        EXPECT_EQ(nachDemUmbenennen, vorher);
        EXPECT_EQ(seitenAufDerPlatte(album), vorher);
        EXPECT_EQ(fs::exists(pfad("alben/Küste.apg")), weg.kuesteBleibt);
        if (weg.kuesteBleibt) {
            EXPECT_EQ(seitenAufDerPlatte(pfad("alben/Reise2.apr"))[0], "Küste=Küste.apg:Sand");
        }
    }
}

// Saved after the rename, the album file names each page's file under its new name, with its text,
// and the old name is gone; a file of the new name that was there already (not the album's) stays
// as it was, and the page's file gets a free name beside it; a page whose file lies outside the
// album's folder, where the album neither reads nor writes, keeps its file under its old name.
TEST_F(Seitenname, BeimSpeichernFolgtDieDateiDemNamen)
{
    const std::string album = legeAlbumAn(true);
    testhilfe::SchreibeBytes(pfad("alben/Fels.apg"), {'f', 'r', 'e', 'm', 'd'});
    const auto draussen = testhilfe::AllesUnter(pfad("draussen"));
    const struct {
        const char* alt;
        const char* neu;
        const char* danach;  // the page in the album file on disk after the save
        const char* weg;     // the file gone from "alben/" ("" none)
    } umbenennungen[] = {
        {"Strand", "Küste", "Küste=Küste.apg:Sand", "Strand.apg"},
        {"Berg", "Fels", "Fels=Fels1.apg:Gipfel", "Berg.apg"},
        {"Klippe", "Riff", "Riff=Klippe.apg:Brandung", ""},
    };
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    for (const auto& u : umbenennungen)
        ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QString::fromUtf8(u.alt), QString::fromUtf8(u.neu))) << u.alt;
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0 && kern().AlbumDaten.Geaendert == 0; }));
    const auto seiten = seitenAufDerPlatte(album);
    ASSERT_EQ(seiten.size(), std::size(umbenennungen));
    for (size_t i = 0; i < seiten.size(); ++i) {
        const auto& u = umbenennungen[i];
        SCOPED_TRACE(u.alt);
        EXPECT_EQ(seiten[i], u.danach);
        if (*u.weg) {
            EXPECT_FALSE(fs::exists(pfad("alben/") + u.weg));
        }
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Fels.apg")), (std::vector<uint8_t>{'f', 'r', 'e', 'm', 'd'}));
    EXPECT_EQ(testhilfe::AllesUnter(pfad("draussen")), draussen) << "nothing written or removed outside";
    // Renamed back and saved again: the file follows once more.
    ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QStringLiteral("Küste"), QStringLiteral("Strand")));
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0 && kern().AlbumDaten.Geaendert == 0; }));
    EXPECT_EQ(seitenAufDerPlatte(album)[0], "Strand=Strand.apg:Sand");
    EXPECT_FALSE(fs::exists(pfad("alben/Küste.apg")));
}

}  // namespace
