// The running program by keyboard and window menu: the page windows' window menu (cascade, arrange
// icons, the list of open windows) and switching windows with Ctrl+Tab and Ctrl+F6, in both
// languages; the text dialog taking typing at once; the explorer's full view stepping through
// pictures shown whole and centred; the explorer minimised and brought back while modal; F1 in
// every window of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "app/Optionendatei.h"
#include "app/Programmdialoge.h"
#include "app/fenster/Hilfefenster.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/StartWerkzeuge.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "app/shell/Hilfe.h"
#include "app/shell/Werkzeugleiste.h"
#include "controls/panorama/Panorbit.h"
#include "dialogs/vollbild/frmVollbild.h"
#include "dialogs/text/FrmFrageText.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Programmordner.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"
#include "support/Albumschritte.h"
#include "support/Fensterverwalter.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "support/WarteBis.h"
#include "tools/explorer/Fensterregeln.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmPicView.h"

using album::kern;

namespace {

// Lets the event loop run until `fertig` holds.
bool warteBis(const std::function<bool()>& fertig)
{
    return programmlauf::WarteBis(fertig);
}

using programmlauf::SobaldOffen;

// A mouse button pressed at `von` and let go at `bis` on `w`, as the system delivers it.
void ziehe(QWidget* w, QPoint von, QPoint bis)
{
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(von), w->mapToGlobal(QPointF(von)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent zug(QEvent::MouseMove, QPointF(bis), w->mapToGlobal(QPointF(bis)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &zug);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(bis), w->mapToGlobal(QPointF(bis)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// The help page F1 in `ziel` brings up, "" when none came. The desktop has no opener, so the
// program's own help window shows the page; it is closed again.
std::string hilfeNachF1(QWidget& ziel)
{
    const testhilfe::Oeffnerattrappe keiner(std::nullopt);
    QTest::keyClick(&ziel, Qt::Key_F1);
    std::string gezeigt;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* hilfe = qobject_cast<hauptfenster::Hilfefenster*>(w); hilfe && hilfe->isVisible()) {
            gezeigt = hilfe->Browser().source().toLocalFile().toStdString();
            hilfe->close();
        }
    return gezeigt;
}

class FensterbedienungTest : public programmlauf::Sprachentest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        // Edit mode and no armed tool, whatever a program run before this one left.
        seiten::seitenbau().Zuruecksetzen();
    }

    // Starts the program on an album of three pages, the first with one text and what `fuelle`
    // puts there, in the test's language; returns the main window once the start is done.
    hauptfenster::frmMDI& starte(const std::function<void(album::tSeite&)>& fuelle = {})
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Eins";
        album::tTextElement t;
        t.Eingabetext = "Hallo";
        t.Links = 20;
        t.Oben = 20;
        t.Schrift.Schriftart = "Liberation Sans";
        t.Schrift.Groesse = 12;
        auto& seite = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
        seite.Texte.push_back(t);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Texte.size() - 1), "text"});
        if (fuelle)
            fuelle(seite);
        album::haken().NeueSeite("Zwei");
        album::haken().NeueSeite("Drei");
        a.Albumname = "Fenster";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Fenster.apr";
        programmlauf::SpeichereSeiten(mOrdner);
        programmlauf::StarteProgramm(mProgramm, programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Fenster.apr", GetParam()));
        hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
        EXPECT_TRUE(warteBis([&] { return seiten().size() == 3; }));
        return haupt;
    }

    [[nodiscard]] QList<seiten::frmNotePad*> seiten() const
    {
        QList<seiten::frmNotePad*> liste;
        for (QMdiSubWindow* kind : mProgramm->Hauptfenster()->Arbeitsflaeche()->subWindowList(QMdiArea::CreationOrder))
            if (auto* s = dynamic_cast<seiten::frmNotePad*>(kind); s && s->isVisible())
                liste << s;
        return liste;
    }

    // The window menu as the menu bar shows it while a page is active.
    [[nodiscard]] QMenu* fenstermenue() const
    {
        for (QAction* a : mProgramm->Hauptfenster()->menuBar()->actions())
            if (a->menu() && a->objectName() == QStringLiteral("mnuWindow"))
                return a->menu();
        return nullptr;
    }

};

