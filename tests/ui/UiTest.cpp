// The question dialog, the unsaved-files window, the common look and text measuring, driven
// through their handlers without showing a window; the modal show of a window that is no dialog;
// the input lock of a progress window started under another.

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Meldungslayout.h"
#include "imaging/Bildspeichern.h"
#include "imaging/Nebenlesung.h"
#include "imaging/cDIBSection.h"
#include "pages/Textmessen.h"
#include "support/Fensterverwalter.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"
#include "support/WarteBis.h"
#include "tests/ui/QtAnwendung.h"
#include "ui/Bildschirmlage.h"
#include "ui/FrageDialog.h"
#include "ui/Fortschrittsfenster.h"
#include "ui/Gestaltung.h"
#include "ui/Modalanzeige.h"
#include "ui/QtDialoge.h"
#include "ui/Sanduhr.h"
#include "ui/UngespeichertDialog.h"

namespace {

using album::kern;

class Fenster : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }
};

TEST_F(Fenster, FragedialogZeigtKnoepfeDesStils)
{
    struct Fall {
        album::Stil stil;
        std::vector<std::pair<const char*, int>> knoepfe;  // caption, left in pixels
        album::Symbol symbol;
    } faelle[] = {
        {album::Stil::Ok, {{"OK", 152}}, album::Symbol::Information},
        {album::Stil::JaNein | album::Stil::Frage, {{"Yes", 107}, {"No", 197}}, album::Symbol::Frage},
        {album::Stil::AbbruchWiederholenIgnorieren, {{"Cancel", 59}, {"Repeat", 148}, {"Ignorieren", 237}}, album::Symbol::Information},
        {album::Stil::JaJaAlleNeinNeinAlle | album::Stil::Stopp, {{"Yes", 10}, {"Yes All", 104}, {"No", 198}, {"No All", 292}}, album::Symbol::Stopp},
    };
    kern().ProgrammOptionen.Sprache = "englisch";
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.stil));
        ui::frmFrageJaNeinAlle fenster;
        fenster.Form_Load();
        EXPECT_EQ(fenster.windowTitle(), "Question");
        fenster.LegeAus(album::LegeMeldungAus("C/x", f.stil, "Titel"));
        EXPECT_EQ(fenster.windowTitle(), "Titel");
        std::vector<std::pair<std::string, int>> sichtbar;
        for (auto* knopf : fenster.findChildren<QPushButton*>())
            if (!knopf->isHidden())
                sichtbar.emplace_back(knopf->text().toStdString(), knopf->x());
        std::sort(sichtbar.begin(), sichtbar.end(), [](auto& a, auto& b) { return a.second < b.second; });
        ASSERT_EQ(sichtbar.size(), f.knoepfe.size());
        for (size_t i = 0; i < sichtbar.size(); ++i) {
            EXPECT_EQ(sichtbar[i].first, f.knoepfe[i].first);
            EXPECT_EQ(sichtbar[i].second, f.knoepfe[i].second);
        }
        EXPECT_FALSE(fenster.Symbolbild(f.symbol)->isHidden());
        EXPECT_EQ(fenster.Label1->text().toStdString(), "\nC/\u200Bx");
    }
}

