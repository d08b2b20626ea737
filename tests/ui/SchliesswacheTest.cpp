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
// waits for a window nobody sees. A hidden window destroyed from outside is not closed, and its next
// show makes it a new window.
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

}  // namespace
