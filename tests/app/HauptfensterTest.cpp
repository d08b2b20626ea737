// The main window and the start-up window offscreen: caption, menus per language, toolbar
// dispatch, the album explorer after new, open, rename and move, the close question and the start
// steps driven tick by tick.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/fenster/Einstellungen.h"
#include "app/fenster/Hilfebrowser.h"
#include "app/fenster/Hilfefenster.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "platform/Dateisperre.h"
#include "platform/Programmordner.h"
#include "pages/werkzeuge/mdiTools.h"
#include "support/Albumschritte.h"
#include "support/Exporttakte.h"
#include "support/Hilfezitate.h"
#include "support/Programmfixture.h"
#include "support/TestUmgebung.h"
#include "tests/app/Programmlauf.h"

using album::kern;
namespace fs = std::filesystem;

namespace hauptfenstertest {

class HauptfensterTest : public testhilfe::ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        // Every service writes down its call; the tests replace the ones they look at.
        dienste.Hilfe = [this](const std::string& thema) { protokoll.push_back("hilfe " + thema); };
        dienste.Assistent = [this](bool) { protokoll.push_back("assistent"); };
        dienste.BaueAssistentenAlbum = [this](const assistent::Uebergabe&) { protokoll.push_back("bauen"); };
        dienste.SeiteLaden = [this](int16_t, const std::string& name, bool) {
            protokoll.push_back("seite " + name);
            return int16_t{0};
        };
        dienste.Farbe = [this](int32_t) {
            protokoll.push_back("farbe");
            return std::optional<int32_t>();
        };
        dienste.ZeigeInfo = [this] { protokoll.push_back("info"); };
        dienste.HTMLGenerieren = [this] { protokoll.push_back("html"); };
        dienste.HtmlAlbumForMail = [this] { protokoll.push_back("html mail"); };
        dienste.ZeigeGenerator = [this] { protokoll.push_back("generator"); };
        dienste.ZeigeOptionen = [this](const std::string& panel, bool) { protokoll.push_back("optionen " + panel); };
        dienste.AlbumNeu = [](std::function<void(bool)> danach) { danach(testhilfe::NeuesAlbum()); };
        dienste.AlbumOeffnen = [this](const std::string& name, std::function<void(bool)> danach) {
            protokoll.push_back("oeffnen " + name);
            danach(testhilfe::OeffneAlbum(name));
        };
        dienste.AlbumSpeichern = [this](bool unter, std::function<void(album::Speicherergebnis)> danach) {
            protokoll.push_back(unter ? "speichern unter" : "speichern");
            danach(speicherergebnis);
        };
        dienste.NeueSeite = [](const std::string& name) { return album::haken().NeueSeite(name); };
        dienste.VerschiebeSeite = [](int16_t von, int16_t nach) { album::VerschiebeSeite(von, nach); };
        dienste.SetzePlaymode = [this](bool an) { protokoll.push_back(an ? "play" : "stop"); };
        dienste.FrageUngespeichert = [this] { return antwort; };
        dienste.Explorer = [this](album::Explorermodus modus) {
            protokoll.push_back(modus == album::Explorermodus::Normal ? "explorer normal" : "explorer vorlagen");
        };
    }
    void TearDown() override
    {
        fenster.reset();
        ProgrammTest::TearDown();
    }
    hauptfenster::frmMDI& lade(const std::vector<std::string>& argumente = {})
    {
        fenster = std::make_unique<hauptfenster::frmMDI>(dienste);
        fenster->Speicherquelle = [] {
            return std::optional(shell::Speicherstatus{int64_t{1} << 30, int64_t{1} << 29, 0, 0});
        };
        album::haken().AktualisiereAlbumExplorer = [this] { fenster->AktualisiereAlbumExplorer(); };
        album::haken().WaehleExplorerKnoten = [this](int knoten) { fenster->WaehleExplorerKnoten(knoten); };
        fenster->MDIForm_Load(argumente);
        return *fenster;
    }
    [[nodiscard]] QStringList baum() const
    {
        QStringList texte;
        for (QTreeWidgetItemIterator it(fenster->AlbumExplorer()); *it; ++it)
            texte << (*it)->text(0);
        return texte;
    }
    // An album with three saved pages in the test folder.
    std::string speichereAlbum()
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        album::haken().NeueSeite("Berge");
        album::haken().NeueSeite("Meer");
        auto& a = kern().AlbumDaten;
        a.Albumname = "Urlaub";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Urlaub.apr";
        for (int p = 1; p <= a.Seitenanzahl; ++p) {
            auto& e = a.Seitenliste[p];
            e.Ordner = mOrdner;
            e.Dateiname = e.Seitenname + ".apg";
            EXPECT_TRUE(album::SpeichereDatei(e.Ordner + e.Dateiname, e.Slot));
        }
        EXPECT_TRUE(album::SpeichereDatei(pfad("Urlaub.apr"), 0));
        // Start again as the program does: nothing open.
        const std::string programm = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programm;
        return pfad("Urlaub.apr");
    }

    hauptfenster::HauptfensterDienste dienste;
    std::unique_ptr<hauptfenster::frmMDI> fenster;
    std::vector<std::string> protokoll;
    album::Antwort antwort = album::Antwort::Abbrechen;
    album::Speicherergebnis speicherergebnis = album::Speicherergebnis::Gespeichert;
};

}  // namespace hauptfenstertest

using namespace hauptfenstertest;

