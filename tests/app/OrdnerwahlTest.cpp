// The folder chooser as the web export asks for its folder in the running program: it stands on the
// album's folder in view, and takes a folder typed into its box, in German and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "album/Haken.h"
#include "album/Kern.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/frmMDI.h"
#include "app/wizard/frmWizzard.h"
#include "export/Exportlauf.h"
#include "export/fenster/frmAuswahl.h"
#include "support/Albumschritte.h"
#include "support/Fensterverwalter.h"
#include "support/Ordnerinhalt.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"

namespace ordnerwahltest {

using album::kern;
namespace fs = std::filesystem;

class OrdnerwahlTest : public programmlauf::Sprachentest {};

INSTANTIATE_TEST_SUITE_P(Sprachen, OrdnerwahlTest, ::testing::Values("deutsch", "englisch"),
                         [](const ::testing::TestParamInfo<const char*>& sprache) { return std::string(sprache.param); });

// The tree reads the folders on the way to the album's after the chooser shows: the album's folder
// was selected but far out of view, below its many neighbours; the box proposes the web album's
// own folder in it. A folder typed into the box is
// taken from "~", absolute or relative to the tree's folder; one that does not exist is named so
// and the chooser waits for another.
TEST_P(OrdnerwahlTest, ExportordnerStehtImBlickUndNimmtDenGetipptenOrdner)
{
    // The album folder's parent holds many folders sorted before it.
    for (int i = 0; i < 150; ++i)
        fs::create_directories(pfad("a" + std::to_string(1000 + i)));
    const std::string albumordner = pfad("zz/Reise");
    fs::create_directories(albumordner);
    fs::create_directories(pfad("zz/web"));
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Seitenliste[1].Seitenname = "Strand";
    a.Albumname = "Reise";
    a.Albumpfad = albumordner + "/";
    a.Albumdatei = "Reise.apr";
    programmlauf::SpeichereSeiten(a.Albumpfad);
    const std::string album = programmlauf::SchreibeAlbumUndOptionen(albumordner + "/", "Reise.apr", GetParam());
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    mMeldungen->gezeigt.clear();

    const auto auswahl = programmlauf::SobaldOffen<exportui::frmAuswahl>([](exportui::frmAuswahl& fenster) {
        fenster.findChild<QPushButton*>(QStringLiteral("cmsStarten"))->click();
    });
    bool imBlick = false, wartet = false;
    std::string laufwerk, meldung, vorschlag;
    const auto wahl = programmlauf::SobaldOffen<hauptfenster::PfadSuchen>([&](hauptfenster::PfadSuchen& fenster) {
        auto* baum = fenster.findChild<QTreeView*>();
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        const QModelIndex nachbarn = modell->index(QString::fromStdString(fs::path(pfad("zz")).parent_path().string()));
        imBlick = programmlauf::WarteBis(
            [&] {
                return modell->rowCount(nachbarn) > 150
                       && baum->viewport()->rect().contains(baum->visualRect(baum->currentIndex()));
            });
        EXPECT_EQ(modell->filePath(baum->currentIndex()).toStdString(), albumordner);
        laufwerk = fenster.findChild<QComboBox*>()->currentText().toStdString();
        QLineEdit* box = fenster.txtOrdner();
        ASSERT_NE(box, nullptr);
        vorschlag = box->text().toStdString();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("fehlt"));
        QTest::keyClick(box, Qt::Key_Return);
        wartet = fenster.isVisible();
        meldung = mMeldungen->gezeigt.empty() ? "" : mMeldungen->gezeigt.back().text;
        box->clear();
        QTest::keyClicks(box, QStringLiteral(" ../web/ "));
        QTest::keyClick(box, Qt::Key_Return);
        if (fenster.isVisible()) {
            ADD_FAILURE() << "the typed folder was not taken";
            fenster.Abbrechen_Click();
        }
    });
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::WarteBis(
        [&] { return *auswahl && *wahl && !QApplication::activeModalWidget() && !programmlauf::ExportfensterOffen(); }));
    EXPECT_TRUE(imBlick);
    EXPECT_EQ(vorschlag, webexport::kWebordner);
    EXPECT_EQ(laufwerk, QStorageInfo(QString::fromStdString(albumordner)).rootPath().toStdString());
    EXPECT_TRUE(wartet);
    EXPECT_EQ(meldung, (englisch() ? "This folder does not exist:\r" : "Diesen Ordner gibt es nicht:\r") + albumordner
                           + "/fehlt");
    EXPECT_TRUE(fs::exists(pfad("zz/web/Strand.htm")));
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, pfad("zz/web/"));
}

