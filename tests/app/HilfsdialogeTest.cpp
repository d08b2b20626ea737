// The small dialogs of the main window: the folder chooser's answers, typed folders and new
// folders, and the about box's banner and system-information launcher.

#include <filesystem>
#include <functional>
#include <vector>

#include "album/Kern.h"
#include "app/shell/Hilfsdialoge.h"
#include "app/fenster/Bildwerkzeuge.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/frmAbout.h"
#include "platform/Arbeitsauftrag.h"
#include "support/Ordnersperre.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "ui/QtAnwendung.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using album::kern;
namespace fs = std::filesystem;

namespace hilfsdialogetest {

class Hilfsdialoge : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }
};

}  // namespace hilfsdialogetest

using namespace hilfsdialogetest;

TEST_F(Hilfsdialoge, NeuerOrdnerNurMitEinfachemNamen)
{
    EXPECT_EQ(shell::NeuerOrdnerPfad("/a", "b"), "/a/b");
    EXPECT_EQ(shell::NeuerOrdnerPfad("/a/", "Bilder 2026"), "/a/Bilder 2026");
    for (const char* name : {"", "..", "x/y", "../y", "a\\b"})
        EXPECT_FALSE(shell::NeuerOrdnerPfad("/a", name)) << name;
}

// The folder typed into the chooser's box, as any file dialog takes a name; a folder that cannot be
// chosen is named with the reason.
TEST_F(Hilfsdialoge, GetippterOrdner)
{
    const std::string start = pfad("start");
    fs::create_directories(start + "/unter");
    fs::create_directories(pfad("heim/Bilder"));
    fs::create_directories(pfad("nurlesen"));
    // Closed to writes for root too (who passes the write bits), so the row runs wherever the tests do.
    const testhilfe::Ordnersperre sperre(pfad("nurlesen"));
    testhilfe::SchreibeBytes(start + "/datei.txt", {1});
    const std::string heim = pfad("heim");
    struct Fall {
        std::string text;
        std::string pfad;
        std::string fehler = {};
    };
    std::vector<Fall> faelle{
        {"", ""},
        {" \t ", ""},
        {start + "/unter", start + "/unter"},
        {"unter", start + "/unter"},
        {" ../start/unter/ ", start + "/unter"},
        {"~/Bilder", heim + "/Bilder"},
        {"~", heim},
        {"fehlt", start + "/fehlt", "Diesen Ordner gibt es nicht:\r" + start + "/fehlt"},
        {"datei.txt", start + "/datei.txt", "Das ist kein Ordner:\r" + start + "/datei.txt"},
    };
    if (sperre.Gesperrt())
        faelle.push_back({"../nurlesen", pfad("nurlesen"), "In diesen Ordner kann nicht geschrieben werden:\r" + pfad("nurlesen")});
    for (const Fall& f : faelle) {
        const shell::Ordnereingabe e = shell::DeuteOrdnereingabe(start, f.text, heim);
        EXPECT_EQ(e.pfad, f.pfad) << f.text;
        EXPECT_EQ(e.fehler, f.fehler) << f.text;
    }
    if (!sperre.Gesperrt())
        GTEST_SKIP() << "the folder cannot be closed to writes here: the read-only row did not run";
}

