// An album whose page file has gone, opened in the running program: the real message box asks
// whether to look for the file, "Nein" lets the page start from the album's template, and the
// program goes on answering its commands. In German and in English.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "album/Kern.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "pages/frmNotePad.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"
#include "ui/FrageDialog.h"

namespace {

using album::kern;

class FehlendeSeiteTest : public testhilfe::ProgrammTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    }

    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    std::string legeAlbumOhneBergAn() { return programmlauf::SchreibeAlbumOhneBerg(mOrdner, GetParam()); }

    // The record shown by the page window titled `name`, or nullptr.
    album::tSeite* seitendaten(const std::string& name) const
    {
        seiten::frmNotePad* fenster = programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), name);
        if (!fenster)
            return nullptr;
        for (const auto& e : kern().AlbumDaten.Seitenliste)
            if (e.Seitenname == name && e.Slot >= 1)
                return &kern().SeitenDaten[static_cast<size_t>(e.Slot)];
        return nullptr;
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

INSTANTIATE_TEST_SUITE_P(Sprachen, FehlendeSeiteTest, ::testing::Values("deutsch", "englisch"));

// The album named on the command line, as a double click on it starts the program.
TEST_P(FehlendeSeiteTest, NeinLaesstDieSeiteAusDerVorlageBeginnenUndDasProgrammAntwortet)
{
    const bool en = std::string(GetParam()) == "englisch";
    const std::string album = legeAlbumOhneBergAn();

    // The box is modal: it is answered from a timer, which also runs inside its own loop.
    std::vector<std::string> fragen;
    std::vector<std::string> titel;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (auto* box = dynamic_cast<ui::frmFrageJaNeinAlle*>(QApplication::activeModalWidget())) {
            // Long paths may break after each '/' (a zero-width space).
            fragen.push_back(box->Label1->text().remove(QChar(0x200B)).toStdString());
            titel.push_back(box->windowTitle().toStdString());
            box->Knopf("nein")->click();
        }
    });
    takt.start();
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return seitendaten("Strand") && seitendaten("Berg"); }));

    const std::string datei = pfad("Berg.apg");
    const std::string erwartet = en ? "\nThe page file " + datei + " was not found.\nDo you want to look for it?"
                                    : "\nDie Seitendatei " + datei + " wurde nicht gefunden.\nMöchten Sie die Datei suchen?";
    EXPECT_EQ(fragen, std::vector<std::string>{erwartet});
    EXPECT_EQ(titel, std::vector<std::string>{en ? "Question" : "Frage"});
    EXPECT_TRUE(mDialoge->dateiAnfragen.empty());  // "Nein": no file dialog

    // "Strand" is read from its file; "Berg" starts from the template, unsaved and without a file.
    ASSERT_EQ(seitendaten("Strand")->Texte.size(), 2u);
    EXPECT_EQ(seitendaten("Strand")->Texte[1].Eingabetext, "Sand");
    EXPECT_EQ(*seitendaten("Berg"), kern().AlbumDaten.Seitenvorlage);
    const auto& berg = kern().AlbumDaten.Seitenliste[2];
    EXPECT_EQ(berg.Seitenname, "Berg");
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(berg.Slot)].Geaendert, album::kWahr);
    EXPECT_EQ(berg.Dateiname, "");
    EXPECT_FALSE(std::filesystem::exists(datei));

    // The program answers: "Neue Seite" from the file menu opens a third page.
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuFNew")), &QAction::trigger);
    EXPECT_TRUE(programmlauf::WarteBis([&] { return kern().AlbumDaten.Seitenanzahl == 3; }));
    const std::string neu = kern().AlbumDaten.Seitenliste[3].Seitenname;
    EXPECT_TRUE(programmlauf::WarteBis([&] { return seitendaten(neu) != nullptr; })) << neu;
    EXPECT_EQ(fragen.size(), 1u);  // asked once, not again
    EXPECT_TRUE(haupt->isVisible());
}

}  // namespace