TEST_F(Fenster, FragedialogZeigtTextMitZeilenUndOhneMarkup)
{
    ui::frmFrageJaNeinAlle fenster;
    fenster.Form_Load();
    fenster.LegeAus(album::LegeMeldungAus("Die Datei <img src=x>.jpg fehlt.\rSuchen?\r\nJa", album::Stil::JaNein | album::Stil::Frage, ""));
    EXPECT_EQ(fenster.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(fenster.Label1->text().toStdString(), "\nDie Datei <img src=x>.jpg fehlt.\nSuchen?\nJa");
}

TEST_F(Fenster, FragedialogAntwortUndSchliessen)
{
    ui::frmFrageJaNeinAlle fenster;
    fenster.Form_Load();
    fenster.LegeAus(album::LegeMeldungAus("t", album::Stil::JaJaAlleNeinNeinAlle, ""));
    EXPECT_TRUE(fenster.Knopf("ja")->isDefault());
    fenster.Knopf("nein alle")->click();
    EXPECT_EQ(fenster.Antwort(), "nein alle");
    // A question whose first answer drops work makes another the default: a Return keeps it.
    fenster.LegeAus(album::LegeMeldungAus("t", album::Stil::JaNein | album::Stil::ZweiterKnopf, ""));
    EXPECT_FALSE(fenster.Knopf("ja")->isDefault());
    EXPECT_TRUE(fenster.Knopf("nein")->isDefault());
    fenster.LegeAus(album::LegeMeldungAus("t", album::Stil::JaNein, ""));
    EXPECT_TRUE(fenster.Knopf("ja")->isDefault());
    EXPECT_FALSE(fenster.Knopf("nein")->isDefault());
    EXPECT_EQ(fenster.Antwort(), "");  // nothing left from the last question
    fenster.reject();                  // close box or Escape
    EXPECT_EQ(fenster.Antwort(), "");
}

TEST(Bildschirmlage, RahmenWirdInDieFreieFlaecheGeschoben)
{
    const QRect frei(0, 30, 1000, 770);
    struct Fall {
        QRect rahmen, erwartet;
    } faelle[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   // inside: stays
        {{800, 650, 400, 300}, {600, 500, 400, 300}},   // over the bottom right edge
        {{-50, 0, 400, 300}, {0, 30, 400, 300}},        // over the top left edge, under the panel
        {{300, 300, 1200, 900}, {0, 30, 1200, 900}},    // larger than the area: its corner in it
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ui::AufDemSchirm(f.rahmen, frei), f.erwartet) << f.rahmen.x() << "," << f.rahmen.y();
}

// A window shown over one that lies in the screen's corner, or larger than the screen, opens whole
// on the screen; without a window to show it over it opens in the middle of the screen.
TEST_F(Fenster, ZeigeUeberHaeltDasFensterAufDemBildschirm)
{
    QWidget bezug;
    const QRect frei = bezug.screen()->availableGeometry();
    bezug.setGeometry(frei.right() - 200, frei.bottom() - 150, 300, 250);
    bezug.show();
    struct Fall {
        const char* name;
        QSize groesse;
        bool mitBezug;
    };
    for (const Fall& f : {Fall{"in der Ecke", {480, 360}, true}, Fall{"groesser als der Schirm", frei.size() * 2, true},
                          Fall{"ohne Bezug", {480, 360}, false}}) {
        SCOPED_TRACE(f.name);
        QWidget fenster;
        fenster.resize(f.groesse);
        if (f.mitBezug)
            ui::ZeigeUeber(fenster, bezug);
        else
            ui::SetzeUeber(fenster, nullptr);
        const QRect rahmen(fenster.pos(), fenster.size().grownBy(ui::Fensterrand(fenster)));
        EXPECT_TRUE(frei.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x" << rahmen.height();
        if (!f.mitBezug) {
            EXPECT_LE((rahmen.center() - frei.center()).manhattanLength(), 2);
        }
    }
}

TEST_F(Fenster, FragedialogZeigtLangeTexteGanzUndBleibtAufDemBildschirm)
{
    std::string tief = "/home/anna";
    for (int i = 0; i < 30; ++i)
        tief += "/Ordner mit langem Namen " + std::to_string(i);
    struct Fall {
        const char* name;
        std::string text;
    } faelle[] = {
        {"kurz", "Datei fehlt."},
        {"tiefer Pfad", "Die Seitendatei " + tief + "/Seite1.apg wurde nicht gefunden.\rMöchten Sie die Datei suchen?"},
        {"langer Name ohne Trenner", "Datei " + std::string(120, 'x') + ".jpg fehlt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::frmFrageJaNeinAlle fenster;
        fenster.Form_Load();
        fenster.LegeAus(album::LegeMeldungAus(f.text, album::Stil::JaNein | album::Stil::Frage, "Frage"));
        const QRect frei = fenster.screen()->availableGeometry();
        EXPECT_LE(fenster.width(), frei.width());
        EXPECT_LE(fenster.height(), frei.height());
        // The whole text fits its field, and the buttons sit below it, inside the window.
        const QLabel* text = fenster.Label1;
        EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        for (const char* wort : {"ja", "nein"}) {
            const QRect knopf = fenster.Knopf(wort)->geometry();
            EXPECT_GT(knopf.top(), text->geometry().bottom());
            EXPECT_LE(knopf.bottom(), fenster.height());
            EXPECT_LE(knopf.right(), fenster.width());
        }
        if (f.text.size() < 20) {
            EXPECT_EQ(fenster.size(), QSize(385, 183));  // the design size for a short text
        }
    }
    // A name wider than the screen wraps inside; the text itself stays as it was.
    ui::frmFrageJaNeinAlle fenster;
    fenster.Form_Load();
    fenster.LegeAus(album::LegeMeldungAus(faelle[2].text, album::Stil::Ok, ""));
    EXPECT_EQ(fenster.Label1->text().remove(QChar(0x200B)).toStdString(), "\n" + faelle[2].text);
}

TEST_F(Fenster, DateidialogBeginntImOrdnerSonstBeiDenBildernSonstDaheim)
{
    const std::string heim = pfad("heim");
    std::filesystem::create_directories(heim + "/.config");
    std::filesystem::create_directories(pfad("album"));
    std::ofstream(heim + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    const char* altesHeim = std::getenv("HOME");
    const std::string altesHeimWert = altesHeim ? altesHeim : "";
    ::setenv("HOME", heim.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (heim + "/.config").c_str(), 1);

    struct Fall {
        const char* name;
        std::string ordner;
        bool fotosDa;
        std::string erwartet;
    } faelle[] = {
        {"der Ordner des Albums", pfad("album/"), true, pfad("album/")},
        {"noch kein Ordner", "", true, heim + "/Fotos"},
        {"Ordner verschwunden", pfad("weg/"), true, heim + "/Fotos"},
        {"auch kein Bilderordner", "", false, heim},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.fotosDa)
            std::filesystem::create_directories(heim + "/Fotos");
        else
            std::filesystem::remove_all(heim + "/Fotos");
        EXPECT_EQ(ui::DialogStartordner(f.ordner).toStdString(), f.erwartet);
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", altesHeimWert.c_str(), 1);
}

TEST_F(Fenster, UngespeichertListeUndAntworten)
{
    auto& a = kern().AlbumDaten;
    a.Albumname = "Reise";
    a.Geaendert = -1;
    for (const char* n : {"S1", "S2"})
        a.Seitenliste.push_back({n, "", "", 0});
    a.Seitenanzahl = 2;
    kern().SeitenStatus.resize(3);
    a.Seitenliste[2].Slot = 2;
    kern().SeitenStatus[2].Geaendert = -1;
    kern().ProgrammOptionen.Sprache = "englisch";

    ui::FrmUngespFiles fenster;
    fenster.Form_Load();
    EXPECT_EQ(fenster.Label1->text(), "  Reise\n    S2\n");
    EXPECT_EQ(fenster.Label1->textFormat(), Qt::PlainText);  // names are never markup
    EXPECT_EQ(fenster.Label2->text(), "Save changes in the following files?");
    EXPECT_EQ(fenster.windowTitle(), "Brisora");

    // The German question is longer; the window grows so that it is never cut off.
    kern().ProgrammOptionen.Sprache = "deutsch";
    ui::FrmUngespFiles deutsch;
    deutsch.Form_Load();
    EXPECT_GE(deutsch.Label2->width(), deutsch.Label2->fontMetrics().horizontalAdvance(deutsch.Label2->text()));
    EXPECT_GE(deutsch.Ja->x(), deutsch.Label1->geometry().right());
    EXPECT_LE(deutsch.Ja->geometry().right(), deutsch.width());
    kern().ProgrammOptionen.Sprache = "englisch";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &escape);
    EXPECT_FALSE(fenster.Antwort().has_value());

    struct { void (ui::FrmUngespFiles::*klick)(); album::Antwort antwort; } faelle[] = {
        {&ui::FrmUngespFiles::Ja_Click, album::Antwort::Ja},
        {&ui::FrmUngespFiles::Nein_Click, album::Antwort::Nein},
        {&ui::FrmUngespFiles::Abbrechen_Click, album::Antwort::Abbrechen}};
    for (const auto& f : faelle) {
        fenster.Form_Load();
        (fenster.*f.klick)();
        EXPECT_EQ(fenster.Antwort(), f.antwort);
    }
}

// Busy is the hourglass's own count, not the pointer's shape: a drag's pointer is no busy state,
// nested hourglasses count until the last ends, and an off without its on leaves another's
// pointer alone.
TEST(Sanduhr, ZaehltNurDieEigenenZeiger)
{
    testhilfe::Anwendung();  // a pointer is a pixmap: also where this test runs first
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);  // a drag's pointer
    EXPECT_FALSE(ui::Beschaeftigt());
    {
        const ui::Sanduhr aussen;
        ui::SetzeSanduhr(true);
        EXPECT_TRUE(ui::Beschaeftigt());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui::SetzeSanduhr(false);
        EXPECT_TRUE(ui::Beschaeftigt());
    }
    EXPECT_FALSE(ui::Beschaeftigt());
    ui::SetzeSanduhr(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QGuiApplication::restoreOverrideCursor();
}

// A window shown modal by hand waits through minimising and restoring, ends with any way the
// window goes (closed, hidden by its code, deleted), and leaves nothing modal behind.
TEST(Modalanzeige, EndetErstWennDasFensterWirklichGehtUndHinterlaesstNichtsModales)
{
    testhilfe::Anwendung();
    struct Fall {
        const char* name;
        std::function<void(QWidget&)> beende;
    };
    const Fall faelle[] = {
        {"geschlossen", [](QWidget& w) { w.close(); }},
        {"verborgen", [](QWidget& w) { w.hide(); }},
        {"geloescht", [](QWidget& w) { w.deleteLater(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QPointer<QWidget> fenster = new QWidget;
        const auto lauf = testhilfe::MinimiereUndAntworte([fenster] { return fenster.data(); }, fall.beende);
        ui::ZeigeModalBisVerborgen(*fenster);
        EXPECT_EQ(lauf->schritte, 3);
        EXPECT_TRUE(lauf->modalWiederhergestellt);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (fenster) {
            EXPECT_EQ(fenster->windowModality(), Qt::NonModal);
            delete fenster;
        }
    }
}

// A run started under a locked run (the copy of a photo while the wizard's build window holds the
// program) takes the input until it ends: its "Abbrechen" stops it, while the main window under
// both stays locked.
TEST(Fortschrittsfenster, EinLaufUnterEinemGesperrtenNimmtDieEingabe)
{
    testhilfe::Anwendung();
    QMainWindow haupt;
    auto* knopf = new QPushButton(QStringLiteral("Neu"), &haupt);
    haupt.setCentralWidget(knopf);
    haupt.show();
    int geklickt = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++geklickt; });
    ui::Fortschrittsfenster aussen(QStringLiteral("Bau"), &haupt, ui::Fortschrittsfenster::Halt::Nie);
    aussen.setWindowModality(Qt::ApplicationModal);
    aussen.Zeige(QStringLiteral("Das Album wird erstellt ..."), 0, 0);
    ui::Fortschrittsfenster innen(QStringLiteral("Kopie"), &aussen);
    innen.Zeige(QStringLiteral("Kopieren ..."), 1, 2);
    QTest::mouseClick(innen.findChild<QPushButton*>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    EXPECT_TRUE(innen.Abgebrochen());
    EXPECT_TRUE(innen.isVisible());  // until its run has ended
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(geklickt, 0);
}

TEST_F(Fenster, GestalteControls)
{
    QWidget fenster;
    auto* schlicht = new QPushButton("A", &fenster);
    auto* grafisch = new QPushButton("Weiter", &fenster);
    grafisch->setProperty("grafisch", true);
    grafisch->resize(86, 31);
    auto* flach = new QPushButton("F", &fenster);
    flach->setProperty("grafisch", true);
    flach->setProperty("tag", "flach");
    auto* eigen = new QPushButton("Eigen", &fenster);
    eigen->setProperty("grafisch", true);
    eigen->setProperty("tag", "ichnicht");
    auto* haken = new QCheckBox("H", &fenster);

    ui::GestalteControls(fenster);
    for (QWidget* w : std::initializer_list<QWidget*>{schlicht, grafisch, flach, eigen, haken})
        EXPECT_EQ(w->cursor().hotSpot(), QPoint(6, 0));
    EXPECT_EQ(schlicht->text(), "A");
    EXPECT_TRUE(schlicht->icon().isNull());
    EXPECT_EQ(grafisch->text(), "");
    EXPECT_EQ(grafisch->accessibleName(), "Weiter");
    EXPECT_FALSE(grafisch->icon().pixmap(86, 31, QIcon::Disabled).isNull());
    EXPECT_FALSE(grafisch->isFlat());
    EXPECT_TRUE(flach->isFlat());
    EXPECT_EQ(eigen->text(), "Eigen");
    EXPECT_TRUE(eigen->icon().isNull());
}

// The box shows what the program's own reading reads, a TIFF too, scaled, once the worker has read
// it; a missing file, or another file asked for before the first is in, leaves it empty.
TEST_F(Fenster, MaleBildInBoxZeigtJedesFormatDerSeiteSkaliert)
{
    imaging::cDIBSection bild;
    ASSERT_TRUE(bild.Create(8, 4));
    bild.effectFarbflaeche(0x0000FF);
    QLabel box;
    box.resize(40, 30);
    for (const char* name : {"b.png", "b.tif", "b.jpg", "b.bmp"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(imaging::SpeichereDIB(bild, pfad(name), 95));
        ui::MaleBildInBox(box, pfad(name));
        EXPECT_TRUE(box.pixmap().isNull());  // not before it is read
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !box.pixmap().isNull(); }));
        EXPECT_EQ(box.pixmap().size(), QSize(40, 30));
        const QColor mitte = box.pixmap().toImage().pixelColor(20, 15);
        EXPECT_GT(mitte.red(), 200);
        EXPECT_LT(mitte.green(), 60);
    }
    ui::MaleBildInBox(box, pfad("fehlt.png"));
    EXPECT_TRUE(box.pixmap().isNull());
    ui::MaleBildInBox(box, pfad("b.png"));
    ui::MaleBildInBox(box, pfad("fehlt.png"));
    const auto* lesung = static_cast<const imaging::Nebenlesung*>(box.findChild<QObject*>(QStringLiteral("Vorschaulesung")));
    ASSERT_NE(lesung, nullptr);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !lesung->Liest(); }));
    EXPECT_TRUE(box.pixmap().isNull());
}

