// The red-eye window's handlers on a face fixture with two red pupils: both methods through the
// mouse and button handlers, the redo of the remembered eyes, the lasso and its snapshot, the two
// layers of the picture, saving, and the scroll bars fitted to the picture.

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tests/editor/Gesicht.h"
#include "tools/editor/RedEYe.h"
#include "tests/editor/Rotaugenladen.h"

namespace {

using explorertest::Farbe;
using explorertest::Pixel;
using editortest::inPupille;
using editortest::kHaut;
using editortest::kPupille;

class RedEYeTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        datei = pfad("gesicht.bmp");
        ASSERT_TRUE(imaging::SpeichereDIB(*editortest::gesicht(), datei, 90));
        ASSERT_TRUE(editortest::LadeRoteAugen(m, datei).wert);
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    static std::unique_ptr<imaging::cDIBSection> lies(const std::string& pfad)
    {
        auto dib = std::make_unique<imaging::cDIBSection>();
        dib->CreateFromPicture(imaging::LadeBildDatei(pfad, album::Ladeumgebung()).bild);
        return dib;
    }
    void doppelklick(float x, float y)
    {
        m.Picture1_MouseDown(editor::RedEYe::Links, x, y);
        m.Picture1_MouseUp();
        m.Picture1_DblClick();
    }
    // Whether the left (or right) pupil is still red in the drawing.
    bool rot(int32_t cx) const { return Pixel(m.Zeichnung(), cx, 20) == kPupille; }

    std::string datei;
    editor::RedEYe m;
};

TEST_F(RedEYeTest, DoppelklickInJedesAugeUndSpeichernEntferntDieRotenPupillen)
{
    EXPECT_EQ(m.Tag, datei);
    doppelklick(20, 20);
    m.HScrSuchweite = 10;  // off centre: a wider search
    doppelklick(41.4f, 18.6f);  // rounded to (41, 19)
    EXPECT_EQ(m.AugeX, (std::array<int32_t, 2>{20, 41}));
    EXPECT_EQ(m.AugeY, (std::array<int32_t, 2>{20, 19}));
    ASSERT_TRUE(editortest::SpeichereRoteAugen(m).wert);
    const auto gespeichert = lies(datei);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 60; ++x) {
            const Farbe soll = inPupille(x, y) ? Farbe{40, 30, 35} : kHaut;
            ASSERT_EQ(Pixel(*gespeichert, x, y), soll) << x << "," << y;
        }
}

TEST_F(RedEYeTest, ReglerWiederholtDieLetztenZweiAugenAufDemOriginal)
{
    doppelklick(20, 20);
    doppelklick(40, 20);
    doppelklick(0, 0);  // the third point takes slot 0; (0, 0) counts as empty
    EXPECT_EQ(m.AugeIndex, 1);
    m.cmdOriginal_Click();
    EXPECT_TRUE(rot(20));
    EXPECT_TRUE(rot(40));
    // The slider drops the drawing and redoes the remembered eyes: only the second point remains.
    m.HScrRottolleranz = 9;
    m.HScrRottolleranz_Change();
    EXPECT_TRUE(rot(20));
    EXPECT_FALSE(rot(40));
    // A search width change does the same.
    m.HScrSuchweite = 1;
    m.HScrSuchweite_Change();
    EXPECT_TRUE(rot(20));
    EXPECT_FALSE(rot(40));
}

TEST_F(RedEYeTest, LassoFixierenUndAusfuehren)
{
    using M = editor::RedEYe;
    m.cmdAuswahlmethode_Click();
    m.Command8_Click();  // no lasso: nothing happens
    m.Command4_Click();
    EXPECT_TRUE(m.LassoModus);
    EXPECT_TRUE(m.Shape3.visible);
    EXPECT_FALSE(m.Command8Moeglich());  // shown but not fixed: no snapshot to start from
    m.Command8_Click();
    EXPECT_EQ(m.Breite(), 60);
    EXPECT_TRUE(rot(20));

    m.Picture1_MouseMove(0, 12.f, 11.f);  // no button: the corner follows the mouse
    m.Picture1_MouseMove(M::Rechts, 30.f, 30.f);  // right button: the size follows
    m.Picture1_MouseMove(M::Rechts, 5.f, 40.f);   // left of the corner: the width is refused
    EXPECT_EQ((std::array<int32_t, 4>{m.Shape3.left, m.Shape3.top, m.Shape3.width, m.Shape3.height}),
              (std::array<int32_t, 4>{12, 11, 18, 29}));
    m.Picture1_MouseDown(M::Links, 1.f, 1.f);  // fixes the lasso and takes the snapshot
    m.Picture1_MouseUp();
    EXPECT_FALSE(m.LassoModus);
    EXPECT_TRUE(m.Command8Moeglich());

    m.hred = 255;  // no red lies above 255
    m.Command8_Click();
    EXPECT_TRUE(rot(20));
    m.hred = 60;
    m.Command8_Click();
    EXPECT_EQ(Pixel(m.Zeichnung(), 20, 20), (Farbe{35, 35, 35}));
    EXPECT_TRUE(rot(40));  // outside the lasso
    // A second run with a higher threshold starts from the snapshot, so it undoes the first.
    m.hred = 255;
    m.Command8_Click();
    EXPECT_TRUE(rot(20));
    // The click method's panel hides the lasso; "Ausführen" then does nothing.
    m.cmdKlickmethode_Click();
    EXPECT_FALSE(m.Command8Moeglich());
}

