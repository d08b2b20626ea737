// The picture tools read a user's picture away from the window's thread, started the way the user
// starts them (the start modes, the explorer's pop-up menu, the tools' own buttons): the picture is
// opened only inside work beside the window, the window answers meanwhile, and the picture reaches
// the tool; for the photo designer an 8192 × 8192 picture of 200 KB.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/fenster/ExplorerWerkzeuge.h"
#include "app/fenster/Programmstart.h"
#include "support/Arbeiterhalt.h"
#include "support/Nebenherwache.h"
#include "support/Programmfixture.h"
#include "support/Riesenbild.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Tippen.h"
#include "support/Wartefrist.h"
#include "tests/app/Programmlauf.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmBildteilen.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "tools/print/fenster/frmDruckenMulti.h"

using album::kern;

namespace werkzeugbildertest {

constexpr const char* kBild = "bild.png";
// The colour of the pictures, the huge one's too (`testhilfe::SchreibeRiesenPng`).
const QColor kFarbe(40, 120, 200);

class WerkzeugbilderTest : public testhilfe::ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        // A tool window closed while no program runs its event loop would end the event loops of
        // the tests after it, as the last window of a program does.
        QApplication::setQuitOnLastWindowClosed(false);
        mBilder = pfad("bilder/");
        mBild = mBilder + kBild;
        album::tOptionen o;
        o.AssistentNichtZeigen = album::kWahr;
        o.Sprache = "deutsch";
        ASSERT_TRUE(start::SchreibeOptionen(kern().Programmpfad, o));
        std::filesystem::create_directories(mBilder);
        QImage bild(640, 480, QImage::Format_RGB888);
        bild.fill(kFarbe);
        ASSERT_TRUE(bild.save(QString::fromStdString(mBild)));
        kern().ProgrammOptionen.Startdatei = mBilder;
    }

    void TearDown() override
    {
        QApplication::setQuitOnLastWindowClosed(true);
        ProgrammTest::TearDown();
    }

    // The watch's findings once the tool is done: the picture was read, inside work that ran
    // away from the window's thread while it answered, and never outside such work unless the tool
    // reads ahead on threads of its own (`vorausLesen`).
    static void pruefeAbseits(testhilfe::Nebenherwache& wache, int lesungen, bool vorausLesen = false)
    {
        pruefeAbseits(wache.Jetzt(), lesungen, vorausLesen);
    }
    static void pruefeAbseits(testhilfe::Nebenherwache::Stand stand, int lesungen, bool vorausLesen = false)
    {
        EXPECT_GE(stand.laeufe, 1);
        EXPECT_TRUE(stand.abseits);
        EXPECT_TRUE(stand.fensterFrei);
        EXPECT_GE(stand.drinnen[kBild], lesungen);
        if (!vorausLesen) {
            EXPECT_EQ(stand.draussen[kBild], 0);
        }
    }

    // The explorer's hand-over to the tools, as the program wires it, with the program's hooks.
    void explorerwerkzeug(const std::function<void(hauptfenster::ExplorerWerkzeuge&)>& befehl,
                          const std::function<void(QDialog&)>& zeige)
    {
        hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
        testhilfe::Nebenherwache wache(mBilder);
        std::unique_ptr<druck::QtDrucker> drucker;
        hauptfenster::ExplorerWerkzeuge werkzeuge{[&]() -> druck::IDrucker& {
            if (!drucker)
                drucker = std::make_unique<druck::QtDrucker>();
            return *drucker;
        }};
        int gezeigt = 0;
        werkzeuge.ZeigeModal = [&](QDialog& fenster) {
            ++gezeigt;
            zeige(fenster);
        };
        {
            // The tool hands its reads out: the window never waits for them.
            befehl(werkzeuge);
            EXPECT_TRUE(testhilfe::WarteAufArbeiten());
            // The window shows once its read has ended.
            EXPECT_TRUE(testhilfe::WarteBis([&] { return gezeigt > 0; }));
        }
        EXPECT_EQ(gezeigt, 1);
        pruefeAbseits(wache, 1);
    }

    // Shows the window modally, as the program does, until `fertig` holds; then closes it.
    static void zeigeBis(QDialog& fenster, const std::function<bool()>& fertig)
    {
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, &fenster, [&] {
            if (fertig())
                fenster.reject();
        });
        takt.start(20);
        QTimer::singleShot(testhilfe::kWartefrist, &fenster, &QDialog::reject);
        fenster.exec();
        EXPECT_TRUE(fertig());
    }

    static void klickeSpaeter(QAbstractButton* knopf)
    {
        ASSERT_NE(knopf, nullptr);
        QTimer::singleShot(0, knopf, [knopf] { knopf->click(); });
    }

    std::string mBilder;
    std::string mBild;
};

