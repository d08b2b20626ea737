// The program as `main` starts it, used through its menus and toolbar: every entry of the main
// window and of a page window opens its window or has its effect, and play mode plays.

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QPushButton>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTextBrowser>

#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Hinweis.h"
#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/shell/Werkzeugleiste.h"
#include "app/fenster/Hilfefenster.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "options/Optionsfenster.h"
#include "pages/Bildauftrag.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Klanggeraet.h"
#include "pages/Oeffnungslauf.h"
#include "pages/Textfeld.h"
#include "pages/frmNotePad.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Programmordner.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "tests/app/Programmlauf.h"
#include "support/Albumschritte.h"
#include "support/Arbeiterhalt.h"
#include "support/Fangdateien.h"
#include "support/AufArbeiter.h"
#include "support/Klangserver.h"
#include "support/Klangtor.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "support/WarteBis.h"

using album::kern;

namespace bedienungtest {

using programmlauf::Runde;

// Chooses English in the options window as the user does (Language/Sprache, English, OK, or the
// apply button `knopf`); false when the window did not open.
bool waehleEnglischInDenOptionen(hauptfenster::frmMDI& haupt, const char* knopf = "cmdTotalOK")
{
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuLanguage");
    if (!optionen)
        return false;
    optionen->findChild<QAbstractButton*>(QStringLiteral("optLanguageEnglish"))->click();
    optionen->findChild<QAbstractButton*>(QString::fromUtf8(knopf))->click();
    return true;
}

// A key pressed and released in the window, without modifiers, as the system delivers it.
void druecke(QWidget& w, Qt::Key taste)
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(&w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier);
    QApplication::sendEvent(&w, &los);
}

// The class of a window as the code names it.
std::string klasse(const QWidget& w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
    std::string ergebnis = status == 0 ? name : typeid(w).name();
    std::free(name);
    return ergebnis;
}

// Closes every window that comes up beside the program's own and writes down its class: modal
// ones while their own event loop runs, modeless ones when asked; the window an album opens under
// is written down and left to close by itself.
class Fensterwaechter {
public:
    Fensterwaechter()
    {
        mTakt.setInterval(15);
        QObject::connect(&mTakt, &QTimer::timeout, [this] { schliesseNeue(); });
    }
    void Start()
    {
        mBekannt.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                mBekannt.emplace_back(w);
        mTakt.start();
    }
    void Stop() { mTakt.stop(); }
    // Runs for each window before it is closed.
    std::function<void(QWidget&)> VorDemSchliessen;
    // The classes of the windows closed since the last call.
    std::vector<std::string> Geoeffnet()
    {
        schliesseNeue();
        return std::exchange(mGeoeffnet, {});
    }

private:
    void schliesseNeue()
    {
        // All written down before any is closed: closing one may take another with it (the export
        // window the folder chooser it waits for).
        std::vector<QPointer<QWidget>> neue;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || bekannt(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            // A job's progress window, which shows once the job has taken half a second (under load,
            // any job), is no window a command opened: closing it would stop the job.
            if (w->objectName() == QLatin1String("Arbeitsfenster"))
                continue;
            mGeoeffnet.push_back(klasse(*w));
            // The window an album opens under goes by itself once the open is done; closing it
            // would stop the open halfway, whenever a tick falls between two pages.
            if (qobject_cast<seiten::Oeffnungslauf*>(w)) {
                mBekannt.emplace_back(w);
                continue;
            }
            neue.emplace_back(w);
        }
        for (const QPointer<QWidget>& w : neue) {
            if (!w || !w->isVisible())
                continue;
            if (VorDemSchliessen)
                VorDemSchliessen(*w);
            if (auto* dialog = qobject_cast<QDialog*>(w.data()))
                dialog->reject();
            else
                w->close();
        }
    }

    // Guarded, so that a new window at the address of a known one that is gone counts as new.
    bool bekannt(const QWidget* w) const
    {
        return std::any_of(mBekannt.begin(), mBekannt.end(), [w](const QPointer<QWidget>& b) { return b == w; });
    }

    QTimer mTakt;
    std::vector<QPointer<QWidget>> mBekannt;
    std::vector<std::string> mGeoeffnet;
};

class BedienungTest : public testhilfe::ProgrammTest {
protected:
    BedienungTest() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}

    void TearDown() override
    {
        mWaechter.Stop();
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // An album of two pages: "Effekte" with a picture in rain, a panorama, a text and the sound
    // `klang` ("" none); "Leer".
    std::string legeAlbumAn(const std::string& klang = "")
    {
        QImage bild(120, 80, QImage::Format_RGB32);
        bild.fill(QColor(30, 90, 160));
        EXPECT_TRUE(bild.save(QString::fromStdString(pfad("bild.png"))));
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Effekte";
        const int16_t slot = a.Seitenliste[1].Slot;
        auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
        album::tBildElement b;
        b.Bilddatei = pfad("bild.png");
        b.Links = 20;
        b.Oben = 20;
        b.Breite = 120;
        b.Hoehe = 80;
        b.SetzeSkaliertGezeichnet({120, 80});
        b.EffektTag() = "Snow, 40, 11,0,0,0,";
        seite.Bilder.push_back(b);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        album::tPanoramaElement p;
        p.Links = 200;
        p.Oben = 20;
        p.Breite = 160;
        p.Hoehe = 100;
        p.Panoramabilder[0].BildURL = pfad("bild.png");
        p.Panoramabilder[0].ZoomStart = "full";
        p.Panoramabilder[0].HotZiel.fill(-1);
        seite.Panoramen.push_back(p);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Panoramen.size() - 1), "panorama"});
        album::tTextElement t;
        t.Eingabetext = "Hallo";
        t.Links = 20;
        t.Oben = 150;
        t.Schrift.Schriftart = "Liberation Sans";
        t.Schrift.Groesse = 12;
        seite.Texte.push_back(t);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Texte.size() - 1), "text"});
        seite.Navigation.Weiterschaltzeit() = 2;  // two seconds, then the next page
        seite.Seitenklang = klang;
        album::haken().NeueSeite("Leer");
        a.Albumname = "Urlaub";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Urlaub.apr";
        programmlauf::SpeichereSeiten(mOrdner);
        return schreibeAlbumUndOptionen("Urlaub.apr");
    }

    // Writes the album in the core as `datei` in the test folder, empties the core as a new start
    // finds it and writes the options (no wizard, the test's language). Returns the album's path.
    std::string schreibeAlbumUndOptionen(const std::string& datei)
    {
        return programmlauf::SchreibeAlbumUndOptionen(mOrdner, datei, mSprache);
    }

    // Starts the program as `main` does, with the album on the command line, and waits for its
    // main window.
    hauptfenster::frmMDI& starte(const std::string& album)
    {
        programmlauf::StarteProgramm(mProgramm, album);
        EXPECT_TRUE(programmlauf::WarteBis([this] { return programmlauf::SeitenGeladen(*mProgramm->Hauptfenster()); }));
        Runde();
        mWaechter.Start();
        return *mProgramm->Hauptfenster();
    }

    [[nodiscard]] seiten::frmNotePad* seite(const std::string& name) const
    {
        return programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), name);
    }
    // The page's window, made the active one; nullptr without it.
    seiten::frmNotePad* aktiviere(const std::string& name) const
    {
        seiten::frmNotePad* fenster = seite(name);
        if (fenster)
            mProgramm->Hauptfenster()->Arbeitsflaeche()->setActiveSubWindow(fenster);
        return fenster;
    }
    // What a help command shows: with no opener on the system, the file of the page the program's
    // own help window shows; a missing page's message, which names it.
    std::string gezeigteHilfe(const std::function<void()>& klick)
    {
        const testhilfe::Oeffnerattrappe keiner(std::nullopt);
        mMeldungen->gezeigt.clear();
        klick();
        std::string gezeigt = mMeldungen->gezeigt.empty() ? "" : mMeldungen->gezeigt.back().text;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fenster = qobject_cast<hauptfenster::Hilfefenster*>(w); fenster && fenster->isVisible()) {
                gezeigt = fenster->Browser().source().toLocalFile().toStdString();
                fenster->close();
            }
        return gezeigt;
    }
    [[nodiscard]] album::tSeite& daten(const seiten::frmNotePad& s) const
    {
        return kern().SeitenDaten[static_cast<size_t>(s.Slot())];
    }
    // The page's elements that are there (not deleted).
    [[nodiscard]] int elemente(const seiten::frmNotePad& s) const
    {
        const auto& d = daten(s);
        int n = 0;
        for (size_t i = 1; i < d.Bilder.size(); ++i)
            n += d.Bilder[i].Frei == 0;
        for (size_t i = 1; i < d.Texte.size(); ++i)
            n += d.Texte[i].Frei == 0;
        for (size_t i = 1; i < d.Panoramen.size(); ++i)
            n += d.Panoramen[i].Frei == 0;
        return n;
    }

    std::string mSprache = "deutsch";
    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
    Fensterwaechter mWaechter;
};

