/*
 * Checks what switching a page into play mode and back does to its effect controls, sound, tip
 * texts and selection. Most tests fill the page record, redraw it, wait for its pictures, then
 * call SetzePlaymode and look at the surface's controls, labels and images. The fixture replaces
 * the page's hooks with recorders and fixed values, so page turning, sound, active slot and day
 * can be observed or chosen. Two rules, the drop count and the tip of the day, are also called
 * directly with plain values.
 */
#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Tagestipp.h"
#include "controls/host/Controls.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenklang.h"
#include "pages/Spielmodus.h"
#include "pages/Textfeld.h"
#include "Seitenfixture.h"
#include "support/WarteBis.h"

using album::Elementart;
using namespace seiten;
using testhilfe::BildElement;
using testhilfe::TextElement;

namespace {

// Reads a control's property by name; e must not be null. A failed read marks the test as failed
// but does not end it, so the caller goes on to compare whatever wert then holds. The UTF-8
// conversion matters for names with umlauts such as "WellenHöhe".
QVariant hole(steuerung::Extender* e, const char* name)
{
    QVariant wert;
    EXPECT_FALSE(steuerung::Hole(e->Object(), QString::fromUtf8(name), wert)) << name;
    return wert;
}

}  // namespace

// The hooks are set after the base set-up, so the values given here are the ones that stand: slot
// 1 active and day 5. A test that needs another slot or day overwrites the hook before it switches
// the mode.
class Spielmodus : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        seitenbau().Seitenweiterschaltung = [this](bool an) { mWeiterschaltung.push_back(an); };
        mGeraet = std::make_shared<testhilfe::Klangprotokoll>();
        SetzeKlanggeraet(mGeraet);
        seitenbau().AktiverSlot = []() -> int16_t { return 1; };
        seitenbau().Tag = [] { return 5; };
        mDatei = bilddatei("a.png", 40, 20);
    }
    // Picture n with the effect string, listed at the next order position.
    void bild(const std::string& effekt, const std::string& rahmen = "")
    {
        seite().Bilder.push_back(BildElement(mDatei, 10, 20, 200, 100));
        seite().Bilder.back().EffektTag() = effekt;
        seite().Bilder.back().RahmenTag() = rahmen;
        // Index 0 of Bilder is already taken, so after the first push the size is 2 and the new
        // picture gets number 1. The same number ends the names of the effect controls, as in
        // uscLakeFx2.
        seite().Reihenfolge.push_back({static_cast<int32_t>(seite().Bilder.size() - 1), "bild"});
    }
    std::string mDatei;
    // One entry per call of the page-turning hook: true on entering play mode, false on leaving
    // it.
    std::vector<bool> mWeiterschaltung;
    std::shared_ptr<testhilfe::Klangprotokoll> mGeraet;
};