TEST_F(HauptfensterTest, LadenTitelUndSprachen)
{
    hauptfenster::frmMDI& f = lade();
    EXPECT_EQ(f.windowTitle(), "Brisora [Album]");
    // The offscreen screen (800 × 600) is smaller than the design size, as a full-HD screen is at
    // a scale factor of 2: the window fits it.
    EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry())) << f.frameGeometry().width();
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, "deutsch");
    EXPECT_EQ(f.Menueleiste("mnuFile")->title(), "&Datei");
    EXPECT_EQ(f.Menue("mnuFNew")->text(), "&Neue Seite hinzufügen");
    EXPECT_FALSE(f.Menue("mnuSpezial")->isVisible());
    EXPECT_TRUE(fs::is_directory(kern().Programmpfad + "Temp"));
    EXPECT_EQ(f.CmbFontSize()->count(), 16);
    EXPECT_EQ(f.CmbFontSize()->currentText(), "10");
    EXPECT_EQ(baum(), (QStringList{"Album", "Seite1", "Vorlagen", "Allgemein", "Seitenvorlage", "Umschlagvorlage"}));

    kern().ProgrammOptionen.Sprache = "englisch";
    f.Sprachumschaltung();
    EXPECT_EQ(f.Menueleiste("mnuFile")->title(), "&File");
    EXPECT_EQ(f.Menue("mnuFExit")->text(), "&Close");
    EXPECT_EQ(f.Menue("mnuVorlagen")->text(), "Pa&ttern...");
    EXPECT_EQ(f.Menue("mnuLanguage")->text(), "&Language/Sprache");
    f.AktualisiereAlbumExplorer();
    EXPECT_EQ(baum().mid(2), (QStringList{"Templates", "Options", "Page template", "Cover template"}));

    kern().ProgrammOptionen.Sprache = "Deutsch";
    f.Sprachumschaltung();
    EXPECT_EQ(f.Menue("mnuFExit")->text(), "&Close");
}

// The overview in the help quotes the main window's menus and toolbar as the window writes them,
// in each book's language.
TEST_F(HauptfensterTest, DieUebersichtZitiertMenuesUndLeiste)
{
    hauptfenster::frmMDI& f = lade();
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        f.Sprachumschaltung();
        testhilfe::PruefeHilfezitate(buch, "Brisora Übersicht.htm", f);
    }
}

TEST_F(HauptfensterTest, EinNichtGesetzterDienstLaesstDasFensterNichtEntstehen)
{
    EXPECT_TRUE(hauptfenster::UngesetzteDienste(dienste).empty());
    dienste.SetzePlaymode = nullptr;
    dienste.Hilfe = nullptr;
    EXPECT_EQ(hauptfenster::UngesetzteDienste(dienste), (std::vector<std::string>{"SetzePlaymode", "Hilfe"}));
    EXPECT_THROW(hauptfenster::frmMDI{dienste}, std::logic_error);
    EXPECT_EQ(hauptfenster::frmMDI::Instanz(), nullptr);
}

TEST_F(HauptfensterTest, GroesseLageUndVollbildBleibenZwischenDenStarts)
{
    hauptfenster::frmMDI& erster = lade();
    const QRect frei = erster.screen()->availableGeometry();
    // A first start takes most of the screen, and all of the window lies on it.
    EXPECT_GE(erster.width(), frei.width() * 8 / 10);
    EXPECT_GE(erster.height(), frei.height() * 8 / 10);
    EXPECT_TRUE(frei.contains(erster.frameGeometry()));
    erster.setGeometry(QRect(frei.topLeft() + QPoint(30, 40), QSize(500, 400)));
    const QRect lage = erster.geometry();
    erster.MDIForm_Unload();

    hauptfenster::frmMDI& zweiter = lade();
    EXPECT_EQ(zweiter.geometry(), lage);
    EXPECT_FALSE(zweiter.isMaximized());
    zweiter.showMaximized();
    zweiter.MDIForm_Unload();
    EXPECT_TRUE(lade().isMaximized());

    // A place off the screen as it is now (a screen that was larger) comes back onto it.
    fenster->showNormal();
    fenster->setGeometry(QRect(frei.right() + 2000, frei.bottom() + 1000, 400, 300));
    fenster->MDIForm_Unload();
    EXPECT_TRUE(frei.contains(lade().geometry())) << fenster->geometry().x();
}

TEST_F(HauptfensterTest, BaumFolgtDerSeitenlisteMitSpur)
{
    hauptfenster::frmMDI& f = lade();
    album::haken().NeueSeite("Berge");
    EXPECT_EQ(baum().mid(0, 3), (QStringList{"Album", "Seite1", "Berge"}));
    album::haken().NeueSeite("Berge");  // a name taken twice: the second page gets the next free one
    EXPECT_EQ(baum().mid(0, 5), (QStringList{"Album", "Seite1", "Berge", "Seite2", "Vorlagen"}));

    kern().Testmodus = true;
    f.AktualisiereAlbumExplorer();
    kern().Testmodus = false;
    std::ifstream spur(kern().Programmpfad + "Brist.txt", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(spur)), std::istreambuf_iterator<char>());
    const std::string m = "Module 1 - AktualisiereAlbumExplorer - ";
    EXPECT_EQ(inhalt, m + "Start\r\n" + m + "Knoten definieren\r\n" + m + "Knoten Album Zu\r\n" + m + "SeiteSeite1\r\n"
                          + m + "SeiteBerge\r\n" + m + "SeiteSeite2\r\n" + m + "Knoten Vorlagen\r\n" + m + "Ende\r\n");
}

