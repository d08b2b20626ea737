// The explorer window offscreen: activation and listing, thumbnails made and drawn, selection by
// pointer and keys, the chooser's hand-back and close, tool bar and command words, renames.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Bilder.h"
#include "tools/explorer/ExplorerOptionen.h"
#include "tools/explorer/Explorerdaten.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/ui/FrmBildviewer.h"
#include "tools/explorer/ui/Thumbflaeche.h"
#include "tools/explorer/ui/Werkzeuge.h"
#include "tools/explorer/ui/frmMenue.h"
#include "tools/explorer/ui/frmUmbenennen.h"
#include "ui/QtAnwendung.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;

// Records what the commands hand over.
struct Werkzeugprotokoll : IExplorerWerkzeuge {
    std::vector<std::string> aufrufe;
    void Drucken(const std::string& d) override { aufrufe.push_back("Drucken " + d); }
    void MakeAVI(const std::vector<std::string>& p) override { aufrufe.push_back("AVI " + std::to_string(p.size())); }
    void RoteAugen(const std::string& p) override { aufrufe.push_back("Rot " + p); }
    void Panorama(const std::vector<std::string>& p) override { aufrufe.push_back("Pano " + std::to_string(p.size())); }
    void Bildbearbeitung(const std::vector<std::string>& p) override
    {
        aufrufe.push_back("Bearb " + std::to_string(p.size()));
    }
    void Teilen(const std::vector<std::string>& p) override { aufrufe.push_back("Teilen " + std::to_string(p.size())); }
    void Eigenschaften(const std::string& p) override { aufrufe.push_back("Eig " + p); }
    void Hilfe(const std::string& t) override { aufrufe.push_back("Hilfe " + t); }
};

class FrmBildviewerTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        SetzeExplorerdatenZurueck();
        dialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(dialoge);
        werkzeuge = std::make_shared<Werkzeugprotokoll>();
        FrmBildviewer::SetzeWerkzeuge(werkzeuge);
        ordner = mOrdner + "bilder";
        fs::create_directories(ordner + "/Sub");
        const auto b = Bild(400, 300, [](int32_t x, int32_t y) {
            return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200};
        });
        for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
            ASSERT_TRUE(imaging::SaveJPG(*b, ordner + "/" + n, 90));
        ASSERT_TRUE(imaging::SpeichereDIB(*b, ordner + "/d.bmp", 0));
        std::ofstream(ordner + "/kaputt.jpg") << "no picture";
        auto& o = album::kern().ProgrammOptionen;
        o.Startdatei = ordner;
        o.ExplorerModus = "normal";
        o.Sprache = "deutsch";
        fenster = std::make_unique<FrmBildviewer>();
        fenster->PopupAnzeige = [this] { ++popups; };
        fenster->VollbildAnzeige = [this](int32_t index, const std::string& pfad) {
            vollbilder.push_back(std::to_string(index) + " " + pfad);
        };
        fenster->resize(820, 600);
        fenster->Form_Activate();
        fenster->WarteAufThumbnails();
    }
    void TearDown() override
    {
        fenster.reset();
        FrmBildviewer::SetzeWerkzeuge(nullptr);
        album::SetzeDialogdienst(nullptr);
        SetzeExplorerdatenZurueck();
        AlbumTest::TearDown();
    }
    // The point in the middle of item n's cell.
    void klick(int32_t n, int knopf, int shift)
    {
        const auto& r = fenster->RasterDaten();
        const auto& z = fenster->Geometrie();
        const int32_t i = n - 1 - fenster->VScrollWert() * r.bilderProZeile;
        fenster->Picture2_MouseDown(knopf, shift, (i % r.bilderProZeile) * z.zellenBreite + z.zellenBreite / 2,
                                    (i / r.bilderProZeile) * z.zellenHoehe + z.zellenHoehe / 2);
    }
    int32_t item(const std::string& name)
    {
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            if (fenster->ItemText(i) == name)
                return i;
        return 0;
    }

    std::shared_ptr<testhilfe::SkriptDialoge> dialoge;
    std::shared_ptr<Werkzeugprotokoll> werkzeuge;
    std::string ordner;
    std::unique_ptr<FrmBildviewer> fenster;
    int popups = 0;
    std::vector<std::string> vollbilder;
};

