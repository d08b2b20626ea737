// The wizard's steps without its window: pages and pictures, designs, frames and the finish.

#include <filesystem>

#include "AssistentFixture.h"
#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "app/wizard/Assistentdaten.h"
#include "app/wizard/Rahmenvorschau.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class Assistent : public testhilfe::AssistentTestbasis {};

TEST_F(Assistent, ErsteSeiteUndNeueSeitenMeidenVergebeneNamen)
{
    for (const char* name : {"WSeite1", "WSeite2"})
        ASSERT_GE(album::haken().NeueSeite(name), 1);
    mAssistent.Form_Load();
    ASSERT_EQ(mAssistent.Daten().WizzardSeiten.size(), 2u);
    EXPECT_EQ(mAssistent.Daten().WizzardSeiten[1].Name, "WSeite3");
    mAssistent.cmdSeiteHinzufuegen_Click();
    EXPECT_EQ(mAssistent.Daten().WizzardSeiten[2].Name, "WSeite4");
    EXPECT_EQ(mAssistent.AktiveSeite(), 2);
    EXPECT_FALSE(mAssistent.BildLoeschenAktiv());

    kern().ProgrammOptionen.Sprache = "englisch";
    mAssistent.Form_Load();
    EXPECT_EQ(mAssistent.Daten().WizzardSeiten[1].Name, "Page_W1");
}

TEST_F(Assistent, SchrittknoepfeUndSeitenbaum)
{
    mAssistent.Form_Load();
    using K = assistent::Schrittknoepfe;
    EXPECT_EQ(mAssistent.Seiten(), (K{false, true, false}));
    EXPECT_EQ(mAssistent.cmdWeiter_Click(), (K{true, true, true}));
    mAssistent.cmdWeiter_Click();
    mAssistent.cmdWeiter_Click();
    EXPECT_EQ(mAssistent.cmdWeiter_Click(), (K{true, false, true}));
    EXPECT_EQ(mAssistent.Schritt(), 5);
    // Back at step 3 the first page is selected again, whatever was selected before.
    mAssistent.cmdSeiteHinzufuegen_Click();
    EXPECT_EQ(mAssistent.AktiveSeite(), 2);
    mAssistent.cmdZurueck_Click();
    mAssistent.cmdZurueck_Click();
    EXPECT_EQ(mAssistent.AktiveSeite(), 1);
    mAssistent.TreeView1_Click(1);  // the album node stands for page 1
    EXPECT_EQ(mAssistent.AktiveSeite(), 1);
}

TEST_F(Assistent, BilderHinzufuegenUndLoeschen)
{
    mAssistent.Form_Load();
    const std::string a = bilddatei("A.png", 8, 8), b = bilddatei("B.png", 8, 8), c = bilddatei("C.png", 8, 8);
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {a, b, c, pfad("fehlt.png")}}};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    EXPECT_EQ(mDialoge->bildauswahlModi, std::vector<album::Explorermodus>{album::Explorermodus::Normal});
    EXPECT_EQ(mAssistent.Bildnamen(), (std::vector<std::string>{"A.png", "B.png", "C.png"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);  // the missing file is named, not added
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("fehlt.png")), std::string::npos);
    EXPECT_EQ(mAssistent.Vorschaudatei(), a);

    mAssistent.cmdBildHinzufuegen_Click();  // cancelled: nothing changes

    gelesen();
    EXPECT_EQ(mAssistent.Bildnamen().size(), 3u);

    mAssistent.ListView1_Click(2);
    mAssistent.cmdBildLoeschen_Click();
    EXPECT_EQ(mAssistent.Bildnamen(), (std::vector<std::string>{"A.png", "C.png"}));
    EXPECT_EQ(mAssistent.Daten().WizzardSeiten[1].Bilder[2].Bilddatei, c);
    mAssistent.cmdBildLoeschen_Click();
    mAssistent.cmdBildLoeschen_Click();
    EXPECT_TRUE(mAssistent.Bildnamen().empty());
    EXPECT_FALSE(mAssistent.BildLoeschenAktiv());
    EXPECT_EQ(mAssistent.Daten().WizzardSeiten[1].Bilder.size(), 1u);  // the placeholder stays
    (void)b;
}

