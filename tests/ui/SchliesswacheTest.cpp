// The one rule for a window closed or destroyed from outside the program: its close, which is its
// Cancel. A window's window destroyed on the X server (as `xdotool windowclose` does) is handed to
// the program's native event filters as the server's own notice would come.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "album/Dialoge.h"
#include "support/Fensterverwalter.h"
#include "support/Sobald.h"
#include "support/WarteBis.h"
#include "tests/ui/QtAnwendung.h"
#include "ui/FrageDialog.h"
#include "ui/Modalanzeige.h"
#include "ui/QtDialoge.h"
#include "ui/Schliesswache.h"

namespace {

// A top-level window that counts its closes; it refuses as many of them as it is told to.
struct Zaehlfenster : QWidget {
    int geschlossen = 0;
    int verweigern = 0;
    void closeEvent(QCloseEvent* ereignis) override
    {
        ++geschlossen;
        if (verweigern > 0) {
            --verweigern;
            ereignis->ignore();
        }
    }
};

// Destroys the window `ziel` gives from outside once it gives one that shows.
std::shared_ptr<bool> zerstoereSobaldDa(std::function<QWidget*()> ziel)
{
    return testhilfe::Sobald(
        [ziel] {
            QWidget* w = ziel();
            return w && w->isVisible();
        },
        [ziel] { testhilfe::ZerstoereVonAussen(*ziel()); },
        [] {
            ADD_FAILURE() << "the window did not show";
            if (QWidget* vorne = QApplication::activeModalWidget())
                vorne->hide();
        });
}

// Qt's dialogs and the program's own, as the program asks them; no picture chooser is asked here.
struct Dialoge : ui::QtDialoge {
    album::Bildwahl Bildauswahl(const std::string&, album::Explorermodus) override { return {}; }
};

QWidget* vorne()
{
    return QApplication::activeModalWidget();
}

// Every kind of window destroyed from outside acts as by its close box, through the one watch: a
// question answers as its closed box does, a dialog is cancelled, a window shown modal by hand
// ends its wait; each modal wait ends, nothing stays modal, and the answer is the one of its
// Cancel.
TEST(Schliesswache, JedesVonAussenZerstoerteFensterSchliesstSichAlsAbbrechen)
{
    testhilfe::Anwendung();
    const ui::Schliesswache wache([] { return nullptr; }, [] { ADD_FAILURE() << "no main window here"; });
    Dialoge dialoge;
    struct Fall {
        const char* name;
        std::function<std::string()> frage;  // shows the window, returns its answer
        std::string antwort;
        std::function<QWidget*()> ziel = vorne;  // the window destroyed once it is shown
    };
    const Fall faelle[] = {
        {"the program's question", [] { return ui::QtMeldungsdienst().Zeige("Wirklich?", album::Stil::JaNeinAbbrechen, "Brisora"); },
         ""},
        {"the unsaved-files question",
         [&dialoge] {
             const auto antwort = dialoge.Ungespeichert("");
             return antwort ? std::to_string(static_cast<int>(*antwort)) : std::string("keine");
         },
         "keine"},
        {"a question of buttons: its escape button",
         [&dialoge] {
             const auto antwort = dialoge.Knopffrage("Brisora", "Welche?", {"Erste", "Zweite", "Keine"}, 0);
             return antwort ? std::to_string(*antwort) : std::string("keine");
         },
         "2"},
        {"a file dialog", [&dialoge] { return dialoge.Datei({}); }, ""},
        {"an input dialog", [&dialoge] { return dialoge.Eingabe("Name:", "Brisora", "vorher"); }, ""},
        {"a window shown modal by hand",
         [] {
             Zaehlfenster fenster;
             ui::ZeigeModalBisVerborgen(fenster);
             return std::to_string(fenster.geschlossen) + (fenster.isVisible() ? " sichtbar" : " zu");
         },
         "1 zu"},
        {"a dialog", [] { QDialog dialog; return std::to_string(dialog.exec()); }, "0"},
        // Its question answers as its closed box does, then the dialog is cancelled.
        {"a dialog under its own question",
         [] {
             QDialog dialog;
             dialog.setObjectName(QStringLiteral("unten"));
             std::string gefragt = "nicht gefragt";
             QTimer::singleShot(0, &dialog, [&gefragt] {
                 gefragt = ui::QtMeldungsdienst().Zeige("Überschreiben?", album::Stil::JaNein, "Brisora");
             });
             const int ergebnis = dialog.exec();
             return std::to_string(ergebnis) + " '" + gefragt + "'";
         },
         "0 ''",
         [] () -> QWidget* {
             const QWidget* frage = vorne();
             if (!frage || frage->objectName() != QLatin1String("frmFrageJaNeinAlle"))
                 return nullptr;
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->objectName() == QLatin1String("unten"))
                     return w;
             return nullptr;
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto zerstoert = zerstoereSobaldDa(fall.ziel);
        EXPECT_EQ(fall.frage(), fall.antwort);
        EXPECT_TRUE(*zerstoert);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        testhilfe::BeendeWachen();
    }
}

// A window whose close keeps it (it asked and was told to stay, its work has to end first) is made
// anew where it stood, still modal, and its wait goes on until its own close: the program never
// waits for a window nobody sees. So is one whose own question keeps itself over it: that question
// stays to be answered. A hidden window destroyed from outside is not closed, and its next show
// makes it a new window; a part of a window is no window to close; the notice of a window the
// program let go itself and made anew before the notice was handled closes nothing.
TEST(Schliesswache, EinFensterDasBleibtKommtWiederUndEinVerborgenesZeigtSichNeu)
{
    testhilfe::Anwendung();
    const ui::Schliesswache wache([] { return nullptr; }, [] { ADD_FAILURE() << "no main window here"; });
    {
        Zaehlfenster fenster;
        fenster.verweigern = 1;
        fenster.setGeometry(120, 90, 300, 200);
        WId vorher = 0;
        bool wieder = false;
        (void)testhilfe::Sobald([&] { return fenster.isVisible() && vorne() == &fenster; },
                                [&] {
                                    vorher = fenster.internalWinId();
                                    testhilfe::ZerstoereVonAussen(fenster);
                                });
        (void)testhilfe::Sobald(
            [&] { return vorher != 0 && fenster.geschlossen == 1 && fenster.isVisible(); },
            [&] {
                wieder = fenster.internalWinId() != vorher && fenster.windowHandle()->isVisible()
                         && vorne() == &fenster && fenster.geometry() == QRect(120, 90, 300, 200);
                fenster.close();
            },
            [&] { fenster.hide(); });
        ui::ZeigeModalBisVerborgen(fenster);
        EXPECT_TRUE(wieder);
        EXPECT_EQ(fenster.geschlossen, 2);
        EXPECT_EQ(vorne(), nullptr);
        testhilfe::BeendeWachen();
    }
    {
        // A question that takes neither Escape nor its close box.
        struct Stur : QDialog {
            void reject() override {}
        };
        Zaehlfenster fenster;
        Stur frage;
        WId vorher = 0;
        bool wieder = false;
        QTimer::singleShot(0, &fenster, [&frage] { frage.exec(); });
        (void)testhilfe::Sobald([&] { return frage.isVisible() && vorne() == &frage; },
                                [&] {
                                    vorher = fenster.internalWinId();
                                    testhilfe::ZerstoereVonAussen(fenster);
                                });
        (void)testhilfe::Sobald(
            [&] { return vorher != 0 && fenster.internalWinId() != vorher; },
            [&] {
                wieder = fenster.isVisible() && fenster.windowHandle()->isVisible() && frage.isVisible();
                frage.accept();
                fenster.close();
            },
            [&] {
                frage.accept();
                fenster.hide();
            });
        ui::ZeigeModalBisVerborgen(fenster);
        EXPECT_TRUE(wieder);
        EXPECT_EQ(fenster.geschlossen, 1);
        EXPECT_EQ(vorne(), nullptr);
        testhilfe::BeendeWachen();
    }
    {
        Zaehlfenster fenster;
        fenster.show();
        const WId alt = fenster.internalWinId();
        testhilfe::MeldeZerstoert(alt);
        bool gehoert = false;
        QTimer::singleShot(0, &fenster, [&gehoert] { gehoert = true; });  // after the watch's own step
        // Before the notice's step runs, the program lets the window go itself and makes a new one.
        fenster.windowHandle()->destroy();
        fenster.windowHandle()->create();
        fenster.windowHandle()->setVisible(true);
        ASSERT_TRUE(testhilfe::WarteBis([&gehoert] { return gehoert; }));
        EXPECT_EQ(fenster.geschlossen, 0);
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_NE(fenster.internalWinId(), alt);
    }
    {
        // A part of a window with a window of its own on the X server (a video's) is no window
        // that closes: its notice closes and hides nothing.
        Zaehlfenster fenster;
        auto* teil = new QWidget(&fenster);
        teil->setAttribute(Qt::WA_NativeWindow);
        fenster.show();
        ASSERT_TRUE(teil->isVisible());
        testhilfe::MeldeZerstoert(teil->winId());
        bool gehoert = false;
        QTimer::singleShot(0, &fenster, [&gehoert] { gehoert = true; });  // after a step the watch posted
        ASSERT_TRUE(testhilfe::WarteBis([&gehoert] { return gehoert; }));
        EXPECT_TRUE(teil->isVisible());
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(fenster.geschlossen, 0);
    }
    {
        Zaehlfenster fenster;
        fenster.show();
        fenster.hide();
        const WId vorher = fenster.internalWinId();
        testhilfe::ZerstoereVonAussen(fenster);
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !fenster.windowHandle()->handle(); }));
        fenster.show();
        EXPECT_EQ(fenster.geschlossen, 0);
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_NE(fenster.internalWinId(), vorher);
    }
}

