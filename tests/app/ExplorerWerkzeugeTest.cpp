// The explorer's hand-over to the tool windows: each command opens its window filled with the
// files the explorer gave, without running it.

#include <filesystem>
#include <memory>

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "app/fenster/ExplorerWerkzeuge.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "support/TestUmgebung.h"
#include "tools/editor/Bildteilen.h"
#include "tools/editor/fenster/frmBildteilen.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/frmDruckenMulti.h"
#include "ui/QtAnwendung.h"

using album::kern;

namespace explorerwerkzeugetest {

class ExplorerWerkzeugeTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        kern().ProgrammOptionen.Startdatei = mOrdner;
        for (const char* name : {"a.bmp", "b.bmp"}) {
            QImage bild(40, 30, QImage::Format_RGB32);
            bild.fill(Qt::darkCyan);
            ASSERT_TRUE(bild.save(QString::fromStdString(pfad(name))));
        }
        mWerkzeuge.ZeigeModal = [this](QDialog& fenster) { ++mGezeigt; pruefe(fenster); };
    }

    std::unique_ptr<druck::QtDrucker> mDrucker;
    hauptfenster::ExplorerWerkzeuge mWerkzeuge{[this]() -> druck::IDrucker& {
        if (!mDrucker)
            mDrucker = std::make_unique<druck::QtDrucker>();
        return *mDrucker;
    }};
    size_t mGezeigt = 0;  // windows shown
    std::function<void(QDialog&)> pruefe = [](QDialog&) {};
};

}  // namespace explorerwerkzeugetest

using namespace explorerwerkzeugetest;

TEST_F(ExplorerWerkzeugeTest, DruckenOeffnetDasBlattMitDerAuswahl)
{
    std::vector<std::string> geladen;
    pruefe = [&](QDialog& fenster) {
        auto* blatt = dynamic_cast<druck::frmDruckenMulti*>(&fenster);
        ASSERT_NE(blatt, nullptr);
        geladen.assign(blatt->blatt().BildDateien.begin() + 1, blatt->blatt().BildDateien.end());
    };
    // The sheet's pictures are read beside the window, which shows the sheet once they are in.
    mWerkzeuge.Drucken({pfad("a.bmp"), pfad("b.bmp")});
    EXPECT_EQ(mGezeigt, 0U);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mGezeigt == 1; }));
    EXPECT_EQ(geladen, (std::vector<std::string>{pfad("a.bmp"), pfad("b.bmp")}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // An unreadable entry is named in one message as the sheet opens; none readable: no sheet.
    mWerkzeuge.Drucken({pfad("a.bmp"), pfad("fehlt.bmp")});
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mGezeigt == 2; }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Diese Bilder können nicht gelesen werden und werden nicht gedruckt:\r\n" + pfad("fehlt.bmp"));
    kern().ProgrammOptionen.Sprache = "englisch";
    mWerkzeuge.Drucken({pfad("fehlt.bmp")});
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mMeldungen->gezeigt.size() == 2; }));
    EXPECT_EQ(mGezeigt, 2U);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "None of the pictures can be read:\r\n" + pfad("fehlt.bmp"));
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Printing");
}

