// The seam editor's logic: first display, nudge rules, SetPicture's clamp, the drag with its
// 20-pixel hold and the 50:50 band, finish and cancel; the seam buttons and the write-back.

#include <gtest/gtest.h>

#include "support/WarteBis.h"

#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Naehte.h"
#include "tools/panorama/Nahteditor.h"

namespace {

using panotest::Px;

// Left picture 100 × 60 black, right 100 × 60 white: the band shows 128.
std::unique_ptr<panowerk::Nahteditor> Editor()
{
    auto e = std::make_unique<panowerk::Nahteditor>(panotest::Flaeche(100, 60, 0, 0, 0),
                                                    panotest::Flaeche(100, 60, 255, 255, 255), 71, -3);
    e->SetzeLeinwand(400, 200);
    return e;
}

uint8_t Leinwand(const panowerk::Nahteditor& e, int32_t x, int32_t y)
{
    return Px(e.Leinwand(), x, e.Leinwand().Height() - 1 - y, 0);
}

TEST(Nahteditor, ErsteAnzeigeUndSchieben)
{
    auto e = Editor();
    e->cmdXPlus_Click();  // before the first display: nothing
    EXPECT_EQ(e->txtX, "0");
    e->Timer1_Timer();
    EXPECT_EQ(e->lblXAlt, "71");
    EXPECT_EQ(e->lblYAlt, "-3");
    EXPECT_EQ(e->BildRahmen[1].Left, 140);
    EXPECT_EQ(Leinwand(*e, 30, 30), 0);
    EXPECT_EQ(Leinwand(*e, 150, 30), 255);
    EXPECT_EQ(Leinwand(*e, 130, 30), 255);  // the white gap
    struct Schritt {
        void (panowerk::Nahteditor::*knopf)();
        const char* x;
        const char* y;
    };
    using N = panowerk::Nahteditor;
    for (const Schritt& s : {Schritt{&N::cmdXPlus_Click, "20", "0"}, Schritt{&N::cmdXMinus_Click, "20", "0"},
                             Schritt{&N::cmdXPlus_Click, "21", "0"}, Schritt{&N::cmdXMinus_Click, "20", "0"}}) {
        (e.get()->*s.knopf)();
        EXPECT_EQ(e->txtX, s.x);
        EXPECT_EQ(e->txtY, s.y);
    }
    e->txtX = "99";
    e->cmdXPlus_Click();
    EXPECT_EQ(e->txtX, "100");
    e->cmdXPlus_Click();
    EXPECT_EQ(e->txtX, "0");
    e->cmdXMinus_Click();
    EXPECT_EQ(e->txtX, "99");
    e->txtX = "0";
    e->cmdYPlus_Click();
    EXPECT_EQ(e->txtX, "99");
    EXPECT_EQ(e->txtY, "1");
    // X 60, Y 0: the band is columns 80 … 119 of the canvas, mixed 50:50.
    e->txtX = "60";
    e->txtY = "0";
    e->cmdXPlus_Click();
    EXPECT_EQ(Leinwand(*e, 85, 40), 128);
    EXPECT_EQ(Leinwand(*e, 70, 40), 0);
    EXPECT_EQ(Leinwand(*e, 125, 40), 255);
    // A text that is no number gives way to the last value.
    e->txtX = "abc";
    e->cmdYMinus_Click();
    EXPECT_EQ(e->txtX, "61");
    EXPECT_EQ(e->txtY, "-1");
    // Y wholly above the left picture: 20 − H_L.
    int32_t x = 30;
    int32_t y = -500;
    e->SetPicture(x, y);
    EXPECT_EQ(y, -40);
    EXPECT_EQ(e->txtY, "-40");
    e->cmdUebernehmeAlt_Click();
    EXPECT_EQ(e->txtX, "71");
    EXPECT_EQ(e->BildRahmen[1].Left, 91);
    ASSERT_TRUE(e->cmdFertig_Click());
    EXPECT_EQ(e->cmdFertig_Click()->NahtNeuX, 71);
    EXPECT_EQ(e->cmdFertig_Click()->NahtNeuY, -3);
}

TEST(Nahteditor, ZiehenHaeltZwanzigPixelAbstand)
{
    auto e = Editor();
    e->Timer1_Timer();
    EXPECT_FALSE(e->Picture1_MouseDown(10, 10));  // not on the right picture
    ASSERT_TRUE(e->Picture1_MouseDown(150, 30));
    EXPECT_FALSE(e->Picture1_MouseMove(100, 35));
    EXPECT_EQ(e->txtX, "70");
    EXPECT_EQ(e->txtY, "5");
    EXPECT_TRUE(e->Picture1_MouseMove(0, 30));  // held 20 pixels right of the left edge
    EXPECT_EQ(e->txtX, "20");
    e->Picture1_MouseMove(400, 30);  // wholly right of the left picture
    EXPECT_EQ(e->txtX, "0");
    EXPECT_EQ(e->txtY, "0");
    e->Picture1_MouseUp();
    EXPECT_FALSE(e->Ziehen);
    EXPECT_FALSE(e->cmdFertig_Click());  // X 0: cancelled
}

TEST(Naehte, KnoepfeUndUebernahme)
{
    panowerk::Panoramamacher m("/tmp/");
    m.ListBilder = {"a", "b", "c"};
    m.Quelle.resize(3);
    m.Quelle[0].NahtX = 150;
    m.Quelle[1].NahtX = 160;
    m.Quelle[2].NahtX = 170;
    const auto k = panowerk::LegeNahtknoepfe(m, 196);
    ASSERT_EQ(k.size(), 3U);
    EXPECT_EQ(k[0].Left, 150 - 20 - 10);
    EXPECT_EQ(k[1].Left, 310 - 30);
    EXPECT_EQ(k[2].Height, 176);
    // The working copies are read beside the window; the first missing one is named.
    bool da = false;
    std::string fehlt;
    panowerk::OeffneNaht(m, 2, [&](std::unique_ptr<panowerk::Nahteditor> editor, const std::string& f) {
        EXPECT_EQ(editor, nullptr);
        fehlt = f;
        da = true;
    });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return da; }));
    EXPECT_EQ(fehlt, m.GetTempFile("c", 0));
}

}  // namespace
