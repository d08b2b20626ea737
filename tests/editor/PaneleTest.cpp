// The photo designer's adjustment panels: sliders and text boxes following each other, when a
// panel tests by itself, the threshold coupling, the brightness caption, the tests' pictures, the
// wave preview and animation, the frame colour, and the entries of the add buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Panele.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
using Zeilen = std::vector<std::string>;

Farbe paneleMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>((x * y) % 251)};
}

class PaneleTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        const auto q = Bild(editor::Testansicht::kBreite, editor::Testansicht::kHoehe, paneleMuster);
        ansicht.Picture1.Create(q->Width(), q->Height());
        q->PaintPicture(ansicht.Picture1.hdc());
    }
    editor::Testansicht ansicht;
    editor::Anpassungsliste liste;
    editor::Panele p{ansicht, liste};
};

TEST_F(PaneleTest, AutomatischerTestErstNachDemErsten)
{
    p.SetzeColor(50);  // the test view is still closed
    EXPECT_EQ(p.txtColor, "50");
    EXPECT_EQ(p.testlaeufe, 0);
    p.cmdFarbeTest_Click();
    EXPECT_TRUE(ansicht.chkTestAnzeigen);
    p.SetzeColor(60);
    EXPECT_EQ(p.testlaeufe, 2);
    ansicht.chkAutoTest = false;
    p.SetzeColor(70);
    EXPECT_EQ(p.testlaeufe, 2);
}

// A box beside a slider keeps what is typed, key by key; its slider follows a number the box
// takes, and the test runs once for the move. The box was once rewritten from its slider at every
// key: a decimal mark or a minus sign vanished, "12,5" became 125 and "-30" typed over 12 became 123.
TEST_F(PaneleTest, TextfelderBehaltenDasGetippteUndDerReglerFolgt)
{
    struct Fall {
        std::string editor::Panele::*box;
        editor::Regler editor::Panele::*regler;
        void (editor::Panele::*change)();
        std::vector<const char*> tasten;  // the box's text after each key
        int32_t wert;                     // the slider's value then
        int32_t tests;                    // the tests the moves ran
    } faelle[] = {
        {&editor::Panele::txtBrightness, &editor::Panele::Slider1, &editor::Panele::txtBrightness_Change,
         {"1", "12", "12,", "12,5"}, 12, 2},
        {&editor::Panele::txtBrightness, &editor::Panele::Slider1, &editor::Panele::txtBrightness_Change,
         {"-", "-3", "-30"}, -30, 2},
        {&editor::Panele::txtBrightness, &editor::Panele::Slider1, &editor::Panele::txtBrightness_Change,
         {",", ",5"}, 0, 0},
        {&editor::Panele::txtBrightness, &editor::Panele::Slider1, &editor::Panele::txtBrightness_Change,
         {"2", "25", "250"}, 25, 2},
        {&editor::Panele::txtKontrast, &editor::Panele::sldKontrast, &editor::Panele::txtKontrast_Change,
         {"1", "1.", "1.5"}, 1, 1},
        {&editor::Panele::txtColor, &editor::Panele::sldColor, &editor::Panele::txtColor_Change,
         {"a", "ab", "abc"}, 20, 0},
        {&editor::Panele::txtColor, &editor::Panele::sldColor, &editor::Panele::txtColor_Change,
         {"0", "00", "007"}, 7, 2},
        {&editor::Panele::txtRedNoiseSchwelle, &editor::Panele::sldRedNoiseSchwelle,
         &editor::Panele::txtRedNoiseSchwelle_Change, {"3", "30"}, 30, 3},
        {&editor::Panele::txtRipple, &editor::Panele::sldRipple, &editor::Panele::txtRipple_Change, {"4", "42"}, 42, 2},
        {&editor::Panele::txtRippleVert, &editor::Panele::sldRippleVert, &editor::Panele::txtRippleVert_Change,
         {"7", "7 "}, 7, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten.back());
        editor::Panele q{ansicht, liste};
        ansicht.chkTestAnzeigen = true;
        for (const char* text : f.tasten) {
            q.*f.box = text;
            (q.*f.change)();
            EXPECT_EQ(q.*f.box, text);
        }
        EXPECT_EQ((q.*f.regler).wert, f.wert);
        EXPECT_EQ(q.testlaeufe, f.tests);
    }
    // The lower threshold moved above the upper one moves that one and writes its box.
    editor::Panele q{ansicht, liste};
    q.txtRedNoiseSchwelle = "30";
    q.txtRedNoiseSchwelle_Change();
    EXPECT_EQ(q.txtRedNoiseSchwelleOben, "31");
}

