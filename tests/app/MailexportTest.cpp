// "Extras › HTMLAlbum Mail" met the user's way, through the running program's menu and windows,
// on an album whose archive takes a while to pack.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "album/Kern.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "export/fenster/frmAuswahl.h"
#include "support/Albumschritte.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

// A wave file of `sekunden` seconds of noise, 16-bit stereo at 44.1 kHz: what a packer cannot
// shrink, so packing it takes its time.
void SchreibeRauschen(const std::string& datei, int sekunden)
{
    const uint32_t daten = static_cast<uint32_t>(sekunden) * 44100 * 4;
    std::vector<uint8_t> b;
    const auto vier = [&](uint32_t z) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(z >> (8 * i)));
    };
    const auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    text("RIFF");
    vier(36 + daten);
    text("WAVE");
    text("fmt ");
    vier(16);
    vier(0x00020001);  // PCM, two channels
    vier(44100);
    vier(44100 * 4);
    vier(0x00100004);  // four bytes a frame, 16 bits
    text("data");
    vier(daten);
    b.reserve(b.size() + daten);
    uint32_t x = 88172645u;
    for (uint32_t i = 0; i < daten; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b.push_back(static_cast<uint8_t>(x));
    }
    testhilfe::SchreibeBytes(datei, b);
}

class MailexportTest : public testhilfe::ProgrammTest {
protected:
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    static exportui::FrmHTMLGenerator* generator()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<exportui::FrmHTMLGenerator*>(w); g && g->isVisible())
                return g;
        return nullptr;
    }

    // The size of the atomic writer's temporary files in `ordner`: the archive while it is made.
    static uint64_t zwischendateien(const std::string& ordner)
    {
        uint64_t groesse = 0;
        std::error_code f;
        for (const auto& e : fs::directory_iterator(ordner, f))
            if (e.path().filename().string().rfind(".brisora-", 0) == 0)
                groesse += e.file_size(f);
        return groesse;
    }

    // The program started anew on `album`, its first page playing the noise of "rauschen.wav",
    // which its export copies; the main window, or nullptr.
    hauptfenster::frmMDI* starteMitRauschen(const std::string& album)
    {
        mProgramm.reset();
        const std::string programmpfad = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programmpfad;
        if (!programmlauf::StarteProgramm(mProgramm, album))
            return nullptr;
        const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
        if (slot <= 0)
            return nullptr;
        kern().SeitenDaten[static_cast<size_t>(slot)].Seitenklang = mOrdner + "rauschen.wav";
        return mProgramm->Hauptfenster();
    }

    // "HTMLAlbum generieren" from the main window's menu: every page chosen, the folder `ziel` set in
    // the folder chooser, which `waehle` then answers from the event loop. Whether the run ended.
    static bool exportiere(hauptfenster::frmMDI& haupt, const std::string& ziel,
                           const std::function<void(hauptfenster::PfadSuchen&)>& waehle)
    {
        bool gewaehlt = false;
        QTimer::singleShot(0, haupt.Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
        return programmlauf::LaufeBis(
            [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(modal))
                    QTimer::singleShot(0, auswahl, &exportui::frmAuswahl::cmsStarten_Click);
                if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(modal); wahl && !gewaehlt) {
                    gewaehlt = true;
                    wahl->SetzePfad(ziel);
                    QTimer::singleShot(0, wahl, [wahl, waehle] { waehle(*wahl); });
                }
            },
            [&] { return gewaehlt && !programmlauf::ExportfensterOffen() && album::LaufendeArbeiten() == 0; });
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// "HTMLAlbum Mail" of an album whose page plays four minutes of noise: while the archive is being
// written into its folder the program answers (the main window's "Datei" menu opens on a click),
// and Escape on the export window stops the archive: the window goes, no archive and no temporary
// file stays in the folder, and the notice says that the archive was not written.
TEST_F(MailexportTest, EscapeStopsTheArchiveWhileTheProgramAnswers)
{
    const std::string album = programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    SchreibeRauschen(mOrdner + "rauschen.wav", 240);
    hauptfenster::frmMDI* gestartet = starteMitRauschen(album);
    ASSERT_NE(gestartet, nullptr);
    hauptfenster::frmMDI& haupt = *gestartet;
    const std::string mail = pfad("mail/");
    fs::create_directories(mail);

    bool ordnerGesehen = false;
    QTimer::singleShot(0, haupt.Menue(QStringLiteral("mnuHtmlAlbumForMail")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::LaufeBis(
        [&] {
            if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(QApplication::activeModalWidget()); wahl && !ordnerGesehen) {
                ordnerGesehen = true;
                wahl->SetzePfad(mail);
                QTimer::singleShot(0, wahl, &hauptfenster::PfadSuchen::OK_Click);
            }
        },
        [&] {
            // The archive is being written: the status line names it or its entries (no longer the
            // page, whose sound is copied, nor the menus), and its temporary file grows.
            const auto* g = generator();
            const auto* status = g ? g->findChild<QLabel*>(QStringLiteral("LblStatus")) : nullptr;
            const QString text = status ? status->text() : QString();
            return status && text != QStringLiteral("Status") && text != QStringLiteral("Strand.htm")
                   && text != QStringLiteral("Menü.htm") && zwischendateien(mail) > (1u << 20);
        }));

    QMenuBar* leiste = haupt.menuBar();
    QAction* datei = haupt.Menueleiste(QStringLiteral("mnuFile"))->menuAction();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei).center());
    EXPECT_TRUE(programmlauf::WarteBis([&] { return haupt.Menueleiste(QStringLiteral("mnuFile"))->isVisible(); }));
    haupt.Menueleiste(QStringLiteral("mnuFile"))->hide();
    EXPECT_GT(zwischendateien(mail), 0u) << "the archive was written before it could be stopped";

    exportui::FrmHTMLGenerator* g = generator();
    ASSERT_NE(g, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(g, &escape);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return generator() == nullptr && !mMeldungen->gezeigt.empty(); }));
    EXPECT_FALSE(fs::exists(mail + "brUrlaub.zip"));
    EXPECT_EQ(zwischendateien(mail), 0u);
    const auto& ende = mMeldungen->gezeigt.back();
    EXPECT_EQ(ende.titel, "Export abgebrochen") << ende.text;
    EXPECT_NE(ende.text.find("Das Archiv wurde nicht geschrieben."), std::string::npos) << ende.text;
}