TEST_F(Hilfsdialoge, OrdnerwahlAntworten)
{
    fs::create_directories(pfad("start/unter"));
    {
        hauptfenster::PfadSuchen wahl(pfad("start/"));
        EXPECT_EQ(wahl.Pfad(), pfad("start"));
        // The drive list stands on the mount point that holds the start folder.
        EXPECT_EQ(wahl.findChild<QComboBox*>()->currentText(),
                  QStorageInfo(QString::fromStdString(pfad("start"))).rootPath());
        // Moving in the folder list by keys (a new current folder without a click) is what OK answers.
        auto* liste = wahl.findChild<QTreeView*>();
        auto* modell = qobject_cast<QFileSystemModel*>(liste->model());
        liste->setCurrentIndex(modell->index(QString::fromStdString(pfad("start/unter"))));
        EXPECT_EQ(wahl.Pfad(), pfad("start/unter"));
        liste->setCurrentIndex(modell->index(QString::fromStdString(pfad("start"))));
        wahl.txtNewDir()->setText("neu");
        wahl.cmdNewDir_Click();
        EXPECT_TRUE(fs::is_directory(pfad("start/neu")));
        EXPECT_EQ(wahl.Pfad(), pfad("start/neu"));
        wahl.txtNewDir()->setText("../draussen");
        wahl.cmdNewDir_Click();
        EXPECT_FALSE(fs::exists(pfad("draussen")));
        wahl.OK_Click();
        EXPECT_EQ(wahl.Antwort(), pfad("start/neu"));
    }
    hauptfenster::PfadSuchen abbruch(pfad("start/"));
    // Closed by the close box, the chooser answers as "Abbrechen" does.
    abbruch.show();
    abbruch.close();
    EXPECT_EQ(abbruch.Antwort(), "cancel");
    // A start folder not made yet stands in the box on its way from the nearest folder: OK takes
    // it as it is; a folder chosen in the tree takes its place; another folder typed that is not
    // there is refused.
    struct Vorschlag {
        const char* name;
        std::function<void(hauptfenster::PfadSuchen&)> waehle;
        std::string antwort;
    };
    const Vorschlag vorschlaege[] = {
        {"OK", [](hauptfenster::PfadSuchen&) {}, pfad("start/fehlt/Web")},
        {"a folder chosen in the tree",
         [this](hauptfenster::PfadSuchen& w) {
             auto* liste = w.findChild<QTreeView*>();
             liste->setCurrentIndex(qobject_cast<QFileSystemModel*>(liste->model())->index(QString::fromStdString(pfad("start/unter"))));
         },
         pfad("start/unter")},
        {"another folder not there", [](hauptfenster::PfadSuchen& w) { w.txtOrdner()->setText(QStringLiteral("fehlt/Mail")); }, "cancel"},
        // The keys go to the box as the chooser opens, over its marked proposal.
        {"a folder typed as it opens",
         [](hauptfenster::PfadSuchen& w) {
             w.show();
             ASSERT_TRUE(testhilfe::WarteBis([&w] { return w.isActiveWindow() && w.focusWidget(); }));
             QTest::keyClicks(w.focusWidget(), QStringLiteral("unter"));
         },
         pfad("start/unter")},
    };
    for (const Vorschlag& v : vorschlaege) {
        SCOPED_TRACE(v.name);
        hauptfenster::PfadSuchen wahl(pfad("start/fehlt/Web/"));
        EXPECT_EQ(wahl.Pfad(), pfad("start"));
        EXPECT_EQ(wahl.txtOrdner()->text(), QStringLiteral("fehlt/Web"));
        v.waehle(wahl);
        wahl.OK_Click();
        EXPECT_EQ(wahl.Antwort(), v.antwort);
    }
    EXPECT_FALSE(fs::exists(pfad("start/fehlt")));
}