TEST_F(Spielmodus, EffektsteuerelementeKommenUndGehen)
{
    bild("None,");
    bild("Lake, 80, 50,0,0,0,");
    bild("UnderWater, 30, 12, 4, 20,0,0,0,");
    bild("Rain, 40, 11,0,0,0,");
    bild("Snow, 40, 11,0,0,0,");
    bild("AnyGif,");
    bild("Pano, 25, 3,");
    bild("lake, 80, 50,0,0,0,");  // words are compared with case
    seite().Seitenklang = "/klang.wav";
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(seitenbilderDa());
    EXPECT_EQ(mFlaeche->Controls().Count(), 0);
    // Both records are compared as whole lists below, so entries left from building the page must
    // go first.
    mWeiterschaltung.clear();
    mGeraet->protokoll.clear();

    // Eight pictures give six controls: "None" and the lower-case "lake" yield none.
    SetzePlaymode(album::kWahr);
    EXPECT_EQ(mFlaeche->Controls().Count(), 6);
    steuerung::Extender* see = mFlaeche->Controls().Item("uscLakeFx2");
    ASSERT_NE(see, nullptr);
    EXPECT_EQ(hole(see, "InfoMerker").toString(), "2");
    EXPECT_EQ(hole(see, "LakeWaveSpeed").toInt(), 80);
    EXPECT_EQ(see->Left(), 10.0F);
    EXPECT_EQ(see->Height(), 100.0F);
    // The effect control takes the picture's place, so picture 2 is hidden, while picture 1, which
    // has no effect, stays visible.
    EXPECT_FALSE(mFlaeche->Image1(2)->isVisibleTo(mFlaeche->PicWorkspace()));
    EXPECT_TRUE(mFlaeche->Image1(1)->isVisibleTo(mFlaeche->PicWorkspace()));
    steuerung::Extender* wasser = mFlaeche->Controls().Item("uscWaterFx3");
    ASSERT_NE(wasser, nullptr);
    EXPECT_EQ(hole(wasser, "Speed").toInt(), 30);
    EXPECT_EQ(hole(wasser, "AnzahlFrames").toInt(), 12);
    EXPECT_EQ(hole(wasser, "WellenHöhe").toInt(), 4);
    EXPECT_EQ(hole(wasser, "wellenbreite").toInt(), 20);
    // 11 × 200 × 100 / 1000: 20 drops of rain, 220 flakes of snow.
    EXPECT_EQ(hole(mFlaeche->Controls().Item("uscRainFx4"), "tropfenAnzahl").toInt(), 20);
    EXPECT_FALSE(hole(mFlaeche->Controls().Item("uscRainFx4"), "SnowMode").toBool());
    EXPECT_EQ(hole(mFlaeche->Controls().Item("uscRainFx5"), "tropfenAnzahl").toInt(), 220);
    // Snow uses the same kind of control as rain, told apart by SnowMode.
    EXPECT_TRUE(hole(mFlaeche->Controls().Item("uscRainFx5"), "SnowMode").toBool());
    EXPECT_NE(mFlaeche->Controls().Item("uscGifFx6"), nullptr);
    steuerung::Extender* pano = mFlaeche->Controls().Item("uscPanoFx7");
    ASSERT_NE(pano, nullptr);
    EXPECT_EQ(hole(pano, "StartSpeed").toInt(), 3);
    EXPECT_EQ(mWeiterschaltung, std::vector<bool>{true});
    EXPECT_EQ(mGeraet->protokoll, (std::vector<std::string>{"Schliesse", "Spiele WaveAudio /klang.wav"}));

    // A rebuild in play mode replaces the controls instead of adding to them.
    seitenbau().StopAktiv = [] { return true; };
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mFlaeche->Controls().Count() == 6; }));
    // Play mode waits for the rebuilt page's pictures, which its effects cover with copies.
    ASSERT_TRUE(testhilfe::WarteBis([] { return !seitenbau().SpielmodusWartet; }));

    SetzePlaymode(album::kFalsch);
    EXPECT_EQ(mFlaeche->Controls().Count(), 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(mFlaeche->Image1(n)->isVisibleTo(mFlaeche->PicWorkspace())) << n;
    EXPECT_EQ(mGeraet->protokoll.back(), "Schliesse");
    EXPECT_FALSE(mWeiterschaltung.back());
}

// Ending play mode must find its controls without the order list; otherwise the lake control would
// stay behind and its picture would remain hidden.
TEST_F(Spielmodus, GeaenderteReihenfolgeLaesstKeineWaisen)
{
    bild("Lake, 80, 50,0,0,0,");
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(seitenbilderDa());
    SetzePlaymode(album::kWahr);
    ASSERT_NE(mFlaeche->Controls().Item("uscLakeFx1"), nullptr);
    seite().Reihenfolge.clear();  // the picture left the order list meanwhile
    SetzePlaymode(album::kFalsch);
    EXPECT_EQ(mFlaeche->Controls().Count(), 0);
    EXPECT_TRUE(mFlaeche->Image1(1)->isVisibleTo(mFlaeche->PicWorkspace()));
}

// 50 × 150 × 100 / 1000 gives 750 flakes of snow; rain gets an eleventh of that, 68 without the
// fraction.
TEST(Spielregeln, Tropfenzahl)
{
    EXPECT_EQ(seiten::TropfenAnzahl(50, 150, 100, false), 68);
    EXPECT_EQ(seiten::TropfenAnzahl(50, 150, 100, true), 750);
}