// What a command is expected to do: open a window of this class, or pass the check.
struct Erwartung {
    std::string fenster;                // "" when the check alone decides
    std::function<bool()> pruefe = {};  // the effect, when there is one to see
};

// The entries a user can click: the menus' entries (submenus walked, separators and hidden ones
// left out) by name.
void sammle(const QMenu* menue, std::set<std::string>& namen)
{
    for (const QAction* a : menue->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->menu())
            sammle(a->menu(), namen);
        else
            namen.insert(a->objectName().toStdString());
    }
}


// Words of the program's own German texts that no English text has; any text with an umlaut or
// "ß" counts as German too.
const std::set<QString>& deutscheWoerter()
{
    static const std::set<QString> woerter = {
        "und", "von", "oder", "der", "die", "das", "den", "dem", "des", "ein", "eine", "mit", "nicht", "zum", "zur",
        "auf", "aus", "bei", "Datei", "Dateien", "Dateityp", "Bild", "Bilder", "Bilddateien", "Mediadateien",
        "Seite", "Seiten", "Fertig", "Anzeigen", "laden", "Laden", "Optionen", "Schrift", "Hintergrund",
        "Abbrechen", "Hilfe", "Speichern", "speichern", "drehen", "Drehen", "Alle", "alle", "Vorlage", "Vorlagen",
        "Ordner", "Ja", "Nein", "Bearbeiten", "Ansicht", "Fenster", "Neu", "Farbe", "Weiter", "Einstellungen",
        "Breite", "Oben", "Unten", "Rechts", "Beenden", "Vollbild", "Verzeichnis", "Seitenvorlage",
        "Umschlagvorlage", "Allgemein", "Grafikformat", "Anordnen", "Form", "Wähle", "Zeit", "Naht", "Startbild",
        "Startwert", "Zoomwert", "Prozent", "Hottis", "Ausl", "Ergebnis",
    };
    return woerter;
}

bool istDeutsch(const QString& text)
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    if (umlaut.match(text).hasMatch())
        return true;
    static const QRegularExpression trenner(QStringLiteral("[^\\w:]+"));
    for (QString wort : text.split(trenner, Qt::SkipEmptyParts)) {
        wort.remove(QChar('&'));
        if (deutscheWoerter().count(wort) || (wort.endsWith(':') && deutscheWoerter().count(wort.chopped(1))))
            return true;
    }
    return false;
}

// Every text a window shows of its own: captions, titles, entries, tips and read-only boxes (what
// the user typed is left out).
QStringList texteVon(const QWidget& fenster)
{
    QStringList texte{fenster.windowTitle()};
    QList<const QWidget*> alle{&fenster};
    for (const QWidget* w : fenster.findChildren<const QWidget*>())
        alle << w;
    for (const QWidget* w : alle) {
        if (!w->isVisibleTo(&fenster) && w != &fenster)
            continue;
        texte << w->toolTip();
        if (auto* l = qobject_cast<const QLabel*>(w))
            texte << l->text();
        else if (auto* k = qobject_cast<const QAbstractButton*>(w)) {
            // A tool bar's picture button shows its tip only; its caption is the button's key.
            auto* werkzeug = qobject_cast<const QToolButton*>(w);
            if (!werkzeug || werkzeug->icon().isNull() || werkzeug->toolButtonStyle() != Qt::ToolButtonIconOnly)
                texte << k->text();
        }
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            texte << g->title();
        else if (auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                texte << c->itemText(i);
        else if (auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texte << t->tabText(i);
        else if (auto* p = qobject_cast<const QPlainTextEdit*>(w); p && p->isReadOnly())
            texte << p->toPlainText();
        else if (auto* b = qobject_cast<const QTreeWidget*>(w))
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(b)); *it; ++it)
                texte << (*it)->text(0);
    }
    // A tool bar's picture buttons show their tip only; the caption is the button's key.
    for (const QAction* a : fenster.findChildren<const QAction*>())
        texte << a->toolTip() << (a->icon().isNull() ? a->text() : QString())
              << (a->menu() ? a->menu()->title() : QString());
    return texte;
}

}  // namespace bedienungtest

using namespace bedienungtest;