// The folder chooser behind the photo design assistant's "...": its close box, "Abbrechen" and
// Escape leave the target field as it was, OK gives the folder chosen, "kein Pfad" empties it.
TEST_F(Hilfsdialoge, OrdnerwahlDesBildassistentenNachJedemSchliessen)
{
    fs::create_directories(pfad("bilder/unter"));
    struct Fall {
        const char* name;
        std::function<void(hauptfenster::PfadSuchen&)> antworte;
        std::string feld;
    };
    const Fall faelle[] = {
        {"Schließfeld", [](hauptfenster::PfadSuchen& w) { w.close(); }, "vorher"},
        {"Abbrechen",
         [](hauptfenster::PfadSuchen& w) {
             for (QPushButton* knopf : w.findChildren<QPushButton*>())
                 if (knopf->text() == QStringLiteral("Abbrechen"))
                     knopf->click();
         },
         "vorher"},
        {"Escape",
         [](hauptfenster::PfadSuchen& w) {
             QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &taste);
         },
         "vorher"},
        {"OK",
         [this](hauptfenster::PfadSuchen& w) {
             w.SetzePfad(pfad("bilder/unter"));
             w.OK_Click();
         },
         pfad("bilder/unter")},
        // The button no one sees: the field empties, the new files go beside the first picture.
        {"kein Pfad",
         [](hauptfenster::PfadSuchen& w) {
             if (auto* knopf = w.findChild<QPushButton*>("keinPfad"))
                 knopf->click();
             else
                 w.close();
         },
         ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::string feld;
        hauptfenster::ZeigeBildbearbeitung({pfad("bilder/a.jpg")}, [&](QDialog& fenster) {
            auto& assistent = dynamic_cast<editor::frmBildbearbeitung&>(fenster);
            assistent.modell().txtSpeichernVerzeichnis = "vorher";
            QTimer::singleShot(0, [&] {
                auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(QApplication::activeModalWidget());
                ASSERT_NE(wahl, nullptr);
                fall.antworte(*wahl);
            });
            assistent.findChild<QPushButton*>("CmdDatei")->click();
            feld = assistent.modell().txtSpeichernVerzeichnis;
        });
        EXPECT_EQ(feld, fall.feld);
        // On a busy machine the chooser can stand longer than the assistant's first look at its
        // pictures waits; the job that look starts ends after the assistant.
        EXPECT_TRUE(testhilfe::WarteBis([] { return platform::OffeneAuftraege() == 0; }));
    }
}

TEST_F(Hilfsdialoge, SysteminfoStartenOderMelden)
{
    std::vector<std::string> gestartet;
    bool startetWirklich = true;
    const auto starte = [&](const std::string& programm) {
        gestartet.push_back(programm);
        return startetWirklich;
    };
    EXPECT_EQ(shell::SucheSysteminfo([](const std::string& p) { return p == "gnome-system-monitor"; }),
              "gnome-system-monitor");
    EXPECT_EQ(shell::SucheSysteminfo([](const std::string&) { return false; }), "");

    hauptfenster::frmAbout info;
    info.Starte = starte;
    info.Systeminfoprogramm = [] { return std::string("hardinfo"); };
    info.cmdSysteminfo_Click();
    EXPECT_EQ(gestartet, std::vector<std::string>{"hardinfo"});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    startetWirklich = false;
    kern().ProgrammOptionen.Sprache = "englisch";
    info.cmdSysteminfo_Click();
    info.Systeminfoprogramm = [] { return std::string(); };
    info.cmdSysteminfo_Click();
    EXPECT_EQ(gestartet.size(), 2u);  // nothing to start the second time
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Systeminformationen are not available");
}

TEST_F(Hilfsdialoge, InfoBannerZeigtNameUndUntertitelGanz)
{
    hauptfenster::frmAbout info;
    const auto* banner = info.findChild<QLabel*>("Image1");
    ASSERT_NE(banner, nullptr);
    const QImage bild = banner->pixmap().toImage();
    ASSERT_EQ(bild.size(), banner->size());
    // Text is light on the dark banner. None touches the top or bottom edge (a cut line would),
    // and the subtitle is there in the lower third.
    const int textBreite = bild.width() * 3 / 4;  // the picture symbol sits to the right
    auto helleIn = [&](int von, int bis) {
        int anzahl = 0;
        for (int y = von; y < bis; ++y)
            for (int x = 0; x < textBreite; ++x)
                anzahl += qGray(bild.pixel(x, y)) > 170;
        return anzahl;
    };
    EXPECT_EQ(helleIn(0, 2), 0);
    EXPECT_EQ(helleIn(bild.height() - 2, bild.height()), 0);
    EXPECT_GT(helleIn(bild.height() * 2 / 3, bild.height()), 50);
}