TEST_F(PaneleTest, SchwellenKoppeln)
{
    ansicht.chkTestAnzeigen = true;
    p.SetzeRedNoiseSchwelle(30);  // above the upper 20
    EXPECT_EQ(p.sldRedNoiseSchwelleOben.wert, 31);
    EXPECT_EQ(p.txtRedNoiseSchwelleOben, "31");
    EXPECT_EQ(p.testlaeufe, 2);

    p.testlaeufe = 0;
    p.SetzeRedNoiseSchwelle(2);
    p.testlaeufe = 0;
    p.SetzeRedNoiseSchwelleOben(1);  // below the lower 2
    EXPECT_EQ(p.sldRedNoiseSchwelle.wert, 0);
    EXPECT_EQ(p.txtRedNoiseSchwelle, "0");
    EXPECT_EQ(p.testlaeufe, 1);
    // At the ends of the range the two meet.
    p.SetzeRedNoiseSchwelle(255);
    EXPECT_EQ(p.sldRedNoiseSchwelleOben.wert, 255);
    p.SetzeRedNoiseSchwelleOben(0);
    EXPECT_EQ(p.sldRedNoiseSchwelle.wert, 0);

    p.OptRedNoiseMethode_Click(2);
    EXPECT_TRUE(p.radiusAn);
    p.SetzeRedNoiseRadius(3);
    p.OptRedNoiseMethode_Click(1);
    EXPECT_FALSE(p.radiusAn);
    EXPECT_EQ(p.sldRedNoiseRadius.wert, 3);
}

TEST_F(PaneleTest, Farbmaske)
{
    const int32_t erwartet[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int m = 0; m < 8; ++m) {
        p.chkBlauColorInt = m & 1;
        p.chkGruenColorInt = m & 2;
        p.chkRotColorInt = m & 4;
        EXPECT_EQ(p.Farbmaske(), erwartet[m]);
    }
}

TEST_F(PaneleTest, HelligkeitZeigtNurDieLetzteZeit)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    editor::Panele englisch(ansicht, liste);
    englisch.cmdBrightTets_Click();
    englisch.cmdBrightTets_Click();
    const std::string& c = englisch.frmHelligkeitCaption;
    ASSERT_EQ(c.rfind("2) parameters (brightness)", 0), 0u);
    EXPECT_EQ(c.find("brightness)"), c.rfind("brightness)"));  // the caption once
    EXPECT_EQ(c.substr(c.size() - 3), " ms");
    EXPECT_EQ(c.find(' ', 26), c.size() - 3);  // no blank between caption and time
}

TEST_F(PaneleTest, TestbilderUndVorschauen)
{
    // Soften gives the same picture for every strength.
    p.txtWeichz = "0";
    p.cmdWeichz_Click();
    const Farbe a = Pixel(ansicht.Picture2, 50, 50);
    p.txtWeichz = "150";
    p.cmdWeichz_Click();
    EXPECT_EQ(Pixel(ansicht.Picture2, 50, 50), a);

    // Mirror: left to right, then upside down.
    p.cmdSpiegeln_Click();
    EXPECT_EQ(Pixel(ansicht.Picture2, 0, 7), paneleMuster(180, 7));
    p.optHorizontal = false;
    p.cmdSpiegeln_Click();
    EXPECT_EQ(Pixel(ansicht.Picture2, 3, 0), paneleMuster(3, 152));

    // A frame of thickness 0: the picture covers the whole canvas. The frame test leaves the
    // test view alone.
    ansicht.chkTestAnzeigen = false;
    p.sldRahmenDicke.wert = 0;
    p.sldRahmen_Click();
    p.cmdTestRahmen_Click();
    EXPECT_FALSE(ansicht.chkTestAnzeigen);
    EXPECT_EQ(Pixel(ansicht.Picture2, 0, 0), paneleMuster(0, 0));
    EXPECT_EQ(Pixel(ansicht.Picture2, 180, 152), paneleMuster(180, 152));

    // The wave preview of 153 rows: 76 rows kept, their reflection below, the last row as it was.
    p.SldWave_Click();
    for (int32_t y : {0, 40, 75})
        EXPECT_EQ(Pixel(ansicht.Picture2, 9, y), paneleMuster(9, y)) << y;
    EXPECT_EQ(Pixel(ansicht.Picture2, 9, 152), paneleMuster(9, 152));
    EXPECT_NE(Pixel(ansicht.Picture2, 9, 76), paneleMuster(9, 76));
}

