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
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "support/Albumschritte.h"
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

    // "Reise" in "alben/" of the pages "Strand" (a text "Sand") and "Berg" (a text "Gipfel").
    std::string legeAlbumAn()
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Strand";
        album::haken().NeueSeite("Berg");
        for (const auto& [seite, text] : {std::pair<int, const char*>{1, "Sand"}, {2, "Gipfel"}}) {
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

// The rename of "Strand" to "Küste" in the tree, then the album given up unsaved with "Nein": at
// the close of the main window, or before a new album (the wizard's way to it). The album file
// names "Strand.apg", which is there with the page's text, before and after; no "Küste.apg" is left.
TEST_F(Seitenname, EineUmbenannteSeiteUeberstehtDasNeinZumSpeichern)
{
    const std::string album = legeAlbumAn();
    const struct {
        const char* name;
        std::function<void(hauptfenster::frmMDI&)> aufgeben;
    } wege[] = {
        {"beim Schließen", [](hauptfenster::frmMDI& haupt) { haupt.close(); }},
        {"vor einem neuen Album", [](hauptfenster::frmMDI& haupt) { haupt.Menue(QStringLiteral("mnuNeuAlbum"))->trigger(); }},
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
            case Aufgeben:  // a new album came: the program ends without asking more
                if (kern().AlbumDaten.Albumdatei.empty() && !album::AlbumUngespeichert()) {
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
        EXPECT_EQ(mDialoge->ungespeichertListen.size(), 1u) << mDialoge->ungespeichertListen.back();
        mDialoge->ungespeichertListen.clear();
        EXPECT_EQ(nachDemUmbenennen, vorher);
        EXPECT_EQ(seitenAufDerPlatte(album), vorher);
        EXPECT_FALSE(fs::exists(pfad("alben/Küste.apg")));
    }
}

// Saved after the rename, the album file names the page's file under its new name, with its text,
// and the old name is gone; a file of the new name that was there already (not the album's) stays
// as it was, and the page's file gets a free name beside it.
TEST_F(Seitenname, BeimSpeichernFolgtDieDateiDemNamen)
{
    const std::string album = legeAlbumAn();
    testhilfe::SchreibeBytes(pfad("alben/Fels.apg"), {'f', 'r', 'e', 'm', 'd'});
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QStringLiteral("Strand"), QStringLiteral("Küste")));
    ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QStringLiteral("Berg"), QStringLiteral("Fels")));
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0 && kern().AlbumDaten.Geaendert == 0; }));
    EXPECT_EQ(seitenAufDerPlatte(album), (std::vector<std::string>{"Küste=Küste.apg:Sand", "Fels=Fels1.apg:Gipfel"}));
    EXPECT_FALSE(fs::exists(pfad("alben/Strand.apg")));
    EXPECT_FALSE(fs::exists(pfad("alben/Berg.apg")));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Fels.apg")), (std::vector<uint8_t>{'f', 'r', 'e', 'm', 'd'}));
    // Renamed back and saved again: the file follows once more.
    ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QStringLiteral("Küste"), QStringLiteral("Strand")));
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0 && kern().AlbumDaten.Geaendert == 0; }));
    EXPECT_EQ(seitenAufDerPlatte(album)[0], "Strand=Strand.apg:Sand");
    EXPECT_FALSE(fs::exists(pfad("alben/Küste.apg")));
}

}  // namespace