// Whether the box shows the picture's colour in its middle.
bool zeigtBildfarbe(const imaging::cDIBSection& box)
{
    if (!box.hdc())
        return false;
    const uint8_t* p = box.m_lPtr() + static_cast<ptrdiff_t>(box.Height() / 2) * box.BytesPerScanLine() + box.Width() / 2 * 3;
    return p[0] == kFarbe.blue() && p[1] == kFarbe.green() && p[2] == kFarbe.red();
}

}  // namespace werkzeugbildertest

using namespace werkzeugbildertest;

// "/b": the fit the window's timer starts after its load and the button "1:1" each read the first
// picture beside the window, and both show it; the frame panel's "Test" reads its frame picture
// there too.
TEST_F(WerkzeugbilderTest, BildbearbeitungLiestEinpassenUndEinsZuEinsAbseits)
{
    ASSERT_TRUE(testhilfe::SchreibeRiesenPng(mBild));
    hauptfenster::Programmstart programm({"/b", mBild}, "/usr/bin/brisora");
    // Each read is handed out; the window never waits for it.
    testhilfe::Nebenherwache wache(mBilder);
    int schritt = 0;
    bool eingepasst = false;
    testhilfe::Nebenherwache::Stand vorschauen;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        auto* design = dynamic_cast<editor::frmBildbearbeitung*>(QApplication::activeModalWidget());
        if (!design)
            return;
        editor::Bildbearbeitung& m = design->modell();
        const auto knopf = [design](const char* name) {
            return qobject_cast<QAbstractButton*>(design->Steuerelement(QString::fromUtf8(name)));
        };
        if (schritt == 0 && zeigtBildfarbe(m.ansicht.Picture1)) {
            ++schritt;
            eingepasst = !m.ein1zu1;
            klickeSpaeter(knopf("cmdOriginal1zu1"));
        } else if (schritt == 1 && m.ein1zu1 && zeigtBildfarbe(m.ansicht.Picture1)) {
            // The frame panel's test tiles its frame picture, read beside the window too. (The
            // panel's small view of that picture is the window's preview, outside this watch.)
            ++schritt;
            vorschauen = wache.Jetzt();
            m.panele.RahmenTextur = mBild;
            klickeSpaeter(knopf("cmdTestRahmen"));
        } else if (schritt == 2 && m.panele.testlaeufe == 1 && zeigtBildfarbe(m.ansicht.Picture2)) {
            ++schritt;
            klickeSpaeter(knopf("cmdAbbrechen"));
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(eingepasst);
    EXPECT_EQ(schritt, 3);
    pruefeAbseits(vorschauen, 2);
    EXPECT_GE(wache.Jetzt().drinnen[kBild], 3);
}

// "/r": the red-eye window opens with the picture read beside the window.
TEST_F(WerkzeugbilderTest, RoteAugenLiestAbseits)
{
    hauptfenster::Programmstart programm({"/r", mBild}, "/usr/bin/brisora");
    // Each read is handed out; the window never waits for it.
    testhilfe::Nebenherwache wache(mBilder);
    int breite = 0;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        if (auto* rot = dynamic_cast<editor::frmRedEYe*>(QApplication::activeModalWidget())) {
            breite = rot->modell().Breite();
            rot->reject();
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(breite, 640);
    pruefeAbseits(wache, 1);
}

// "/r" with a huge picture, stopped with "Abbrechen" in the progress window while it is read: the
// read ends inside its decoder (libpng's rows, its trace says so), the program opens no tool
// window and ends.
TEST_F(WerkzeugbilderTest, RoteAugenAbbrechenHaeltDieLesungImDecoder)
{
    ASSERT_TRUE(testhilfe::SchreibeRiesenPng(mBild));
    kern().Testmodus = true;
    hauptfenster::Programmstart programm({"/r", mBild}, "/usr/bin/brisora");
    // The work begins once the user has stopped it, so that the stop meets the read in its rows.
    std::atomic<bool> gestoppt{false};
    const auto vorher = album::haken().Nebenher;
    album::haken().Nebenher = [&gestoppt, vorher](std::string text, album::Arbeit arbeit, album::Danach danach) {
        vorher(std::move(text),
               [&gestoppt, arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
                   const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
                   while (!gestoppt && std::chrono::steady_clock::now() < frist)
                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   arbeit(fortgang);
               },
               std::move(danach));
    };
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&gestoppt] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Arbeitsfenster" && w->isVisible() && !gestoppt) {
                auto* abbrechen = w->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
                ASSERT_NE(abbrechen, nullptr);
                abbrechen->click();
                gestoppt = true;
            }
    });
    takt.start(10);
    bool rotesFenster = false;
    const int ergebnis = programmlauf::Laufe(programm, [&rotesFenster] {
        if (auto* rot = dynamic_cast<editor::frmRedEYe*>(QApplication::activeModalWidget())) {
            rotesFenster = true;
            rot->reject();
        }
    });
    takt.stop();
    album::haken().Nebenher = vorher;
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(gestoppt);
    EXPECT_FALSE(rotesFenster);
    const auto log = testhilfe::LiesBytes(kern().Programmpfad + "Brist.txt");
    EXPECT_NE(std::string(log.begin(), log.end()).find("libpng - error -> stopped"), std::string::npos);
}