TEST_F(PaneleTest, WellenAnimation)
{
    p.cmdWave_Click();
    EXPECT_TRUE(p.tmrWave);
    std::vector<int32_t> schritte;
    for (int i = 0; i < 4; ++i) {
        p.tmrWave_Timer();
        schritte.push_back(p.SldWave.wert);
    }
    EXPECT_EQ(schritte, (std::vector<int32_t>{11, 12, 1, 2}));
    p.cmdWave_Click();
    EXPECT_FALSE(p.tmrWave);
}

TEST_F(PaneleTest, RahmenfarbeUndTextur)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    p.RahmenTextur = "/bilder/holz.jpg";
    dialoge->farben.push_back(std::nullopt);  // cancelled: nothing changes
    p.CmdColor_Click();
    EXPECT_EQ(p.RahmenTextur, "/bilder/holz.jpg");
    dialoge->farben.push_back(255);
    p.CmdColor_Click();
    EXPECT_EQ(p.RahmenFarbe, 255);
    EXPECT_TRUE(p.RahmenTextur.empty());

    album::SetzeDialogdienst(nullptr);
}

// A texture path the list could not carry is refused when chosen and when added; the panel shows
// nothing itself: the message comes back for the window to show.
TEST_F(PaneleTest, RahmenpfadMitKommaOderKlammerWirdAbgewiesen)
{
    struct Fall {
        const char* sprache;
        const char* pfad;
        const char* meldung;  // "" when taken
    };
    const Fall faelle[] = {
        {"deutsch", "/bilder/foto (1).jpg",
         "Ein Rahmenbild, dessen Pfad ein Komma oder eine Klammer enthält, kann nicht in die Liste übernommen "
         "werden: /bilder/foto (1).jpg"},
        {"englisch", "/bilder/a,b.jpg",
         "A frame picture whose path holds a comma or a parenthesis cannot be taken into the list: /bilder/a,b.jpg"},
        {"deutsch", "/bilder/holz.jpg", ""},
    };
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    album::kern().ProgrammOptionen.StandardDateidialog = -1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        const bool en = std::string(f.sprache) == "englisch";
        const album::Nachricht erwartet{f.meldung, album::Stil::Ausrufezeichen, en ? "Notice" : "Hinweis"};
        p.RahmenTextur.clear();
        dialoge->dateien.push_back(f.pfad);
        const album::Erfolg gewaehlt = p.CmdSuchen_Click();
        EXPECT_EQ(p.RahmenTextur, *f.meldung ? "" : f.pfad);
        EXPECT_EQ(gewaehlt.grund(), *f.meldung ? std::optional(erwartet) : std::nullopt);

        // The add button refuses such a path likewise and leaves the list as it was.
        p.RahmenTextur = f.pfad;
        const std::vector<std::string> vorher = liste.Zeilen();
        const album::Erfolg hinzu = p.cmdRahmenUebern_Click();
        EXPECT_EQ(hinzu.grund(), *f.meldung ? std::optional(erwartet) : std::nullopt);
        EXPECT_EQ(liste.Zeilen().size(), vorher.size() + (*f.meldung ? 0 : 1));
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    album::SetzeDialogdienst(nullptr);
}

TEST_F(PaneleTest, EintraegeDerHinzufuegenKnoepfe)
{
    p.cmdKontrastUebern_Click();
    p.cmdColorUebern_Click();
    p.cmdRedNoiseZurListe_Click();
    p.cmdButtonUebern_Click();
    p.cmdHelligkeitUebern_Click();
    p.cmdGroesseUebern_Click();
    p.cmdWaveUebern_Click();
    p.cmdSpiegelnUebern_Click();
    p.cmdDrehenUebern_Click();
    p.cmdKachelUebern_Click();
    EXPECT_TRUE(p.cmdRahmenUebern_Click());
    p.cmdSWUebern_Click();
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"Kontrast(5)", "Color(20, 1)", "RedNoise(5,2,20, 0)", "Button(5,10,15)",
                                     "Helligkeit(0, 1)", "Größe(100,100,100,100,True)", "Wave( 10, 0)",
                                     "Spiegeln( 1)", "Drehen(+90)", "Kachel(0,0)", "Rahmen(50,50,15,0,)", "SW-Photo",
                                     ""}));
}

}  // namespace
