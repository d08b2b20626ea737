// Lists that pop up over the running program's windows, the completion list of a file dialog's name
// box above all: the keys typed while it is open reach the box, Escape closes it and then the
// dialog, and the main window's menus open afterwards, in German and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTextBrowser>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/Programmdialoge.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/Hilfefenster.h"
#include "pages/Oeffnungslauf.h"
#include "support/Albumschritte.h"
#include "support/TestUmgebung.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace aufklapplistentest {

using album::kern;

bool warteBis(const std::function<bool()>& fertig) { return programmlauf::WarteBis(fertig); }

// A key as the window system delivers it: to the window that holds the keyboard, an open list's
// while one is open.
void tippe(QWidget& fenster, Qt::Key taste)
{
    QTest::keyClick(fenster.windowHandle(), taste);
}

class AufklapplistenTest : public programmlauf::Sprachentest {
protected:
    // Starts the program on an album "Reise" of two pages in the test's folder, with Qt's file
    // dialog as the user sees it; the main window.
    hauptfenster::frmMDI& starte()
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Eins";
        album::haken().NeueSeite("Zwei");
        a.Albumname = "Reise";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Reise.apr";
        programmlauf::SpeichereSeiten(mOrdner);
        const std::string album = programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Reise.apr", GetParam());
        hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
        album::SetzeDialogdienst(std::make_shared<Programmdialoge>());
        return *haupt;
    }

    // Clicks the menu `menue` of the main window's menu bar open (a page window's while one is
    // active); the menu once it shows, else nullptr.
    QMenu* oeffne(hauptfenster::frmMDI& haupt, const char* menue)
    {
        QMenuBar* leiste = haupt.menuBar();
        for (QAction* titel : leiste->actions())
            if (QMenu* liste = titel->menu(); liste && liste->objectName() == QLatin1String(menue)) {
                const QPoint ort = leiste->mapTo(&haupt, leiste->actionGeometry(titel).center());
                QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {}, ort);
                return warteBis([&] { return QApplication::activePopupWidget() == liste; }) ? liste : nullptr;
            }
        return nullptr;
    }

    // Clicks the menu `menue` open, then its entry `eintrag`.
    void waehle(hauptfenster::frmMDI& haupt, const char* menue, const char* eintrag)
    {
        QMenu* liste = oeffne(haupt, menue);
        ASSERT_NE(liste, nullptr);
        for (QAction* aktion : liste->actions())
            if (aktion->objectName() == QLatin1String(eintrag)) {
                QTest::mouseClick(liste->windowHandle(), Qt::LeftButton, {}, liste->actionGeometry(aktion).center());
                return;
            }
        ADD_FAILURE() << "no entry " << eintrag;
    }
};

INSTANTIATE_TEST_SUITE_P(Sprachen, AufklapplistenTest, ::testing::Values("deutsch", "englisch"),
                         [](const ::testing::TestParamInfo<const char*>& sprache) { return std::string(sprache.param); });