TEST_F(BedienungTest, JederMenueeintragUndJederKnopfTutWasErVerspricht)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    // A desktop whose opener finds no browser: the help shows in the program's own window.
    const testhilfe::Oeffnerattrappe ohneBrowser(3);
    // The page windows of the album reopened at the end are others.
    QPointer<seiten::frmNotePad> effekte = seite("Effekte");
    seiten::frmNotePad* leer = seite("Leer");
    ASSERT_NE(effekte, nullptr);
    ASSERT_NE(leer, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(effekte);
    seiten::Seitenflaeche& flaeche = effekte->Flaeche();

    // The table has a row for every entry and button a user can click.
    std::set<std::string> namen;
    for (const char* titel : {"mnuFile", "mnuAlbum", "mnuAnsicht", "mnuExtras", "mnuHilfe"})
        sammle(haupt.Menueleiste(QString::fromUtf8(titel)), namen);
    for (const char* titel : {"mnuEdit", "mnuAlbum", "mnuAnsicht", "Einfügen", "mnuWindow", "mnuTextChapter"})
        sammle(effekte->Menueleiste(QString::fromUtf8(titel)), namen);
    for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
        if (const auto art = shell::Toolbar1Knoepfe()[static_cast<size_t>(i - 1)].art;
            art == shell::Knopf::Art::Knopf || art == shell::Knopf::Art::Umschalter)
            namen.insert("Toolbar1_" + std::to_string(i));
    size_t anfragenVorher = 0;
    int elementeVorher = 0;
    auto fragtNachDatei = [&] { return mDialoge->dateiAnfragen.size() > anfragenVorher; };
    auto mehr = [&] { return elemente(*effekte) > elementeVorher; };
    auto weniger = [&] { return elemente(*effekte) < elementeVorher; };
    auto aktiv = [&haupt](int knopf) { return [&haupt, knopf] { return haupt.Knopf(knopf)->isEnabled(); }; };
    auto werkzeug = [](const char* wort) { return [wort] { return seiten::seitenbau().Werkzeug == wort; }; };
    auto text = [&] { return daten(*effekte).Texte[1]; };
    // The order position of the text among the page's elements.
    auto textStelle = [&] {
        const auto& r = daten(*effekte).Reihenfolge;
        for (size_t i = 1; i < r.size(); ++i)
            if (r[i].Art == "text" && r[i].ElementNr == 1)
                return static_cast<int>(i);
        return 0;
    };
    const int seitenVorher = kern().AlbumDaten.Seitenanzahl;
    auto alles = [effekte] { effekte->Menue(QStringLiteral("mnuESelectAll"))->trigger(); };
    auto nurText = [&flaeche] { flaeche.SetzAnker(album::Elementart::Text, 1, 0); };
    QList<QRect> fensterlage;
    auto lageVorher = [&] {
        fensterlage.clear();
        for (QMdiSubWindow* k : haupt.Arbeitsflaeche()->subWindowList())
            fensterlage << k->geometry();
    };
    auto offeneFenster = [&haupt] {
        qsizetype n = 0;
        for (QMdiSubWindow* k : haupt.Arbeitsflaeche()->subWindowList())
            n += k->isVisible();
        return n;
    };
    auto lageGeaendert = [&] {
        QList<QRect> jetzt;
        for (QMdiSubWindow* k : haupt.Arbeitsflaeche()->subWindowList())
            jetzt << k->geometry();
        return jetzt != fensterlage;
    };

    qsizetype fensterVorher = 0;
    enum class Ort { Haupt, Seite, Leer, Aktiv };
    struct Fall {
        Ort ort;
        std::string name;  // the menu entry or "Toolbar1_<index>"
        std::function<void()> vorher;
        Erwartung erwartet;
    };
    const std::function<void()> nichts = [] {};
    const std::vector<Fall> faelle = {
        // The main window's menus.
        {Ort::Haupt, "mnuOeffneAlbum", nichts, {"", fragtNachDatei}},
        {Ort::Haupt, "mnuSpeichernUnterAlbum", nichts, {"", fragtNachDatei}},
        {Ort::Haupt, "mnuFOpen", nichts, {"", fragtNachDatei}},
        {Ort::Haupt, "mnuAlbumExplorer", [&] { haupt.imgAexplorerXButton_Click(); },
         {"", [&] { return haupt.Picture1()->isVisible(); }}},
        {Ort::Haupt, "mnuBrisoraExplorer", nichts, {"explorer::FrmBildviewer"}},
        {Ort::Haupt, "mnuWizzard", nichts, {"assistent::frmWizzard"}},
        {Ort::Haupt, "mnuGenerieren", nichts, {"exportui::FrmGenerator"}},
        {Ort::Haupt, "mnuHTMLGenerieren", nichts, {"exportui::frmAuswahl"}},
        // The mail export asks for its folder at once.
        {Ort::Haupt, "mnuHtmlAlbumForMail", nichts, {"exportui::FrmHTMLGenerator hauptfenster::PfadSuchen"}},
        {Ort::Haupt, "mnuVorlagen", nichts, {"options::Optionsfenster"}},
        {Ort::Haupt, "mnuOptionen", nichts, {"options::Optionsfenster"}},
        {Ort::Haupt, "mnuLanguage", nichts, {"options::Optionsfenster"}},
        {Ort::Haupt, "mnuInfo", nichts, {"hauptfenster::frmAbout"}},
        {Ort::Haupt, "Hilfe",
         [] {
             std::filesystem::copy(std::filesystem::path(platform::ShippedRessourcen()) / "Hilfe",
                                   kern().Programmpfad + "Hilfe", std::filesystem::copy_options::recursive);
         },
         {"hauptfenster::Hilfefenster"}},
        {Ort::Haupt, "mnuWerkzeug", nichts,
         {"", [&] { return haupt.Werkzeugfenster()->isVisible() || haupt.picDocked()->isVisible(); }}},
        {Ort::Haupt, "Toolbar1_3", nichts, {"", fragtNachDatei}},
        {Ort::Haupt, "Toolbar1_24", nichts, {"explorer::FrmBildviewer"}},
        {Ort::Haupt, "Toolbar1_25", nichts, {"assistent::frmWizzard"}},
        // The text of the page "Effekte": the format bar and the text menu.
        {Ort::Haupt, "Toolbar1_14", nurText, {"", [&] { return text().Schrift.Fett != 0; }}},
        {Ort::Haupt, "Toolbar1_15", nurText, {"", [&] { return text().Schrift.Kursiv != 0; }}},
        {Ort::Haupt, "Toolbar1_16", nurText, {"", [&] { return text().Schrift.Unterstrichen != 0; }}},
        {Ort::Haupt, "Toolbar1_19", [&] { nurText(); mDialoge->farben = {0x00FF00}; },
         {"", [&] { return text().Schrift.Farbe == 0x00FF00; }}},
        {Ort::Seite, "mnuTextGanzHinten", nurText, {"", [&] { return textStelle() == 1; }}},
        {Ort::Seite, "mnuTextNachVorne", nurText, {"", [&] { return textStelle() == 2; }}},
        {Ort::Seite, "mnuTextGanzVorne", nurText, {"", [&] { return textStelle() == 3; }}},
        {Ort::Seite, "mnuTextNachHinten", nurText, {"", [&] { return textStelle() == 2; }}},
        {Ort::Seite, "MnuTextEigenschaften", nurText, {"textdialog::FrmFrageText"}},
        // The page window's other menus.
        {Ort::Seite, "mnuHintergrung", nichts, {"hintergrund::frmFrageHintergrund"}},
        {Ort::Seite, "mnuBild", nichts, {"", werkzeug("Bild")}},
        {Ort::Seite, "mnuVieleBilder", nichts, {"", werkzeug("Bilder")}},
        {Ort::Seite, "mnuText", nichts, {"", werkzeug("Text")}},
        {Ort::Seite, "mnuPanorama", nichts, {"", werkzeug("Panorama")}},
        {Ort::Seite, "mnuEinfSuchmaschine", nichts, {"", werkzeug("Suchmaschine")}},
        {Ort::Seite, "mnuEinfNavigation", nichts, {"navigation::FrmFrageNavigat"}},
        {Ort::Seite, "mnuNeuzeichnen", nichts, {"", [&] { return flaeche.Image1(1) && flaeche.Panorbit1(1); }}},
        {Ort::Seite, "mnuWTile", lageVorher, {"", lageGeaendert}},
        {Ort::Seite, "mnuWCascade", lageVorher, {"", lageGeaendert}},
        {Ort::Seite, "mnuZurSeitenvorlage", nichts, {"", [&] { return kern().AlbumDaten.Seitenvorlage == daten(*effekte); }}},
        {Ort::Seite, "mnuZurUmschlagvorlage", nichts,
         {"", [&] { return kern().AlbumDaten.Umschlagvorlage == daten(*effekte); }}},
        // Selection, clipboard, undo and redo through the menu and the toolbar.
        {Ort::Seite, "mnuESelectAll", nichts, {"", [&] { return !flaeche.AuswahlListe().empty(); }}},
        {Ort::Haupt, "Toolbar1_7", nichts, {"", aktiv(shell::kKnopfPaste)}},
        {Ort::Seite, "mnuECut", alles, {"", weniger}},
        {Ort::Haupt, "Toolbar1_8", nichts, {"", mehr}},
        {Ort::Haupt, "Toolbar1_6", alles, {"", weniger}},
        {Ort::Seite, "mnuEPaste", nichts, {"", mehr}},
        {Ort::Seite, "mnuECopy", alles, {"", aktiv(shell::kKnopfPaste)}},
        {Ort::Haupt, "Toolbar1_9", alles, {"", weniger}},
        {Ort::Haupt, "Toolbar1_11", nichts, {"", mehr}},
        {Ort::Haupt, "Toolbar1_12", nichts, {"", weniger}},
        {Ort::Haupt, "Toolbar1_11", nichts, {"", mehr}},
        {Ort::Seite, "mnuEDelete", alles, {"", weniger}},
        {Ort::Haupt, "Toolbar1_11", nichts, {"", mehr}},
        // Saving, removing and adding pages; saving the album.
        {Ort::Seite, "mnuFSaveAs", nichts, {"", fragtNachDatei}},
        {Ort::Seite, "mnuFSave", nichts, {"", [&] { return kern().SeitenStatus[effekte->Slot()].Geaendert == 0; }}},
        {Ort::Leer, "mnuSeiteEntfernen", nichts,
         {"", [&] { return !seite("Leer") && kern().AlbumDaten.Seitenanzahl == seitenVorher - 1; }}},
        {Ort::Haupt, "mnuFNew", nichts, {"", [&] { return kern().AlbumDaten.Seitenanzahl == seitenVorher; }}},
        {Ort::Haupt, "Toolbar1_1", nichts, {"", [&] { return kern().AlbumDaten.Seitenanzahl == seitenVorher + 1; }}},
        {Ort::Haupt, "Toolbar1_4", nichts, {"", [] { return kern().AlbumDaten.Geaendert == 0; }}},
        {Ort::Haupt, "mnuSpeicherAlbum", nichts, {"", [] { return kern().AlbumDaten.Geaendert == 0; }}},
        // Leaving the album: the unsaved-pages question comes (and is cancelled) …
        {Ort::Haupt, "mnuNeuAlbum", [&] { haupt.Toolbar1_ButtonClick(shell::kKnopfNeueSeite); },
         {"", [this] { return mDialoge->ungespeichertListen.size() == 1; }}},
        {Ort::Haupt, "mnuFExit", nichts,
         {"", [&] { return haupt.isVisible() && mDialoge->ungespeichertListen.size() == 2; }}},
        // … or is answered "do not save": the recent album opens anew.
        // Its pages open under the window that shows how far the open got.
        {Ort::Haupt, "mnuRecentFile1", [this] { mDialoge->ungespeichert = {album::Antwort::Nein}; },
         {"seiten::Oeffnungslauf", [&, vorher = effekte] {
              // The old window is gone: a new one may stand at its address.
              return seite("Effekte") && !vorher && !programmlauf::AlbumOeffnetSich();
          }}},
        {Ort::Aktiv, "mnuFClose", [&] { fensterVorher = offeneFenster(); },
         {"", [&] { return offeneFenster() == fensterVorher - 1; }}},
    };
    // Play and stop have a test of their own below, arranging the icons one with the window menu.
    std::set<std::string> erfasst{"Toolbar1_21", "Toolbar1_22", "mnuWArrange"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        erfasst.insert(f.name);
        anfragenVorher = mDialoge->dateiAnfragen.size();
        mMeldungen->gezeigt.clear();
        f.vorher();
        elementeVorher = effekte ? elemente(*effekte) : 0;
        const QString name = QString::fromStdString(f.name);
        QAction* aktion = nullptr;
        if (f.ort == Ort::Haupt)
            aktion = haupt.findChild<QAction*>(name);
        else if (f.ort == Ort::Seite)
            aktion = effekte->Menue(name);
        else if (f.ort == Ort::Leer)
            aktion = leer->Menue(name);
        else if (auto* notiz = dynamic_cast<seiten::frmNotePad*>(haupt.Arbeitsflaeche()->currentSubWindow()))
            aktion = notiz->Menue(name);
        ASSERT_NE(aktion, nullptr);
        aktion->trigger();
        // On a busy machine a window may come up late: wait for what is expected.
        std::vector<std::string> geoeffnet;
        std::string liste;
        Runde();
        (void)programmlauf::WarteBis([&] {
            for (auto& g : mWaechter.Geoeffnet())
                geoeffnet.push_back(std::move(g));
            // Windows that open together are named in alphabetical order.
            std::sort(geoeffnet.begin(), geoeffnet.end());
            liste.clear();
            for (const auto& g : geoeffnet)
                liste += (liste.empty() ? "" : " ") + g;
            return liste == f.erwartet.fenster && (!f.erwartet.pruefe || f.erwartet.pruefe());
        });
        Runde();
        EXPECT_EQ(liste, f.erwartet.fenster);
        if (f.erwartet.pruefe) {
            EXPECT_TRUE(f.erwartet.pruefe());
        }
    }

    for (const std::string& name : namen)
        EXPECT_TRUE(erfasst.count(name)) << name << " fehlt in der Tabelle";
}

