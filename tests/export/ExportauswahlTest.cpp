// The page choice before an export.

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Exportauswahl.h"

namespace {

using album::kern;
using webexport::Exportauswahl;

class ExportauswahlTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        Seite("Eins");
        Seite("Urlaub");  // named like the album
        Seite("Drei");
    }
    // The ticks in node order: the album's box at index 0, then the pages from index 1.
    static std::vector<bool> Haken(const Exportauswahl& w)
    {
        std::vector<bool> h;
        for (const auto& k : w.Knotenliste())
            h.push_back(k.haken);
        return h;
    }
};

TEST_F(ExportauswahlTest, ANewAlbumShowsEveryPageTicked)
{
    Exportauswahl w;
    w.Form_Load();
    ASSERT_EQ(w.Knotenliste().size(), 4u);
    EXPECT_EQ(w.Knotenliste()[0].text, "Urlaub");
    EXPECT_EQ(w.Knotenliste()[2].text, "Urlaub");
    EXPECT_EQ(Haken(w), (std::vector<bool>{true, true, true, true}));
    // Form_Load has brought the stored choice to one flag per node, the album's included.
    EXPECT_EQ(kern().AlbumDaten.ExportAuslassen.size(), 4u);
}

TEST_F(ExportauswahlTest, TheAlbumBoxClearsAndTicksEveryPageAndAPageNamedLikeTheAlbumKeepsItsOwnTick)
{
    Exportauswahl w;
    w.Form_Load();
    // Clicks count nodes from 1 while Knotenliste counts from 0: 1 is the album, and 3 below is
    // index 2, the second page.
    w.TreeView1_Click(1, false);
    EXPECT_EQ(Haken(w), (std::vector<bool>{false, false, false, false}));
    w.TreeView1_Click(1, true);
    EXPECT_EQ(Haken(w), (std::vector<bool>{true, true, true, true}));
    w.TreeView1_Click(3, false);  // the page "Urlaub", not the album
    EXPECT_EQ(Haken(w), (std::vector<bool>{true, true, false, true}));
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    w.cmsStarten_Click();
    // The stored flags mean "leave out", the opposite of a tick: the one unticked node becomes
    // kWahr.
    EXPECT_EQ(kern().AlbumDaten.ExportAuslassen, (std::vector<album::Flag>{0, 0, album::kWahr, 0}));

    // A second dialog starts from the stored flags, which shows that the choice outlives the first
    // one.
    Exportauswahl wieder;
    wieder.Form_Load();
    EXPECT_EQ(Haken(wieder), (std::vector<bool>{true, true, false, true}));
}

TEST_F(ExportauswahlTest, CancellingLeavesTheChoiceAsItWasAndAShortChoiceGrows)
{
    // Two flags for four nodes: page 1 is left out, and the two missing flags are filled with 0,
    // so those pages show ticked.
    kern().AlbumDaten.ExportAuslassen = {0, album::kWahr};
    Exportauswahl w;
    w.Form_Load();
    EXPECT_EQ(Haken(w), (std::vector<bool>{false, false, true, true}));  // the album box follows page 1
    w.TreeView1_Click(2, true);
    // Without cmsStarten_Click the new tick stays in the dialog: page 1 is still kWahr here, and
    // only the length has changed.
    EXPECT_EQ(kern().AlbumDaten.ExportAuslassen, (std::vector<album::Flag>{0, album::kWahr, 0, 0}));
}

}  // namespace