// Every close of the web export's folder chooser is its Cancel: its close box, its window destroyed
// from outside (heard by the program's watch) and Escape export nothing and say nothing, and the
// program's input is free again. OK on what it proposes exports into the web album's own folder,
// which the export makes in the album's folder, and nothing lands beside the album's files.
TEST_P(OrdnerwahlTest, JedesSchliessenBrichtDenExportAbUndOkNimmtDenEigenenOrdner)
{
    const std::string albumordner = pfad("Reise");
    fs::create_directories(albumordner);
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Seitenliste[1].Seitenname = "Strand";
    a.Albumname = "Reise";
    a.Albumpfad = albumordner + "/";
    a.Albumdatei = "Reise.apr";
    programmlauf::SpeichereSeiten(a.Albumpfad);
    const std::string album = programmlauf::SchreibeAlbumUndOptionen(albumordner + "/", "Reise.apr", GetParam());
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    const auto vorher = testhilfe::AllesUnter(albumordner);
    struct Fall {
        const char* name;
        std::function<void(hauptfenster::PfadSuchen&)> antworte;
        bool exportiert;
    };
    const Fall faelle[] = {
        {"its close box", [](hauptfenster::PfadSuchen& w) { w.close(); }, false},
        {"destroyed from outside", [](hauptfenster::PfadSuchen& w) { testhilfe::ZerstoereVonAussen(w); }, false},
        {"Escape", [](hauptfenster::PfadSuchen& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"OK on its proposal", [](hauptfenster::PfadSuchen& w) { QTest::keyClick(w.txtOrdner(), Qt::Key_Return); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        mMeldungen->gezeigt.clear();
        const auto auswahl = programmlauf::SobaldOffen<exportui::frmAuswahl>([](exportui::frmAuswahl& fenster) {
            fenster.findChild<QPushButton*>(QStringLiteral("cmsStarten"))->click();
        });
        const auto wahl = programmlauf::SobaldOffen<hauptfenster::PfadSuchen>(fall.antworte);
        QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
        ASSERT_TRUE(programmlauf::WarteBis(
            [&] { return *auswahl && *wahl && !QApplication::activeModalWidget() && !programmlauf::ExportfensterOffen(); }));
        auto jetzt = testhilfe::AllesUnter(albumordner);
        if (!fall.exportiert) {
            EXPECT_EQ(jetzt, vorher);
            EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
            continue;
        }
        EXPECT_TRUE(fs::exists(albumordner + "/" + webexport::kWebordner + "/Strand.htm"));
        std::erase_if(jetzt, [](const std::string& name) { return name.rfind(webexport::kWebordner, 0) == 0; });
        EXPECT_EQ(jetzt, vorher);
        ASSERT_FALSE(mMeldungen->gezeigt.empty());
        EXPECT_EQ(mMeldungen->gezeigt.back().titel, englisch() ? "Export finished" : "Export fertig");
    }
}

// What the chooser offers, in reach of mouse and keys: the drive list, the tree, the two fields,
// "neues Verzeichnis", "OK" and "Abbrechen". Its "kein Pfad" lies below the window: no click and no
// key reaches it, Tab goes round without it.
TEST_P(OrdnerwahlTest, DerOrdnerwaehlerBietetOkAbbrechenUndNeuenOrdner)
{
    kern().ProgrammOptionen.Sprache = GetParam();
    const std::string ordner = pfad("web");
    fs::create_directories(ordner);
    hauptfenster::PfadSuchen wahl(ordner);
    wahl.show();
    QStringList knoepfe;
    for (QPushButton* knopf : wahl.findChildren<QPushButton*>())
        if (knopf->isVisible() && wahl.rect().contains(knopf->geometry()))
            knoepfe << knopf->text();
    knoepfe.sort();
    EXPECT_EQ(knoepfe, englisch() ? QStringList({"Cancel", "New Directory", "OK"})
                                  : QStringList({"Abbrechen", "OK", "neues Verzeichnis"}));
    auto* keinPfad = wahl.findChild<QPushButton*>(QStringLiteral("keinPfad"));
    ASSERT_NE(keinPfad, nullptr);
    EXPECT_EQ(keinPfad->text(), QStringLiteral("kein Pfad"));
    EXPECT_FALSE(wahl.rect().intersects(keinPfad->geometry()));
    EXPECT_TRUE(keinPfad->visibleRegion().isEmpty());
    wahl.activateWindow();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wahl, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), keinPfad);
    }
    EXPECT_EQ(wahl.Antwort(), "cancel");
    // Pressed all the same, it answers "FREI".
    keinPfad->click();
    EXPECT_EQ(wahl.Antwort(), "FREI");
}