// "/g": the picture is read and brought to its new size beside the window, then written.
TEST_F(WerkzeugbilderTest, GroessenaenderungLiestAbseits)
{
    hauptfenster::Programmstart programm({"/g", mBild}, "/usr/bin/brisora");
    // Each read is handed out; the window never waits for it.
    testhilfe::Nebenherwache wache(mBilder);
    bool gestartet = false;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        auto* wahl = dynamic_cast<editor::frmRezise*>(QApplication::activeModalWidget());
        if (!wahl || gestartet)
            return;
        gestartet = true;
        wahl->optGroesse[1]->click();
        wahl->modell().txtBreitePixel = "8";
        wahl->modell().txtHoehePixel = "6";
        if (wahl->chkOriginaleUeberschreiben->isChecked())
            wahl->chkOriginaleUeberschreiben->click();
        QTimer::singleShot(0, wahl, [wahl] { wahl->cmdAusfuehren_Click(); });
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(QImage(QString::fromStdString(mBilder + "bild_8x6.png")).size(), QSize(8, 6));
    // The JPEG codec tries the file first on a thread reading ahead; the general loader reads it
    // beside the window.
    pruefeAbseits(wache, 1, true);
}

// The explorer's "Drucken": the sheet opens with the picture read and reduced beside the window.
TEST_F(WerkzeugbilderTest, DruckblattLiestAbseits)
{
    float breite = 0;
    explorerwerkzeug([&](hauptfenster::ExplorerWerkzeuge& w) { w.Drucken({mBild}); },
                     [&](QDialog& fenster) {
                         auto& blatt = dynamic_cast<druck::frmDruckenMulti&>(fenster).blatt();
                         ASSERT_EQ(blatt.Anzahl(), 1);
                         breite = blatt.OrgBreite[1];
                     });
    EXPECT_EQ(breite, 640.0f);
}

// The explorer's "Panorama": the import reads the picture beside the window.
TEST_F(WerkzeugbilderTest, PanoramaImportLiestAbseits)
{
    explorerwerkzeug([&](hauptfenster::ExplorerWerkzeuge& w) { w.Panorama({mBild}); },
                     [&](QDialog& fenster) {
                         auto& pano = dynamic_cast<panofenster::frmMakePano&>(fenster);
                         zeigeBis(pano, [&] {
                             return pano.Macher().Quelle.size() == 1 && pano.Macher().Quelle[0].BreiteOriginal == 640;
                         });
                     });
}

// The explorer's "Teilen": the picture is read, cut and its tiles written beside the window.
TEST_F(WerkzeugbilderTest, TeilenLiestAbseits)
{
    explorerwerkzeug([&](hauptfenster::ExplorerWerkzeuge& w) { w.Teilen({mBild}); },
                     [&](QDialog& fenster) {
                         auto& teilen = dynamic_cast<editor::frmBildteilen&>(fenster);
                         teilen.show();
                         ASSERT_TRUE(QTest::qWaitForWindowExposed(&teilen, testhilfe::kWartefristMs));
                         // One tile side by side, two one above the other.
                         testhilfe::TippeUndVerlasse(*teilen.txtZeilen, QStringLiteral("1"));
                         testhilfe::TippeUndVerlasse(*teilen.txtSpalten, QStringLiteral("2"));
                         // Handed out: the window goes on and closes when the tiles are written.
                         teilen.cmdSpeichern_Click();
                         EXPECT_NE(teilen.result(), QDialog::Accepted);
                         ASSERT_TRUE(testhilfe::WarteAufArbeiten());
                         EXPECT_EQ(teilen.result(), QDialog::Accepted);
                     });
    EXPECT_EQ(QImageReader(QString::fromStdString(mBilder + "bildNr01.png")).size(), QSize(640, 240));
}