TEST_F(FrmBildviewerTest, AktivierungListetUndZeichnetThumbnails)
{
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    ASSERT_EQ(fenster->ItemAnzahl(), 5);  // the folder "Sub" matches no picture pattern
    EXPECT_EQ(fenster->ItemText(1), "a.jpg");
    EXPECT_EQ(fenster->ItemText(5), "kaputt.jpg");
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 140);
    EXPECT_GE(fenster->RasterDaten().bilderProZeile, 1);
    const std::string thumbs = fenster->ThumbOrdner();
    for (const char* n : {"a&jpg.jpg", "b&jpg.jpg", "c&jpg.jpg", "d&bmp.jpg", "kaputt&jpg.jpg"})
        EXPECT_TRUE(fs::exists(thumbs + "/" + n)) << n;
    EXPECT_TRUE(ThumbAktuell(thumbs + "/a&jpg.jpg", ordner + "/a.jpg", kThumbKlein));
    // The first cell: raised frame, and the picture (blue-heavy) in its box.
    const QImage& f = fenster->Flaeche();
    EXPECT_EQ(f.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(f.pixelColor(135, 125), QColor(Qt::black));
    const QColor mitte = f.pixelColor(10 + 60, 15 + 45);
    EXPECT_GT(mitte.blue(), 150);
    EXPECT_EQ(fenster->VerlaufDaten().Eintraege(), (std::vector<std::string>{"", ordner}));
    EXPECT_EQ(album::kern().ProgrammOptionen.Startdatei, ordner);
}

TEST_F(FrmBildviewerTest, AuswahlMitMausUndUebergabeAnDenAuswaehler)
{
    fenster->show();  // showing activates: the folder is listed anew
    fenster->WarteAufThumbnails();
    klick(1, kLinks, 0);
    klick(3, kLinks, kStrg);
    EXPECT_EQ(fenster->txtDateiname->text(), QStringLiteral("a.jpg;c.jpg"));
    EXPECT_NE(fenster->TxtFileinfo->toPlainText().indexOf(QStringLiteral("Bildgröße:  400  x  300 Pixel")), -1);
    // The selection marks: blue around selected cells, background around the others.
    EXPECT_EQ(fenster->Flaeche().pixelColor(3, 60), QColor(0, 0, 255));
    EXPECT_EQ(fenster->Flaeche().pixelColor(140 + 3, 60), Thumbflaeche::Hintergrund());
    fenster->cmdOeffnen_Click();
    EXPECT_EQ(explorerDaten().ExplorerAuswahl, ordner + "/a.jpg;c.jpg");
    EXPECT_FALSE(fenster->isVisible());  // hidden, not unloaded
    EXPECT_EQ(LeseExplorerOptionen(OptionLooPfad(album::kern().Programmpfad)).Ordner, ordner);
    EXPECT_EQ(album::kern().ProgrammOptionen.ExplorerModus, "");
}

TEST_F(FrmBildviewerTest, BereichUndRechteTaste)
{
    klick(2, kLinks, 0);
    klick(4, kLinks, kShift);
    EXPECT_EQ(fenster->txtDateiname->text(), QStringLiteral("b.jpg;c.jpg;d.bmp"));
    EXPECT_TRUE(fenster->Menue().Aktion("mnuKopieren")->isEnabled());
    EXPECT_TRUE(fenster->Knopf(15)->isEnabled());  // panorama from two pictures on
    klick(5, kRechts, 0);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(fenster->AusgewaehlteNamen(), (std::vector<std::string>{"kaputt.jpg"}));
    EXPECT_FALSE(fenster->Knopf(15)->isEnabled());
    fenster->Picture2_MouseUp(kRechts, 0, 2000, 2000);
    EXPECT_EQ(popups, 2);
    fenster->cmdAbbrechen_Click();
    EXPECT_EQ(explorerDaten().ExplorerAuswahl, "");
}