// The main window closed while the web export or the mail run goes: the close is answered as
// during a save: the run stops at once (the web export writes no page of its own after it, the mail
// run no archive), its window shows until it has ended, no temporary file stays, and then the main
// window closes without the run's closing notice.
TEST_F(MailexportTest, ClosingTheMainWindowStopsTheExportAndThenCloses)
{
    const std::string album = programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    SchreibeRauschen(mOrdner + "rauschen.wav", 240);
    for (const bool mailexport : {false, true}) {
        SCOPED_TRACE(mailexport ? "mail" : "web");
        hauptfenster::frmMDI* gestartet = starteMitRauschen(album);
        ASSERT_NE(gestartet, nullptr);
        hauptfenster::frmMDI& haupt = *gestartet;
        const std::string ziel = pfad(mailexport ? "mail/" : "web/");
        fs::remove_all(ziel);
        fs::create_directories(ziel);
        mMeldungen->gezeigt.clear();

        bool ordnerGesehen = false, laeuft = false;
        QTimer::singleShot(0, haupt.Menue(mailexport ? QStringLiteral("mnuHtmlAlbumForMail") : QStringLiteral("mnuHTMLGenerieren")),
                           &QAction::trigger);
        ASSERT_TRUE(programmlauf::LaufeBis(
            [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(modal))
                    QTimer::singleShot(0, auswahl, &exportui::frmAuswahl::cmsStarten_Click);
                if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(modal); wahl && !ordnerGesehen) {
                    ordnerGesehen = true;
                    wahl->SetzePfad(ziel);
                    QTimer::singleShot(0, wahl, &hauptfenster::PfadSuchen::OK_Click);
                }
            },
            // The web run has begun; the mail run is writing its archive (seen once is enough: it
            // may have its name by the next look).
            [&] { return laeuft = laeuft || (generator() && (!mailexport || zwischendateien(ziel) > (1u << 20))); }));

        exportui::FrmHTMLGenerator* g = generator();
        ASSERT_NE(g, nullptr);
        // The close asks nothing once the run has ended: the export folder the album remembers is
        // no change of the user's.
        mDialoge->ungespeichertListen.clear();
        haupt.close();
        EXPECT_TRUE(haupt.isVisible()) << "the main window went before the run had ended";
        EXPECT_TRUE(g->isVisible());
        ASSERT_TRUE(programmlauf::WarteBis([&] { return !haupt.isVisible(); }));
        EXPECT_EQ(generator(), nullptr);
        EXPECT_FALSE(fs::exists(ziel + "brUrlaub.zip"));
        // The mail run writes its pages before its archive: on a busy machine the close may come
        // after the page, once the archive has begun.
        if (!mailexport) {
            EXPECT_FALSE(fs::exists(ziel + "Strand.htm"));
        }
        EXPECT_EQ(zwischendateien(ziel), 0u);
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    }
}