// The page windows share one copy buffer: what the menu copies on one page, the other's menu pastes,
// each element at its place.
TEST_F(BedienungTest, KopiertAufEinerSeiteUndFuegtAufDerAnderenEin)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    seiten::frmNotePad* effekte = seite("Effekte");
    seiten::frmNotePad* leer = seite("Leer");
    ASSERT_NE(effekte, nullptr);
    ASSERT_NE(leer, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(effekte);
    effekte->Menue(QStringLiteral("mnuESelectAll"))->trigger();
    effekte->Menue(QStringLiteral("mnuECopy"))->trigger();
    haupt.Arbeitsflaeche()->setActiveSubWindow(leer);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return leer->Menue(QStringLiteral("mnuEPaste"))->isEnabled(); }));
    leer->Menue(QStringLiteral("mnuEPaste"))->trigger();

    const album::tSeite& d = daten(*leer);
    EXPECT_EQ(d.Bilder.at(1).Bilddatei, pfad("bild.png"));
    EXPECT_EQ(d.Bilder.at(1).Links, 20);
    EXPECT_EQ(d.Bilder.at(1).Oben, 20);
    EXPECT_EQ(d.Panoramen.at(1).Links, 200);
    EXPECT_EQ(d.Panoramen.at(1).Oben, 20);
    EXPECT_EQ(d.Texte.at(1).Eingabetext, "Hallo");
    EXPECT_EQ(d.Texte.at(1).Links, 20);
    EXPECT_EQ(d.Texte.at(1).Oben, 150);
    // The source page keeps its elements.
    EXPECT_EQ(daten(*effekte).Texte.at(1).Frei, 0);
}

