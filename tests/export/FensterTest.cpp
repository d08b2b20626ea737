// The export window and the page choice over the run: what their handlers do, without a screen.

#include <filesystem>

#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/ui/FrmHTMLGenerator.h"
#include "export/ui/frmAuswahl.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using album::kern;

// Every test starts with an album of two pages, Eins and Zwei, and calls the windows' handlers
// directly instead of running an event loop.
class FensterTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is built, so this comes ahead of
        // everything else.
        testhilfe::Anwendung();
        ExportTest::SetUp();
        Seite("Eins");
        Seite("Zwei");
    }
};

TEST_F(FensterTest, ThePageChoiceTicksWithTheAlbumBoxAndStoresTheChoiceBeforeTheExport)
{
    // The callback takes the export's place and copies the skip flags at the moment it is called,
    // so a choice stored only afterwards fails the comparison.
    std::vector<album::Flag> beimExport;
    exportui::frmAuswahl w([&] { beimExport = kern().AlbumDaten.ExportAuslassen; });
    w.Form_Load();
    auto* wurzel = w.TreeView1()->topLevelItem(0);
    ASSERT_EQ(wurzel->childCount(), 2);
    wurzel->setCheckState(0, Qt::Unchecked);  // the signal runs the click handler
    EXPECT_EQ(wurzel->child(1)->checkState(0), Qt::Unchecked);
    wurzel->child(0)->setCheckState(0, Qt::Checked);
    w.cmsStarten_Click();
    // Entry 0 belongs to no page. Eins was ticked again and has 0; Zwei stayed unticked and is
    // marked as left out.
    EXPECT_EQ(beimExport, (std::vector<album::Flag>{0, 0, album::kWahr}));
}

TEST_F(FensterTest, TheExportWindowRunsTheStepsOnItsTimerAndClosesAfterTheLast)
{
    webexport::Exportdienste d;
    const std::string ziel = pfad("web");
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    exportui::FrmHTMLGenerator fenster(false, d);
    fenster.show();
    fenster.Form_Load();
    EXPECT_EQ(fenster.Timer2()->interval(), 1000);
    // The limit of ten calls lets a window that never closes fail the next check instead of
    // hanging the test.
    for (int i = 0; i < 10 && fenster.isVisible(); ++i)
        fenster.Timer2_Timer();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(std::filesystem::exists(ziel + "/Zwei.htm"));
    EXPECT_TRUE(std::filesystem::exists(ziel + "/code.html"));
}

TEST_F(FensterTest, CancellingTheMailRunGivesTheOptionsBack)
{
    kern().AlbumDaten.HTMLVerkleinern = 0;
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return pfad("web"); };
    exportui::FrmHTMLGenerator fenster(true, d);
    fenster.show();
    fenster.Form_Load();
    // Without this check the test would also pass if loading the window never touched the option.
    EXPECT_NE(kern().AlbumDaten.HTMLVerkleinern, 0);
    fenster.Abbrechen_Click();
    EXPECT_EQ(kern().AlbumDaten.HTMLVerkleinern, 0);
    EXPECT_FALSE(fenster.Timer2()->isActive());
}

}  // namespace