// The explorer's "AVI": the conversion the window starts reads the picture, and the list the
// converted bitmap, beside the window; the preview reads it on the picture workers, once the list
// has it; writing the video, from the window's button, reads it beside the window too.
TEST_F(WerkzeugbilderTest, AviMakerLiestAbseits)
{
    QImage klein(40, 30, QImage::Format_RGB32);
    klein.fill(Qt::darkCyan);
    ASSERT_TRUE(klein.save(QString::fromStdString(mBilder + "a.bmp")));
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    testhilfe::Nebenherwache wache(mBilder);
    testhilfe::Nebenherwache::Stand arbeitsordner;
    std::unique_ptr<druck::QtDrucker> drucker;
    hauptfenster::ExplorerWerkzeuge werkzeuge{[&]() -> druck::IDrucker& {
        if (!drucker)
            drucker = std::make_unique<druck::QtDrucker>();
        return *drucker;
    }};
    testhilfe::Nebenherwache::Stand schreiben;
    std::vector<std::string> liste;
    bool vorschauOhneArbeiter = false;
    werkzeuge.ZeigeModal = [&](QDialog& fenster) {
        auto& avi = dynamic_cast<druck::frmAVImaker&>(fenster);
        auto* vorschau = avi.findChild<QLabel*>(QStringLiteral("imgPreview"));
        ASSERT_NE(vorschau, nullptr);
        std::filesystem::create_directories(druck::AviMacher::Arbeitsordner());
        {
            testhilfe::Nebenherwache konvertiert(druck::AviMacher::Arbeitsordner());
            // The window's own timer converts the pictures once it is shown; the preview waits
            // for the picture workers, held meanwhile.
            testhilfe::Arbeiterhalt halt;
            zeigeBis(avi, [&] { return !avi.macher().lstDIBList.empty(); });
            liste = avi.macher().lstDIBList;
            arbeitsordner = konvertiert.Jetzt();
            vorschauOhneArbeiter = !vorschau->pixmap().isNull();
            halt.Loslassen();
            zeigeBis(avi, [&] { return !vorschau->pixmap().isNull(); });
        }
        testhilfe::Nebenherwache geschrieben(druck::AviMacher::Arbeitsordner());
        mDialoge->dateien = {mBilder + "film.avi"};
        mDialoge->auswahlen = {0};
        // Handed out: the window goes on while the video is written.
        for (QPushButton* knopf : avi.findChildren<QPushButton*>())
            if (knopf->text() == "Erzeuge AVI...")
                knopf->click();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        schreiben = geschrieben.Jetzt();
    };
    werkzeuge.MakeAVI({mBilder + "a.bmp"});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    ASSERT_EQ(liste.size(), 1u);
    testhilfe::Nebenherwache::Stand stand = wache.Jetzt();
    EXPECT_TRUE(stand.abseits);
    EXPECT_GE(stand.drinnen["a.bmp"], 1);
    EXPECT_EQ(stand.draussen["a.bmp"], 0);
    // The bitmap made of it: read for the list only beside the window, and for the preview
    // nowhere but on the picture workers.
    const std::string bitmap = std::filesystem::path(liste[0]).filename().string();
    EXPECT_TRUE(arbeitsordner.abseits);
    EXPECT_GE(arbeitsordner.drinnen[bitmap], 1);
    EXPECT_EQ(arbeitsordner.draussen[bitmap], 0);
    EXPECT_FALSE(vorschauOhneArbeiter);
    // The video: its frames read only beside the window, which answered meanwhile.
    const std::vector<uint8_t> film = testhilfe::LiesBytes(mBilder + "film.avi");
    ASSERT_GE(film.size(), 12u);
    EXPECT_EQ(std::string(film.begin() + 8, film.begin() + 12), "AVI ");
    EXPECT_TRUE(schreiben.abseits);
    EXPECT_TRUE(schreiben.fensterFrei);
    EXPECT_GE(schreiben.drinnen[bitmap], 1);
    EXPECT_EQ(schreiben.draussen[bitmap], 0);
}