TEST_F(Fenster, UmbruchBehaeltHarteZeilen)
{
    QFont schrift("DejaVu Sans");
    schrift.setPointSize(10);
    const QFontMetricsF mass(schrift);
    const int breit = static_cast<int>(mass.horizontalAdvance("eins zwei drei vier")) + 20;

    // Hard line breaks stay, also between lines without blanks.
    EXPECT_EQ(seiten::MesseTextUmbruch(schrift, breit, 100, "eins\r\nzwei", false).text, "eins\r\nzwei");
    // A wrap at a blank becomes a line break.
    const int schmal = static_cast<int>(mass.horizontalAdvance("eins zwei")) + 2;
    EXPECT_EQ(seiten::MesseTextUmbruch(schrift, schmal, 100, "eins zwei drei", false).text, "eins zwei \r\ndrei");
    // A word longer than the line is joined again unless breaking inside words is allowed.
    const int eng = static_cast<int>(mass.horizontalAdvance("Donau")) + 1;
    EXPECT_EQ(seiten::MesseTextUmbruch(schrift, eng, 100, "Donaudampfschiff", false).text, "Donaudampfschiff");
    EXPECT_NE(seiten::MesseTextUmbruch(schrift, eng, 100, "Donaudampfschiff", true).text.indexOf("\r\n"), -1);
}