TEST_F(Assistent, DesignsBlaettern)
{
    for (const char* name : {"Blau", "Gruen", "Rot"})
        legeDesignAn(name);
    mAssistent.Form_Load();
    const std::string katalog = kern().Programmpfad + "Vorlagen/";
    EXPECT_EQ(kern().ProgrammOptionen.AssistentVorlage, katalog + "Blau.jpg");
    EXPECT_EQ(mAssistent.Designtitel(), "Wählen Sie ein Design: Blau");
    // No entry yet counts as entry 0: the first press shows the second design.
    mAssistent.cmdAlbumVor_Click();
    EXPECT_EQ(kern().ProgrammOptionen.AssistentVorlage, katalog + "Gruen.jpg");
    EXPECT_TRUE(mAssistent.AlbumZurueckAktiv());
    mAssistent.cmdAlbumVor_Click();
    EXPECT_FALSE(mAssistent.AlbumVorAktiv());
    mAssistent.cmdAlbumZurueck_Click();
    mAssistent.cmdAlbumZurueck_Click();
    EXPECT_EQ(kern().ProgrammOptionen.AssistentVorlage, katalog + "Blau.jpg");
    EXPECT_FALSE(mAssistent.AlbumZurueckAktiv());
    EXPECT_TRUE(mAssistent.AlbumVorAktiv());
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(mAssistent.Designtitel(), "Choose a Design: Blau");
}

// A new album goes where a file manager shows it: the next free "MeinAlbum" in the folder
// "Brisora" of the desktop's pictures folder, not in the hidden program folder.
TEST_F(Assistent, StandardverzeichnisIstDasNaechsteFreieMeinAlbumBeiDenBildern)
{
    const std::string ablage = pfad("Brisora/");
    for (const std::string& ordner : {ablage + "MeinAlbum1", ablage + "MeinAlbum2", kern().Programmpfad + "MeinAlbum3"})
        fs::create_directories(ordner);
    mAssistent.Form_Load();
    EXPECT_EQ(mAssistent.Verzeichnis(), ablage + "MeinAlbum3");
}

TEST_F(Assistent, RahmenVorgabenAusDerVorlage)
{
    mAssistent.Form_Load();
    EXPECT_EQ(mAssistent.RahmenText(), "15,50,50,-1,,0,");

    // A design whose page template has a background: it becomes the texture.
    legeDesignAn("Holz");
    const std::string textur = bilddatei("holz.png", 16, 16, QColor(120, 80, 40));
    kern().AlbumDaten.Seitenvorlage.Hintergrundbild = textur;
    kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe = 0x00ff00;
    ASSERT_TRUE(album::SpeichereDatei(kern().Programmpfad + "Vorlagen/Holz.vor", 0));
    mAssistent.Form_Load();
    for (int i = 0; i < 3; ++i)
        mAssistent.cmdWeiter_Click();
    gelesen();
    EXPECT_EQ(mAssistent.Rahmen().textur, textur);
    EXPECT_EQ(mAssistent.Rahmen().farbe, 0x00ff00);
    ASSERT_TRUE(mAssistent.RahmenbildDa());
    mAssistent.optBilderRahmen_Click(true);
    EXPECT_EQ(mAssistent.RahmenText(), "15,50,50,65280," + textur + ",1,");

    // A damaged template gives black and no texture.
    testhilfe::SchreibeBytes(kern().Programmpfad + "Vorlagen/Holz.vor", {1, 2, 3});
    mAssistent.Form_Load();
    for (int i = 0; i < 3; ++i)
        mAssistent.cmdWeiter_Click();
    gelesen();
    EXPECT_EQ(mAssistent.Rahmen().farbe, 0);
    EXPECT_EQ(mAssistent.Rahmen().textur, "");
}