TEST_F(FrmBildviewerTest, TastenAllesWaehlenUndSprung)
{
    fenster->Form_KeyUp('A', kStrg);
    EXPECT_EQ(fenster->AusgewaehlteNamen().size(), 5u);
    fenster->Form_KeyUp('A', kStrg | kShift);  // nothing
    fenster->Form_KeyUp(46, 0);                // delete asks; the closed box means no
    EXPECT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
    fenster->Form_KeyUp(117, 0);  // F6 empties the cache and draws anew
    fenster->WarteAufThumbnails();
    EXPECT_TRUE(fs::exists(fenster->ThumbOrdner() + "/a&jpg.jpg"));
}

TEST_F(FrmBildviewerTest, WerkzeugleisteVerlaufUndNeuerOrdner)
{
    const int elternordner = 21, zurueck = 2, weiter = 3, neu = 22;
    fenster->tbToolBar_ButtonClick(elternordner);
    EXPECT_EQ(fenster->Dir1Path(), mOrdner.substr(0, mOrdner.size() - 1));
    EXPECT_TRUE(fenster->Knopf(zurueck)->isEnabled());
    fenster->tbToolBar_ButtonClick(zurueck);
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_TRUE(fenster->Knopf(weiter)->isEnabled());
    EXPECT_EQ(fenster->VerlaufDaten().Eintraege().size(), 3u);

    fs::create_directories(ordner + "/Neuer Ordner1");
    dialoge->eingaben = {"Neuer Ordner1"};
    fenster->tbToolBar_ButtonClick(neu);
    EXPECT_EQ(dialoge->eingabeVorgaben, (std::vector<std::string>{"Neuer Ordner2"}));
    EXPECT_TRUE(fs::is_directory(ordner + "/Neuer Ordner11"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Verzeichnis existierte bereits! Es wurde das Verzeichnis: Neuer Ordner11 neu erstellt");
    dialoge->eingaben = {"../raus"};
    fenster->tbToolBar_ButtonClick(neu);
    EXPECT_FALSE(fs::exists(mOrdner + "raus"));
}

TEST_F(FrmBildviewerTest, ZoomMachtGrosseThumbnails)
{
    fenster->tbToolBar_ButtonClick(23);
    fenster->WarteAufThumbnails();
    EXPECT_TRUE(fenster->Knopf(23)->isChecked());
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 280);
    EXPECT_TRUE(ThumbAktuell(fenster->ThumbOrdner() + "/a&jpgG2.jpg", ordner + "/a.jpg", kThumbGross));
    fenster->tbToolBar_ButtonClick(23);
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 140);
}

TEST_F(FrmBildviewerTest, BefehlswoerterGebenDieAuswahlWeiter)
{
    klick(1, kLinks, 0);
    klick(2, kLinks, kStrg);
    fenster->MenueGeklickt("Redeye");
    fenster->MenueGeklickt("Drucken");
    fenster->MenueGeklickt("MakePano");
    fenster->MenueGeklickt("Eigenschaften");
    fenster->MenueGeklickt("Größe");
    fenster->MenueGeklickt("unbekannt");
    EXPECT_EQ(werkzeuge->aufrufe,
              (std::vector<std::string>{"Rot " + ordner + "/a.jpg", "Rot " + ordner + "/b.jpg",
                                        "Drucken " + ordner + "/a.jpg;b.jpg", "Pano 2", "Eig " + ordner + "/a.jpg",
                                        "Bearb 2"}));
    EXPECT_FALSE(fenster->AktivierungUeberspringen);  // used by the return from the panorama maker
    fenster->tbToolBar_ButtonClick(11);
    EXPECT_EQ(vollbilder, (std::vector<std::string>{"0 " + ordner + "/a.jpg"}));
}

