// The panorama dialog's window offscreen: captions in both languages, its own file choice, help,
// closing, and the hotspot tool dragged with the mouse on the preview.
#include <filesystem>

#include <QTest>

#include <gtest/gtest.h>

#include "support/WarteBis.h"
#include "Panoramafixture.h"
#include "dialogs/panorama/FragePanorbit.h"
#include "dialogs/panorama/FrmFragePanorbit.h"
#include "support/Arbeitshalt.h"
#include "support/Hilfezitate.h"
#include "support/Textplatz.h"

namespace {

using panoramadialog::FrmFragePanorbit;

class FrmFragePanorbitTest : public testhilfe::PanoramaTest {};

TEST_F(FrmFragePanorbitTest, CaptionsInBothLanguages)
{
    tabelle({bild("p0.bmp", 200, 100)});
    struct Fall {
        const char* sprache;
        const char* titel;
        const char* ansicht;
        const char* kliner;
        const char* schliessen;
        const char* hilfe;
        const char* startbild;
        const char* zoomfaktor;
    };
    for (const Fall& f :
         {Fall{"deutsch", "Eigenschaften zum Panorama- Steuerelement", "Ansicht", "Bild zoomen, kliner (linke Maustaste)",
               "Schließen", "Hilfe", "Startbild", "Zoomfaktor in Prozent"},
          Fall{"englisch", "Properties to panorama control", "View", "Image zoom, kliner (left mouse button)", "Close",
               "Help", "Start picture", "Zoom factor in per cent"}}) {
        SCOPED_TRACE(f.sprache);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        FrmFragePanorbit dialog(mPanorama.get(), {});
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(f.titel));
        ASSERT_TRUE(dialog.Seite().Beschriftung("Ansicht"));
        EXPECT_EQ(dialog.Seite().Beschriftung("Ansicht")->text(), QString::fromUtf8(f.ansicht));
        EXPECT_EQ(dialog.Seite().OptLeftMouse[2].toolTip(), QString::fromUtf8(f.kliner));
        EXPECT_EQ(dialog.CmdSchliessen.text(), QString::fromUtf8(f.schliessen));
        EXPECT_EQ(dialog.cmdHilfe.text(), QString::fromUtf8(f.hilfe));
        EXPECT_EQ(dialog.Seite().Cmd_Startbild.text(), QString::fromUtf8(f.startbild));
        EXPECT_EQ(dialog.Seite().Text1.toolTip(), QString::fromUtf8(f.zoomfaktor));
        dialog.show();
        for (const QPushButton* k : {&dialog.cmdHilfe, &dialog.Seite().Cmd_Startbild, &dialog.Seite().Command1})
            EXPECT_LE(testhilfe::textplatz::bedarf(*k, k->text()).width(), k->width()) << k->text().toStdString();
    }
}

// A picture the control cannot show is converted to JPEG beside the window: while that is held the
// search button has returned and a second press asks nothing; the copy joins the list once it is
// made.
TEST_F(FrmFragePanorbitTest, DieJpegKopieEntstehtNebenDemFenster)
{
    tabelle({bild("p0.bmp", 200, 100)});
    FrmFragePanorbit dialog(mPanorama.get(), {});
    dialog.show();
    const int vorher = mPanorama->URL_Count();
    bild("a.png", 64, 32);
    mDialoge->bildauswahlen = {album::BildwahlAus(pfad("a.png"))};
    mMeldungen->antworten = {"ja"};
    {
        testhilfe::Arbeitshalt halt;
        QTest::mouseClick(&dialog.Seite().CmdSucheDatei, Qt::LeftButton);
        EXPECT_GT(album::LaufendeArbeiten(), 0) << "the dialog waited for the conversion";
        EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        EXPECT_EQ(mPanorama->URL_Count(), vorher);
        QTest::mouseClick(&dialog.Seite().CmdSucheDatei, Qt::LeftButton);
        EXPECT_EQ(mMeldungen->gezeigt.size(), 1u) << "a second choice while the first goes in";
    }
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.Logik().NimmtAuf(); }));
    EXPECT_EQ(mPanorama->URL_Count(), vorher + 1);
    EXPECT_TRUE(std::filesystem::exists(pfad("a.jpg")));
}