namespace {

// A press, a move and a release of the left button on the widget, as a hand drags it; the move
// and the release go where the press grabbed the mouse to.
void ziehe(QWidget* w, QPoint von, QPoint nach)
{
    auto sende = [](QWidget* ziel, QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, QPointF(p), ziel->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    };
    sende(w, QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
    QWidget* ziel = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : w;
    const QPoint p = ziel->mapFromGlobal(w->mapToGlobal(nach));
    sende(ziel, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    sende(ziel, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// "Viele Bilder" from the page's menu, drawn on the page as a hand draws it; returns when the
// page has taken in every picture chosen.
void fuegeVieleBilderEin(seiten::frmNotePad& seite)
{
    seite.Menue(QStringLiteral("mnuVieleBilder"))->trigger();
    ziehe(seite.Flaeche().PicWorkspace(), QPoint(30, 40), QPoint(90, 80));
    ASSERT_TRUE(programmlauf::WarteBis(
        [&] { return seite.EinzufuegendeBilder().empty() && !seite.TmrBilderEinfuegen().isActive() && !seite.FuegtEin(); }));
}

}  // namespace

// A text clicked on a page shows its style in the main window's format bar; a size chosen in the
// bar then goes into that text.
TEST_F(BedienungTest, DieFormatleisteZeigtDenAngeklicktenTextUndGibtIhmIhreGroesse)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    Runde();
    album::tTextElement& text = daten(*effekte).Texte.at(1);
    const QString schriftart = haupt.CmbFonts()->itemText(haupt.CmbFonts()->count() - 1);
    ASSERT_NE(haupt.CmbFonts()->currentText(), schriftart);
    text.Schrift.Schriftart = schriftart.toStdString();
    text.Schrift.Fett = album::kWahr;
    text.Schrift.Groesse = 16;
    ASSERT_NE(haupt.CmbFontSize()->currentText(), QStringLiteral("16"));
    ASSERT_FALSE(haupt.Knopf(shell::kKnopfBold)->isChecked());

    QWidget* label = effekte->Flaeche().Label1(1);
    ASSERT_NE(label, nullptr);
    ziehe(label, QPoint(3, 3), QPoint(3, 3));
    ASSERT_EQ(effekte->Flaeche().Auswahlzustand().FokusNr, 1);
    EXPECT_EQ(haupt.CmbFontSize()->currentText(), QStringLiteral("16"));
    EXPECT_EQ(haupt.CmbFonts()->currentText(), schriftart);
    EXPECT_TRUE(haupt.Knopf(shell::kKnopfBold)->isChecked());

    const int zwanzig = haupt.CmbFontSize()->findText(QStringLiteral("20"));
    ASSERT_GE(zwanzig, 0);
    haupt.CmbFontSize()->setCurrentIndex(zwanzig);
    emit haupt.CmbFontSize()->activated(zwanzig);
    EXPECT_EQ(daten(*effekte).Texte.at(1).Schrift.Groesse, 20);
    EXPECT_EQ(daten(*effekte).Texte.at(1).Schrift.Fett, album::kWahr);
}

TEST_F(BedienungTest, SpielmodusSpieltOhneAuswahlHaeltElementeFestUndBlaettert)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    // The effects draw only what is in view: the page window stands where its picture shows.
    effekte->move(0, 0);
    seiten::Seitenflaeche& flaeche = effekte->Flaeche();
    effekte->Menue(QStringLiteral("mnuESelectAll"))->trigger();
    ASSERT_FALSE(flaeche.AuswahlListe().empty());

    haupt.Knopf(shell::kKnopfPlay)->trigger();
    EXPECT_FALSE(haupt.Knopf(shell::kKnopfPlay)->isEnabled());
    EXPECT_TRUE(haupt.Knopf(shell::kKnopfStop)->isEnabled());
    EXPECT_TRUE(flaeche.AuswahlListe().empty());
    steuerung::Extender* schnee = flaeche.Controls().Item(QStringLiteral("uscRainFx1"));
    ASSERT_NE(schnee, nullptr);
    // The flakes fall: the picture changes, and changes again.
    for (int mal = 0; mal < 2; ++mal) {
        const QImage vorher = schnee->Object()->grab().toImage();
        EXPECT_TRUE(programmlauf::WarteBis([&] { return schnee->Object()->grab().toImage() != vorher; })) << mal;
    }

    // A drag on the panorama pans its picture; the element stays where it is.
    QWidget* panorama = flaeche.Panorbit1(1);
    ASSERT_NE(panorama, nullptr);
    const QPoint platz = panorama->pos();
    ziehe(panorama, QPoint(40, 40), QPoint(100, 80));
    ziehe(panorama, QPoint(40, 40), QPoint(100, 80));
    EXPECT_EQ(panorama->pos(), platz);
    EXPECT_EQ(daten(*effekte).Panoramen[1].Links, 200);
    EXPECT_TRUE(flaeche.AuswahlListe().empty());

    // Edit mode takes the effects away again.
    haupt.Knopf(shell::kKnopfStop)->trigger();
    EXPECT_FALSE(haupt.TmrAnimation().isActive());
    EXPECT_EQ(flaeche.Controls().Count(), 0);
    EXPECT_TRUE(haupt.Knopf(shell::kKnopfPlay)->isEnabled());
    // There the same hand moves the panorama: a click selects it, the drag moves it.
    ziehe(panorama, QPoint(40, 40), QPoint(40, 40));
    ziehe(panorama, QPoint(40, 40), QPoint(100, 80));
    EXPECT_NE(panorama->pos(), platz);
    EXPECT_NE(daten(*effekte).Panoramen[1].Links, 200);
    effekte->Menue(QStringLiteral("mnuFSave"))->trigger();  // an unchanged page closes on the turn below
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());

    // In play mode the page turns to the next one after its two seconds (the timer's ticks,
    // counted here); the page left behind closes, as it was not changed.
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    EXPECT_TRUE(haupt.TmrAnimation().isActive());
    haupt.tmrAnimation_Timer();
    EXPECT_EQ(haupt.Arbeitsflaeche()->activeSubWindow(), effekte);
    haupt.tmrAnimation_Timer();
    EXPECT_TRUE(programmlauf::WarteBis([&] { return seite("Effekte") == nullptr; }));
    EXPECT_EQ(haupt.Arbeitsflaeche()->activeSubWindow(), seite("Leer"));
    EXPECT_EQ(seite("Effekte"), nullptr);
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// "Play" and "Stop" on a page with a wave sound, with the program's real sound device and a sound
// server that is missing, goes away while the sound plays, or hangs: the window never waits on it
// and plays the page on; where there is no output the program says so once.
TEST_F(BedienungTest, SpielmodusMitFehlendemSterbendemOderHaengendemServerLebtWeiter)
{
    using Art = testhilfe::Klangserver::Art;
    testhilfe::SchreibeStilleWav(pfad("ton.wav"));
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn(pfad("ton.wav")));
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    struct Fall {
        const char* name;
        Art art;
        size_t hinweise;
    };
    for (const Fall& f : {Fall{"kein Server", Art::Fehlt, 1}, Fall{"Server stirbt", Art::Stirbt, 1},
                          Fall{"Server haengt", Art::Haengt, 0}}) {
        SCOPED_TRACE(f.name);
        testhilfe::Klangserver server(f.art);
        seiten::SetzeKlanggeraet(seiten::NeuesKlanggeraet(server.Fabrik()));
        mMeldungen->gezeigt.clear();
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        EXPECT_TRUE(programmlauf::WarteBis(
            [&] { return f.art == Art::Haengt ? server.Haelt() : !mMeldungen->gezeigt.empty(); }));
        EXPECT_TRUE(haupt.TmrAnimation().isActive());
        haupt.Knopf(shell::kKnopfStop)->trigger();  // returns while the server still holds the sound
        EXPECT_FALSE(haupt.TmrAnimation().isActive());
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        EXPECT_TRUE(programmlauf::WarteBis([&] { return f.art != Art::Haengt || server.Verbindungen() >= 2; }));
        Runde();
        ASSERT_EQ(mMeldungen->gezeigt.size(), f.hinweise) << "said once";
        if (f.hinweise) {
            EXPECT_EQ(mMeldungen->gezeigt[0].text, "Es gibt kein Audio-Ausgabegerät: Klänge bleiben stumm.");
        }
        EXPECT_EQ(server.Verbindungen(), f.art == Art::Haengt ? 2 : f.art == Art::Stirbt ? 1 : 0);
        haupt.Knopf(shell::kKnopfStop)->trigger();
    }
    seiten::SetzeKlanggeraet(nullptr);
}

// "Play" on a page that turns to the next one (which has no sound) while the missing sound server's
// answer waits for the window, as a page of two seconds does on a busy machine: the user still
// hears once that there is no output.
TEST_F(BedienungTest, SpielmodusSagtDenFehlendenAusgangAuchWennDieSeiteSchonWeiterist)
{
    testhilfe::SchreibeStilleWav(pfad("ton.wav"));
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn(pfad("ton.wav")));
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Fehlt);
    testhilfe::Klangtor tor(server.Fabrik());
    seiten::SetzeKlanggeraet(seiten::NeuesKlanggeraet(tor.Fabrik()));
    const long ruhend = tor.Halter();
    mMeldungen->gezeigt.clear();
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([&] { return tor.Gefragt(); }));
    tor.Oeffne();
    // The window is busy meanwhile: it takes the refusal only after the page turned (two ticks of
    // its two seconds).
    ASSERT_TRUE(tor.WarteAufLoslassen(ruhend));
    haupt.tmrAnimation_Timer();
    haupt.tmrAnimation_Timer();
    ASSERT_EQ(haupt.Arbeitsflaeche()->activeSubWindow(), seite("Leer"));
    EXPECT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    Runde();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u) << "said once";
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Es gibt kein Audio-Ausgabegerät: Klänge bleiben stumm.");
    EXPECT_EQ(server.Versuche(), 1);
    haupt.Knopf(shell::kKnopfStop)->trigger();
    seiten::SetzeKlanggeraet(nullptr);
}

// "Play" on a page whose sound is sampled at 768 kHz, more than the sound server takes (its library
// would end the program over it): the program says once why it stays silent, nothing reaches the
// server, and the page plays on.
TEST_F(BedienungTest, SpielmodusMeldetEinenKlangDenDieAusgabeNichtNimmt)
{
    testhilfe::SchreibeBytes(pfad("hoch.wav"), testhilfe::WavBytes(768'000, 2, 16, 76'800));
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn(pfad("hoch.wav")));
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    seiten::SetzeKlanggeraet(seiten::NeuesKlanggeraet(server.Fabrik()));
    // The open names the sound once its judgement is in.
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    mMeldungen->gezeigt.clear();
    for (int mal = 0; mal < 2; ++mal) {
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        EXPECT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
        EXPECT_TRUE(haupt.TmrAnimation().isActive());
        haupt.Knopf(shell::kKnopfStop)->trigger();
    }
    Runde();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u) << "said once";
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Die Klangdatei kann nicht abgespielt werden: Die Klangausgabe nimmt "
                                           "Abtastraten von 1 bis 384000 Hz, die Datei hat 768000 Hz.\r\n" +
                                               pfad("hoch.wav"));
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(server.Versuche(), 0);
    seiten::SetzeKlanggeraet(nullptr);
}

TEST_F(BedienungTest, AlbumVonDerBefehlszeileZeigtJedesFotoSobaldEsGelesenIst)
{
    // Two pages of photos, drawn reduced to their boxes (the album's default).
    QImage foto(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            foto.setPixel(x, y, qRgb(30 + x / 4, 30 + y / 3, 200 - (x + y) / 8));
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    album::haken().NeueSeite("Zwei");
    auto& a = kern().AlbumDaten;
    a.Albumname = "Fotos";
    a.Albumpfad = mOrdner;
    a.Albumdatei = "Fotos.apr";
    for (int s = 1; s <= a.Seitenanzahl; ++s) {
        auto& e = a.Seitenliste[static_cast<size_t>(s)];
        auto& seite = kern().SeitenDaten[static_cast<size_t>(e.Slot)];
        for (int i = 0; i < 4; ++i) {
            const std::string datei = pfad("foto" + std::to_string(s) + std::to_string(i) + ".jpg");
            EXPECT_TRUE(foto.save(QString::fromStdString(datei), "JPG", 90));
            seite.Bilder.push_back(programmlauf::Fotoelement(datei, static_cast<int16_t>(10 + 210 * i), 200, 150));
        }
        e.Ordner = mOrdner;
        e.Dateiname = e.Seitenname + ".apg";
        EXPECT_TRUE(album::SpeichereDatei(e.Ordner + e.Dateiname, e.Slot));
    }
    hauptfenster::frmMDI& haupt = starte(schreibeAlbumUndOptionen("Fotos.apr"));
    std::vector<seiten::frmNotePad*> seiten;
    for (QMdiSubWindow* kind : haupt.Arbeitsflaeche()->subWindowList())
        if (auto* s = dynamic_cast<seiten::frmNotePad*>(kind))
            seiten.push_back(s);
    ASSERT_EQ(seiten.size(), 2U);
    const auto laedt = [&] {
        return std::any_of(seiten.begin(), seiten.end(), [](seiten::frmNotePad* s) { return s->Flaeche().Lader().Laedt(); });
    };
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !laedt(); }));

    // Each box shows what reading the picture on the window's own thread gives.
    for (seiten::frmNotePad* s : seiten) {
        for (int32_t n = 1; n <= 4; ++n) {
            QObject* box = s->Flaeche().Image1(n);
            ASSERT_NE(box, nullptr);
            QVariant wert;
            ASSERT_FALSE(steuerung::Hole(box, QStringLiteral("Picture"), wert));
            const album::tBildElement& b = daten(*s).Bilder[static_cast<size_t>(n)];
            const seiten::Bildauftrag auftrag = programmlauf::GezeichneterAuftrag(b);
            const QImage soll = steuerung::AlsQImage(testhilfe::AufArbeiter([&] { return seiten::ZeichneBild(auftrag).bild; }));
            ASSERT_EQ(soll.size(), QSize(200, 150));
            EXPECT_TRUE(steuerung::AlsQImage(wert.value<platform::PicturePtr>()) == soll) << s->Titel() << " " << n;
        }
    }
}