TEST_F(HauptfensterTest, SeitenwerkzeugeAngedocktUndSchwebend)
{
    auto& o = kern().ProgrammOptionen;
    o.WerkzeugSeite = 4;
    o.WerkzeugOffen = album::kWahr;
    o.WerkzeugSchwebend = album::kFalsch;
    o.RasterZeigen = album::kWahr;
    hauptfenster::frmMDI& f = lade();
    werkzeuge::mdiTools* tools = f.Werkzeugfenster();
    // Docked on the right after the load, the grid button showing the option.
    EXPECT_TRUE(f.picDocked()->isVisible());
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(tools->tbrToolBar()->parentWidget(), f.picDocked());
    EXPECT_EQ(f.picDocked()->width(), tools->tbrToolBar()->KnopfBreite() + 10);
    EXPECT_GT(f.picDocked()->x(), f.Arbeitsflaeche()->x());
    EXPECT_TRUE(tools->tbrToolBar()->Knopf(werkzeuge::kKnopfShowGrid)->isChecked());
    EXPECT_FALSE(tools->tbrToolBar()->Knopf(werkzeuge::kKnopfUseGrid)->isChecked());

    f.mnuWerkzeug_Click();  // docked: nothing
    EXPECT_FALSE(tools->isVisible());

    // Dropped near the top edge of the client area: docked at the top, above the pages.
    const int mitteX = f.centralWidget()->width() / 2 * 15;
    f.MDIForm_DragDrop(mitteX, 10 * 15);
    EXPECT_EQ(o.WerkzeugSeite, 1);
    f.centralWidget()->layout()->activate();
    EXPECT_EQ(f.picDocked()->height(), tools->tbrToolBar()->KnopfBreite() + 4);
    EXPECT_LT(f.picDocked()->y(), f.Arbeitsflaeche()->y());

    // The panel's close button closes the tools; the menu brings them back floating.
    f.imgDockedXButton_Click();
    EXPECT_FALSE(f.picDocked()->isVisible());
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(o.WerkzeugSeite, 0);
    EXPECT_EQ(o.WerkzeugOffen, album::kFalsch);
    f.resize(f.width() - 10, f.height());
    EXPECT_FALSE(tools->isVisible());
    f.mnuWerkzeug_Click();
    EXPECT_TRUE(tools->isVisible());
    EXPECT_EQ(o.WerkzeugSchwebend, album::kWahr);
    EXPECT_EQ(tools->tbrToolBar()->parentWidget(), tools);

    // The floating window's title as the window system delivers the mouse: a drag hands the window
    // to the window system once it went beyond a click's play; a double click, whose clicks move
    // nothing, docks it on the right again.
    int zuege = 0;
    tools->Systemzug = [&] { ++zuege; };
    QWidget* titel = tools->lblDocked();
    const QPoint mitte = titel->rect().center();
    const auto maus = [&](QEvent::Type art, QPoint wo, Qt::MouseButtons gedrueckt) {
        QMouseEvent e(art, QPointF(wo), titel->mapToGlobal(QPointF(wo)), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      gedrueckt, Qt::NoModifier);
        QApplication::sendEvent(titel, &e);
    };
    maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
    maus(QEvent::MouseMove, mitte + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(zuege, 0);
    maus(QEvent::MouseMove, mitte + QPoint(QApplication::startDragDistance() + 1, 0), Qt::LeftButton);
    maus(QEvent::MouseMove, mitte + QPoint(40, 0), Qt::LeftButton);
    EXPECT_EQ(zuege, 1);
    maus(QEvent::MouseButtonRelease, mitte, Qt::NoButton);
    maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, mitte, Qt::NoButton);
    EXPECT_TRUE(tools->isVisible());
    maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
    maus(QEvent::MouseButtonDblClick, mitte, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, mitte, Qt::NoButton);
    EXPECT_EQ(zuege, 1);
    EXPECT_EQ(o.WerkzeugSeite, 4);
    EXPECT_TRUE(f.picDocked()->isVisible());
    EXPECT_FALSE(tools->isVisible());
}