TEST_F(ExplorerWerkzeugeTest, AviMakerBekommtOrdnerUndGewaehlteNamen)
{
    pruefe = [&](QDialog& fenster) {
        auto* avi = dynamic_cast<druck::frmAVImaker*>(&fenster);
        ASSERT_NE(avi, nullptr);
        EXPECT_EQ(avi->Ordner(), mOrdner);
        ASSERT_EQ(avi->Eintraege().size(), 2U);
        EXPECT_EQ(avi->Eintraege()[0].text, "b.bmp");
        EXPECT_EQ(avi->Eintraege()[1].text, "a.bmp");
        EXPECT_TRUE(avi->Eintraege()[0].ausgewaehlt && avi->Eintraege()[1].ausgewaehlt);
    };
    mWerkzeuge.MakeAVI({pfad("b.bmp"), pfad("a.bmp")});
    EXPECT_EQ(mGezeigt, 1U);

    // No selection: the maker opens on the explorer's folder with nothing to convert.
    pruefe = [&](QDialog& fenster) {
        auto& avi = dynamic_cast<druck::frmAVImaker&>(fenster);
        EXPECT_EQ(avi.Ordner(), mOrdner);
        EXPECT_TRUE(avi.Eintraege().empty());
    };
    mWerkzeuge.MakeAVI({});
    EXPECT_EQ(mGezeigt, 2U);

    // The conversion names each picture it cannot take.
    testhilfe::SchreibeBytes(pfad("c.png"), {1, 2, 3});
    pruefe = [&](QDialog& fenster) {
        dynamic_cast<druck::frmAVImaker&>(fenster).Timer1_Timer();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    };
    mWerkzeuge.MakeAVI({pfad("c.png")});
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Datei wird nicht unterstützt." + pfad("c.png"));
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");

    // Photos of other sizes than the first: one message at the end names them and the reason.
    for (const char* name : {"d.bmp", "e.bmp"}) {
        QImage bild(32, 24, QImage::Format_RGB32);
        bild.fill(Qt::darkRed);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad(name))));
    }
    mMeldungen->gezeigt.clear();
    mWerkzeuge.MakeAVI({pfad("a.bmp"), pfad("d.bmp"), pfad("b.bmp"), pfad("e.bmp")});
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Diese Bilder wurden nicht ins Video aufgenommen, weil sie ein anderes Format als das erste Bild haben:\n"
              "d.bmp: andere Größe (32 x 24 statt 40 x 30 Pixel)\ne.bmp: andere Größe (32 x 24 statt 40 x 30 Pixel)");
}

TEST_F(ExplorerWerkzeugeTest, PanoramaStartetJedesMalNurMitDerAuswahl)
{
    std::vector<std::vector<std::string>> listen;
    pruefe = [&](QDialog& fenster) {
        auto* pano = dynamic_cast<panofenster::frmMakePano*>(&fenster);
        ASSERT_NE(pano, nullptr);
        listen.push_back(pano->Macher().ListBilder);
        EXPECT_EQ(pano->Startordner(), mOrdner);  // the selection's folder
    };
    mWerkzeuge.Panorama({pfad("a.bmp"), pfad("b.bmp")});
    mWerkzeuge.Panorama({pfad("b.bmp")});
    ASSERT_EQ(listen.size(), 2U);
    EXPECT_EQ(listen[0], (std::vector<std::string>{pfad("a.bmp"), pfad("b.bmp")}));
    EXPECT_EQ(listen[1], (std::vector<std::string>{pfad("b.bmp")}));
}

TEST_F(ExplorerWerkzeugeTest, TeilenZerlegtDieAuswahlUndSchliesst)
{
    namespace fs = std::filesystem;
    pruefe = [&](QDialog& fenster) {
        auto* teilen = dynamic_cast<editor::frmBildteilen*>(&fenster);
        ASSERT_NE(teilen, nullptr);
        EXPECT_EQ(teilen->listeAlleBilder(), (std::vector<std::string>{pfad("a.bmp")}));
        EXPECT_EQ(teilen->txtZeilen->text(), "4");
        EXPECT_EQ(teilen->txtSpalten->text(), "4");
        // A count typed that is no whole number of at least 1 is refused once the box is left, with
        // the message that says why; the count before comes back.
        teilen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(teilen, testhilfe::kWartefristMs));
        for (const char* getippt : {"2,5", "0", "x"}) {
            mMeldungen->gezeigt.clear();
            testhilfe::TippeUndVerlasse(*teilen->txtZeilen, QString::fromLatin1(getippt));
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
            EXPECT_EQ(mMeldungen->gezeigt[0].text, album::Ablehnung(getippt, editor::kAnzahl)->text);
            EXPECT_EQ(teilen->txtZeilen->text(), "4");
        }
        mMeldungen->gezeigt.clear();
        // "Zeilen:" counts the tiles side by side, "Spalten:" those one above the other.
        testhilfe::TippeUndVerlasse(*teilen->txtZeilen, QStringLiteral("2"));
        testhilfe::TippeUndVerlasse(*teilen->txtSpalten, QStringLiteral("1"));
        teilen->cmdSpeichern_Click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        EXPECT_EQ(teilen->result(), QDialog::Accepted);
    };
    mWerkzeuge.Teilen({pfad("a.bmp")});
    EXPECT_EQ(mGezeigt, 1U);
    EXPECT_TRUE(fs::exists(pfad("aNr01.bmp")));
    EXPECT_TRUE(fs::exists(pfad("aNr02.bmp")));
    EXPECT_FALSE(fs::exists(pfad("aNr03.bmp")));

    // "Abbrechen" writes nothing.
    pruefe = [](QDialog& fenster) { dynamic_cast<editor::frmBildteilen&>(fenster).cmdCancel_Click(); };
    mWerkzeuge.Teilen({pfad("b.bmp")});
    EXPECT_FALSE(fs::exists(pfad("bNr01.bmp")));
}