// The close of a window asked while a question keeps it from input (a close box the toolkit drops,
// a destroy from outside) takes that question only when it is the window's own: the window waits
// modal itself, the question is its child, or the question stands over it for the window manager
// (as the program's questions do over the window they are asked from). Its own question answers as
// its closed box does, then the window closes; under another window's question it stays, and so
// does that question. With no modal window in front it takes nothing: the toolkit's close is the
// close box's there.
TEST(Schliessen, UeberEinerFrageNimmtEsNurDieEigene)
{
    testhilfe::Anwendung();
    struct Fall {
        const char* name;
        bool modal;  // the window waits modal itself, as a tool's settings do
        std::function<void(QWidget& fenster, QDialog& frage)> binde;
        bool eigen;
        bool frage = true;  // a question stands in front at all
    };
    const Fall faelle[] = {
        // Nothing keeps the window from input: the toolkit's own close takes its close box.
        {"no modal window in front", false, {}, false, false},
        {"modal itself", true, [](QWidget&, QDialog&) {}, true},
        {"its child question", false, [](QWidget& f, QDialog& q) { q.setParent(&f, q.windowFlags()); }, true},
        {"a question over it for the window manager", false,
         [](QWidget& f, QDialog& q) {
             f.activateWindow();
             ASSERT_TRUE(testhilfe::WarteBis([&f] { return QApplication::activeWindow() == &f; }));
             ui::GehoertZumVorderfenster(q);
         },
         true},
        {"another window's question", false, [](QWidget&, QDialog&) {}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zaehlfenster fenster;
        if (!fall.frage) {
            fenster.show();
            EXPECT_FALSE(ui::SchliesseUeberModalen(fenster));
            bool danach = false;
            QTimer::singleShot(0, &fenster, [&danach] { danach = true; });
            ASSERT_TRUE(testhilfe::WarteBis([&danach] { return danach; }));
            EXPECT_EQ(fenster.geschlossen, 0);
            EXPECT_TRUE(fenster.isVisible());
            continue;
        }
        QDialog frage;
        std::optional<bool> genommen;
        int beantwortet = -1;
        (void)testhilfe::Sobald([&frage] { return QApplication::activeModalWidget() == &frage; },
                                [&] {
                                    genommen = ui::SchliesseUeberModalen(fenster);
                                    if (!*genommen)
                                        frage.reject();
                                });
        const auto frageDann = [&] {
            fall.binde(fenster, frage);
            beantwortet = frage.exec();
        };
        if (fall.modal) {
            QTimer::singleShot(0, &fenster, frageDann);
            ui::ZeigeModalBisVerborgen(fenster);
        } else {
            fenster.show();
            QTimer::singleShot(0, &fenster, frageDann);
        }
        // Taken, the window closes once the question's wait is over.
        ASSERT_TRUE(testhilfe::WarteBis([&] { return beantwortet >= 0 && genommen && (!*genommen || !fenster.isVisible()); }));
        EXPECT_EQ(genommen, fall.eigen);
        EXPECT_EQ(beantwortet, QDialog::Rejected);
        EXPECT_EQ(fenster.geschlossen, fall.eigen ? 1 : 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        testhilfe::BeendeWachen();
    }
}

// The modal windows cancelled as the program's end and the main window's close cancel them: each as
// Escape cancels it, the one in front first; one that takes no Escape is closed, and one that keeps
// itself all the same stays and says so; with a window named, only those in front of it go.
TEST(Schliessen, ModaleFensterGehenWieMitEscape)
{
    testhilfe::Anwendung();
    struct Fall {
        const char* name;
        int verweigern;      // closes the window in front refuses
        bool bisUnten;       // only those in front of the window below go
        bool frei;           // what the cancel answers
        int untenGeschlossen;
    };
    const Fall faelle[] = {
        {"a window that takes no Escape is closed", 0, false, true, 1},
        {"one that keeps itself stays", 1, false, false, 0},
        {"up to the window named", 0, true, true, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zaehlfenster unten;  // a window shown modal by hand: no dialog, Escape means nothing to it
        QDialog oben;        // a dialog in front of it: Escape rejects it
        std::optional<bool> frei;
        int obenErgebnis = -1;
        (void)testhilfe::Sobald([&oben] { return QApplication::activeModalWidget() == &oben; },
                                [&] {
                                    unten.verweigern = fall.verweigern;
                                    frei = ui::BrecheModaleFensterAb(fall.bisUnten ? &unten : nullptr);
                                });
        QTimer::singleShot(0, &unten, [&] { obenErgebnis = oben.exec(); });
        // What stays is closed by the test's hand.
        (void)testhilfe::Sobald([&] { return frei.has_value() && obenErgebnis >= 0; },
                                [&] {
                                    unten.verweigern = 0;
                                    if (unten.isVisible())
                                        unten.hide();
                                });
        ui::ZeigeModalBisVerborgen(unten);
        EXPECT_EQ(frei, fall.frei);
        EXPECT_EQ(obenErgebnis, QDialog::Rejected);
        EXPECT_EQ(unten.geschlossen, fall.untenGeschlossen + fall.verweigern);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        testhilfe::BeendeWachen();
    }
}

}  // namespace