TEST_F(FrmFragePanorbitTest, FileChoiceHelpAndClosing)
{
    tabelle({bild("p0.bmp", 200, 100)});
    int hilfe = 0;
    FrmFragePanorbit dialog(mPanorama.get(), [&hilfe] { ++hilfe; });
    dialog.show();

    mDialoge->bildauswahlen = {album::BildwahlAus(pfad("neu.bmp"))};
    bild("neu.bmp", 40, 20);
    QTest::mouseClick(&dialog.Seite().CmdSucheDatei, Qt::LeftButton);
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << "the dialog's chooser, not the page's hint";
    EXPECT_EQ(mPanorama->URL_Count(), 1);
    EXPECT_EQ(dialog.Seite().Cbo_URLs.count(), 2);

    QTest::mouseClick(&dialog.cmdHilfe, Qt::LeftButton);
    EXPECT_EQ(hilfe, 1);

    ASSERT_FALSE(mPanorama->NoEdit());
    dialog.close();  // as the window's close box does
    EXPECT_TRUE(mPanorama->NoEdit());
}

// The delay of the timed next picture, pasted into its field: the control takes 0 to 65535 ms
// and refuses anything else, which then changes nothing.
TEST_F(FrmFragePanorbitTest, TheNextPicturesDelayTakesOnlyWhatItsTimerTakes)
{
    tabelle({bild("p0.bmp", 200, 100), bild("p1.bmp", 200, 100)});
    FrmFragePanorbit dialog(mPanorama.get(), {});
    dialog.show();
    QLineEdit& feld = dialog.Seite().Txt_Timebild;
    struct Fall {
        const char* eingabe;
        qint32 zeit;
    };
    for (const Fall& f : {Fall{"2500", 2500}, Fall{"99999999", 2500}, Fall{"65535", 65535}, Fall{"65536", 65535},
                          Fall{"-20", 65535}, Fall{"0", 0}}) {
        SCOPED_TRACE(f.eingabe);
        feld.setFocus();
        feld.selectAll();
        feld.insert(QString::fromLatin1(f.eingabe));
        EXPECT_EQ(mPanorama->Next_Time(), f.zeit);
        EXPECT_EQ(mPanorama->Liste().URLs[0].NextTime, f.zeit);
    }
}

// A picture the control cannot show, chosen with the dialog's own button: the offer to convert
// it asks "Ja" or "Nein" under the question sign, in the question window's title, in either
// language.
TEST_F(FrmFragePanorbitTest, TheJpegOfferAsksYesOrNo)
{
    tabelle({bild("p0.bmp", 200, 100)});
    bild("a.png", 40, 20);
    for (const auto& [sprache, titel] : {std::pair{"deutsch", "Frage"}, std::pair{"englisch", "Question"}}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmFragePanorbit dialog(mPanorama.get(), {});
        dialog.show();
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {"nein"};
        mDialoge->bildauswahlen = {album::BildwahlAus(pfad("a.png"))};
        QTest::mouseClick(&dialog.Seite().CmdSucheDatei, Qt::LeftButton);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const auto& frage = mMeldungen->gezeigt[0];
        EXPECT_EQ(frage.text, panoramadialog::kFrageJpeg);
        EXPECT_EQ(album::KnoepfeFuerStil(frage.stil), (std::vector<std::string>{"ja", "nein"}));
        EXPECT_EQ(album::SymbolFuerStil(frage.stil), album::Symbol::Frage);
        EXPECT_EQ(frage.titel, titel);
    }
}

TEST_F(FrmFragePanorbitTest, DraggingTheHotspotToolStoresTheRectangleInPicturePixels)
{
    // Twice the preview's size: the whole picture shows at 50 %.
    tabelle({bild("p0.bmp", 660, 460)});
    FrmFragePanorbit dialog(mPanorama.get(), {});
    dialog.show();
    panorama::PropertyPage& s = dialog.Seite();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !s.Logik().Laedt(); }));
    ASSERT_EQ(s.Picture1.size(), QSize(330, 230));
    ASSERT_EQ(s.Logik().ZoomPercent, 50);
    s.OptLeftMouse[4].click();
    QTest::mousePress(&s.Picture1, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&s.Picture1, QPoint(60, 50));
    QTest::mouseRelease(&s.Picture1, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(mPanorama->Hotspot1_X1(), 40);
    EXPECT_EQ(mPanorama->Hotspot1_X2(), 120);
    EXPECT_EQ(mPanorama->Hotspot1_Y1(), 40);
    EXPECT_EQ(mPanorama->Hotspot1_Y2(), 100);
    EXPECT_EQ(s.Txt_X2[0].text(), "120");
    EXPECT_EQ(mPanorama->Liste().URLs[0].Y2[0], 100) << "kept in the picture's record";
}

// The help topic quotes the dialog's captions and tips as the dialog writes them, in each book's
// language.
TEST_F(FrmFragePanorbitTest, TheHelpQuotesItsCaptions)
{
    tabelle({bild("p0.bmp", 200, 100)});
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmFragePanorbit dialog(mPanorama.get(), {});
        testhilfe::PruefeHilfezitate(buch, "Panorama einfügen.htm", dialog);
    }
}

}  // namespace