TEST_F(HauptfensterTest, AlbumVonDerBefehlszeileUmbenennenUndVerschieben)
{
    const std::string album = speichereAlbum();
    hauptfenster::frmMDI& f = lade({album});
    // The empty first page of the new album is given up without a question.
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    EXPECT_EQ(baum().mid(0, 4), (QStringList{"Urlaub", "Seite1", "Berge", "Meer"}));
    EXPECT_EQ(f.windowTitle(), "Brisora [Urlaub]");  // the caption follows the open album

    f.WaehleExplorerKnoten(3);
    EXPECT_TRUE(f.ExplorerKnopf(1)->isEnabled());
    QString neu = QStringLiteral("Gipfel");
    EXPECT_TRUE(f.AlbumExplorer_AfterLabelEdit(neu));
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Seitenname, "Gipfel");
    EXPECT_TRUE(fs::exists(pfad("Berge.apg")));  // until the album is saved
    QString boese = QStringLiteral("../Gipfel");
    EXPECT_FALSE(f.AlbumExplorer_AfterLabelEdit(boese));

    // Down from the middle, then down from the end wraps to the front.
    f.TbarAlbumExpl_ButtonClick(2);
    EXPECT_EQ(baum().mid(1, 3), (QStringList{"Seite1", "Meer", "Gipfel"}));
    EXPECT_EQ(f.GewaehlterKnoten(), 4);
    f.TbarAlbumExpl_ButtonClick(2);
    EXPECT_EQ(baum().mid(1, 3), (QStringList{"Gipfel", "Seite1", "Meer"}));

    f.WaehleExplorerKnoten(1);
    EXPECT_FALSE(f.ExplorerKnopf(1)->isEnabled());
    f.TbarAlbumExpl_ButtonClick(1);
    EXPECT_EQ(baum().mid(1, 3), (QStringList{"Gipfel", "Seite1", "Meer"}));

    // Renaming the album with F2 renames its file; the caption and the recent albums follow.
    hauptfenster::NeueLetzteDatei(album);
    f.show();
    f.AlbumExplorer()->setFocus();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(f.AlbumExplorer(), &f2);
    auto* zeile = f.AlbumExplorer()->findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    zeile->setText(QStringLiteral("Ferien"));
    QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(zeile, &eingabe);
    QCoreApplication::processEvents();  // the editor commits after the key
    EXPECT_TRUE(fs::exists(pfad("Ferien.apr")));
    // Its lock went with it: another program is told the album is open under its new name.
    EXPECT_FALSE(fs::exists(album::Sperrdatei(pfad("Urlaub.apr"))));
    EXPECT_EQ(platform::Dateisperre(album::Sperrdatei(pfad("Ferien.apr"))).Zustand(),
              platform::Dateisperre::Stand::Anderswo);
    EXPECT_EQ(f.windowTitle(), "Brisora [Ferien]");
    EXPECT_EQ(baum().front(), "Ferien");
    EXPECT_EQ(hauptfenster::LiesLetzteDateien()[1], pfad("Ferien.apr"));
    EXPECT_EQ(f.LetzteDateiPfade()[1], pfad("Ferien.apr"));
}

// The click that brings the keyboard to the album explorer only selects, also on the node already
// selected: what is typed next renames no page. A click on the selected node of the tree that has
// the keyboard starts editing its label, after the time a double click would take.
TEST_F(HauptfensterTest, DerKlickDerDenBaumErreichtBenenntNichtsUm)
{
    hauptfenster::frmMDI& f = lade({speichereAlbum()});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTreeWidget* explorer = f.AlbumExplorer();
    f.WaehleExplorerKnoten(3);
    QLineEdit anderswo(&f);  // the keyboard is elsewhere in the window
    anderswo.show();
    anderswo.setFocus();
    ASSERT_TRUE(anderswo.hasFocus());
    const auto klick = [&] {
        QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, explorer->visualItemRect(explorer->currentItem()).center());
    };
    // Whether the label's editor shows once a double click's time is past.
    const auto bearbeitet = [&] {
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const auto* zeile = explorer->findChild<QLineEdit*>();
        return zeile && zeile->isVisible();
    };
    klick();
    ASSERT_TRUE(explorer->hasFocus());
    EXPECT_FALSE(bearbeitet());
    QTest::keyClicks(explorer, QStringLiteral("WWW"));
    QTest::keyClick(explorer, Qt::Key_Tab);
    EXPECT_EQ(baum().mid(0, 4), (QStringList{"Urlaub", "Seite1", "Berge", "Meer"}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // The tree that has the keyboard edits the label of its selected node at a click on it.
    klick();
    EXPECT_FALSE(bearbeitet());
    klick();
    EXPECT_TRUE(bearbeitet());
}

TEST_F(HauptfensterTest, NachDemStartOeffnenUndSeitenHinzufuegen)
{
    const std::string album = speichereAlbum();
    dienste.SeiteLaden = [](int16_t pos, const std::string& name, bool nurDaten) {
        return testhilfe::LadeSeite(pos, name, nurDaten);
    };
    hauptfenster::frmMDI& f = lade();
    // The new album's untouched first page is nothing to save: opening an album asks nothing.
    mDialoge->dateien = {album};
    f.mnuOeffneAlbum_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    EXPECT_EQ(baum().mid(0, 4), (QStringList{"Urlaub", "Seite1", "Berge", "Meer"}));

    // A page file added to the album shows in the tree at once.
    hauptfenster::frmMDI& neu = lade();
    mDialoge->dateien = {pfad("Berge.apg")};
    neu.mnuFOpen_Click();
    EXPECT_EQ(baum().mid(0, 3), (QStringList{"Album", "Seite1", "Berge"}));
}

TEST_F(HauptfensterTest, FormatleisteZeigtEineSchrift)
{
    hauptfenster::frmMDI& f = lade();
    album::tSchrift schrift;
    schrift.Groesse = 18;
    schrift.Schriftart = f.CmbFonts()->itemText(f.CmbFonts()->count() - 1).toStdString();
    schrift.Fett = album::kWahr;
    schrift.Unterstrichen = album::kWahr;
    schrift.Farbe = 0x0000FF;  // red, stored as BGR
    f.ZeigeSchrift(schrift);
    EXPECT_EQ(f.CmbFontSize()->currentText(), "18");
    EXPECT_EQ(f.CmbFonts()->currentText().toStdString(), schrift.Schriftart);
    EXPECT_TRUE(f.Knopf(14)->isChecked());
    EXPECT_FALSE(f.Knopf(15)->isChecked());
    EXPECT_TRUE(f.Knopf(16)->isChecked());
    EXPECT_EQ(f.PicFontColor()->property("farbe").toInt(), 0x0000FF);
    // A font the box does not list leaves it as it is.
    schrift.Schriftart = "Keine solche Schrift";
    const QString vorher = f.CmbFonts()->currentText();
    f.ZeigeSchrift(schrift);
    EXPECT_EQ(f.CmbFonts()->currentText(), vorher);
}

TEST_F(HauptfensterTest, Werkzeugleiste)
{
    hauptfenster::frmMDI& f = lade();
    EXPECT_FALSE(f.Knopf(22)->isEnabled());
    EXPECT_FALSE(f.Knopf(8)->isEnabled());
    EXPECT_TRUE(f.Knopf(21)->isEnabled());
    f.Toolbar1_ButtonClick(21);
    EXPECT_FALSE(f.Knopf(21)->isEnabled());
    EXPECT_TRUE(f.Knopf(22)->isEnabled());
    f.Toolbar1_ButtonClick(22);
    EXPECT_TRUE(f.Knopf(21)->isEnabled());
    EXPECT_FALSE(f.Knopf(22)->isEnabled());
    f.Toolbar1_ButtonClick(4);  // no file yet: save as
    kern().AlbumDaten.Albumdatei = "A.apr";
    f.Toolbar1_ButtonClick(4);
    for (int leer : {2, 18, 0, 26})
        f.Toolbar1_ButtonClick(leer);
    f.Toolbar1_ButtonClick(24);
    f.Menue(QStringLiteral("mnuBrisoraExplorer"))->trigger();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"play", "stop", "speichern unter", "speichern", "explorer normal",
                                                   "explorer normal"}));

    const int seiten = kern().AlbumDaten.Seitenanzahl;
    f.Toolbar1_ButtonClick(1);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, seiten + 1);
    EXPECT_TRUE(f.Knopf(1)->isEnabled());
    EXPECT_EQ(baum().size(), seiten + 6);
}