TEST(Rahmenvorschau, BreiteUeberDerHaelfteBleibtImBild)
{
    imaging::cDIBSection muster, ziel, keineTextur;
    assistent::ErzeugeMusterbild(muster);
    ASSERT_EQ(muster.Width(), 197);
    ASSERT_EQ(muster.Height(), 205);
    assistent::Rahmenwerte werte;
    EXPECT_FALSE(assistent::ZeichneRahmen(muster, werte, keineTextur, ziel));  // neither colour nor texture
    werte.farbe = 0x0000ff;
    // Width 0: the sample fills the preview. Width 100 (above half the sample): the inner area
    // shrinks to the middle column instead of turning inside out.
    for (int32_t breite : {0, 15, 98, 99, 100}) {
        werte.breite = breite;
        ASSERT_TRUE(assistent::ZeichneRahmen(muster, werte, keineTextur, ziel)) << breite;
        EXPECT_EQ(ziel.Width(), 197);
        EXPECT_EQ(ziel.Height(), 205);
    }
    EXPECT_EQ(assistent::GroessteRahmenbreite(197, 205), 98);
    // The middle pixel is the sample's, never the frame colour.
    const uint8_t* mitte = ziel.m_lPtr() + 102 * ziel.BytesPerScanLine() + 98 * 3;
    EXPECT_FALSE(mitte[0] == 0 && mitte[1] == 0 && mitte[2] == 255);
}

TEST_F(Assistent, FertigBrauchtEinBeschreibbaresNeuesVerzeichnis)
{
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("A.png", 8, 8))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    // A folder that cannot be made: a file stands where its parent should be.
    testhilfe::SchreibeBytes(pfad("datei"), {1});
    mAssistent.SetzeVerzeichnis(pfad("datei/Album"));
    EXPECT_FALSE(fertig());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "In das Verzeichnis kann nicht geschrieben werden:\r" + pfad("datei/Album/"));
    // A folder that holds an album already.
    fs::create_directories(pfad("alt"));
    testhilfe::SchreibeBytes(pfad("alt/Reise.apr"), {1});
    mAssistent.SetzeVerzeichnis(pfad("alt"));
    EXPECT_FALSE(fertig());
    EXPECT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mGestartet, 0);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);  // the open album is as it was
    // A new folder: the building starts (and makes it), in a fresh album without the empty first page.
    mAssistent.SetzeVerzeichnis(pfad("neu/Album"));
    EXPECT_TRUE(fertig());
    EXPECT_EQ(mGestartet, 1);
    EXPECT_FALSE(fs::exists(pfad("neu")));
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, pfad("neu/Album/"));
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 0);
    EXPECT_EQ(mAssistent.Daten().WizzardRahmen, "15,50,50,-1,,0,");
}

TEST_F(Assistent, FertigOhneBilderFragtErst)
{
    mAssistent.Form_Load();
    mAssistent.SetzeVerzeichnis(pfad("ziel"));
    mMeldungen->antworten = {"nein"};
    EXPECT_FALSE(fertig());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein | album::Stil::Frage);
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(fertig());
    EXPECT_EQ(mGestartet, 1);
}

TEST_F(Assistent, FertigGibtDasOffeneAlbumNurMitZustimmungAuf)
{
    const int16_t slot = album::haken().NeueSeite("Alt");
    ASSERT_GE(slot, 1);
    kern().AlbumDaten.Geaendert = album::kWahr;
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("A.png", 8, 8))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("ziel"));
    mDialoge->ungespeichert = {album::Antwort::Abbrechen};  // cancel: the album stays, the wizard stays open
    EXPECT_FALSE(fertig());
    EXPECT_EQ(mGestartet, 0);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    mDialoge->ungespeichert = {album::Antwort::Nein};  // do not save: a new album
    EXPECT_TRUE(fertig());
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 0);
}

}  // namespace