// Qt's completion list has no parent window and holds the keyboard and the mouse while it is open:
// a filter that let input through only to the windows it knew made the whole program deaf.
TEST_P(AufklapplistenTest, DateidialogeHoerenMitOffenerNamensliste)
{
    hauptfenster::frmMDI& haupt = starte();
    // Every file dialog lists folders, whatever kind of file it asks for.
    std::filesystem::create_directory(mOrdner + "Reisebilder");
    struct Fall {
        const char* menue;
        const char* eintrag;
    };
    for (const Fall& fall : {Fall{"mnuFile", "mnuOeffneAlbum"}, Fall{"mnuAlbum", "mnuFOpen"},
                             Fall{"mnuFile", "mnuSpeichernUnterAlbum"}}) {
        SCOPED_TRACE(fall.eintrag);
        // The user works in the main window.
        haupt.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt, testhilfe::kWartefristMs));
        QString getippt;
        bool listeZu = false;
        const QWindow* vor = nullptr;
        const auto gelaufen = programmlauf::SobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            vor = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QString::fromStdString(mOrdner) + QStringLiteral("R"));
            QWidget* liste = nullptr;
            EXPECT_TRUE(warteBis([&] { return (liste = QApplication::activePopupWidget()) != nullptr; }));
            if (liste) {
                tippe(*liste, Qt::Key_E);
                getippt = name->text();
                tippe(*liste, Qt::Key_Escape);
                listeZu = !liste->isVisible();
                // Unheard, the list and the dialog would wait for good.
                liste->hide();
            }
            tippe(dialog, Qt::Key_Escape);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "Escape did not close the file dialog";
                dialog.reject();
            }
        });
        waehle(haupt, fall.menue, fall.eintrag);
        ASSERT_TRUE(warteBis([&] { return *gelaufen; }));
        EXPECT_EQ(getippt, QString::fromStdString(mOrdner) + QStringLiteral("Re"));
        EXPECT_TRUE(listeZu);
        // The dialog belongs to the main window, which a minimised dialog takes along.
        EXPECT_EQ(vor, haupt.windowHandle());
        // The main window hears again: a click opens its File menu.
        QMenu* datei = oeffne(haupt, "mnuFile");
        EXPECT_NE(datei, nullptr);
        if (datei)
            tippe(*datei, Qt::Key_Escape);
        EXPECT_EQ(kern().AlbumDaten.Albumdatei, "Reise.apr");
    }
}

// While an album's pages load, the user's input reaches only the window they load under and modal
// windows. A completion list, which Qt gives no parent window, takes input where the box it
// completes does: in a modal window the keys typed into it reach the box.
TEST_P(AufklapplistenTest, WaehrendDesLadensHoertEineListeWieIhrFenster)
{
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "daneben");
        QDialog fenster;
        auto* box = new QLineEdit(&fenster);
        box->setCompleter(new QCompleter(QStringList{QStringLiteral("Reise"), QStringLiteral("Reisebilder")}, box));
        fenster.setModal(modal);
        fenster.show();
        box->setFocus();
        const seiten::Oeffnungslauf lauf;
        box->setText(QStringLiteral("R"));
        box->completer()->setCompletionPrefix(box->text());
        box->completer()->complete();
        QWidget* liste = box->completer()->popup();
        ASSERT_TRUE(warteBis([&] { return QApplication::activePopupWidget() == liste; }));
        tippe(*liste, Qt::Key_E);
        EXPECT_EQ(box->text(), modal ? QStringLiteral("Re") : QStringLiteral("R"));
        liste->hide();
    }
}

// F1 pressed while a list is open (it holds the keyboard) opens the help of the window the list
// belongs to: in the explorer with its file type list open, the explorer's topic.
TEST_P(AufklapplistenTest, F1BeiOffenerListeZeigtDieHilfeIhresFensters)
{
    hauptfenster::frmMDI& haupt = starte();
    const testhilfe::Oeffnerattrappe keinBrowser(std::nullopt);
    std::string gezeigt;
    const auto gelaufen = programmlauf::SobaldOffen<explorer::FrmBildviewer>([&](explorer::FrmBildviewer& expl) {
        expl.cmbPattern->showPopup();
        QWidget* liste = nullptr;
        EXPECT_TRUE(warteBis([&] { return (liste = QApplication::activePopupWidget()) != nullptr; }));
        if (liste) {
            tippe(*liste, Qt::Key_F1);
            liste->hide();
        }
        // The help's page, or where the program folder has no help book, the message naming it.
        if (!mMeldungen->gezeigt.empty())
            gezeigt = mMeldungen->gezeigt.back().text;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* hilfe = qobject_cast<hauptfenster::Hilfefenster*>(w); hilfe && hilfe->isVisible()) {
                gezeigt = hilfe->Browser().source().toLocalFile().toStdString();
                hilfe->close();
            }
        expl.cmdAbbrechen->click();
    });
    waehle(haupt, "mnuAnsicht", "mnuBrisoraExplorer");
    ASSERT_TRUE(warteBis([&] { return *gelaufen; }));
    EXPECT_NE(gezeigt.find("Brisora Explorer.htm"), std::string::npos) << gezeigt;
}

}  // namespace aufklapplistentest