TEST_F(BedienungTest, QtsEigeneTexteFolgenDerSprache)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    mWaechter.Stop();
    auto abbrechen = [] {
        const QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
        return knoepfe.button(QDialogButtonBox::Cancel)->text();
    };
    EXPECT_EQ(abbrechen(), "Abbrechen");

    ASSERT_TRUE(waehleEnglischInDenOptionen(haupt));
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, "englisch");
    EXPECT_EQ(abbrechen(), "Cancel");
    EXPECT_EQ(haupt.Menueleiste(QStringLiteral("mnuFile"))->title(), "&File");
}

// The options apply at OK and are in the options file at once: a program killed afterwards starts
// in the language chosen.
TEST_F(BedienungTest, UebernommeneOptionenSindSofortGespeichert)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    mWaechter.Stop();
    ASSERT_TRUE(waehleEnglischInDenOptionen(haupt, "cmdOK"));
    album::tOptionen gespeichert;
    ASSERT_EQ(start::LeseOptionen(kern().Programmpfad, gespeichert), std::nullopt);
    EXPECT_EQ(gespeichert.Sprache, "englisch");
}

// In English no window shows a German word of the program's own texts. The texts that stay German
// in both languages are allowed: the toolbar's tips, the picture dialog's fixed captions, the
// explorer's folder type name and its three German tool tips, the names of the album's pages.
TEST_F(BedienungTest, ImEnglischenZeigtKeinFensterDeutscheWorte)
{
    mSprache = "englisch";
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    EXPECT_FALSE(istDeutsch(mProgramm->Startfenster()->Status())) << mProgramm->Startfenster()->Status().toStdString();
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    const std::set<QString> erlaubt = {
        "Effekte", "Leer", "Urlaub", "&Language/Sprache", "Verzeichnis",
        // The options tree's root, one of the six captions its English set leaves alone.
        "Optionen",
        // The page tools window's tips.
        "Bild einfügen", "viele Bilder  einfügen", "Text einfügen", "Panorama einfügen", "Suchmaschine einfügen",
        "eine Ebene nach vorn", "eine Ebene nach hinten", "Oben Ausrichten", "Unten ausrichten", "Rechts ausrichten",
        "Seite Nach Oben", "Seite Nach Unten",
        // The explorer's tool tips 15, 16 and 24.
        "Panorama erstellen", "rote Augen entfernen", "Ansicht",
        // The picture dialog's caption and tool tip that read the same in both languages.
        "Originalgröße", "Gibt an ob das Bild auf der Seite proportional erscheinen Soll",
    };
    std::map<std::string, QStringList> gefunden;
    auto pruefe = [&](const std::string& wo, const QWidget& fenster, const QStringList& dazu = {}) {
        QStringList texte = texteVon(fenster) + dazu;
        for (const QString& t : texte)
            if (!erlaubt.count(t) && istDeutsch(t))
                gefunden[wo] << t;
    };
    // The main window's toolbar tips stay German in both languages.
    for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
        if (QAction* knopf = haupt.Knopf(i)) {
            knopf->setToolTip({});
            knopf->setText({});
        }
    // The panorama's tool bar open: its tips are the page's texts too.
    QWidget* panorama = effekte->Flaeche().Panorbit1(1);
    ASSERT_NE(panorama, nullptr);
    for (QToolButton* k : panorama->findChildren<QToolButton*>())
        if (k->text() == QStringLiteral("≡"))
            k->click();
    pruefe("Hauptfenster", haupt);
    pruefe("Seite", *effekte);
    ASSERT_NE(haupt.Werkzeugfenster(), nullptr);
    pruefe("Werkzeuge", *haupt.Werkzeugfenster());
    // The system panel's captions are among the main window's texts.
    EXPECT_TRUE(texteVon(haupt).contains(QStringLiteral("Swap")));

    // The help buttons open the English book; without a browser the page shows in the program's
    // own help window.
    std::map<std::string, std::string> hilfe;
    auto merkeHilfe = [&](const std::string& name, const std::function<void()>& klick) {
        hilfe[name] = gezeigteHilfe(klick);
    };
    mWaechter.VorDemSchliessen = [&](QWidget& w) {
        const std::string name = klasse(w);
        if (auto* explorer = dynamic_cast<explorer::FrmBildviewer*>(&w)) {
            explorer->ListView1_ItemClick(1);  // the file information of the first file
            QStringList menue;
            for (const QAction* a : explorer->Menue().Bild()->findChildren<const QAction*>())
                menue << a->text();
            pruefe(name, w, menue);
            for (QAction* a : explorer->tbToolBar->actions())
                if (a->toolTip() == "Help")
                    merkeHilfe(name, [a] { a->trigger(); });
            merkeHilfe(name + " F1", [&w] { druecke(w, Qt::Key_F1); });
            return;
        }
        pruefe(name, w);
        for (QAbstractButton* k : w.findChildren<QAbstractButton*>())
            if (k->objectName() == "cmdHilfe" || k->text() == "?") {
                // Nothing lies over a shown help button: a click on it reaches it.
                if (k->isVisible()) {
                    EXPECT_EQ(w.childAt(k->mapTo(&w, k->rect().center())), k) << name;
                }
                merkeHilfe(name, [k] { k->click(); });
            }
        merkeHilfe(name + " F1", [&w] { druecke(w, Qt::Key_F1); });
    };
    struct Eintrag {
        bool seite;
        const char* name;
        album::Elementart element = album::Elementart::Text;  // the element the page's entry is for
    };
    for (const Eintrag& e : {Eintrag{false, "mnuBrisoraExplorer"}, Eintrag{false, "mnuWizzard"},
                             Eintrag{false, "mnuGenerieren"}, Eintrag{false, "mnuHTMLGenerieren"},
                             Eintrag{false, "mnuOptionen"}, Eintrag{false, "mnuInfo"},
                             Eintrag{true, "mnuHintergrung"}, Eintrag{true, "mnuEinfNavigation"},
                             Eintrag{true, "MnuTextEigenschaften"},
                             Eintrag{true, "MnuTextEigenschaften", album::Elementart::Panorama},
                             Eintrag{true, "MnuTextEigenschaften", album::Elementart::Bild}}) {
        SCOPED_TRACE(e.name);
        effekte->Flaeche().SetzAnker(e.element, 1, 0);
        QAction* aktion = e.seite ? effekte->Menue(QString::fromUtf8(e.name))
                                  : haupt.findChild<QAction*>(QString::fromUtf8(e.name));
        ASSERT_NE(aktion, nullptr);
        aktion->trigger();
        bool offen = false;
        EXPECT_TRUE(programmlauf::WarteBis([&] { return offen = offen || !mWaechter.Geoeffnet().empty(); }));
        Runde();
        // What the window started as it opened (a dialog's preview read) ends before the next one.
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    }
    mWaechter.VorDemSchliessen = {};
    for (const auto& [wo, texte] : gefunden)
        ADD_FAILURE() << wo << ": " << texte.join(" | ").toStdString();
    for (const char* name : {"explorer::FrmBildviewer", "assistent::frmWizzard", "exportui::FrmGenerator",
                             "hintergrund::frmFrageHintergrund", "navigation::FrmFrageNavigat", "textdialog::FrmFrageText"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(hilfe[name].find("Hilfe/en/"), std::string::npos) << hilfe[name];
        EXPECT_EQ(hilfe[std::string(name) + " F1"], hilfe[name]) << "F1 opens what the Help button opens";
    }
}

// F1 in a page window opens the help's topic of page editing, in the book of the chosen language;
// F1 elsewhere in the main window opens the overview, as the "?" menu's "Hilfe" does.
TEST_F(BedienungTest, F1ImSeitenfensterZeigtDasThemaDerSeitenbearbeitung)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        const std::string buch = std::string("Hilfe/") + (sprache == std::string("englisch") ? "en/" : "de/");
        mProgramm.reset();
        mSprache = sprache;
        hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
        mWaechter.Stop();
        seiten::frmNotePad* effekte = aktiviere("Effekte");
        ASSERT_NE(effekte, nullptr);
        for (QWidget* ziel : {static_cast<QWidget*>(effekte), effekte->Flaeche().PicWorkspace()}) {
            const std::string gezeigt = gezeigteHilfe([ziel] { druecke(*ziel, Qt::Key_F1); });
            EXPECT_NE(gezeigt.find(buch + "Seite bearbeiten.htm"), std::string::npos) << gezeigt;
        }
        const std::string gezeigt = gezeigteHilfe([&haupt] { druecke(*haupt.AlbumExplorer(), Qt::Key_F1); });
        EXPECT_NE(gezeigt.find(buch + "Brisora \xC3\x9C" "bersicht.htm"), std::string::npos) << gezeigt;
    }
}