TEST_P(FensterbedienungTest, FenstermenueUndTastaturWechselnZwischenDenSeiten)
{
    hauptfenster::frmMDI& haupt = starte();
    QMdiArea* bereich = haupt.Arbeitsflaeche();
    const auto seitenfenster = seiten();
    ASSERT_EQ(seitenfenster.size(), 3);
    bereich->setActiveSubWindow(seitenfenster[0]);
    QMenu* menue = fenstermenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), englisch() ? "&Windows" : "&Fenster");
    QAction* symbole = seitenfenster[0]->Menue(QStringLiteral("mnuWArrange"));
    ASSERT_TRUE(menue->actions().contains(symbole));
    EXPECT_EQ(symbole->text(), englisch() ? "Arrange &Symbols" : "&Symboleanordnen");

    // Cascading gives every page the size it opened with, as far as the area holds it, never a
    // title bar alone.
    seitenfenster[0]->Menue(QStringLiteral("mnuWCascade"))->trigger();
    for (seiten::frmNotePad* s : seitenfenster) {
        EXPECT_EQ(s->width(), std::min(seiten::frmNotePad::kFensterBreite, bereich->viewport()->width() - s->x()));
        EXPECT_EQ(s->height(), std::min(seiten::frmNotePad::kFensterHoehe, bereich->viewport()->height() - s->y()));
        EXPECT_GT(s->height(), 200);
    }

    // The list of the open windows: one numbered entry each, the active one ticked; choosing one
    // activates it.
    menue->popup(QPoint(0, 0));
    QList<QAction*> liste;
    for (QAction* a : menue->actions())
        if (a->isCheckable())
            liste << a;
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0]->text(), "&1 " + seitenfenster[0]->windowTitle());
    EXPECT_EQ(liste[2]->text(), "&3 " + seitenfenster[2]->windowTitle());
    EXPECT_TRUE(liste[0]->isChecked());
    EXPECT_FALSE(liste[1]->isChecked());
    liste[2]->trigger();
    menue->hide();
    EXPECT_EQ(bereich->activeSubWindow(), seitenfenster[2]);
    // Opened again, it lists each window once.
    menue->popup(QPoint(0, 0));
    int eintraege = 0;
    for (QAction* a : menue->actions())
        eintraege += a->isCheckable();
    menue->hide();
    EXPECT_EQ(eintraege, 3);

    // Ctrl+Tab and Ctrl+F6 go on to another page; with Shift they come back.
    haupt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt, testhilfe::kWartefristMs));
    bereich->setActiveSubWindow(seitenfenster[2]);
    QWidget* ziel = seitenfenster[2]->widget();
    QTest::keyClick(ziel, Qt::Key_Tab, Qt::ControlModifier);
    QMdiSubWindow* naechstes = bereich->activeSubWindow();
    EXPECT_NE(naechstes, seitenfenster[2]);
    QTest::keyClick(naechstes->widget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bereich->activeSubWindow(), seitenfenster[2]);
    // X hands Ctrl+Shift+Tab to the shortcuts as Tab with Ctrl and Shift.
    QTest::keyClick(ziel, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(bereich->activeSubWindow(), naechstes);
    QTest::keyClick(naechstes->widget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bereich->activeSubWindow(), seitenfenster[2]);
    QTest::keyClick(ziel, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(bereich->activeSubWindow(), naechstes);
    QTest::keyClick(naechstes->widget(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bereich->activeSubWindow(), seitenfenster[2]);

    // Arranging the icons lines the minimised pages up along the bottom, from the left.
    seitenfenster[0]->showMinimized();
    seitenfenster[1]->showMinimized();
    seitenfenster[0]->move(300, 100);
    seitenfenster[1]->move(50, 250);
    bereich->setActiveSubWindow(seitenfenster[2]);
    symbole->trigger();
    const int unten = bereich->viewport()->height();
    EXPECT_EQ(seitenfenster[0]->geometry().bottom() + 1, unten);
    EXPECT_EQ(seitenfenster[1]->geometry().bottom() + 1, unten);
    EXPECT_EQ(seitenfenster[0]->x(), 0);
    EXPECT_EQ(seitenfenster[1]->x(), seitenfenster[0]->width());
}

TEST_P(FensterbedienungTest, TextdialogNimmtTippenSofortUndTabUndStrgReturnFuehrenWeiter)
{
    hauptfenster::frmMDI& haupt = starte();
    seiten::frmNotePad* eins = nullptr;
    for (seiten::frmNotePad* s : seiten())
        if (s->Titel() == "Eins")
            eins = s;
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    eins->Flaeche().SetzAnker(album::Elementart::Text, 1, 0);
    std::string fokusAmAnfang, nachTab;
    const auto gelaufen = SobaldOffen<textdialog::FrmFrageText>([&](textdialog::FrmFrageText& d) {
        auto* eingabe = d.Steuerung<QPlainTextEdit>("txtEingabe");
        if (!QTest::qWaitForWindowActive(&d, testhilfe::kWartefristMs) || !eingabe)
            return d.reject();
        // On a busy machine the focus may arrive a moment after the window is active.
        (void)warteBis([&] { return QApplication::focusWidget() == eingabe; });
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus)
            return d.reject();
        fokusAmAnfang = fokus->objectName().toStdString();
        // Typed at once, it goes into the text.
        QTest::keyClicks(fokus, "Neu ");
        // Tab moves on without writing; Ctrl+Tab writes the tab character.
        QTest::keyClick(eingabe, Qt::Key_Tab);
        nachTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
        eingabe->setFocus();
        eingabe->moveCursor(QTextCursor::End);
        QTest::keyClick(eingabe, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(eingabe, "x");
        // Ctrl+Return presses OK.
        QTest::keyClick(eingabe, Qt::Key_Return, Qt::ControlModifier);
    });
    eins->Menue(QStringLiteral("MnuTextEigenschaften"))->trigger();
    ASSERT_TRUE(*gelaufen);
    EXPECT_EQ(fokusAmAnfang, "txtEingabe");
    EXPECT_NE(nachTab, "txtEingabe");
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Texte.at(1).Eingabetext, "Neu Hallo\tx");
}

// Each picture is drawn whole at the scale that fits it, centred, the first one opened from the
// tool bar, and the steps go on from it.
TEST_P(FensterbedienungTest, VollbildZeigtJedesBildGanzUndMittigUndSchaltetVomGezeigtenWeiter)
{
    hauptfenster::frmMDI& haupt = starte();
    const std::string ordner = pfad("fotos/");
    std::filesystem::create_directories(ordner);
    const std::map<std::string, QSize> bilder{
        {"a_foto.png", {800, 600}}, {"b_hoch.png", {150, 900}}, {"c_breit.png", {900, 150}}};
    for (const auto& [name, groesse] : bilder) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        ASSERT_TRUE(bild.save(QString::fromStdString(ordner + name)));
    }
    struct Gezeigt {
        std::string name;     // the list entry that should show
        QSize bild;           // the picture the view holds
        QSize flaeche;        // the view's surface
        QRect gezeichnet;     // where the picture lands on it
    };
    std::vector<Gezeigt> gezeigt;
    // The explorer runs modally; the steps run inside its loop, the full view's inside that one.
    const auto imExplorer = SobaldOffen<explorer::FrmBildviewer>([&](explorer::FrmBildviewer& explorer) {
        explorer.SetzeDir1Path(ordner);
        if (!warteBis([&] { return explorer.ItemAnzahl() == 3; }))
            return (void)explorer.close();
        explorer.SetzeItemSelected(1, true);
        int vollbild = 0;
        const auto& knoepfe = explorer::Werkzeugknoepfe();
        for (size_t i = 0; i < knoepfe.size(); ++i)
            if (explorer::AktionFuerBeschreibung(knoepfe[i].beschreibung).befehl == explorer::Leistenbefehl::Vollbild)
                vollbild = static_cast<int>(i + 1);
        (void)SobaldOffen<explorer::frmPicView>([&](explorer::frmPicView& v) {
            auto merke = [&](int32_t eintrag) {
                const panorama::Ansicht& s = v.Image1->Sicht();
                gezeigt.push_back({explorer.ItemText(eintrag), {s.PW(), s.PH()}, {s.W(), s.H()},
                                   {s.BandLeft, s.BandTop, s.DrawWidth, s.DrawHeight}});
            };
            // The first picture is fitted once the window has its size and the picture is in.
            const QSize erstes = bilder.at(explorer.ItemText(1));
            warteBis([&] {
                const panorama::Ansicht& s = v.Image1->Sicht();
                return v.isMaximized() && s.PW() == erstes.width() && s.ZoomPercent == s.ZoomMin;
            });
            merke(1);
            // Each step's picture is read beside the window and shown once it is in.
            const auto schritt = [&](QPushButton* knopf, int32_t eintrag) {
                knopf->click();
                ASSERT_TRUE(testhilfe::WarteBis([&] { return explorer.VollbildGelesen(); }));
                merke(eintrag);
            };
            schritt(v.cmdNext, 2);
            schritt(v.cmdNext, 3);
            schritt(v.cmdBack, 2);
            v.reject();
        });
        explorer.tbToolBar_ButtonClick(vollbild);
        explorer.close();
    });
    haupt.Menue(QStringLiteral("mnuBrisoraExplorer"))->trigger();
    warteBis([&] { return *imExplorer && gezeigt.size() == 4; });
    ASSERT_EQ(gezeigt.size(), 4u);
    for (const Gezeigt& g : gezeigt) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.bild, bilder.at(g.name));
        const double f = std::min(static_cast<double>(g.flaeche.width()) / g.bild.width(),
                                  static_cast<double>(g.flaeche.height()) / g.bild.height());
        EXPECT_NEAR(g.gezeichnet.width(), g.bild.width() * f, 1.0);
        EXPECT_NEAR(g.gezeichnet.height(), g.bild.height() * f, 1.0);
        EXPECT_NEAR(g.gezeichnet.left(), (g.flaeche.width() - g.gezeichnet.width()) / 2.0, 1.0);
        EXPECT_NEAR(g.gezeichnet.top(), (g.flaeche.height() - g.gezeichnet.height()) / 2.0, 1.0);
    }
}