TEST_F(HauptfensterTest, SchliessfrageUndBeenden)
{
    hauptfenster::frmMDI& f = lade();
    f.show();
    kern().AlbumDaten.Geaendert = -1;
    kern().ProgrammOptionen.ScrollEinheitV = 777;
    fs::create_directories(kern().Programmpfad + "Temp");
    std::ofstream(kern().Programmpfad + "Temp/x.tmp") << "x";

    antwort = album::Antwort::Abbrechen;  // cancel, also for a closed question
    f.mnuFExit_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(fs::exists(kern().Programmpfad + "Temp/x.tmp"));

    antwort = album::Antwort::Ja;
    speicherergebnis = album::Speicherergebnis::Abgebrochen;
    f.mnuFExit_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(mMeldungen->gezeigt.back().titel, "Abbruch");

    // "&Beenden" takes the normal way: options written, snapshots deleted.
    antwort = album::Antwort::Nein;
    f.mnuFExit_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(fs::exists(kern().Programmpfad + "Temp/x.tmp"));
    album::tOptionen gelesen;
    ASSERT_FALSE(start::LeseOptionen(kern().Programmpfad, gelesen));
    EXPECT_EQ(gelesen.ScrollEinheitV, 777);
}

TEST_F(HauptfensterTest, LetzteDateien)
{
    {
        QSettings einstellungen = hauptfenster::Benutzereinstellungen();
        einstellungen.setValue("Recent Files/RecentFile1", "/home/anna/Alben/Sommer/Urlaub am Meer 2026.apr");
        einstellungen.setValue("Recent Files/RecentFile2", "/a/B&B.apr");
        // Characters are counted, not bytes: 38 characters (41 bytes) stay whole, and a longer
        // path is cut between characters, an umlaut whole.
        einstellungen.setValue("Recent Files/RecentFile3", QStringLiteral("/tmp/Überfahrt/Fähre/Möwen/abc1234.apr"));
        einstellungen.setValue("Recent Files/RecentFile4",
                               QStringLiteral("/tÜ/Überfahrt mit der Fähre nach Föhr/Möwen am Strand.apr"));
    }
    hauptfenster::frmMDI& f = lade();
    QMenu* datei = f.Menueleiste("mnuFile");
    QStringList sichtbar;
    for (QAction* a : datei->actions())
        if (a->isVisible())
            sichtbar << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(sichtbar, (QStringList{"Neues &Album", "Albu&m öffnen", "Album &speichern", "Album speichern &unter...",
                                     "-", "&Beenden", "-", "/ho...ben/Sommer/Urlaub am Meer 2026.apr", "/a/B&&B.apr",
                                     QStringLiteral("/tmp/Überfahrt/Fähre/Möwen/abc1234.apr"),
                                     QStringLiteral("/tÜ...ähre nach Föhr/Möwen am Strand.apr")}))
        << sichtbar.join(" | ").toStdString();
    f.mnuRecentFile_Click(2);
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(protokoll.back(), "oeffnen /a/B&B.apr");  // the menu shows "&" as itself
    // Neither album exists: the opening said so, and the list lets both go.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Datei nicht vorhanden: /a/B&B.apr");
    EXPECT_EQ(hauptfenster::LiesLetzteDateien(), shell::Dateiliste{});
    for (QAction* a : datei->actions())
        if (a->objectName().startsWith("mnuRecentFile")) {
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        }
    EXPECT_TRUE(f.LetzteDateiPfade()[1].empty());

    // Recording albums: newest first, a template never, the menu follows at once.
    for (const char* name : {"Eins.apr", "Zwei.apr", "Album.vor"})
        std::ofstream(pfad(name)) << "x";
    hauptfenster::NeueLetzteDatei(pfad("Eins.apr"));
    hauptfenster::NeueLetzteDatei(pfad("Zwei.apr"));
    hauptfenster::NeueLetzteDatei(pfad("Album.vor"));
    hauptfenster::NeueLetzteDatei(pfad("Eins.apr"));
    const auto werte = hauptfenster::LiesLetzteDateien();
    EXPECT_EQ(werte[1], pfad("Eins.apr"));
    EXPECT_EQ(werte[2], pfad("Zwei.apr"));
    EXPECT_TRUE(werte[3].empty());
    EXPECT_EQ(f.LetzteDateiPfade()[1], pfad("Eins.apr"));
    EXPECT_EQ(f.LetzteDateiPfade()[2], pfad("Zwei.apr"));
}