// F1 in a page window in play mode opens the play mode's topic, after STOP the page editing's
// again; the program's own help window closes on Escape, from its page as from its buttons.
TEST_F(BedienungTest, F1ImSpielmodusZeigtDasAbspielenUndEscapeSchliesstDieHilfe)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        const std::string buch = std::string("Hilfe/") + (sprache == std::string("englisch") ? "en/" : "de/");
        mProgramm.reset();
        mSprache = sprache;
        hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
        mWaechter.Stop();
        // The books where the program keeps them, so that its own help window shows their pages.
        std::filesystem::copy(platform::ShippedRessourcen() + "Hilfe", kern().Programmpfad + "Hilfe",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        seiten::frmNotePad* effekte = aktiviere("Effekte");
        ASSERT_NE(effekte, nullptr);
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        ASSERT_TRUE(programmlauf::WarteBis([] { return seiten::seitenbau().Playmodus != 0; }));
        for (QWidget* ziel : {static_cast<QWidget*>(effekte), effekte->Flaeche().PicWorkspace()}) {
            const std::string gezeigt = gezeigteHilfe([ziel] { druecke(*ziel, Qt::Key_F1); });
            EXPECT_NE(gezeigt.find(buch + "Effekte und Abspielen.htm"), std::string::npos) << gezeigt;
        }
        const testhilfe::Oeffnerattrappe keiner(std::nullopt);
        const auto offeneHilfe = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fenster = qobject_cast<hauptfenster::Hilfefenster*>(w); fenster && fenster->isVisible())
                    return fenster;
            return static_cast<hauptfenster::Hilfefenster*>(nullptr);
        };
        for (const char* wo : {"Hilfeseite", "cmdInhalt"}) {
            druecke(*effekte, Qt::Key_F1);
            hauptfenster::Hilfefenster* hilfe = offeneHilfe();
            ASSERT_NE(hilfe, nullptr) << wo;
            auto* ziel = hilfe->findChild<QWidget*>(QString::fromLatin1(wo));
            ASSERT_NE(ziel, nullptr) << wo;
            druecke(*ziel, Qt::Key_Escape);
            EXPECT_EQ(offeneHilfe(), nullptr) << wo;
        }
        haupt.Knopf(shell::kKnopfStop)->trigger();
        const std::string gezeigt = gezeigteHilfe([effekte] { druecke(*effekte, Qt::Key_F1); });
        EXPECT_NE(gezeigt.find(buch + "Seite bearbeiten.htm"), std::string::npos) << gezeigt;
    }
}

// Applying the options builds the explorer anew: it speaks the language just chosen and its
// "Senden An" menu lists what was added to the program folder's SendTo/ meanwhile.
TEST_F(BedienungTest, OptionenBauenDenExplorerNeu)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    mWaechter.Stop();
    explorer::FrmBildviewer& vorher = explorer::FrmBildviewer::Instanz();
    ASSERT_EQ(vorher.cmbPattern->itemText(0), "Alle unterstützten Bilddateien");
    const size_t zieleVorher = vorher.Menue().SendToEintraege().size();
    std::filesystem::create_directories(kern().Programmpfad + "SendTo");
    std::ofstream(kern().Programmpfad + "SendTo/Zzz Bildbetrachter.desktop")
        << "[Desktop Entry]\nType=Application\nName=Zzz\nExec=true %f\n";

    ASSERT_TRUE(waehleEnglischInDenOptionen(haupt));

    explorer::FrmBildviewer& nachher = explorer::FrmBildviewer::Instanz();
    EXPECT_EQ(nachher.cmbPattern->itemText(0), "All supported picture files");
    EXPECT_EQ(nachher.Menue().SendToEintraege().size(), zieleVorher + 1);
    EXPECT_EQ(nachher.Menue().SendToEintraege().back(), "Zzz Bildbetrachter.desktop");
}

// The pictures of "Einfügen › viele Bilder" are read beside the window, under the program's
// progress window as every job: while the reads are held and no picture is in yet, the window goes
// on (the progress window comes up from its event loop and says what runs), a click on the main
// window's "Datei" menu is held back meanwhile, and the pictures come once the reads go on.
TEST_F(BedienungTest, WaehrendVieleBilderGelesenWerdenSagtDasArbeitsfensterWasLaeuft)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    // The progress window stays: closed, it would stop the run.
    mWaechter.Stop();
    seiten::frmNotePad* leer = aktiviere("Leer");
    ASSERT_NE(leer, nullptr);
    album::Bildwahl auswahl{pfad(""), {}};
    for (int i = 0; i < 3; ++i) {
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(QColor(40 * i, 120, 90));
        auswahl.dateien.push_back(pfad("foto" + std::to_string(i) + ".jpg"));
        EXPECT_TRUE(bild.save(QString::fromStdString(auswahl.dateien.back()), "JPG"));
    }
    mDialoge->bildauswahlen = {auswahl};
    QMenu* datei = haupt.Menueleiste(QStringLiteral("mnuFile"));
    ASSERT_NE(datei, nullptr);
    {
        testhilfe::Arbeiterhalt halt;
        leer->Menue(QStringLiteral("mnuVieleBilder"))->trigger();
        ziehe(leer->Flaeche().PicWorkspace(), QPoint(30, 40), QPoint(90, 80));
        // The window's timer hands the queue to the run a moment later.
        ASSERT_TRUE(programmlauf::WarteBis(
            [&] { return leer->EinzufuegendeBilder().empty() && !leer->TmrBilderEinfuegen().isActive(); }));
        QTimer::singleShot(0, &haupt, [&] {
            QMenuBar* leiste = haupt.menuBar();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei->menuAction()).center());
        });
        const auto arbeitsfenster = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Arbeitsfenster") && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        };
        ASSERT_TRUE(programmlauf::WarteBis([&] { return arbeitsfenster() != nullptr; }));
        EXPECT_EQ(arbeitsfenster()->findChild<QLabel*>(QStringLiteral("lblSchritt"))->text(),
                  QStringLiteral("Die Bilder werden eingefügt ..."));
        EXPECT_FALSE(datei->isVisible());
        EXPECT_TRUE(leer->FuegtEin());
        EXPECT_EQ(daten(*leer).Bilder.size(), 1u);  // not one picture in yet
    }
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !leer->FuegtEin(); }));
    EXPECT_EQ(daten(*leer).Bilder.size(), 4u);
}