// The main window closed while the web export asks for its folder (as its close box or its window
// destroyed from outside closes it): the folder choice is cancelled, nothing is written, the export
// window goes without a notice, and the main window closes without a question: the export made no
// change of the user's.
TEST_F(MailexportTest, ClosingTheMainWindowWhileTheExportAsksForItsFolderEndsBoth)
{
    const std::string album = programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    hauptfenster::frmMDI* gestartet = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(gestartet, nullptr);
    hauptfenster::frmMDI& haupt = *gestartet;
    const std::string ziel = pfad("web/");
    fs::create_directories(ziel);
    bool gefragt = false, blieb = false;
    QTimer::singleShot(0, haupt.Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::LaufeBis(
        [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(modal))
                QTimer::singleShot(0, auswahl, &exportui::frmAuswahl::cmsStarten_Click);
            auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(modal);
            if (wahl && !gefragt) {
                gefragt = true;
                wahl->SetzePfad(ziel);
                QTimer::singleShot(0, &haupt, &QWidget::close);
            } else if (wahl && !haupt.isVisible()) {
                // The main window went and left the question behind: ended here, so that the test ends.
                blieb = true;
                wahl->Abbrechen_Click();
            }
        },
        [&] { return gefragt && !haupt.isVisible() && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(blieb) << "the folder chooser stayed after the main window had closed";
    EXPECT_TRUE(programmlauf::WarteBis([] { return !programmlauf::ExportfensterOffen() && album::LaufendeArbeiten() == 0; }));
    EXPECT_EQ(generator(), nullptr);
    EXPECT_FALSE(fs::exists(ziel + "Strand.htm"));
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
}

// Escape pressed the moment the folder chooser of the web export has closed, before the export
// window has the keyboard (the window manager gives it back to the main window first): the run
// stops as "Abbrechen" stops it and says so; it never runs on to "Export fertig".
TEST_F(MailexportTest, EscapeRightAfterTheFolderChoiceStopsTheExport)
{
    const std::string album = programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    SchreibeRauschen(mOrdner + "rauschen.wav", 240);
    hauptfenster::frmMDI* gestartet = starteMitRauschen(album);
    ASSERT_NE(gestartet, nullptr);
    hauptfenster::frmMDI& haupt = *gestartet;
    const std::string ziel = pfad("web/");
    fs::create_directories(ziel);
    ASSERT_TRUE(exportiere(haupt, ziel, [&haupt](hauptfenster::PfadSuchen& wahl) {
        wahl.OK_Click();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&haupt, &escape);
    }));
    EXPECT_FALSE(fs::exists(ziel + "menu.html")) << "the export ran to its end";
    for (const auto& meldung : mMeldungen->gezeigt)
        EXPECT_NE(meldung.titel, "Export fertig") << meldung.text;
}

// The web export of a saved album into the folder the user chose: the album remembers the folder
// for its next run, but it holds no change of the user's, so closing afterwards asks nothing.
TEST_F(MailexportTest, TheWebExportMakesNoChangeToAskAbout)
{
    const std::string album = programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    hauptfenster::frmMDI* gestartet = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(gestartet, nullptr);
    hauptfenster::frmMDI& haupt = *gestartet;
    ASSERT_EQ(kern().AlbumDaten.Geaendert, 0);
    const std::string ziel = pfad("web/");
    fs::create_directories(ziel);
    ASSERT_TRUE(exportiere(haupt, ziel, [](hauptfenster::PfadSuchen& wahl) { wahl.OK_Click(); }));
    EXPECT_TRUE(fs::exists(ziel + "Strand.htm"));
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, ziel);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);

    haupt.close();
    EXPECT_TRUE(programmlauf::WarteBis([&] { return !haupt.isVisible(); }));
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
}

}  // namespace
