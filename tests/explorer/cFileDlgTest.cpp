// The file dialog class over a scripted dialog service: filters, the state after a choice and
// after a cancel, the default ending.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "album/Dialoge.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/cFileDlg.h"

namespace {

using namespace explorer;
using namespace std::string_literals;

// Answers with a path and a chosen filter; records the requests.
class Dialoge : public testhilfe::SkriptDialoge {
public:
    // Answers for the dialogs to come, taken from the front, one a call. An empty queue gives a
    // default answer, which the dialog class takes as a cancel.
    std::deque<album::DateiAntwort> antworten;
    album::DateiAntwort DateiMitFilter(const album::DateiAnfrage& anfrage) override
    {
        // Recorded before the answer is looked up, so a cancelled dialog leaves its request too.
        dateiAnfragen.push_back(anfrage);
        if (antworten.empty())
            return {};
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

class cFileDlgTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mDialoge = std::make_shared<Dialoge>();
        album::SetzeDialogdienst(mDialoge);
    }
    void TearDown() override
    {
        // Taken out before the base class clears up, in the reverse order of SetUp.
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    std::shared_ptr<Dialoge> mDialoge;
};

TEST(FilterListe, TrennerUndPaare)
{
    const std::string u = UmgewandelterFilter("BMP Files|*.bmp:DIB Files|*.dib");
    // The s literals keep the embedded NULs; a plain C string would end at the first one.
    EXPECT_EQ(u, "BMP Files\0*.bmp\0DIB Files\0*.dib\0\0"s);
    EXPECT_EQ(LookupChosenFilter(u, 1), "BMP Files\0*.bmp"s);
    // Pairs count from 1: pair 2 is the third and fourth piece, joined by a NUL. An index of 0 or
    // past the last pair gives an empty string.
    EXPECT_EQ(LookupChosenFilter(u, 2), "DIB Files\0*.dib"s);
    EXPECT_EQ(LookupChosenFilter(u, 3), "");
    EXPECT_EQ(LookupChosenFilter(u, 0), "");
    EXPECT_EQ(LookupChosenFilter("\0"s, 1), "");
    // A ":" inside a description splits it, as the classic class does.
    EXPECT_EQ(UmgewandelterFilter("Zeit: jetzt|*.x"), "Zeit\0 jetzt\0*.x\0\0"s);
}

TEST_F(cFileDlgTest, AuswahlSchreibtZustandZurueck)
{
    cFileDlg dlg;
    EXPECT_EQ(dlg.OwnerhWnd, -1);
    EXPECT_TRUE(dlg.FileMustExist);
    EXPECT_TRUE(dlg.OverwritePrompt);
    dlg.Filter = "BMP Files|*.bmp:DIB Files|*.dib;*.DIB";
    dlg.FilterIndex = 1;
    dlg.InitDirectory = mOrdner;
    dlg.DlgTitle = "Bitmap";
    mDialoge->antworten = {{pfad("x.dib"), 2}};
    std::string name = "MyAVI.avi", titel;
    ASSERT_TRUE(dlg.VBGetSaveFileName(name, titel));
    EXPECT_EQ(name, pfad("x.dib"));
    EXPECT_EQ(titel, "x.dib");
    EXPECT_EQ(dlg.FilterIndex, 2);
    // Just the chosen pair is left in Filter, while FilterIndex keeps its place in the old list.
    EXPECT_EQ(dlg.Filter, "DIB Files\0*.dib;*.DIB"s);
    EXPECT_EQ(dlg.Flags, 0x2 | 0x4);
    // Holds the file's whole path, not its folder; the next request below shows that the class
    // cuts it back to the folder.
    EXPECT_EQ(dlg.InitDirectory, pfad("x.dib"));

    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    const auto& a = mDialoge->dateiAnfragen[0];
    EXPECT_EQ(a.art, album::DateiAnfrage::Art::Speichern);
    // The request carries the folder, index and full filter list as they stood before the choice
    // was written back.
    EXPECT_EQ(a.ordner, mOrdner);
    EXPECT_EQ(a.name, "MyAVI.avi");
    EXPECT_EQ(a.titel, "Bitmap");
    EXPECT_EQ(a.filterIndex, 1);
    ASSERT_EQ(a.filter.size(), 2u);
    EXPECT_EQ(a.filter[1].beschreibung, "DIB Files");
    EXPECT_EQ(a.filter[1].muster, (std::vector<std::string>{"*.dib", "*.DIB"}));

    // The next dialog starts in the folder of the file chosen last.
    mDialoge->antworten = {};
    std::string n2, t2;
    EXPECT_FALSE(dlg.VBGetOpenFileName(n2, t2));
    EXPECT_EQ(mDialoge->dateiAnfragen[1].ordner, mOrdner);
}

TEST_F(cFileDlgTest, AbbruchSetztDieKlassischenWerte)
{
    cFileDlg dlg;
    dlg.Filter = "A|*.a";
    dlg.Flags = 0x60 | 0x8;
    std::string name = "x", titel = "y";
    EXPECT_FALSE(dlg.VBGetOpenFileName(name, titel));
    // One NUL character, not an empty string, so empty() doesn't detect a cancel.
    EXPECT_EQ(name, "\0"s);
    EXPECT_EQ(titel, "\0"s);
    EXPECT_EQ(dlg.Filter, "\0"s);
    EXPECT_EQ(dlg.Flags, 0);
    // A cancelled open leaves -1, a cancelled save 0.
    EXPECT_EQ(dlg.FilterIndex, -1);
    EXPECT_FALSE(dlg.VBGetSaveFileName(name, titel));
    EXPECT_EQ(dlg.FilterIndex, 0);
}

TEST_F(cFileDlgTest, OeffnenFlagsUndStandardendung)
{
    cFileDlg dlg;
    dlg.Flags = 0x60 | 0x8;  // hook and template bits are dropped
    dlg.MultiSelect = true;
    dlg.DefaultExt = "bmp";
    // The first path has no ending and gets DefaultExt; the second keeps its own.
    mDialoge->antworten = {{pfad("bild"), 1}, {pfad("b.jpg"), 1}};
    std::string name, titel;
    ASSERT_TRUE(dlg.VBGetOpenFileName(name, titel));
    EXPECT_EQ(name, pfad("bild.bmp"));
    // 0x8 is the caller's and survives; the other three bits are added by the class.
    EXPECT_EQ(dlg.Flags, 0x8 | 0x1000 | 0x200 | 0x4);
    ASSERT_TRUE(dlg.VBGetOpenFileName(name, titel));
    EXPECT_EQ(name, pfad("b.jpg"));
    EXPECT_FALSE(dlg.ReadOnly());
}

TEST_F(cFileDlgTest, DateiUndTitel)
{
    EXPECT_EQ(cFileDlg::VBGetFileTitle("/a/b/c.jpg"), "c.jpg");
    // The title is what follows the last slash, so a path ending in one has none.
    EXPECT_EQ(cFileDlg::VBGetFileTitle("/a/b/"), "");
    EXPECT_EQ(cFileDlg().InitDirectory,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
}

}  // namespace