TEST_F(Fenster, MessenHaengtNichtVomVorigenAb)
{
    QFont schrift("DejaVu Sans");
    schrift.setPointSize(30);
    const auto erst = seiten::MesseText(schrift, 200, 40, "Hallo Welt");
    (void)seiten::MesseText(schrift, 20, 5, "x");
    const auto wieder = seiten::MesseText(schrift, 200, 40, "Hallo Welt");
    EXPECT_EQ(erst.Schriftgroesse, wieder.Schriftgroesse);
    EXPECT_EQ(erst.Breite, wieder.Breite);
    EXPECT_LE(erst.Breite, 200);
    EXPECT_LE(erst.Hoehe, 40);
    EXPECT_GE(erst.Schriftgroesse, 1.0);
    const auto zweizeilig = seiten::MesseText(schrift, 200, 40, "Hallo\r\nWelt");
    EXPECT_LT(zweizeilig.Schriftgroesse, erst.Schriftgroesse + 10);  // two lines need more height per point
}

}  // namespace

namespace {

// The template name prompt: shown, the dialog is wide enough for its title beside the title
// bar's buttons, which cut "Speichern der Vorlage" short before.
TEST(Eingabedialog, IstBreitGenugFuerSeinenTitel)
{
    testhilfe::Anwendung();
    QInputDialog dialog;
    ui::RichteEingabedialogEin(dialog, "Speichern der Vorlage", "Bitte Namen der Vorlage eingeben");
    dialog.show();
    QFont fett = dialog.font();
    fett.setBold(true);
    EXPECT_GE(dialog.width(), QFontMetrics(fett).horizontalAdvance(QStringLiteral("Speichern der Vorlage")) + 120);
    EXPECT_EQ(dialog.windowTitle(), "Speichern der Vorlage");
    EXPECT_EQ(dialog.labelText(), "Bitte Namen der Vorlage eingeben");
}

}  // namespace