// In play mode a picture that shows itself whole opens the viewer, whose "<" and ">" step through
// the page's photos shown so, in a ring, and not through the explorer's list; with one photo alone
// they are not there.
TEST_P(FensterbedienungTest, ImSpielmodusSchaltetDasVollbildDurchDieFotosDerSeite)
{
    const std::string ordner = pfad("fotos/");
    std::filesystem::create_directories(ordner);
    const std::map<std::string, QSize> bilder{{"a.png", {120, 90}}, {"b.png", {90, 120}}, {"c.png", {60, 160}}};
    for (const auto& [name, groesse] : bilder) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        ASSERT_TRUE(bild.save(QString::fromStdString(ordner + name)));
    }
    hauptfenster::frmMDI& haupt = starte([&](album::tSeite& seite) {
        for (const auto& [name, link] : {std::pair{"a.png", "<vollbild>"}, {"b.png", "Zwei"}, {"c.png", "<vollbild>"}}) {
            album::tBildElement b;
            b.Bilddatei = ordner + name;
            b.Link = link;
            b.Links = static_cast<int16_t>(20 + 110 * seite.Bilder.size());
            b.Oben = 300;
            b.Breite = 100;
            b.Hoehe = 80;
            seite.Bilder.push_back(b);
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        }
    });
    seiten::frmNotePad* eins = programmlauf::Seitenfenster(haupt, "Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    explorer::FrmBildviewer& explorer = explorer::FrmBildviewer::Instanz();
    // The width of each picture the viewer showed, "-" where its buttons were hidden.
    std::vector<std::string> gezeigt;
    const auto klicke = [&](int nr, const std::vector<const char*>& knoepfe) {
        QWidget* bild = eins->Flaeche().Image1(nr);
        ASSERT_NE(bild, nullptr);
        const auto gelaufen = SobaldOffen<explorer::frmPicView>([&](explorer::frmPicView& v) {
            const auto merke = [&] {
                ASSERT_TRUE(warteBis([&] { return explorer.VollbildGelesen() && v.Image1->Picture() != nullptr; }));
                const int breite = v.Image1->Sicht().PW();
                for (const auto& [name, groesse] : bilder)
                    if (groesse.width() == breite)
                        gezeigt.push_back(name);
            };
            merke();
            if (v.cmdNext->isHidden() && v.cmdBack->isHidden())
                gezeigt.push_back("-");
            for (const char* knopf : knoepfe) {
                (std::string(knopf) == ">" ? v.cmdNext : v.cmdBack)->click();
                merke();
            }
            v.reject();
        });
        ziehe(bild, bild->rect().center(), bild->rect().center());
        EXPECT_TRUE(warteBis([&] { return *gelaufen; }));
    };
    klicke(3, {">", ">", "<", "<", "<"});
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"c.png", "a.png", "c.png", "a.png", "c.png", "a.png"}));
    // The first picture leads elsewhere now: the third is the page's only photo shown whole.
    kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Bilder[1].Link = "Drei";
    gezeigt.clear();
    klicke(3, {});
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"c.png", "-"}));
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// The explorer of the tool bar's "Expl" and the picture chooser, minimised and brought back as a
// window manager does it, stay modal until answered; then the main window takes a click again, as
// the window system delivers it (a window left modal would swallow it).
TEST_P(FensterbedienungTest, MinimierterExplorerBeendetNichtsUndDasHauptfensterNimmtDanachKlicks)
{
    hauptfenster::frmMDI& haupt = starte();
    const std::string ordner = pfad("fotos");
    std::filesystem::create_directories(ordner);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(ordner + "/foto.png")));
    // Wide enough for every tool bar button to show.
    haupt.resize(1400, haupt.height());
    QWidget* expl = nullptr;
    warteBis([&] {
        for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
            if (QAction* knopf = haupt.Knopf(i); knopf && knopf->text() == QStringLiteral("Expl"))
                for (QToolBar* leiste : haupt.findChildren<QToolBar*>())
                    if (QWidget* w = leiste->widgetForAction(knopf); w && w->isVisible())
                        expl = w;
        return expl != nullptr;
    });
    ASSERT_NE(expl, nullptr);
    const auto klickeExpl = [&] {
        QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {}, expl->mapTo(&haupt, expl->rect().center()));
    };
    const auto explorerFenster = []() -> QWidget* {
        return explorer::FrmBildviewer::Geladen() ? &explorer::FrmBildviewer::Instanz() : nullptr;
    };
    const auto alsExplorer = [](QWidget& w) -> explorer::FrmBildviewer& { return dynamic_cast<explorer::FrmBildviewer&>(w); };
    album::Bildwahl gewaehlt;
    struct Fall {
        const char* name;
        std::function<void()> oeffne;
        std::function<void(QWidget&)> antworte;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"Expl, Abbrechen", klickeExpl, [&](QWidget& w) { alsExplorer(w).cmdAbbrechen->click(); }, {}},
        {"Expl, Schließfeld", klickeExpl, [](QWidget& w) { w.close(); }, {}},
        {"Bildauswahl, Öffnen",
         [&] { gewaehlt = Programmdialoge().Bildauswahl(ordner, album::Explorermodus::Normal); },
         [&](QWidget& w) {
             explorer::FrmBildviewer& e = alsExplorer(w);
             e.SetzeItemSelected(1, true);
             e.showAuswahl();
             e.cmdOeffnen->click();
         },
         {ordner + "/foto.png"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kern().ProgrammOptionen.Startdatei = ordner;
        gewaehlt = {};
        const auto lauf = testhilfe::MinimiereUndAntworte(explorerFenster, fall.antworte);
        fall.oeffne();
        EXPECT_EQ(lauf->schritte, 3);  // back only once answered
        EXPECT_TRUE(lauf->modalWiederhergestellt);
        EXPECT_EQ(gewaehlt.dateien, fall.erwartet);
        // The main window hears: a click on "Expl" opens the explorer again.
        const auto wiederOffen = SobaldOffen<explorer::FrmBildviewer>(
            [](explorer::FrmBildviewer& e) { e.cmdAbbrechen->click(); });
        klickeExpl();
        EXPECT_TRUE(warteBis([&] { return *wiederOffen; }));
    }
}