TEST_F(HauptfensterTest, EinstellungenWohnenImProgrammordner)
{
    for (const char* name : {"Eins.apr", "Alt.apr"})
        std::ofstream(pfad(name)) << "x";
    hauptfenster::frmMDI& f = lade();
    hauptfenster::NeueLetzteDatei(pfad("Eins.apr"));
    f.MDIForm_Unload();
    const auto ini = kern().Programmpfad + "Brisora.ini";
    ASSERT_TRUE(fs::exists(ini));
    EXPECT_TRUE(QSettings(QString::fromStdString(ini), QSettings::IniFormat).contains("Hauptfenster/Geometrie"));

    // A second program folder shares nothing with the first.
    const std::string erster = kern().Programmpfad;
    kern().Programmpfad = pfad("zweiter/");
    fs::create_directories(kern().Programmpfad);
    EXPECT_EQ(hauptfenster::LiesLetzteDateien(), shell::Dateiliste{});
    EXPECT_EQ(lade().LetzteDateiPfade()[1], "");

    // What an earlier version kept in the configuration folder is taken over once by the default
    // program folder, never by a home of its own.
    {
        QSettings alt(QSettings::IniFormat, QSettings::UserScope, "Brisora", "Brisora");
        alt.setValue("Recent Files/RecentFile1", QString::fromStdString(pfad("Alt.apr")));
    }
    kern().Programmpfad = pfad("eigenes_heim/");
    fs::create_directories(kern().Programmpfad);
    ::setenv("BRISORA_HOME", kern().Programmpfad.c_str(), 1);
    EXPECT_EQ(hauptfenster::LiesLetzteDateien()[1], "");
    ::unsetenv("BRISORA_HOME");
    kern().Programmpfad = pfad("dritter/");
    fs::create_directories(kern().Programmpfad);
    EXPECT_EQ(lade().LetzteDateiPfade()[1], pfad("Alt.apr"));
    hauptfenster::NeueLetzteDatei(pfad("Eins.apr"));
    EXPECT_EQ(hauptfenster::LiesLetzteDateien()[2], pfad("Alt.apr"));
    kern().Programmpfad = erster;
    EXPECT_EQ(hauptfenster::LiesLetzteDateien()[1], pfad("Eins.apr"));
    EXPECT_EQ(hauptfenster::LiesLetzteDateien()[2], "");
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Brisora", "Brisora").clear();
}

TEST_F(HauptfensterTest, StartfensterTickFuerTick)
{
    start::StartDienste d;
    std::vector<std::string> ereignisse;
    struct Keine : start::IStartWerkzeuge {
        Lauf Explorer(const std::string&) override { return Lauf::Erledigt; }
        void RoteAugen(const std::string&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
        void Bildbearbeitung(const std::string&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
        void Groessenaenderung(const std::vector<std::string>&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
    } werkzeuge;
    d.werkzeuge = &werkzeuge;
    d.programm = "/usr/bin/brisora";
    d.spracheGelesen = [&](const std::string& sprache) { ereignisse.push_back(sprache); };
    d.zeigeHauptfenster = [&] { ereignisse.push_back("Hauptfenster"); };
    d.zeigeAssistent = [&] { ereignisse.push_back("Assistent"); };
    d.beenden = [&] { ereignisse.push_back("Ende"); };
    hauptfenster::frmSplash splash(d);
    EXPECT_EQ(splash.size(), QSize(492, 283));
    EXPECT_EQ(splash.Bild().size(), QSize(492, 283));  // the built-in splash picture
    EXPECT_EQ(splash.Status(), " Laden ...");
    splash.Timer1_Timer();
    EXPECT_EQ(splash.Status(), "Laden der Optionen F ...");
    splash.Timer1_Timer();
    splash.Timer1_Timer();
    EXPECT_EQ(splash.Status(), "Verknüpfen der Dateien ...");
    splash.Timer1_Timer();
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"deutsch", "Hauptfenster", "Assistent"}));
    // A character key unloads the window; no tick counts after that.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&splash, &taste);
    EXPECT_TRUE(splash.Entladen());
    for (int i = 0; i < 300; ++i)
        splash.Timer1_Timer();
    EXPECT_EQ(splash.Ablauf().Zaehler(), 4);
}

TEST_F(HauptfensterTest, OptionenAusMenuesUndExplorer)
{
    dienste.ZeigeOptionen = [this](const std::string& panel, bool modal) {
        protokoll.push_back("optionen " + panel + (modal ? " modal" : ""));
    };
    hauptfenster::frmMDI& f = lade();
    for (const char* menue : {"mnuOptionen", "mnuVorlagen", "mnuLanguage"})
        f.Menue(menue)->trigger();
    f.WaehleExplorerKnoten(4);  // "Allgemein"
    f.AlbumExplorer_DblClick();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"optionen ", "optionen picVorlagen", "optionen picSprache",
                                                   "optionen  modal"}));
}