// Play mode asked for while a page still reads its pictures begins once they are in, its effects
// made from them; meanwhile the window answers and shows the page being edited.
TEST_F(BedienungTest, DerSpielmodusBeginntWennDieBilderDaSind)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    seiten::frmNotePad* effekte = aktiviere("Effekte");
    ASSERT_NE(effekte, nullptr);
    seiten::Seitenflaeche& f = effekte->Flaeche();
    {
        testhilfe::Arbeiterhalt halt;
        effekte->Menue(QStringLiteral("mnuNeuzeichnen"))->trigger();
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        Runde();
        EXPECT_TRUE(haupt.Knopf(shell::kKnopfStop)->isEnabled());
        EXPECT_TRUE(f.Lader().LaedtElemente());
        EXPECT_EQ(seiten::seitenbau().Playmodus, album::kFalsch);
        EXPECT_EQ(f.Controls().Item(QStringLiteral("uscRainFx1")), nullptr);
    }
    ASSERT_TRUE(programmlauf::WarteBis([&] { return f.Controls().Item(QStringLiteral("uscRainFx1")) != nullptr; }));
    EXPECT_EQ(seiten::seitenbau().Playmodus, album::kWahr);
    QVariant kopie;
    ASSERT_FALSE(steuerung::Hole(f.Controls().Item(QStringLiteral("uscRainFx1"))->Object(), QStringLiteral("Picture"), kopie));
    EXPECT_FALSE(steuerung::AlsQImage(kopie.value<platform::PicturePtr>()).isNull());
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// Pictures inserted through the menu: one of 8 × 8192 comes as the others do, one beyond the pixel
// limit is named too large with its size (not as no picture), in the one message that names the
// file that is no picture too.
TEST_F(BedienungTest, VieleBilderAusDemMenueNehmenDuenneUndNennenZuGrosse)
{
    starte(legeAlbumAn());
    seiten::frmNotePad* leer = aktiviere("Leer");
    ASSERT_NE(leer, nullptr);
    QImage duenn(8, 8192, QImage::Format_RGB32);
    duenn.fill(Qt::darkBlue);
    ASSERT_TRUE(duenn.save(QString::fromStdString(pfad("duenn.png"))));
    testhilfe::SchreibeBytes(pfad("riesig.png"), fangdateien::PngMitWenigDaten(16385, 16384, false, false));
    QImage foto(400, 300, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.jpg")), "JPG"));
    testhilfe::SchreibeBytes(pfad("notiz.png"), {'n', 'o', 't', 'i', 'z'});
    mDialoge->bildauswahlen = {
        album::Bildwahl{pfad(""), {pfad("duenn.png"), pfad("riesig.png"), pfad("notiz.png"), pfad("foto.jpg")}}};
    mMeldungen->gezeigt.clear();

    fuegeVieleBilderEin(*leer);

    const album::tSeite& d = daten(*leer);
    ASSERT_EQ(d.Bilder.size(), 3u);
    EXPECT_EQ(d.Bilder[1].Bilddatei, pfad("duenn.png"));
    EXPECT_EQ(d.Bilder[2].Bilddatei, pfad("foto.jpg"));
    ASSERT_NE(leer->Flaeche().Image1(1), nullptr);
    EXPECT_TRUE(leer->Flaeche().Image1(1)->isVisible());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rnotiz.png\r\r"
                                           "Diese Bilder sind zu groß und wurden nicht eingefügt (höchstens 268.435.456 "
                                           "Bildpunkte, keine Seite über 65.535):\rriesig.png (16385 × 16384)");
}

TEST_F(BedienungTest, VieleBilderAusDemMenueKommenInIhrerReihenfolgeAufDieSeite)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn());
    seiten::frmNotePad* leer = aktiviere("Leer");
    ASSERT_NE(leer, nullptr);
    // Photos across and upright, more than one block of the read-ahead, and one cut short.
    std::vector<std::string> namen;
    album::Bildwahl auswahl{pfad(""), {}};
    for (int i = 0; i < 30; ++i) {
        const bool hoch = i % 3 == 1;
        QImage bild(hoch ? 300 : 400, hoch ? 400 : 300, QImage::Format_RGB32);
        bild.fill(QColor(20 + 7 * i, 200 - 5 * i, 90));
        const std::string name = "foto" + std::to_string(i) + ".jpg";
        EXPECT_TRUE(bild.save(QString::fromStdString(pfad(name)), "JPG"));
        namen.push_back(name);
    }
    QImage flach(300, 100, QImage::Format_RGB32);
    flach.fill(Qt::darkGreen);
    EXPECT_TRUE(flach.save(QString::fromStdString(pfad("kurz.png"))));
    std::vector<uint8_t> kurz = testhilfe::LiesBytes(pfad("kurz.png"));
    kurz.resize(kurz.size() / 3);
    testhilfe::SchreibeBytes(pfad("kurz.png"), kurz);
    namen.insert(namen.begin() + 5, "kurz.png");
    for (const std::string& n : namen)
        auswahl.dateien.push_back(pfad(n));
    mDialoge->bildauswahlen = {auswahl};
    mMeldungen->gezeigt.clear();

    fuegeVieleBilderEin(*leer);

    // The file cut short, whose header passed and whose read said no, is named with the files that
    // are no pictures, once, and leaves no element.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rkurz.png");
    namen.erase(namen.begin() + 5);
    const album::tSeite& d = daten(*leer);
    ASSERT_EQ(d.Bilder.size(), namen.size() + 1);
    for (size_t i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(namen[i]);
        const album::tBildElement& b = d.Bilder[i + 1];
        EXPECT_EQ(b.Bilddatei, pfad(namen[i]));
        const bool hoch = std::stoi(namen[i].substr(4)) % 3 == 1;
        EXPECT_EQ(b.OriginalBreite, hoch ? 300 : 400);
        EXPECT_EQ(b.OriginalHoehe, hoch ? 400 : 300);
        // Kept to its proportions inside the album's 500 × 300 starting box.
        EXPECT_EQ(b.SkaliertGezeichnet(), (platform::Bildgroesse{hoch ? 225 : 400, 300}));
        ASSERT_NE(leer->Flaeche().Image1(static_cast<int>(i + 1)), nullptr);
        EXPECT_TRUE(leer->Flaeche().Image1(static_cast<int>(i + 1))->isVisible());
    }
    // Each box shows its photo opaque in the photo's colour.
    for (const int i : {1, 2, 30}) {
        SCOPED_TRACE(i);
        const std::string& name = namen[static_cast<size_t>(i - 1)];
        const int n = std::stoi(name.substr(4));
        const QImage gezeigt = leer->Flaeche().Image1(i)->grab().toImage();
        const QColor mitte = gezeigt.pixelColor(gezeigt.width() / 2, gezeigt.height() / 2);
        EXPECT_EQ(mitte.alpha(), 255);
        EXPECT_NEAR(mitte.red(), 20 + 7 * n, 6);
        EXPECT_NEAR(mitte.green(), 200 - 5 * n, 6);
        EXPECT_NEAR(mitte.blue(), 90, 6);
    }
    // The insertion is one step: the toolbar's undo takes every photo off the page again, its redo
    // puts them back.
    const int letzte = static_cast<int>(namen.size());
    QAction* undo = haupt.Knopf(shell::kKnopfUndo);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    for (const int i : {1, letzte}) {
        EXPECT_NE(d.Bilder[static_cast<size_t>(i)].Frei, 0) << i;
        EXPECT_EQ(leer->Flaeche().Image1(i), nullptr) << i;
    }
    EXPECT_FALSE(undo->isEnabled());
    haupt.Knopf(shell::kKnopfRedo)->trigger();
    for (const int i : {1, letzte}) {
        EXPECT_EQ(d.Bilder[static_cast<size_t>(i)].Frei, 0) << i;
        EXPECT_NE(leer->Flaeche().Image1(i), nullptr) << i;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.size() == 1u);
}

// A metafile's notice comes from the program's dialog service while the page reads the picture;
// once the user ticked it off it stays away, also for the next metafile the page reads.
TEST_F(BedienungTest, EinMetafileAufDerSeiteZeigtDenHinweisBisErAbgeschaltetIst)
{
    starte(legeAlbumAn());
    seiten::frmNotePad* leer = seite("Leer");
    ASSERT_NE(leer, nullptr);
    auto& d = kern().SeitenDaten[static_cast<size_t>(leer->Slot())];
    d.Bilder.push_back(programmlauf::Fotoelement({}, 30, 60, 40));
    d.Reihenfolge.push_back({static_cast<int32_t>(d.Bilder.size() - 1), "bild"});
    mDialoge->hinweisAus = {true};
    for (const char* name : {"a.wmf", "b.emf"}) {
        testhilfe::SchreibeBytes(pfad(name), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
        d.Bilder.back().Bilddatei = pfad(name);
        leer->NeuZeichnen();
        // Read on the workers, the file's notice shows from the event loop.
        ASSERT_TRUE(programmlauf::WarteBis([&] { return !leer->Flaeche().Lader().Laedt(); }));
        ASSERT_EQ(mDialoge->hinweise.size(), 1u) << name;
        EXPECT_EQ(mDialoge->hinweise[0].first, 2);
        EXPECT_EQ(mDialoge->hinweise[0].second.rfind("Das Format wmf oder emf wird von Netscape nicht unterstützt", 0),
                  0u);
        EXPECT_TRUE(album::HinweisAus(2));
    }
}