// F1 in every window of the program, each opened as the user opens it, shows that window's page in
// the book of the chosen language; a window without a page of its own shows the page of the
// window it belongs to.
TEST_P(FensterbedienungTest, F1ZeigtInJedemFensterSeineSeiteDerHilfe)
{
    const std::string ordner = pfad("fotos/");
    std::filesystem::create_directories(ordner);
    for (const char* name : {"a.png", "b.png"}) {
        QImage bild(120, 90, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        ASSERT_TRUE(bild.save(QString::fromStdString(ordner + name)));
    }
    // Two pictures on the first page for play mode: one shows itself whole ("<vollbild>"), one
    // links to a photo file.
    hauptfenster::frmMDI& haupt = starte([&](album::tSeite& seite) {
        for (const auto& [links, link] : {std::pair{20, std::string("<vollbild>")}, std::pair{140, ordner + "b.png"}}) {
            album::tBildElement b;
            b.Bilddatei = ordner + "a.png";
            b.Link = link;
            b.Links = static_cast<int16_t>(links);
            b.Oben = 300;
            b.Breite = 100;
            b.Hoehe = 80;
            seite.Bilder.push_back(b);
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        }
    });
    // The books, as an installed program's folder holds them.
    std::filesystem::copy(platform::ShippedRessourcen() + "Hilfe", kern().Programmpfad + "Hilfe",
                          std::filesystem::copy_options::recursive);
    std::map<std::string, std::string> gezeigt;  // the window's name, the help page F1 showed in it
    const auto merke = [&](QWidget& fenster, QWidget& ziel) {
        gezeigt[fenster.objectName().toStdString()] = hilfeNachF1(ziel);
    };
    // Once the window named `name` shows: F1 in it, then `dazu`, then it is closed.
    const auto beiFenster = [&](const char* name, std::function<void(QWidget&)> dazu = {}) {
        return SobaldOffen([name](QWidget& w) { return w.objectName() == QLatin1String(name); },
                           [&merke, dazu](QWidget& w) {
                               // The user presses F1 once what the window reads beside it is in.
                               EXPECT_TRUE(warteBis([] { return album::LaufendeArbeiten() == 0; }));
                               merke(w, w.focusWidget() ? *w.focusWidget() : w);
                               if (dazu)
                                   dazu(w);
                               if (auto* dialog = qobject_cast<QDialog*>(&w))
                                   dialog->reject();
                               else
                                   w.close();
                           });
    };
    const auto oeffne = [&](const char* name, const std::function<void()>& wie, std::function<void(QWidget&)> dazu = {}) {
        SCOPED_TRACE(name);
        const auto gelaufen = beiFenster(name, std::move(dazu));
        wie();
        EXPECT_TRUE(warteBis([&] { return *gelaufen; }));
    };

    // The main window, a page and the floating page tools.
    merke(haupt, *haupt.AlbumExplorer());
    seiten::frmNotePad* eins = programmlauf::Seitenfenster(haupt, "Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    merke(*eins, *eins->Flaeche().PicWorkspace());
    haupt.Werkzeugfenster()->PlatziereToolbar(0);
    ASSERT_TRUE(haupt.Werkzeugfenster()->isVisible());
    merke(*haupt.Werkzeugfenster(), *haupt.Werkzeugfenster());

    // The main window's menus.
    for (const auto& [menue, fenster] : {std::pair{"mnuWizzard", "frmWizzard"}, {"mnuHTMLGenerieren", "frmAuswahl"},
                                         {"mnuGenerieren", "FrmGenerator"}})
        oeffne(fenster, [&, menue = menue] { haupt.Menue(QString::fromUtf8(menue))->trigger(); });
    // Qt's colour dialog asked from the options stands over them.
    std::string farbwahl;
    oeffne("frmVorlage", [&] { haupt.Menue(QStringLiteral("mnuOptionen"))->trigger(); }, [&](QWidget& optionen) {
        optionen.activateWindow();  // as a click into it does
        EXPECT_TRUE(QTest::qWaitForWindowActive(&optionen, testhilfe::kWartefristMs));
        const auto gelaufen = SobaldOffen<QColorDialog>([&](QColorDialog& d) {
            farbwahl = hilfeNachF1(d);
            d.reject();
        });
        (void)Programmdialoge().Farbe(0);
        EXPECT_TRUE(*gelaufen);
    });
    // The mail run asks for its folder over its window; without one it ends, and its window goes.
    QPointer<QWidget> mail;
    oeffne("PfadSuchen", [&] { haupt.Menue(QStringLiteral("mnuHtmlAlbumForMail"))->trigger(); }, [&](QWidget&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmHTMLGenerator") && w->isVisible()) {
                mail = w;
                merke(*w, *w);
            }
    });
    EXPECT_TRUE(warteBis([&] { return !mail || !mail->isVisible(); }));

    // The page's dialogs: its text, background and buttons; a picture and a panorama drawn with
    // the Insert menu's tools.
    eins->Flaeche().SetzAnker(album::Elementart::Text, 1, 0);
    oeffne("FrmFrageText", [&] { eins->Menue(QStringLiteral("MnuTextEigenschaften"))->trigger(); });
    oeffne("frmFrageHintergrund", [&] { eins->Menue(QStringLiteral("mnuHintergrung"))->trigger(); });
    oeffne("FrmFrageNavigat", [&] { eins->Menue(QStringLiteral("mnuEinfNavigation"))->trigger(); });
    mDialoge->bildauswahlen = {album::BildwahlAus(ordner + "a.png")};
    oeffne("frmFrageBild", [&] {
        eins->Menue(QStringLiteral("mnuBild"))->trigger();
        ziehe(eins->Flaeche().PicWorkspace(), {100, 100}, {100, 100});
    });
    oeffne("FrmFragePanorbit", [&] {
        eins->Menue(QStringLiteral("mnuPanorama"))->trigger();
        ziehe(eins->Flaeche().PicWorkspace(), {200, 150}, {400, 250});
    });
    // The panorama's own full-screen view.
    ASSERT_NE(eins->Flaeche().Panorbit1(1), nullptr);
    oeffne("Frm_Vollbild", [&] {
        for (QToolButton* knopf : eins->Flaeche().Panorbit1(1)->findChildren<QToolButton*>())
            if (knopf->toolTip() == QString::fromUtf8(album::Text("Bildschirmfüllend anzeigen", "Show on the whole screen")))
                knopf->click();
    });
    // Play mode: a click on each picture shows it whole, or the photo it links to; F1 in either
    // view opens play mode's page.
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    for (int nr : {1, 2}) {
        SCOPED_TRACE(nr);
        QWidget* bild = eins->Flaeche().Image1(nr);
        ASSERT_NE(bild, nullptr);
        std::string hilfe;
        const auto gelaufen = SobaldOffen(
            [](QWidget& w) {
                return dynamic_cast<explorer::frmPicView*>(&w) != nullptr || dynamic_cast<vollbild::frmVollbild*>(&w) != nullptr;
            },
            [&](QWidget& w) {
                hilfe = hilfeNachF1(w.focusWidget() ? *w.focusWidget() : w);
                gezeigt.emplace(w.objectName().toStdString(), hilfe);
                static_cast<QDialog&>(w).reject();
            });
        ziehe(bild, bild->rect().center(), bild->rect().center());
        EXPECT_TRUE(warteBis([&] { return *gelaufen; }));
        EXPECT_EQ(hilfe, shell::Hilfeseite(kern().Programmpfad, englisch() ? shell::Hilfebuch::Englisch : shell::Hilfebuch::Deutsch,
                                           shell::kHilfeAbspielen));
    }
    haupt.Knopf(shell::kKnopfStop)->trigger();

    // The explorer and the tools it hands its selection to.
    oeffne("FrmBildviewer", [&] { haupt.Menue(QStringLiteral("mnuBrisoraExplorer"))->trigger(); }, [&](QWidget& w) {
        auto& explorer = dynamic_cast<explorer::FrmBildviewer&>(w);
        explorer.SetzeDir1Path(ordner);
        ASSERT_TRUE(warteBis([&] { return explorer.ItemAnzahl() == 2; }));
        explorer.SetzeItemSelected(1, true);
        for (const auto& [wort, fenster] :
             {std::pair{"Drucken", "frmDruckenMulti"}, {"MakeAVI", "frmAVImaker"}, {"Redeye", "frmRedEYe"},
              {"MakePano", "frmMakePano"}, {"bearbeiten", "frmBildbearbeitung"}, {"Teilen", "frmBildteilen"},
              {"Umbenennen", "frmUmbenennen"}})
            oeffne(fenster, [&, wort = wort] { explorer.MenueGeklickt(wort); });
        int vollbild = 0;
        const auto& knoepfe = explorer::Werkzeugknoepfe();
        for (size_t i = 0; i < knoepfe.size(); ++i)
            if (explorer::AktionFuerBeschreibung(knoepfe[i].beschreibung).befehl == explorer::Leistenbefehl::Vollbild)
                vollbild = static_cast<int>(i + 1);
        oeffne("frmPicView", [&] { explorer.tbToolBar_ButtonClick(vollbild); });
    });
    // The batch resize of the start mode "/g" asks for its settings first.
    hauptfenster::StartWerkzeuge start([] {}, [](QDialog& fenster) { fenster.exec(); });
    oeffne("frmRezise", [&] { start.Groessenaenderung({ordner + "a.png"}, true, [](auto) {}); });
    // The question on unsaved pages.
    oeffne("FrmUngespFiles", [&] { (void)Programmdialoge().Ungespeichert("Eins"); });

    const auto buch = englisch() ? shell::Hilfebuch::Englisch : shell::Hilfebuch::Deutsch;
    const auto seite = [&](const char* thema) { return shell::Hilfeseite(kern().Programmpfad, buch, thema); };
    for (const shell::Fensterhilfe& eintrag : shell::Fensterhilfen())
        EXPECT_EQ(gezeigt[eintrag.fenster], seite(eintrag.thema)) << eintrag.fenster;
    for (const auto& [fenster, thema] : {std::pair{"frmUmbenennen", shell::kHilfeExplorer},
                                         {"frmPicView", shell::kHilfeExplorer}, {"PfadSuchen", shell::kHilfeUebersicht}})
        EXPECT_EQ(gezeigt[fenster], seite(thema)) << fenster;
    EXPECT_EQ(farbwahl, seite(shell::kHilfeOptionen));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, FensterbedienungTest, ::testing::Values("deutsch", "englisch"),
                         [](const ::testing::TestParamInfo<const char*>& sprache) { return std::string(sprache.param); });

}  // namespace