TEST_F(HauptfensterTest, SpezialseitenAusDemMenue)
{
    dienste.ZeigeGenerator = [this] { protokoll.push_back("generator"); };
    hauptfenster::frmMDI& f = lade();
    f.Menue("mnuGenerieren")->trigger();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"generator"}));
}

TEST_F(HauptfensterTest, WebalbumFuerMailAusDemMenueBringtAllesMitWasSeineSeitenZeigen)
{
    const std::string ziel = pfad("album/web");
    dienste.HtmlAlbumForMail = [this, ziel] {
        webexport::Exportdienste d;
        d.PfadSuchen = [ziel](const std::string&) { return ziel; };
        exportui::FrmHTMLGenerator generator(true, webexport::OffenesAlbum(), d, fenster.get());
        generator.show();
        generator.Form_Load();
        testhilfe::TickeBisGeschlossen(generator);
    };
    hauptfenster::frmMDI& f = lade();
    // Pictures referred to where they lie in a normal export, a file name with ";" in it, and a
    // page whose name is too long for a file.
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Albumname = "Urlaub";
    a.Albumpfad = mOrdner;
    a.RelBezugErlaubt = album::kWahr;
    a.RelPfad = mOrdner;
    std::filesystem::create_directories(pfad("bilder"));
    QImage grund(4, 4, QImage::Format_RGB32);
    grund.fill(Qt::darkGreen);
    ASSERT_TRUE(grund.save(QString::fromStdString(pfad("bilder/grund;1.png")), "PNG"));
    const int16_t berge = album::haken().NeueSeite("Berge");
    ASSERT_GT(berge, 0);
    kern().SeitenDaten[static_cast<size_t>(berge)].Hintergrundbild = pfad("bilder/grund;1.png");
    const std::string lang(252, 'L');
    ASSERT_GT(album::haken().NeueSeite(lang), 0);

    f.Menue("mnuHtmlAlbumForMail")->trigger();

    EXPECT_EQ(a.RelBezugErlaubt, album::kWahr);
    const auto archiv = testhilfe::LiesBytes(ziel + "/brUrlaub.zip");
    const std::string inhalt(archiv.begin(), archiv.end());
    EXPECT_NE(inhalt.find("grund;1.png"), std::string::npos);  // the names stand uncompressed in the archive
    EXPECT_EQ(inhalt.find(lang), std::string::npos);
    const auto seite = testhilfe::LiesBytes(ziel + "/Berge.htm");
    EXPECT_NE(std::string(seite.begin(), seite.end()).find("background=\"grund%3B1.png\""), std::string::npos);
    // The page left out is named once, in the notice just before the one that says where the album is.
    ASSERT_GE(mMeldungen->gezeigt.size(), 2u);
    const auto& gezeigt = mMeldungen->gezeigt;
    EXPECT_EQ(gezeigt[gezeigt.size() - 2].text, "Diese Seiten wurden nicht exportiert:\r\"" + lang
                                                    + "\" (kein Name, unter dem sie als Datei geschrieben werden kann)");
    EXPECT_NE(gezeigt.back().text.find("Archiv: brUrlaub.zip"), std::string::npos) << gezeigt.back().text;
}

namespace {

// A page window that writes down the toolbar's undo and redo.
class UndoSeite : public QWidget, public album::ISeitenFenster {
public:
    explicit UndoSeite(std::vector<std::string>& protokoll) : mProtokoll(protokoll) {}
    [[nodiscard]] int Slot() const override { return 1; }
    void SetzeTitel(const std::string&) override {}
    [[nodiscard]] std::string Titel() const override { return {}; }
    void Aktiviere() override {}
    void Schliesse(bool) override {}
    void SpeicherDieseForm(bool, bool, std::function<void(album::Seitensicherung)> danach) override { danach({}); }
    void NeuZeichnen() override {}
    void MachUndo() override { mProtokoll.emplace_back("undo"); }
    void MachRedo() override { mProtokoll.emplace_back("redo"); }

private:
    std::vector<std::string>& mProtokoll;
};

}  // namespace

TEST_F(HauptfensterTest, UndoUndRedoGehenAnDasAktiveSeitenfenster)
{
    hauptfenster::frmMDI& f = lade();
    protokoll.clear();
    f.Toolbar1_ButtonClick(11);  // no page window active: nothing
    f.Toolbar1_ButtonClick(12);
    EXPECT_TRUE(protokoll.empty());
    auto* seite = new UndoSeite(protokoll);
    QMdiSubWindow* kind = f.Arbeitsflaeche()->addSubWindow(seite);
    kind->show();
    f.Arbeitsflaeche()->setActiveSubWindow(kind);
    f.Toolbar1_ButtonClick(11);
    f.Toolbar1_ButtonClick(12);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"undo", "redo"}));
}

TEST_F(HauptfensterTest, AssistentAusMenueUndWerkzeugleisteUndSeinBautakt)
{
    dienste.Assistent = [this](bool mitStartfeld) { protokoll.push_back(mitStartfeld ? "assistent start" : "assistent"); };
    dienste.BaueAssistentenAlbum = [this](const assistent::Uebergabe& daten) {
        protokoll.push_back("bauen " + daten.WizzardSeiten.back().Name);
    };
    hauptfenster::frmMDI& f = lade();
    protokoll.clear();
    f.Menue(QStringLiteral("mnuWizzard"))->trigger();
    f.Toolbar1_ButtonClick(25);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"assistent", "assistent"}));
    // The wizard's finish hands its data over and starts the one-shot timer; its tick builds that
    // data once and stops it.
    assistent::Uebergabe daten;
    daten.WizzardSeiten.resize(2);
    daten.WizzardSeiten[1].Name = "WSeite1";
    f.StarteAssistentenAlbum(daten);
    EXPECT_TRUE(f.TmrWizzard().isActive());
    f.tmrWizzard_Timer();
    EXPECT_FALSE(f.TmrWizzard().isActive());
    EXPECT_EQ(protokoll.back(), "bauen WSeite1");
}