// Field one is the width and field six switches it: 8 × 1 gives 8, 8 × 0 gives 0. The third frame
// has a path with blanks, brackets and digits in field five, which must not shift or alter the
// fields around it.
TEST_F(Spielmodus, RahmenbreiteAusFeldEinsMalFeldSechs)
{
    bild("Rain, 40, 11,0,0,0,", "8,50,50,255,None,1,");
    bild("Rain, 40, 11,0,0,0,", "8,50,50,255,None,0,");
    bild("Rain, 40, 11,0,0,0,", "8,50,50,255,/Urlaub (2004)/x.jpg,1,");
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(seitenbilderDa());
    SetzePlaymode(album::kWahr);
    EXPECT_EQ(hole(mFlaeche->Controls().Item("uscRainFx1"), "rahmenbreite").toInt(), 8);
    EXPECT_EQ(hole(mFlaeche->Controls().Item("uscRainFx2"), "rahmenbreite").toInt(), 0);
    EXPECT_EQ(hole(mFlaeche->Controls().Item("uscRainFx3"), "rahmenbreite").toInt(), 8);
}

TEST_F(Spielmodus, TippDesTages)
{
    std::string tipp;
    // Day 5 picks the fifth entry, and the line break before it is dropped. A day past the end of
    // the list, or an empty list, yields no tip.
    EXPECT_TRUE(album::TippDesTages("a;b;c;d;\r\ne;f", 5, tipp));
    EXPECT_EQ(tipp, "e");
    EXPECT_FALSE(album::TippDesTages("a;b;c;d;e;f", 31, tipp));
    EXPECT_FALSE(album::TippDesTages("", 1, tipp));

    seite().Texte.push_back(TextElement("Eigen", 0, 0));
    seite().Texte[1].Tippmodus() = 1;
    seite().Texte.push_back(TextElement("Ohne", 0, 40));
    seite().Texte[2].Tippliste() = "a;b;c;d;e;f";  // tip mode 0: never changed
    // The web page shows the same tips on the same days (tests/export/SeitenHtmlTest.cpp).
    struct Fall {
        const char* liste;
        int tag;
        const char* caption;
    };
    // A day without a tip leaves the text's own caption, as on day 0. With "Mo;;Mi" day 2 shows
    // ";Mi" and day 3 already finds nothing; blanks around an entry are cut off.
    for (const Fall f : {Fall{"a;b;c;d;e;f", 5, "e"}, Fall{"Mo;;Mi", 1, "Mo"}, Fall{"Mo;;Mi", 2, ";Mi"},
                         Fall{"Mo;;Mi", 3, "Eigen"}, Fall{" Mo ; Di ;", 2, "Di"}, Fall{"Mo;Di", 0, "Eigen"}}) {
        seite().Texte[1].Tippliste() = f.liste;
        seitenbau().Tag = [&f] { return f.tag; };
        mFlaeche->NeuZeichnen();
        SetzePlaymode(album::kWahr);
        EXPECT_EQ(mFlaeche->Label1(1)->Caption(), f.caption) << f.liste << " day " << f.tag;
        EXPECT_EQ(mFlaeche->Label1(2)->Caption(), "Ohne");
        SetzePlaymode(album::kFalsch);
        // The tip is only shown, so leaving play mode brings the own text back.
        EXPECT_EQ(mFlaeche->Label1(1)->Caption(), "Eigen");
    }
}

TEST_F(Spielmodus, SpielmodusLoeschtDieAuswahlUndOhneAktiveSeiteKeinKlang)
{
    seite().Texte.push_back(TextElement("T", 0, 0));
    mFlaeche->NeuZeichnen();
    mFlaeche->SetzAnker(Elementart::Text, 1, 0);
    SetzePlaymode(album::kFalsch);
    EXPECT_FALSE(mFlaeche->AuswahlListe().empty());  // edit mode leaves the selection
    seitenbau().AktiverSlot = []() -> int16_t { return 0; };
    // Drops what the earlier calls logged, so that the empty record below speaks for this switch
    // alone.
    mGeraet->protokoll.clear();
    SetzePlaymode(album::kWahr);
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
    EXPECT_TRUE(mGeraet->protokoll.empty());  // no active page: nothing started or stopped
    EXPECT_EQ(mWeiterschaltung.back(), true);
}
