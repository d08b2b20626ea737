// The program started on an album file or a page file, as a double click on it starts it, with the
// start wizard left switched on: the album opens with its questions, the album tree names the
// album's own pages while they are asked, and the wizard's start panel, which asks how to begin,
// does not come over the work the user started with. A page closed at once asks nothing. In German
// and in English.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/Startablauf.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmSplash.h"
#include "app/fenster/frmMDI.h"
#include "app/wizard/frmWizzard.h"
#include "support/Programmfixture.h"
#include "support/Sobald.h"
#include "tests/app/Programmlauf.h"
#include "ui/FrageDialog.h"

namespace {

using album::kern;

class StartMitAlbumTest : public testhilfe::ProgrammTest, public ::testing::WithParamInterface<const char*> {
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

    // An album "Reise" of the pages "Strand" and "Berg" on disk, the file of "Berg" gone so that
    // opening the album asks for it; the options leave the start wizard on.
    std::string legeAlbumAn()
    {
        const std::string album = programmlauf::SchreibeAlbumOhneBerg(mOrdner, GetParam());
        album::tOptionen o;
        EXPECT_FALSE(start::LeseOptionen(kern().Programmpfad, o));
        o.AssistentNichtZeigen = album::kFalsch;
        EXPECT_TRUE(start::SchreibeOptionen(kern().Programmpfad, o));
        return album;
    }

    // The page nodes of the main window's album tree, as the user sees them now.
    static std::vector<std::string> seitenImBaum(const hauptfenster::frmMDI* haupt)
    {
        std::vector<std::string> seiten;
        const QTreeWidgetItem* wurzel = haupt ? haupt->AlbumExplorer()->topLevelItem(0) : nullptr;
        for (int i = 0; wurzel && i < wurzel->childCount(); ++i)
            seiten.push_back(wurzel->child(i)->text(0).toStdString());
        return seiten;
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

INSTANTIATE_TEST_SUITE_P(Sprachen, StartMitAlbumTest, ::testing::Values("deutsch", "englisch"));

TEST_P(StartMitAlbumTest, DerBaumZeigtBeiDenFragenDasAlbumUndKeinAssistentFragtDarueber)
{
    const std::string album = legeAlbumAn();
    const std::vector<std::string> albumseiten{"Strand", "Berg"};

    // Every modal window is answered from a timer, which runs inside their own loops as well.
    std::vector<std::string> ablauf;
    std::vector<std::string> baumBeiFrage;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        hauptfenster::frmMDI* haupt = mProgramm ? mProgramm->Hauptfenster() : nullptr;
        if (auto* frage = dynamic_cast<ui::frmFrageJaNeinAlle*>(modal)) {
            ablauf.push_back("Frage");
            baumBeiFrage = seitenImBaum(haupt);
            frage->Knopf("nein")->click();
        } else if (auto* assistent = dynamic_cast<assistent::frmWizzard*>(modal)) {
            ablauf.push_back("Assistent");
            assistent->Command3_Click();  // "start normally"
        }
    });
    takt.start();
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] {
        const auto& start = mProgramm->Startfenster()->Ablauf();
        return start.Zaehler() >= 4 && !start.ImSchritt() && !ablauf.empty() && !QApplication::activeModalWidget();
    }));
    programmlauf::Runde();

    EXPECT_EQ(ablauf, (std::vector<std::string>{"Frage"}));
    EXPECT_EQ(baumBeiFrage, albumseiten);  // never the new album's empty first page
    EXPECT_EQ(kern().AlbumDaten.Albumname, "Reise");
    EXPECT_EQ(seitenImBaum(haupt), albumseiten);
    EXPECT_NE(programmlauf::Seitenfenster(*haupt, "Strand"), nullptr);
    EXPECT_NE(programmlauf::Seitenfenster(*haupt, "Berg"), nullptr);
    EXPECT_EQ(haupt->windowTitle().toStdString(), "Brisora [Reise]");
}

// A page file on the command line opens alone in a new album; nothing asks how to begin over it,
// and closing at once asks nothing: neither the album nor the page holds a change of the user's.
TEST_P(StartMitAlbumTest, EineSeiteDerBefehlszeileFragtNichtsUndSchliesstOhneFrage)
{
    (void)legeAlbumAn();
    const std::string seite = mOrdner + "Strand.apg";
    bool assistent = false;
    const auto wache = programmlauf::SobaldOffen<assistent::frmWizzard>([&assistent](assistent::frmWizzard& w) {
        assistent = true;
        w.Command3_Click();
    });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, seite);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] {
        const auto& start = mProgramm->Startfenster()->Ablauf();
        return start.Zaehler() >= 4 && !start.ImSchritt() && !QApplication::activeModalWidget();
    }));
    programmlauf::Runde();
    EXPECT_FALSE(assistent);
    EXPECT_EQ(seitenImBaum(haupt), std::vector<std::string>{"Strand"});
    EXPECT_NE(programmlauf::Seitenfenster(*haupt, "Strand"), nullptr);

    haupt->close();
    EXPECT_TRUE(programmlauf::WarteBis([&] { return !haupt->isVisible(); }));
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    testhilfe::BeendeWachen();
}

}  // namespace