TEST_F(RedEYeTest, SpeichernUnterBehaeltDenTagUndAbgebrochenWirdTrotzdemUebernommen)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    const std::string kopie = pfad("kopie.png");
    dialoge->dateien = {kopie, ""};
    doppelklick(20, 20);
    ASSERT_TRUE(editortest::SpeichereRoteAugen(m, true).wert);
    EXPECT_EQ(m.Tag, datei);
    EXPECT_EQ(Pixel(*lies(kopie), 20, 20), (Farbe{40, 30, 35}));
    EXPECT_EQ(Pixel(*lies(datei), 20, 20), kPupille);  // the opened file is not touched

    doppelklick(40, 20);
    const auto abgebrochen = editortest::SpeichereRoteAugen(m, true);  // cancelled: nothing written, nothing said
    EXPECT_FALSE(abgebrochen.wert);
    EXPECT_TRUE(abgebrochen.nachrichten.empty());
    m.cmdOriginal_Click();
    EXPECT_FALSE(rot(40));  // but the correction was committed
    ASSERT_TRUE(editortest::SpeichereRoteAugen(m).wert);
    EXPECT_FALSE(Pixel(*lies(datei), 40, 20) == kPupille);
}

TEST_F(RedEYeTest, NichtSchreibbaresFormatWirdGemeldetUndDieDateiBleibt)
{
    const std::string gif = pfad("bild.gif");
    testhilfe::SchreibeBytes(gif, {'G', 'I', 'F', '8', '9', 'a'});
    m.Tag = gif;
    doppelklick(20, 20);
    // The model shows nothing itself: the messages come back for the window to show.
    const auto gespeichert = editortest::SpeichereRoteAugen(m);
    EXPECT_FALSE(gespeichert.wert);
    ASSERT_EQ(gespeichert.nachrichten.size(), 1u);
    EXPECT_EQ(gespeichert.nachrichten[0].text, "Fehler beim Schreiben der Datei: " + gif);
    EXPECT_EQ(testhilfe::LiesBytes(gif).size(), 6u);

    editor::RedEYe leer;
    const auto geladen = editortest::LadeRoteAugen(leer, gif);
    EXPECT_FALSE(geladen.wert);
    ASSERT_EQ(geladen.nachrichten.size(), 1u);
    EXPECT_EQ(geladen.nachrichten[0].text, "Das Bild konnte nicht gelesen werden: " + gif);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(RedEYeTest, RollbalkenPassenSichDemBildAn)
{
    struct Fall {
        int32_t innenB, innenH, aussenB, aussenH;
        editor::Rollbalken h, v;
        int32_t left, top;
    };
    // The picture is 60 x 40.
    const Fall faelle[] = {
        // 45 wider than the frame: Max 45, LargeChange 5, centred at 45 / 2 = 22.5 -> 22 (half to even).
        {15, 30, 15, 30, {true, 45, 22, 5}, {true, 10, 5, 2}, -22, -5},
        // Smaller: both bars disabled with a negative Max, the picture centred on the outer size.
        {100, 100, 104, 102, {false, -40, 0, 5}, {false, -60, 0, 7}, 22, 31},
        // Exactly as wide: disabled (only a wider picture scrolls), Max 0.
        {60, 41, 60, 41, {false, 0, 0, 1}, {false, -1, 0, 1}, 0, 0},
    };
    for (const Fall& f : faelle) {
        m.UppdateScroll(f.innenB, f.innenH, f.aussenB, f.aussenH);
        for (auto [ist, soll] : {std::pair{m.HScroll1, f.h}, std::pair{m.VScroll1, f.v}}) {
            EXPECT_EQ(ist.enabled, soll.enabled) << f.innenB;
            EXPECT_EQ(ist.max, soll.max) << f.innenB;
            EXPECT_EQ(ist.value, soll.value) << f.innenB;
            EXPECT_EQ(ist.largeChange, soll.largeChange) << f.innenB;
        }
        EXPECT_EQ(m.bildLeft, f.left) << f.innenB;
        EXPECT_EQ(m.bildTop, f.top) << f.innenB;
    }
}

TEST_F(RedEYeTest, ZiehenVerschiebtDasBildBisZumEnde)
{
    m.UppdateScroll(20, 40, 20, 40);  // 40 columns to scroll, centred at 20
    m.Picture1_MouseDown(editor::RedEYe::Links, 30.f, 10.f);
    m.Picture1_MouseMove(editor::RedEYe::Links, 25.f, 10.f);
    EXPECT_EQ(m.HScroll1.value, 25);
    EXPECT_EQ(m.bildLeft, -25);
    m.Picture1_MouseMove(editor::RedEYe::Links, 10.f, 10.f);  // to 45: past the end, dropped
    EXPECT_EQ(m.HScroll1.value, 25);
    m.Picture1_MouseUp();
    m.Picture1_MouseMove(0, 0.f, 10.f);  // no button held: no panning
    EXPECT_EQ(m.HScroll1.value, 25);
    m.Command35_Click();
    EXPECT_EQ(m.HScroll1.value, 20);
}

}  // namespace