// The chooser has no minimise button; minimised by a window manager all the same (which takes the
// program's windows along), it comes back at once instead of leaving the program waiting unseen.
TEST_P(OrdnerwahlTest, MinimiertKommtDerOrdnerwaehlerGleichZurueck)
{
    kern().ProgrammOptionen.Sprache = GetParam();
    const std::string ordner = pfad("web");
    fs::create_directories(ordner);
    hauptfenster::PfadSuchen wahl(ordner);
    wahl.show();
    wahl.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(programmlauf::WarteBis([&] { return !wahl.isMinimized(); }));
    EXPECT_TRUE(wahl.isVisible());
    EXPECT_FALSE(wahl.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// The chooser scrolls to its folder while the tree reads the folders on the way, until the user
// scrolls: a folder that comes into the listing after that leaves the tree where the user put it.
TEST_P(OrdnerwahlTest, NachDemRollenBleibtDerBaumStehen)
{
    for (int i = 0; i < 150; ++i)
        fs::create_directories(pfad("a" + std::to_string(1000 + i)));
    const std::string albumordner = pfad("zz/Reise");
    fs::create_directories(albumordner);
    hauptfenster::PfadSuchen wahl(albumordner);
    wahl.show();
    auto* baum = wahl.findChild<QTreeView*>();
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    const QModelIndex nachbarn = modell->index(QString::fromStdString(fs::path(pfad("zz")).parent_path().string()));
    const auto imBlick = [&] { return baum->viewport()->rect().contains(baum->visualRect(baum->currentIndex())); };
    // The model sorts its rows a while after they came in: only then does "zz" stand below the
    // 150 others, out of sight at the top.
    const auto einsortiert = [&] {
        return modell->index(QString::fromStdString(pfad("zz"))).row() >= 150;
    };
    ASSERT_TRUE(programmlauf::WarteBis([&] { return modell->rowCount(nachbarn) > 150 && einsortiert() && imBlick(); }));

    baum->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(baum->verticalScrollBar()->value(), 0);
    ASSERT_FALSE(imBlick());
    const int vorher = modell->rowCount(nachbarn);
    fs::create_directories(pfad("a0999"));
    ASSERT_TRUE(programmlauf::WarteBis([&] { return modell->rowCount(nachbarn) > vorher; }));
    EXPECT_EQ(baum->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(imBlick());
}

// "neues Verzeichnis" makes its folder in the tree's folder and chooses it: a folder typed before
// gives way. A name the folder cannot take (a file has it) is named with the reason, and the
// chooser waits.
TEST_P(OrdnerwahlTest, NeuerOrdnerWirdGewaehltOderNenntDenGrund)
{
    kern().ProgrammOptionen.Sprache = GetParam();
    const std::string ordner = pfad("web");
    fs::create_directories(ordner);
    testhilfe::SchreibeBytes(ordner + "/belegt", {'x'});
    hauptfenster::PfadSuchen wahl(ordner);
    wahl.show();
    QTest::keyClicks(wahl.txtOrdner(), QString::fromStdString(pfad("anderswo")));
    auto* knopf = wahl.findChild<QPushButton*>(QStringLiteral("cmdNewDir"));
    ASSERT_NE(knopf, nullptr);

    QTest::keyClicks(wahl.txtNewDir(), QStringLiteral("belegt"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt.back().text, (englisch() ? "A part of the path is not a folder.\r"
                                                           : "Ein Teil des Pfades ist kein Ordner.\r") + ordner + "/belegt");
    EXPECT_EQ(wahl.Pfad(), ordner);

    wahl.txtNewDir()->clear();
    QTest::keyClicks(wahl.txtNewDir(), QStringLiteral("neu"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(fs::is_directory(ordner + "/neu"));
    EXPECT_EQ(wahl.Pfad(), ordner + "/neu");
    EXPECT_TRUE(wahl.txtOrdner()->text().isEmpty());
    wahl.OK_Click();
    EXPECT_EQ(wahl.Antwort(), ordner + "/neu");
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
}

// The wizard's "Ändern ..." ("Change ...") opens the folder chooser at the nearest folder of its
// proposal that is there (the desktop's pictures folder before the first album went there), never
// at the hidden program folder the main window works in.
TEST_P(OrdnerwahlTest, AssistentSuchtSeinenOrdnerBeiDenBildern)
{
    fs::create_directories(pfad("urlaub"));
    const std::string album = programmlauf::SchreibeUrlaubMitBild(pfad("urlaub/"), GetParam());
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    std::string gezeigt;
    const auto assistent = programmlauf::SobaldOffen<assistent::frmWizzard>([](assistent::frmWizzard& fenster) {
        QTimer::singleShot(0, &fenster, &assistent::frmWizzard::cmdVerzeichnis_Click);
    });
    const auto wahl = programmlauf::SobaldOffen<hauptfenster::PfadSuchen>([&](hauptfenster::PfadSuchen& fenster) {
        gezeigt = fenster.Pfad();
        fenster.Abbrechen_Click();
        if (auto* offen = dynamic_cast<assistent::frmWizzard*>(QApplication::activeModalWidget()))
            QTimer::singleShot(0, offen, &QWidget::close);
    });
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuWizzard")), &QAction::trigger);
    EXPECT_TRUE(programmlauf::LaufeBis([] {}, [&] { return *wahl && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(*assistent);
    EXPECT_EQ(gezeigt, mOrdner.substr(0, mOrdner.size() - 1));
}

}  // namespace ordnerwahltest