TEST_F(FrmBildviewerTest, KopierenUndEinfuegenInEinenUnterordner)
{
    klick(item("b.jpg"), kLinks, 0);
    fenster->MenueGeklickt("Kopieren");
    EXPECT_TRUE(fenster->Knopf(7)->isEnabled());
    fenster->SetzeDir1Path(ordner + "/Sub");
    EXPECT_EQ(fenster->ItemAnzahl(), 0);
    fenster->MenueGeklickt("Einfügen");
    EXPECT_TRUE(fs::exists(ordner + "/Sub/b.jpg"));
    EXPECT_EQ(fenster->ItemAnzahl(), 1);
}

TEST_F(FrmBildviewerTest, UmbenennenEinzelnUndErsetztNichts)
{
    klick(item("a.jpg"), kLinks, 0);
    {
        frmUmbenennen dialog(*fenster);
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("a.jpg"));
        dialog.Text1->setText(QStringLiteral("b.jpg"));  // taken: refused and reported
        dialog.cmdOK_Click();
    }
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
    EXPECT_FALSE(mMeldungen->gezeigt.empty());
    klick(item("a.jpg"), kLinks, 0);
    {
        frmUmbenennen dialog(*fenster);
        dialog.Text1->setText(QStringLiteral("Urlaub.jpg"));
        dialog.cmdOK_Click();
    }
    EXPECT_TRUE(fs::exists(ordner + "/Urlaub.jpg"));
    EXPECT_NE(item("Urlaub.jpg"), 0);
}

TEST_F(FrmBildviewerTest, VorlagenmodusSperrtAuswahlbefehle)
{
    album::kern().ProgrammOptionen.ExplorerModus = "albumvorlagen";
    fenster->Form_Activate();
    fenster->Form_Resize();
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 280);
    klick(1, kLinks, 0);
    EXPECT_FALSE(fenster->Menue().Aktion("mnuKopieren")->isEnabled());
    EXPECT_FALSE(fenster->Knopf(6)->isEnabled());
    fenster->Form_Resize();
    int eintraege = 0;
    for (int i = 0; i < fenster->cmbPattern->count(); ++i)
        eintraege += fenster->cmbPattern->itemText(i) == QStringLiteral("Albumvorlagen");
    EXPECT_EQ(eintraege, 1);  // added once, however often the layout runs
}

TEST_F(FrmBildviewerTest, FehlenderStartordnerMeldetUndNimmtDenLetzten)
{
    explorerDaten().ExplorerOptionen.Ordner = ordner + "/Sub";
    album::kern().ProgrammOptionen.Startdatei = mOrdner + "fehlt";
    fenster->Form_Activate();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Ungültiger Startparameter:\r" + mOrdner + "fehlt\rDas vorgewählte Verzeichnis ist nicht mehr vorhanden!");
    EXPECT_EQ(fenster->Dir1Path(), ordner + "/Sub");
}

TEST_F(FrmBildviewerTest, StartdateiWirdAusgewaehlt)
{
    album::kern().ProgrammOptionen.Startdatei = ordner + "/c.jpg";
    fenster->Form_Activate();
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_EQ(fenster->AusgewaehlteNamen(), (std::vector<std::string>{"c.jpg"}));
}

TEST_F(FrmBildviewerTest, BildauswahlGibtDieGewaehltenBilderZurueck)
{
    album::kern().ProgrammOptionen.Startdatei = ordner + "/b.jpg";
    QTimer::singleShot(0, [this] {
        auto& auswahl = FrmBildviewer::Instanz();
        auswahl.SetzeItemSelected(item("c.jpg"), true);
        auswahl.showAuswahl();
        auswahl.cmdOeffnen_Click();
    });
    EXPECT_EQ(FrmBildviewer::Bildauswahl(), ordner + "/b.jpg;c.jpg");
    EXPECT_FALSE(FrmBildviewer::Instanz().isVisible());
    QTimer::singleShot(0, [] { FrmBildviewer::Instanz().close(); });
    EXPECT_EQ(FrmBildviewer::Bildauswahl(), "");  // the close box hands back nothing
    FrmBildviewer::Entlade();
}

}  // namespace