// An opener that finds no browser (or whose browser refuses) says so only by its exit: the page
// then shows in the program's own help window, whose links lead through the book.
TEST_F(HauptfensterTest, HilfeOhneBrowserZeigtDieSeiteImEigenenFenster)
{
    ASSERT_EQ(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()), std::nullopt);
    dienste.Hilfe = hauptfenster::ZeigeHilfeDerSprache;
    hauptfenster::frmMDI& f = lade();
    const testhilfe::Oeffnerattrappe ohneBrowser(3);
    for (const auto& [sprache, buch, zurueck] : {std::tuple{"deutsch", "Hilfe/de/", "Zurück"},
                                                 std::tuple{"englisch", "Hilfe/en/", "Back"}}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        mMeldungen->gezeigt.clear();
        f.Menue("Hilfe")->trigger();
        hauptfenster::Hilfefenster* hilfe = nullptr;
        ASSERT_TRUE(programmlauf::WarteBis([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* h = qobject_cast<hauptfenster::Hilfefenster*>(w); h && h->isVisible())
                    hilfe = h;
            return hilfe != nullptr;
        }));
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
        QTextBrowser& seite = hilfe->Browser();
        const std::string uebersicht = kern().Programmpfad + buch + shell::kHilfeUebersicht;
        EXPECT_EQ(seite.source().toLocalFile().toStdString(), uebersicht);
        EXPECT_FALSE(seite.toPlainText().isEmpty());
        EXPECT_EQ(hilfe->findChild<QToolButton*>("cmdZurueck")->text(), zurueck);
        // The first link, followed by the keyboard as a user does, opens another page of the book;
        // back returns, the contents button opens the contents page.
        seite.setFocus();
        QTest::keyClick(&seite, Qt::Key_Tab);
        QTest::keyClick(&seite, Qt::Key_Return);
        const std::string verlinkt = seite.source().toLocalFile().toStdString();
        EXPECT_NE(verlinkt, uebersicht);
        EXPECT_EQ(verlinkt.rfind(kern().Programmpfad + buch, 0), 0u) << verlinkt;
        EXPECT_TRUE(fs::is_regular_file(verlinkt)) << verlinkt;
        hilfe->findChild<QToolButton*>("cmdZurueck")->click();
        EXPECT_EQ(seite.source().toLocalFile().toStdString(), uebersicht);
        hilfe->findChild<QToolButton*>("cmdInhalt")->click();
        EXPECT_EQ(seite.source().toLocalFile().toStdString(), kern().Programmpfad + buch + "index.htm");
        hilfe->close();
        programmlauf::Runde();
    }
}

// A browser the opener keeps in the foreground is not tied to the program: no process object of
// the program waits for it (which would end the browser with the program).
TEST_F(HauptfensterTest, EinBrowserImVordergrundGehoertNichtZumProgramm)
{
    ASSERT_EQ(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()), std::nullopt);
    dienste.Hilfe = hauptfenster::ZeigeHilfeDerSprache;
    hauptfenster::frmMDI& f = lade();
    const std::string ordner = pfad("oeffner"), marke = pfad("oeffner/offen");
    fs::create_directories(ordner);
    std::ofstream(ordner + "/xdg-open") << "#!/bin/sh\ntouch '" << marke << "'\nwhile [ -e '" << marke
                                        << "' ]; do sleep 0.05; done\n";
    fs::permissions(ordner + "/xdg-open", fs::perms::owner_all);
    const char* pfadVorher = std::getenv("PATH");
    const std::string vorher = pfadVorher ? pfadVorher : "";
    ::setenv("PATH", (ordner + ":" + vorher).c_str(), 1);
    f.Menue("Hilfe")->trigger();
    ::setenv("PATH", vorher.c_str(), 1);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return fs::exists(marke); }));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
    fs::remove(marke);  // the browser ends
}

TEST_F(HauptfensterTest, HilfeOeffnetDieUebersichtImBuchDerSprache)
{
    ASSERT_EQ(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()), std::nullopt);
    dienste.Hilfe = hauptfenster::ZeigeHilfeDerSprache;  // as the program has it
    hauptfenster::frmMDI& f = lade();
    // With no opener on the system at all the page shows in the program's own help window.
    const testhilfe::Oeffnerattrappe keiner(std::nullopt);
    for (const auto& [sprache, seite] : {std::pair{"deutsch", "Hilfe/de/Brisora Übersicht.htm"},
                                         std::pair{"englisch", "Hilfe/en/Brisora Übersicht.htm"}}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        mMeldungen->gezeigt.clear();
        f.Menue("Hilfe")->trigger();
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
        hauptfenster::Hilfefenster* hilfe = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<hauptfenster::Hilfefenster*>(w); h && h->isVisible())
                hilfe = h;
        ASSERT_NE(hilfe, nullptr);
        EXPECT_EQ(hilfe->Browser().source().toLocalFile().toStdString(), kern().Programmpfad + seite);
        hilfe->close();
        programmlauf::Runde();
    }
}