// Typed into the window: a grid the picture cannot give is named and nothing of it is written (70
// side by side on 64 pixels once wrote 70 tiles of a pixel, the last 6 black); a 10 × 10 grid
// numbers its tiles 01 to 99 and then 100.
TEST_F(ExplorerWerkzeugeTest, TeilenNenntEinUnmoeglichesRasterUndNummeriertMitZweiStellen)
{
    namespace fs = std::filesystem;
    QImage schmal(64, 48, QImage::Format_RGB32);
    schmal.fill(Qt::darkCyan);
    ASSERT_TRUE(schmal.save(QString::fromStdString(pfad("schmal.bmp"))));
    const auto teile = [&](const char* zeilen, const char* spalten) {
        pruefe = [&, zeilen, spalten](QDialog& fenster) {
            auto& teilen = dynamic_cast<editor::frmBildteilen&>(fenster);
            teilen.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&teilen, testhilfe::kWartefristMs));
            testhilfe::TippeUndVerlasse(*teilen.txtZeilen, QString::fromLatin1(zeilen));
            testhilfe::TippeUndVerlasse(*teilen.txtSpalten, QString::fromLatin1(spalten));
            QPushButton* speichern = nullptr;
            for (QPushButton* k : teilen.findChildren<QPushButton*>())
                if (k->text() == QStringLiteral("Speichern"))
                    speichern = k;
            ASSERT_NE(speichern, nullptr);
            QTest::mouseClick(speichern, Qt::LeftButton);
            ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        };
    };
    teile("70", "1");
    mWerkzeuge.Teilen({pfad("schmal.bmp")});
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild ist zu klein für so viele Teile (64 × 48 Pixel, 70 nebeneinander, "
                                           "1 übereinander); es wird nicht geteilt: " + pfad("schmal.bmp"));
    EXPECT_FALSE(fs::exists(pfad("schmalNr01.bmp")));

    teile("10", "10");
    mWerkzeuge.Teilen({pfad("schmal.bmp")});
    EXPECT_TRUE(fs::exists(pfad("schmalNr01.bmp")));
    EXPECT_TRUE(fs::exists(pfad("schmalNr99.bmp")));
    EXPECT_TRUE(fs::exists(pfad("schmalNr100.bmp")));
    EXPECT_FALSE(fs::exists(pfad("schmalNr001.bmp")));
}

// The tiles lie beside the picture in its folder: where a link of a tile's name stands, to a file
// elsewhere or to nothing, the tile replaces the link, and what it led to stays as it was.
TEST_F(ExplorerWerkzeugeTest, TeilenErsetztVerweiseUndLaesstIhrZielInRuhe)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("draussen"));
    testhilfe::SchreibeBytes(pfad("draussen/fremd.bmp"), {'f'});
    fs::create_symlink(pfad("draussen/fremd.bmp"), pfad("aNr01.bmp"));
    fs::create_symlink(pfad("draussen/nirgends.bmp"), pfad("aNr02.bmp"));
    pruefe = [](QDialog& fenster) {
        auto& teilen = dynamic_cast<editor::frmBildteilen&>(fenster);
        teilen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&teilen, testhilfe::kWartefristMs));
        testhilfe::TippeUndVerlasse(*teilen.txtZeilen, QStringLiteral("2"));
        testhilfe::TippeUndVerlasse(*teilen.txtSpalten, QStringLiteral("1"));
        teilen.cmdSpeichern_Click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    };
    mWerkzeuge.Teilen({pfad("a.bmp")});
    for (const char* kachel : {"aNr01.bmp", "aNr02.bmp"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad(kachel)))) << kachel;
        EXPECT_EQ(QImage(QString::fromStdString(pfad(kachel))).size(), QSize(20, 30)) << kachel;
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("draussen/fremd.bmp")), std::vector<uint8_t>{'f'});
    EXPECT_FALSE(fs::exists(pfad("draussen/nirgends.bmp")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}
