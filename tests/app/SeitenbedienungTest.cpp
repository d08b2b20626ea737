// The program as `main` starts it, used on its pages the way a hand does: the navigation buttons,
// the options applied to open pages, the docking panel's drag, a picture placed with one click and
// a panorama in play mode, an album opened in play mode, undo and redo by key, Escape in the
// picture chooser, a photo link's full-screen view. In German and in English where the program
// says something.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Elementslots.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Seitenslots.h"
#include "app/Optionendatei.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "app/shell/Panelgeometrie.h"
#include "app/shell/Werkzeugleiste.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Dispatch.h"
#include "dialogs/bild/frmFrageBild.h"
#include "dialogs/text/FrmFrageText.h"
#include "controls/host/Steuerelement.h"
#include "export/Exportlauf.h"
#include "export/fenster/FrmGenerator.h"
#include "export/fenster/frmAuswahl.h"
#include "app/fenster/PfadSuchen.h"
#include "tests/controls/GifSchreiber.h"
#include "imaging/Bildspeichern.h"
#include "options/Optionsfenster.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/frmNotePad.h"
#include "pages/geometrie/Anordnung.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Bildschirm.h"
#include "platform/Farbwert.h"
#include "platform/Programmordner.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"
#include "support/Albumschritte.h"
#include "support/Fadenzahl.h"
#include "support/Fangdateien.h"
#include "support/Hilfezitate.h"
#include "support/Oeffnungen.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "support/Wartefrist.h"

using album::kern;

namespace {

using programmlauf::Runde;
using programmlauf::Warte;
using programmlauf::WarteBis;

void maus(QWidget* w, QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe,
          Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QMouseEvent e(art, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, knoepfe, tasten);
    QApplication::sendEvent(w, &e);
}

// A click as the system delivers it: press and release.
void klicke(QWidget* w, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    const QPoint mitte = w->rect().center();
    maus(w, QEvent::MouseButtonPress, mitte, Qt::LeftButton, Qt::LeftButton, tasten);
    maus(w, QEvent::MouseButtonRelease, mitte, Qt::LeftButton, Qt::NoButton, tasten);
}

// A double click as the system delivers it: press, release, double click, release.
void doppelklicke(QWidget* w)
{
    klicke(w);
    const QPoint mitte = w->rect().center();
    maus(w, QEvent::MouseButtonDblClick, mitte, Qt::LeftButton, Qt::LeftButton);
    maus(w, QEvent::MouseButtonRelease, mitte, Qt::LeftButton, Qt::NoButton);
}

// A panorama of one picture, 300 × 150 at (links, 40), shown whole at its start, put on top of
// the page; returned for what a test sets beyond that.
album::tPanoramaElement& setzePanorama(album::tSeite& seite, const std::string& bild, int16_t links)
{
    album::tPanoramaElement& p = seite.Panoramen.emplace_back();
    p.Links = links;
    p.Oben = 40;
    p.Breite = 300;
    p.Hoehe = 150;
    p.Panoramabilder[0].BildURL = bild;
    p.Panoramabilder[0].ZoomStart = "full";
    p.Panoramabilder[0].HotZiel.fill(-1);
    seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Panoramen.size() - 1), "panorama"});
    return p;
}

// While `tue` runs, the first dialog that comes up is handed to `bediene` (which must close it);
// its class name, "" when none came.
std::string mitDialog(const std::function<void()>& tue, const std::function<void(QDialog&)>& bediene)
{
    std::string name;
    QTimer takt;
    takt.setInterval(10);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        // The user answers a dialog once what it reads beside the window is in.
        if (album::LaufendeArbeiten() > 0)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible() && name.empty()) {
                name = dialog->metaObject()->className();
                bediene(*dialog);
                return;
            }
    });
    takt.start();
    tue();
    return name;
}

// A double click at `punkt` of `flaeche` as the system delivers it: each press goes to the widget
// under the pointer at that moment, so the second one reaches what the first click put there.
void doppelklickeAn(QWidget* flaeche, QPoint punkt)
{
    QWidget* erstes = flaeche->childAt(punkt) ? flaeche->childAt(punkt) : flaeche;
    const QPoint p1 = erstes->mapFrom(flaeche, punkt);
    maus(erstes, QEvent::MouseButtonPress, p1, Qt::LeftButton, Qt::LeftButton);
    maus(erstes, QEvent::MouseButtonRelease, p1, Qt::LeftButton, Qt::NoButton);
    QWidget* zweites = flaeche->childAt(punkt) ? flaeche->childAt(punkt) : flaeche;
    const QPoint p2 = zweites->mapFrom(flaeche, punkt);
    maus(zweites, QEvent::MouseButtonPress, p2, Qt::LeftButton, Qt::LeftButton);
    maus(zweites, QEvent::MouseButtonDblClick, p2, Qt::LeftButton, Qt::LeftButton);
    maus(zweites, QEvent::MouseButtonRelease, p2, Qt::LeftButton, Qt::NoButton);
}

std::string modalGeoeffnet(const std::function<void()>& tue)
{
    return mitDialog(tue, [](QDialog& d) { d.reject(); });
}

// A picture whose few bytes would cost a careless reader dearly, and the colour the page shows in
// its box, or none where it shows nothing.
struct TeuresBild {
    const char* name;
    std::vector<uint8_t> bytes;
    std::optional<QRgb> farbe;
};

class SeitenbedienungTest : public programmlauf::Sprachentest {
protected:
    // Puts each of `faelle` on an empty page through its Insert menu and looks at the middle of
    // its box.
    void zeigeTeureBilder(const std::vector<TeuresBild>& faelle);

    // An album of the one empty page "Eins", started; its window active at 700 × 500.
    seiten::frmNotePad* leereSeiteEins()
    {
        hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
        seiten::frmNotePad* eins = seite("Eins");
        if (!eins)
            return nullptr;
        haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
        eins->resize(700, 500);
        Runde();
        return eins;
    }

    // An album of the one page "Eins" on white, started; its window maximized.
    seiten::frmNotePad* weisseSeiteEinsMaximiert()
    {
        starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
            seite.Hintergrundbild.clear();
            seite.Hintergrundfarbe = 0xFFFFFF;
        }));
        seiten::frmNotePad* eins = seite("Eins");
        if (!eins)
            return nullptr;
        eins->showMaximized();
        Runde();
        return eins;
    }

    // Einfügen › Bild on the page, then a press at `von` and a release at `bis` on its surface (a
    // drag when they differ) with `datei` chosen; the picture dialog that comes up is handed to
    // `bediene`, then confirmed with OK. The dialog's title, empty when none came up.
    std::string fuegeBildEin(seiten::frmNotePad* seite, const std::string& datei, QPoint von, QPoint bis,
                             const std::function<void(bilddialog::frmFrageBild&)>& bediene)
    {
        mDialoge->bildauswahlen = {album::BildwahlAus(datei)};
        seite->Menue(QStringLiteral("mnuBild"))->trigger();
        QWidget* flaeche = seite->Flaeche().PicWorkspace();
        const std::string dialog = mitDialog(
            [&] {
                maus(flaeche, QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
                if (bis != von)
                    maus(flaeche, QEvent::MouseMove, bis, Qt::NoButton, Qt::LeftButton);
                maus(flaeche, QEvent::MouseButtonRelease, bis, Qt::LeftButton, Qt::NoButton);
            },
            [&](QDialog& d) {
                auto& bilddialog = dynamic_cast<bilddialog::frmFrageBild&>(d);
                bediene(bilddialog);
                // OK once the picture chosen is in.
                EXPECT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0; }));
                static_cast<QAbstractButton*>(bilddialog.Steuerung(QStringLiteral("OK")))->click();
            });
        // The page reads the picture beside the window and shows it when it is in.
        EXPECT_TRUE(WarteBis([&] { return !seite->Flaeche().Lader().Laedt(); }));
        return dialog;
    }

    std::string bild(const std::string& name, int breite, int hoehe, QColor farbe = QColor(30, 90, 160))
    {
        QImage b(breite, hoehe, QImage::Format_RGB32);
        b.fill(farbe);
        EXPECT_TRUE(b.save(QString::fromStdString(pfad(name))));
        return pfad(name);
    }

    // An album of the named pages, each with its three navigation buttons, written to disk; the
    // record of each page can be filled by `fuelle` before it is written.
    std::string legeAlbumAn(const std::vector<std::string>& namen,
                            const std::function<void(const std::string&, album::tSeite&)>& fuelle = {})
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        const std::string zurueck = bild("zurueck.png", 30, 20, Qt::red);
        const std::string inhalt = bild("inhalt.png", 40, 20, Qt::green);
        const std::string vor = bild("vor.png", 50, 20, Qt::blue);
        a.Seitenliste[1].Seitenname = namen[0];
        for (size_t i = 1; i < namen.size(); ++i)
            album::haken().NeueSeite(namen[i]);
        a.Albumname = "Reise";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Reise.apr";
        for (int i = 1; i <= a.Seitenanzahl; ++i) {
            auto& e = a.Seitenliste[static_cast<size_t>(i)];
            auto& seite = kern().SeitenDaten[static_cast<size_t>(e.Slot)];
            seite.Navigation.BildZurueck = zurueck;
            seite.Navigation.BildInhalt = inhalt;
            seite.Navigation.BildVor = vor;
            if (fuelle)
                fuelle(e.Seitenname, seite);
        }
        programmlauf::SpeichereSeiten(mOrdner);
        return programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Reise.apr", GetParam());
    }

    // A page filler that puts one text, `text` with the link `link`, at 20, 60.
    static std::function<void(const std::string&, album::tSeite&)> mitText(const std::string& text,
                                                                           const std::string& link = {})
    {
        return [text, link](const std::string&, album::tSeite& seite) {
            album::tTextElement t;
            t.Eingabetext = text;
            t.Hyperlink = link;
            t.Links = 20;
            t.Oben = 60;
            t.Schrift.Schriftart = "Liberation Sans";
            t.Schrift.Groesse = 12;
            seite.Texte.push_back(t);
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Texte.size() - 1), "text"});
        };
    }

    // A search element at the box, listed at the end of the page's order.
    static void mitSuchfeld(album::tSeite& seite, QRect box)
    {
        album::tSuchElement feld;
        feld.Links = static_cast<int16_t>(box.x());
        feld.Oben = static_cast<int16_t>(box.y());
        feld.Breite = static_cast<int16_t>(box.width());
        feld.Hoehe = static_cast<int16_t>(box.height());
        seite.Suchmaschinen.push_back(feld);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Suchmaschinen.size() - 1), "suchmaschine"});
    }

    // The picture element at the box with the file, listed at the end of the page's order.
    static album::tBildElement& mitBild(album::tSeite& seite, const std::string& datei, QRect box)
    {
        album::tBildElement b;
        b.Bilddatei = datei;
        b.Links = static_cast<int16_t>(box.x());
        b.Oben = static_cast<int16_t>(box.y());
        b.Breite = static_cast<int16_t>(box.width());
        b.Hoehe = static_cast<int16_t>(box.height());
        seite.Bilder.push_back(b);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        return seite.Bilder.back();
    }

    hauptfenster::frmMDI& starte(const std::string& album)
    {
        programmlauf::StarteProgramm(mProgramm, album);
        EXPECT_TRUE(WarteBis([this] { return programmlauf::SeitenGeladen(*mProgramm->Hauptfenster()); }));
        Runde();
        return *mProgramm->Hauptfenster();
    }

    [[nodiscard]] seiten::frmNotePad* seite(const std::string& name) const
    {
        return programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), name);
    }

    // Where the painted main window shows a dot in the box of the page surface `flaeche` (in the
    // page's pixels, on white), against where a grid of `schritt` has one; the points that differ.
    [[nodiscard]] int rasterAbweichungen(QWidget* flaeche, QRect box, int schritt) const
    {
        hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
        const QImage schirm = haupt.windowHandle()->screen()->grabWindow(haupt.winId()).toImage();
        int falsch = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint p = flaeche->mapTo(&haupt, QPoint(x, y));
                const bool punkt = schirm.pixelColor(p) != QColor(Qt::white);
                falsch += punkt != (x % schritt == 0 && y % schritt == 0) ? 1 : 0;
            }
        return falsch;
    }

    // Shows the options' panel of the tree entry with `schluessel`, clicked as the user clicks it.
    static void zeigeOptionen(options::Optionsfenster& optionen, const char* schluessel)
    {
        auto* baum = optionen.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        ASSERT_NE(baum, nullptr);
        for (QTreeWidgetItemIterator it(baum); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QString::fromUtf8(schluessel)) {
                baum->scrollToItem(*it);
                QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(*it).center());
                return;
            }
        FAIL() << "no tree entry " << schluessel;
    }
    [[nodiscard]] std::string aktiveSeite() const
    {
        auto* s = dynamic_cast<seiten::frmNotePad*>(mProgramm->Hauptfenster()->Arbeitsflaeche()->activeSubWindow());
        return s ? s->Titel() : std::string();
    }

};

INSTANTIATE_TEST_SUITE_P(Sprachen, SeitenbedienungTest, ::testing::Values("deutsch", "englisch"));

TEST_P(SeitenbedienungTest, NavigationsknoepfeBlaetternImSpielmodusUndOeffnenImBearbeitenDenDialog)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Zwei", "Drei"}));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    seiten::Seitenflaeche& f = eins->Flaeche();
    QLabel* zurueck = f.PicZurueck();
    QLabel* inhalt = f.PicInhalt();
    QLabel* vor = f.PicVor();

    // Side by side, 2 pixels from the top, centred as a group over the page window.
    for (QLabel* k : {zurueck, inhalt, vor}) {
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(k->y(), 2);
    }
    EXPECT_EQ(zurueck->x(), (f.width() - 120) / 2);
    EXPECT_EQ(inhalt->x(), zurueck->x() + 30);
    EXPECT_EQ(vor->x(), inhalt->x() + 40);
    eins->showMaximized();
    ASSERT_TRUE(WarteBis([&] { return eins->isMaximized(); }));
    Runde();
    EXPECT_EQ(zurueck->x(), (f.width() - 120) / 2);

    // Edit mode: a click turns no page; a double click on any button opens the navigation dialog.
    klicke(vor);
    EXPECT_EQ(aktiveSeite(), "Eins");
    for (QLabel* k : {zurueck, inhalt, vor})
        EXPECT_EQ(modalGeoeffnet([k] { doppelklicke(k); }), "navigation::FrmFrageNavigat");
    // The release of a double click that opened the dialog goes to the dialog; the button's next
    // click is a click all the same.
    EXPECT_EQ(modalGeoeffnet([vor] {
                  klicke(vor);
                  maus(vor, QEvent::MouseButtonDblClick, vor->rect().center(), Qt::LeftButton, Qt::LeftButton);
              }),
              "navigation::FrmFrageNavigat");

    // Play mode: next, previous, and round the ends of the album.
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    EXPECT_EQ(modalGeoeffnet([vor] { doppelklicke(vor); }), "");  // the double click opens nothing
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Zwei"; })) << aktiveSeite();
    klicke(seite("Zwei")->Flaeche().PicVor());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Drei"; }));
    klicke(seite("Drei")->Flaeche().PicVor());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Eins"; }));
    klicke(seite("Eins")->Flaeche().PicZurueck());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Drei"; }));

    // The contents button without a contents page asks whether to make one; "no" stays.
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"nein"};
    klicke(seite("Drei")->Flaeche().PicInhalt());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, englisch()
                                              ? "No table of contents has been made yet\rDo you want to make one now?"
                                              : "Es wurde bisher kein Inhaltsverzeichnis erstellt\rMöchten Sie jetzt eins erstellen?");
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 3);
    // "Yes" makes it at the front of the album; from then on the button opens it.
    mMeldungen->antworten = {"ja"};
    klicke(seite("Drei")->Flaeche().PicInhalt());
    ASSERT_EQ(kern().AlbumDaten.Seitenanzahl, 4);
    const std::string inhaltsseite = kern().AlbumDaten.Seitenliste[1].Seitenname;
    EXPECT_EQ(inhaltsseite, englisch() ? "AlbumDirectory" : "Inhalt");
    haupt.Arbeitsflaeche()->setActiveSubWindow(seite("Drei"));
    mMeldungen->gezeigt.clear();
    klicke(seite("Drei")->Flaeche().PicInhalt());
    ASSERT_TRUE(WarteBis([&] { return aktiveSeite() == inhaltsseite; }));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// While a page window is active the menu bar still holds the file menu with the recent albums: an
// album opened from a folder with umlauts is listed there under its whole characters and opens
// from there.
// The record of running work is read by every window: while a job runs, the main window's album
// commands and the page window's saves are greyed, and the album command the user gives meanwhile
// does nothing; once the job's continuation has run they are free again.
TEST_P(SeitenbedienungTest, SolangeEineArbeitLaeuftSindDieSpeicherbefehleGrau)
{
    seiten::frmNotePad* eins = leereSeiteEins();
    ASSERT_NE(eins, nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
    const auto frei = [&](bool erwartet) {
        for (const char* name : {"mnuNeuAlbum", "mnuSpeicherAlbum", "mnuSpeichernUnterAlbum"})
            if (haupt.Menue(QString::fromLatin1(name))->isEnabled() != erwartet)
                return false;
        return eins->Menue(QStringLiteral("mnuFSave"))->isEnabled() == erwartet;
    };
    EXPECT_TRUE(frei(true));
    std::atomic<bool> los{false};
    album::Nebenher(
        "Die Bilder werden gelesen ...",
        [&](album::Fortgang&) {
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!los && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [](album::Ausgang) {});
    EXPECT_TRUE(WarteBis([&] { return frei(false); }));
    // "Neu" meanwhile asks nothing and opens no new album.
    const int seiten = album::kern().AlbumDaten.Seitenanzahl;
    haupt.Menue(QStringLiteral("mnuNeuAlbum"))->trigger();
    Runde();
    EXPECT_EQ(album::kern().AlbumDaten.Seitenanzahl, seiten);
    EXPECT_EQ(seite("Eins"), eins);
    los = true;
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(WarteBis([&] { return frei(true); }));
}

TEST_P(SeitenbedienungTest, DieLetztenAlbenSindAuchAusDemSeitenfensterZuErreichen)
{
    const std::string album = legeAlbumAn({"Eins"});
    const std::string ordner = pfad("Überfahrt mit der Fähre nach Föhr/");
    std::filesystem::create_directories(ordner);
    for (const char* datei : {"Reise.apr", "Eins.apg", "zurueck.png", "inhalt.png", "vor.png"})
        std::filesystem::copy_file(mOrdner + datei, ordner + datei);
    hauptfenster::frmMDI& haupt = starte(ordner + "Reise.apr");
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    Runde();
    QAction* letzte = nullptr;
    for (QAction* menue : haupt.menuBar()->actions())
        if (menue->menu())
            for (QAction* a : menue->menu()->actions())
                if (a->objectName() == QLatin1String("mnuRecentFile1") && a->isVisible())
                    letzte = a;
    ASSERT_NE(letzte, nullptr);
    const QString erwartet = QString::fromStdString(ordner + "Reise.apr");
    ASSERT_GE(erwartet.size(), 41);
    EXPECT_EQ(letzte->text(), erwartet.left(3) + "..." + erwartet.right(34));
    // The album is read anew from its file.
    kern().AlbumDaten.Albumname = "Anders";
    letzte->trigger();
    EXPECT_EQ(kern().AlbumDaten.Albumname, "Reise");
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, ordner);
    EXPECT_TRUE(WarteBis([this] { return seite("Eins") != nullptr && !programmlauf::AlbumOeffnetSich(); }));
}

// A background named by a path below the program folder, written with a backslash as other systems
// store it, shows on the page and in the background dialog's preview.
TEST_P(SeitenbedienungTest, EinHintergrundUnterDemProgrammordnerZeigtSich)
{
    const std::string ordner = kern().Programmpfad + "Hintergründe/";
    std::filesystem::create_directories(ordner);
    QImage papier(64, 64, QImage::Format_RGB32);
    papier.fill(QColor(20, 180, 60));
    ASSERT_TRUE(papier.save(QString::fromStdString(ordner + "Papier.png")));
    starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        seite.Hintergrundbild = "Hintergründe\\Papier.png";
        seite.Hintergrundfarbe = 0xFFFFFF;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    QWidget* flaeche = eins->Flaeche().PicWorkspace();
    EXPECT_TRUE(WarteBis([&] { return flaeche->grab().toImage().pixelColor(150, 150) == QColor(20, 180, 60); }))
        << flaeche->grab().toImage().pixelColor(150, 150).name().toStdString();
    const auto vorschauFarbe = [](QDialog& d) {
        auto* vorschau = d.findChild<QLabel*>(QStringLiteral("PicHintergrund"));
        if (!vorschau || vorschau->pixmap().isNull())
            return QColor();
        const QImage bild = vorschau->pixmap().toImage();
        return bild.pixelColor(bild.width() / 2, bild.height() / 2);
    };
    QColor gezeigt;
    const std::string dialog = mitDialog([&] { eins->Menue(QStringLiteral("mnuHintergrung"))->trigger(); },
                                         [&](QDialog& d) {
                                             (void)WarteBis([&] { return vorschauFarbe(d).isValid(); });
                                             gezeigt = vorschauFarbe(d);
                                             d.reject();
                                         });
    EXPECT_EQ(dialog, "hintergrund::frmFrageHintergrund");
    EXPECT_EQ(gezeigt, QColor(20, 180, 60)) << gezeigt.name().toStdString();
}

// A link differing from a page's name in the case of an umlaut opens that page in play mode.
TEST_P(SeitenbedienungTest, EinLinkOhneRuecksichtAufDieSchreibungDesUmlautsOeffnetDieSeite)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Übersicht"}, [](const std::string& name, album::tSeite& s) {
        if (name == "Eins")
            mitText("Zur Übersicht", "übersicht")(name, s);
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    klicke(eins->Flaeche().Label1(1));
    EXPECT_TRUE(WarteBis([this] { return aktiveSeite() == "Übersicht"; })) << aktiveSeite();
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// A contents link in play mode, with no page named exactly "Inhalt" or "AlbumDirectory", opens the
// page that bears the contents name of the program's language in another letter case.
TEST_P(SeitenbedienungTest, EinInhaltslinkOeffnetDieInhaltsseiteInAndererSchreibung)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "INHALT", "ALBUMDIRECTORY"},
                                                    [](const std::string& name, album::tSeite& s) {
                                                        if (name == "Eins")
                                                            mitText("Inhalt", "<inhalt>")(name, s);
                                                    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    klicke(eins->Flaeche().Label1(1));
    const std::string erwartet = englisch() ? "ALBUMDIRECTORY" : "INHALT";
    EXPECT_TRUE(WarteBis([&] { return aktiveSeite() == erwartet; })) << aktiveSeite();
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// An album never saved gets its contents page from the contents button in play mode, as a saved
// one does: the page is made in the album, to be saved with it.
TEST_P(SeitenbedienungTest, EinNieGespeichertesAlbumBekommtSeinInhaltsverzeichnis)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    haupt.Menue(QStringLiteral("mnuNeuAlbum"))->trigger();
    ASSERT_TRUE(WarteBis([] { return kern().AlbumDaten.Albumdatei.empty() && kern().AlbumDaten.Seitenanzahl == 1; }));
    Runde();
    const std::string erste = kern().AlbumDaten.Seitenliste[1].Seitenname;
    seiten::frmNotePad* neu = seite(erste);
    ASSERT_NE(neu, nullptr) << erste;
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    klicke(neu->Flaeche().PicInhalt());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);  // the question alone
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);
    ASSERT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, englisch() ? "AlbumDirectory" : "Inhalt");
    EXPECT_TRUE(kern().AlbumDaten.Albumdatei.empty());
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// Buttons whose pictures are gone (the album came from another machine) show their words as plain
// buttons, each wide enough for its word; the open names the missing pictures once; and in play
// mode the buttons turn the pages as their pictures did, the pages opened so telling nothing again.
TEST_P(SeitenbedienungTest, KnoepfeOhneBildZeigenIhrWortUndBlaettern)
{
    const std::string album = legeAlbumAn({"Eins", "Zwei"});
    for (const char* name : {"zurueck.png", "inhalt.png", "vor.png"})
        std::filesystem::remove(pfad(name));
    hauptfenster::frmMDI& haupt = starte(album);
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    seiten::Seitenflaeche& f = eins->Flaeche();
    const bool en = englisch();
    for (const auto& [knopf, wort] : {std::pair{f.PicZurueck(), en ? "Back" : "Zurück"},
                                     std::pair{f.PicInhalt(), en ? "Contents" : "Inhalt"},
                                     std::pair{f.PicVor(), en ? "Next" : "Vor"}}) {
        EXPECT_TRUE(knopf->isVisible()) << wort;
        EXPECT_EQ(knopf->text().toStdString(), wort);
        EXPECT_GE(knopf->width(), knopf->fontMetrics().horizontalAdvance(QString::fromUtf8(wort))) << wort;
        EXPECT_GT(knopf->height(), knopf->fontMetrics().height() / 2) << wort;
    }
    ASSERT_TRUE(WarteBis([this] { return !mMeldungen->gezeigt.empty(); }));
    Runde();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("vor.png")), std::string::npos);

    haupt.Knopf(shell::kKnopfPlay)->trigger();
    klicke(f.PicVor());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Zwei"; })) << aktiveSeite();
    klicke(seite("Zwei")->Flaeche().PicZurueck());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Eins"; })) << aktiveSeite();
    // The pages play mode opened anew tell nothing again.
    ASSERT_TRUE(WarteBis([&] { return programmlauf::SeitenGeladen(haupt); }));
    Runde();
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

TEST_P(SeitenbedienungTest, UebernommeneOptionenZeigenSichAufOffenenSeitenUndImWerkzeugfenster)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, mitText("Weiter", "<vor>")));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    // Looked up anew each time: switching the grid rebuilds the page.
    const auto linkfarbe = [eins] {
        seiten::Textfeld* link = eins->Flaeche().Label1(1);
        return link ? link->palette().color(QPalette::WindowText) : QColor();
    };
    EXPECT_EQ(linkfarbe(), QColor(0, 0, 255));
    werkzeuge::mdiTools* tools = haupt.Werkzeugfenster();
    QToolButton* rasterZeigen = tools->tbrToolBar()->Knopf(werkzeuge::kKnopfShowGrid);
    QToolButton* rasterNutzen = tools->tbrToolBar()->Knopf(werkzeuge::kKnopfUseGrid);
    EXPECT_FALSE(rasterZeigen->isChecked());
    EXPECT_FALSE(rasterNutzen->isChecked());

    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    auto knopf = [optionen](const char* name) { return optionen->findChild<QAbstractButton*>(QString::fromLatin1(name)); };
    // The link format on, its colour red (chosen in the colour dialog), the grid shown and used.
    mDialoge->farben = {0x0000FF};
    knopf("PicFontColor(2)")->click();
    for (const char* name : {"ChkLinkformatAktiv", "chkGridShow", "chkGridUse"}) {
        ASSERT_NE(knopf(name), nullptr) << name;
        knopf(name)->click();
    }
    knopf("cmdOK")->click();
    EXPECT_EQ(linkfarbe(), QColor(255, 0, 0));
    EXPECT_TRUE(rasterZeigen->isChecked());
    EXPECT_TRUE(rasterNutzen->isChecked());

    // Off again with OK: blue once more, the buttons up.
    for (const char* name : {"ChkLinkformatAktiv", "chkGridShow", "chkGridUse"})
        knopf(name)->click();
    knopf("cmdTotalOK")->click();
    EXPECT_EQ(linkfarbe(), QColor(0, 0, 255));
    EXPECT_FALSE(rasterZeigen->isChecked());
    EXPECT_FALSE(rasterNutzen->isChecked());
}

// The language switched in the options reaches a panorama on an open page at once, as it reaches
// the rest of the window: its tool bar's tips speak the new language without a rebuild.
TEST_P(SeitenbedienungTest, EinPanoramaSprichtNachDemSprachwechselDieNeueSprache)
{
    const std::string weit = bild("weit.jpg", 900, 150);
    hauptfenster::frmMDI& haupt
        = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) { setzePanorama(s, weit, 20); }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    QPointer<QWidget> panorama = eins->Flaeche().Panorbit1(1);
    ASSERT_NE(panorama, nullptr);
    const auto tipps = [&panorama] {
        QStringList t;
        for (const QToolButton* knopf : panorama->findChildren<QToolButton*>())
            t.append(knopf->toolTip());
        return t;
    };
    EXPECT_TRUE(tipps().contains(englisch() ? "Going image" : "Bild einpassen"));
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuLanguage");
    ASSERT_NE(optionen, nullptr);
    for (const char* name : {englisch() ? "optLaguageGerman" : "optLanguageEnglish", "cmdTotalOK"}) {
        auto* knopf = optionen->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->click();
    }
    Runde();
    ASSERT_NE(panorama, nullptr) << "the page was not built anew";
    EXPECT_TRUE(tipps().contains(englisch() ? "Bild einpassen" : "Going image")) << tipps().join('|').toStdString();
}

// A grid spacing applied in the options shows over the whole page at once: the page paints only
// what is exposed, so a page left as it was showed the new spacing only where a text's band was
// dragged and an element moved away, with the old dots all around. Read from what was painted
// into the window, as the screen shows it.
TEST_P(SeitenbedienungTest, EinNeuerRasterabstandZeigtSichAufDerGanzenSeite)
{
    seiten::frmNotePad* eins = weisseSeiteEinsMaximiert();
    ASSERT_NE(eins, nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
    QWidget* flaeche = eins->Flaeche().PicWorkspace();
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    const auto abstand = [optionen](const char* zahl) {
        for (const char* name : {"txtGridBreite", "txtGridHoehe"}) {
            auto* feld = optionen->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(feld, nullptr) << name;
            feld->setFocus();
            feld->selectAll();
            feld->insert(QString::fromLatin1(zahl));
        }
    };
    auto* zeigen = optionen->findChild<QAbstractButton*>(QStringLiteral("chkGridShow"));
    auto* ok = optionen->findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(zeigen && ok);

    const auto abweichungen = [this, flaeche](QRect box, int schritt) { return rasterAbweichungen(flaeche, box, schritt); };
    const QRect band(40, 100, 180, 100);
    const QRect imBand(42, 140, 176, 56);  // below the new text and its handles
    const QRect nebenDemBand(42, 210, 176, 50);
    ASSERT_TRUE(flaeche->visibleRegion().contains(nebenDemBand.united(band)));

    zeigen->click();
    abstand("4");
    ok->click();
    // The window paints when its turn comes: waited for, not assumed.
    ASSERT_TRUE(WarteBis([&] { return abweichungen(imBand, 4) == 0 && abweichungen(nebenDemBand, 4) == 0; }))
        << abweichungen(imBand, 4) << " " << abweichungen(nebenDemBand, 4);

    abstand("10");
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
    Runde();
    // A text inserted with the tool, its band dragged through the page window's own handlers.
    const auto getippt = programmlauf::SobaldOffen<textdialog::FrmFrageText>([](textdialog::FrmFrageText& d) {
        auto* eingabe = d.Steuerung<QPlainTextEdit>("txtEingabe");
        auto* knopf = d.Steuerung<QPushButton>("OK");
        if (!eingabe || !knopf)
            return d.reject();
        eingabe->setPlainText(QStringLiteral("Hallo"));
        knopf->click();
    });
    eins->mnuText_Click();
    eins->PicWorkspace_MouseDown(1, 0, static_cast<float>(band.left()), static_cast<float>(band.top()));
    eins->PicWorkspace_MouseMove(1, 0, static_cast<float>(band.center().x()), static_cast<float>(band.center().y()));
    Runde();
    eins->PicWorkspace_MouseMove(1, 0, static_cast<float>(band.right()), static_cast<float>(band.bottom()));
    Runde();
    eins->PicWorkspace_MouseUp(1, 0, static_cast<float>(band.right()), static_cast<float>(band.bottom()));
    ASSERT_TRUE(*getippt);
    Runde();
    ASSERT_EQ(kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Texte.size(), 2u);
    EXPECT_TRUE(WarteBis([&] { return abweichungen(imBand, 10) == 0 && abweichungen(nebenDemBand, 10) == 0; }));
    EXPECT_EQ(abweichungen(imBand, 10), 0);
    EXPECT_EQ(abweichungen(nebenDemBand, 10), 0);
}

// A text made with the text tool on a design of dark pages takes the light colour the design gives
// its normal text, through the format bar; a colour chosen with the bar's "Color" stays through a
// new page, and is the next new text's.
TEST_P(SeitenbedienungTest, EinNeuerTextNimmtDieTextfarbeDesDesigns)
{
    constexpr int32_t kHell = 0xD7D7D7, kDunkel = 0x322E2E, kGewaehlt = 0x40C0F0;
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        kern().AlbumDaten.Schriften.NormalerText.Farbe = kHell;
        kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe = kDunkel;
        seite.Hintergrundbild.clear();
        seite.Hintergrundfarbe = kDunkel;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    EXPECT_EQ(haupt.PicFontColor()->property("farbe").toInt(), kHell);
    // The text tool from the page's Insert menu, a click on the page, a text typed in the dialog.
    const auto neuerText = [&](QPoint p) -> const album::tTextElement* {
        const auto getippt = programmlauf::SobaldOffen<textdialog::FrmFrageText>([](textdialog::FrmFrageText& d) {
            d.Steuerung<QPlainTextEdit>("txtEingabe")->setPlainText(QStringLiteral("Am See"));
            d.Steuerung<QPushButton>("OK")->click();
        });
        eins->Menue(QStringLiteral("mnuText"))->trigger();
        QWidget* flaeche = eins->Flaeche().PicWorkspace();
        maus(flaeche, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        maus(flaeche, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        EXPECT_TRUE(WarteBis([&] { return *getippt; }));
        const auto& texte = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Texte;
        return texte.size() > 1 && texte.back().Eingabetext == "Am See" ? &texte.back() : nullptr;
    };
    const album::tTextElement* erster = neuerText({60, 80});
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->Schrift.Farbe, kHell);

    mDialoge->farben = {kGewaehlt};
    haupt.Knopf(shell::kKnopfColor)->trigger();
    EXPECT_EQ(haupt.PicFontColor()->property("farbe").toInt(), kGewaehlt);
    haupt.Knopf(shell::kKnopfNeueSeite)->trigger();
    ASSERT_TRUE(WarteBis([&] { return kern().AlbumDaten.Seitenanzahl == 2; }));
    EXPECT_EQ(haupt.PicFontColor()->property("farbe").toInt(), kGewaehlt);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const album::tTextElement* zweiter = neuerText({60, 160});
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(zweiter->Schrift.Farbe, kGewaehlt);

    // The options show the normal text's preview on the album's page colour: light on dark.
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    zeigeOptionen(*optionen, "Fonts");
    auto* vorschau = optionen->findChild<QLabel*>(QStringLiteral("lblUeberschriftTest(1)"));
    ASSERT_NE(vorschau, nullptr);
    const QImage bild = vorschau->grab().toImage();
    int grund = 0, schrift = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            grund += p == platform::AlsQColor(kDunkel).rgb() ? 1 : 0;
            schrift += qGray(p) > 160 ? 1 : 0;
        }
    EXPECT_GT(grund, bild.width() * bild.height() / 2);
    EXPECT_GT(schrift, 0);
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
}

// The help topic on saving and templates quotes the menus of the main and the page window, the album
// explorer's entries and the options' template page as they read in the program's language.
TEST_P(SeitenbedienungTest, DieHilfeZuVorlagenZitiertMenuesUndOptionen)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuVorlagen");
    ASSERT_NE(optionen, nullptr);
    testhilfe::PruefeHilfezitate(englisch() ? "en" : "de", "Speichern und Vorlagen.htm", {&haupt, optionen});
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
}

// The tool window's order and alignment buttons follow the active page's selection; a click on a
// search element, as the window system delivers it, selects it (and its release does not reach
// the workspace, whose click would take the selection away again).
// The order buttons work on any selection, the alignment buttons on two elements, the spreading
// ones on three.
TEST_P(SeitenbedienungTest, AuswahlbefehleDesWerkzeugfenstersUndEinKlickAufsSuchfeld)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        mitSuchfeld(seite, QRect(40, 80, 160, 30));
        mitText("Eins")("", seite);
        mitText("Zwei")("", seite);
        seite.Texte[2].Oben = 200;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    seiten::Seitenflaeche& flaeche = eins->Flaeche();
    const werkzeuge::Knopfleiste* leiste = haupt.Werkzeugfenster()->tbrToolBar();
    const auto knoepfe = [leiste] {
        std::vector<bool> an;
        for (int i = 1; i <= 20; ++i)
            an.push_back(leiste->Knopf(i)->isEnabled());
        return an;
    };
    std::vector<bool> ohneAuswahl(20, true);
    for (int i : {7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20})
        ohneAuswahl[static_cast<size_t>(i - 1)] = false;
    EXPECT_EQ(knoepfe(), ohneAuswahl);

    QWidget* feld = flaeche.SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisible());
    eins->showMaximized();  // the field in sight
    Runde();
    ASSERT_EQ(haupt.childAt(feld->mapTo(&haupt, feld->rect().center())), feld);
    QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {}, feld->mapTo(&haupt, feld->rect().center()));
    Runde();
    EXPECT_EQ(flaeche.Auswahlzustand().FokusTyp, album::Elementart::Suchmaschine);
    EXPECT_EQ(flaeche.Auswahlzustand().FokusNr, 1);
    std::vector<bool> erwartet(20, true);
    for (int i = 13; i <= 20; ++i)
        erwartet[static_cast<size_t>(i - 1)] = false;
    EXPECT_EQ(knoepfe(), erwartet);
    klicke(flaeche.Label1(1), Qt::ShiftModifier);
    for (int i = 13; i <= 18; ++i)
        erwartet[static_cast<size_t>(i - 1)] = true;
    EXPECT_EQ(knoepfe(), erwartet);
    klicke(flaeche.Label1(2), Qt::ShiftModifier);
    EXPECT_EQ(knoepfe(), std::vector<bool>(20, true));

    flaeche.PicWorkspace_Click();
    EXPECT_EQ(knoepfe(), ohneAuswahl);
}

// The tool window shows the armed tool pressed, however it was armed (its own buttons, the page's
// insert menu); selecting an element disarms the tool and presses the pointer again.
TEST_P(SeitenbedienungTest, DasWerkzeugfensterZeigtDasGewaehlteWerkzeug)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        mitText("Eins")("", seite);
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    const werkzeuge::Knopfleiste* leiste = haupt.Werkzeugfenster()->tbrToolBar();
    const auto gedrueckt = [leiste] {
        std::vector<int> an;
        for (int i = 1; i <= 6; ++i)  // the pointer and the insert tools
            if (leiste->Knopf(i)->isChecked())
                an.push_back(i);
        return an;
    };
    EXPECT_EQ(gedrueckt(), std::vector<int>{1});
    struct Schritt {
        std::function<void()> tun;
        const char* werkzeug;
        int knopf;
    };
    const Schritt schritte[] = {
        {[&] { leiste->Knopf(4)->click(); }, "Text", 4},
        {[&] { leiste->Knopf(4)->click(); }, "Text", 4},  // a second click keeps it
        {[&] { eins->Menue(QStringLiteral("mnuBild"))->trigger(); }, "Bild", 2},
        {[&] { leiste->Knopf(1)->click(); }, "", 1},
        {[&] { eins->Menue(QStringLiteral("mnuEinfSuchmaschine"))->trigger(); }, "Suchmaschine", 6},
        {[&] { klicke(eins->Flaeche().Label1(1)); }, "", 1},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        EXPECT_EQ(seiten::seitenbau().Werkzeug, s.werkzeug);
        EXPECT_EQ(gedrueckt(), std::vector<int>{s.knopf}) << s.werkzeug;
    }
}

// A style from the format bar re-anchors the selected text: it stays selected, and cut, copy,
// delete and the tool window's order buttons stay on.
TEST_P(SeitenbedienungTest, NachEinerSchriftaenderungBleibenDieAuswahlbefehleAn)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, mitText("Eins")));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    klicke(eins->Flaeche().Label1(1));
    const werkzeuge::Knopfleiste* leiste = haupt.Werkzeugfenster()->tbrToolBar();
    const auto befehle = [&] {
        return std::vector<bool>{eins->Menue(QStringLiteral("mnuECut"))->isEnabled(),
                                 eins->Menue(QStringLiteral("mnuEDelete"))->isEnabled(),
                                 haupt.Knopf(shell::kKnopfCopy)->isEnabled(), leiste->Knopf(7)->isEnabled()};
    };
    ASSERT_EQ(befehle(), std::vector<bool>(4, true));
    haupt.Knopf(shell::kKnopfBold)->trigger();
    EXPECT_NE(kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Texte[1].Schrift.Fett, 0);
    EXPECT_TRUE(eins->Flaeche().Griffe().Sichtbar());
    EXPECT_EQ(befehle(), std::vector<bool>(4, true));
}

// The size and place of the selection in the status line belong to the page: they go when its
// window closes.
TEST_P(SeitenbedienungTest, DieAuswahlanzeigeGehtMitDerSeite)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, mitText("Eins")));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    klicke(eins->Flaeche().Label1(1));
    ASSERT_TRUE(haupt.StatusText()->text().startsWith(QStringLiteral("B:"))) << haupt.StatusText()->text().toStdString();
    eins->close();
    Runde();
    ASSERT_EQ(seite("Eins"), nullptr);
    EXPECT_EQ(haupt.StatusText()->text(), QString());
}

// A click on the empty page ends the selection whole: a text added with Shift afterwards is the only
// selected element, and the delete key takes only that one.
TEST_P(SeitenbedienungTest, NachEinemKlickAufDieLeereSeiteFuegtShiftZuNichtsHinzu)
{
    starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        mitText("Eins")("", seite);
        mitText("Zwei")("", seite);
        seite.Texte[2].Oben = 200;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    seiten::Seitenflaeche& flaeche = eins->Flaeche();
    klicke(flaeche.Label1(1));
    ASSERT_EQ(flaeche.AuswahlListe().size(), 1u);
    QWidget* leer = flaeche.PicWorkspace();
    maus(leer, QEvent::MouseButtonPress, QPoint(500, 400), Qt::LeftButton, Qt::LeftButton);
    maus(leer, QEvent::MouseButtonRelease, QPoint(500, 400), Qt::LeftButton, Qt::NoButton);
    Runde();
    EXPECT_FALSE(flaeche.Griffe().Sichtbar());
    klicke(flaeche.Label1(2), Qt::ShiftModifier);
    ASSERT_EQ(flaeche.AuswahlListe().size(), 1u);
    EXPECT_EQ(flaeche.AuswahlListe()[0].Nr, 2);
    eins->Menue(QStringLiteral("mnuEDelete"))->trigger();
    const album::tSeite& s = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    EXPECT_EQ(s.Texte[1].Frei, 0);
    EXPECT_NE(s.Texte[2].Frei, 0);
}

// A search field is dragged by its body as a text or a picture is: the first press selects it,
// the next one, with either button and away from the centre handle, drags it.
TEST_P(SeitenbedienungTest, EinSuchfeldLaesstSichAnSichSelbstZiehen)
{
    starte(legeAlbumAn({"Eins"}, [](const std::string&, album::tSeite& seite) {
        mitSuchfeld(seite, QRect(40, 80, 160, 30));
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    const album::tSuchElement& e = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Suchmaschinen[1];
    QWidget* feld = eins->Flaeche().SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    klicke(feld);
    ASSERT_EQ(eins->Flaeche().Auswahlzustand().FokusTyp, album::Elementart::Suchmaschine);
    QPoint erwartet(40, 80);
    for (const Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint start = feld->mapToGlobal(QPoint(8, 6));
        maus(feld, QEvent::MouseButtonPress, QPoint(8, 6), knopf, knopf);
        QWidget* ziel = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : feld;
        maus(ziel, QEvent::MouseMove, ziel->mapFromGlobal(start + QPoint(25, 20)), Qt::NoButton, knopf);
        maus(ziel, QEvent::MouseMove, ziel->mapFromGlobal(start + QPoint(50, 40)), Qt::NoButton, knopf);
        maus(ziel, QEvent::MouseButtonRelease, ziel->mapFromGlobal(start + QPoint(50, 40)), knopf, Qt::NoButton);
        erwartet += QPoint(50, 40);
        EXPECT_EQ(QPoint(e.Links, e.Oben), erwartet) << knopf;
        EXPECT_EQ(feld->pos(), erwartet) << knopf;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_P(SeitenbedienungTest, DasGezogeneDockpanelZeigtDieZoneUnterDerMaus)
{
    auto& o = kern().ProgrammOptionen;
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    o.WerkzeugSchwebend = album::kFalsch;
    haupt.PlatziereToolbar(shell::Rechts);
    ASSERT_TRUE(haupt.picDocked()->isVisible());
    QWidget* titel = haupt.picDocked()->findChild<QWidget*>(QStringLiteral("lblDocked"));
    ASSERT_NE(titel, nullptr);
    QWidget* mitte = haupt.centralWidget();
    const auto ueber = [&](QPoint p) {
        maus(titel, QEvent::MouseMove, titel->mapFromGlobal(mitte->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton);
        return haupt.DockZiehzone();
    };

    EXPECT_FALSE(haupt.DockZiehzone());
    maus(titel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    const int w = mitte->width();
    const int h = mitte->height();
    EXPECT_EQ(ueber({w / 2, h / 2}), shell::Schwebend);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    const QImage schwebend = QApplication::overrideCursor()->pixmap().toImage();
    EXPECT_EQ(ueber({1, h / 2}), shell::Links);
    const QImage links = QApplication::overrideCursor()->pixmap().toImage();
    EXPECT_NE(links, schwebend);
    EXPECT_EQ(ueber({w - 2, h / 2}), shell::Rechts);
    EXPECT_EQ(ueber({w / 2, 2}), shell::Oben);
    EXPECT_EQ(ueber({w / 2, h - 2}), shell::Unten);
    EXPECT_NE(QApplication::overrideCursor()->pixmap().toImage(), links);
    EXPECT_EQ(ueber({-50, -50}), -1);  // off the client area nothing is dropped
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // Dropped on the left: docked there, the pointer its own again.
    ueber({1, h / 2});
    maus(titel, QEvent::MouseButtonRelease, titel->mapFromGlobal(mitte->mapToGlobal(QPoint(1, h / 2))), Qt::LeftButton,
         Qt::NoButton);
    EXPECT_EQ(o.WerkzeugSeite, shell::Links);
    EXPECT_FALSE(haupt.DockZiehzone());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(haupt.Knopf(shell::kKnopfPlay)->isEnabled());

    // A double click on the panel's body floats the tools.
    doppelklicke(haupt.picDocked());
    EXPECT_FALSE(haupt.picDocked()->isVisible());
    EXPECT_TRUE(haupt.Werkzeugfenster()->isVisible());
    EXPECT_EQ(o.WerkzeugSeite, shell::Links);  // the side is kept for the next docking
}

TEST_P(SeitenbedienungTest, DasAngedocktePanelZiehtSeineKanteZurSeiteHin)
{
    auto& o = kern().ProgrammOptionen;
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    o.WerkzeugSchwebend = album::kFalsch;
    haupt.PlatziereToolbar(shell::Rechts);
    QWidget* panel = haupt.picDocked();
    QWidget* titel = panel->findChild<QWidget*>(QStringLiteral("lblDocked"));
    ASSERT_NE(titel, nullptr);
    QWidget* mitte = haupt.centralWidget();
    // The panel dragged by its title and dropped at p of the client area.
    const auto ziehe = [&](QPoint p) {
        maus(titel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        const QPoint ziel = titel->mapFromGlobal(mitte->mapToGlobal(p));
        maus(titel, QEvent::MouseMove, ziel, Qt::NoButton, Qt::LeftButton);
        maus(titel, QEvent::MouseButtonRelease, ziel, Qt::LeftButton, Qt::NoButton);
        mitte->layout()->activate();
    };
    const QColor grau(128, 128, 128), weiss(Qt::white), flaeche(192, 192, 192);
    struct Fall {
        shell::Seite seite;
        std::function<QPoint(int w, int h)> wohin;
        // Two pixels of the panel (SW × SH) beside the title and the tools, and the colours they show.
        std::function<std::array<QPoint, 2>(int sw, int sh)> punkte;
        QColor erster, zweiter;
    };
    const Fall faelle[] = {
        {shell::Oben, [](int w, int) { return QPoint(w / 2, 2); },
         [](int, int) { return std::array{QPoint(38, 1), QPoint(38, 2)}; }, grau, weiss},
        {shell::Unten, [](int w, int h) { return QPoint(w / 2, h - 2); },
         [](int, int sh) { return std::array{QPoint(38, sh - 2), QPoint(38, sh - 1)}; }, grau, weiss},
        {shell::Links, [](int, int h) { return QPoint(1, h / 2); },
         [](int, int sh) { return std::array{QPoint(1, sh - 3), QPoint(2, sh - 3)}; }, grau, weiss},
        {shell::Rechts, [](int w, int h) { return QPoint(w - 2, h / 2); },
         [](int, int sh) { return std::array{QPoint(1, sh - 3), QPoint(2, sh - 3)}; }, flaeche, flaeche},
    };
    for (const Fall& f : faelle) {
        ziehe(f.wohin(mitte->width(), mitte->height()));
        ASSERT_EQ(o.WerkzeugSeite, f.seite);
        ASSERT_TRUE(panel->isVisible());
        const QImage bild = panel->grab().toImage();
        const auto [a, b] = f.punkte(panel->width(), panel->height());
        EXPECT_EQ(bild.pixelColor(a).name(), f.erster.name()) << f.seite;
        EXPECT_EQ(bild.pixelColor(b).name(), f.zweiter.name()) << f.seite;
        // The title keeps clear of the left edge's lines.
        EXPECT_EQ(titel->x(), f.seite == shell::Links ? 3 : 2) << f.seite;
    }
}

TEST_P(SeitenbedienungTest, EinKlickMitDemBildwerkzeugSetztDasBildInSeinerGroesse)
{
    seiten::frmNotePad* eins = leereSeiteEins();
    ASSERT_NE(eins, nullptr);
    const std::string klein = bild("klein.png", 120, 90);
    const std::string gross = bild("gross.png", 3000, 1000);
    const auto setzeMitKlick = [&](const std::string& datei, QPoint p) {
        // The picture dialog comes up on the new picture: its file is chosen, then OK.
        EXPECT_FALSE(fuegeBildEin(eins, datei, p, p, [](bilddialog::frmFrageBild& d) {
                         static_cast<QAbstractButton*>(d.Steuerung(QStringLiteral("CmdSuchen")))->click();
                     }).empty());
    };
    mMeldungen->gezeigt.clear();
    setzeMitKlick(klein, QPoint(100, 80));
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    ASSERT_EQ(d.Bilder.size(), 2u);
    EXPECT_EQ(d.Bilder[1].Bilddatei, klein);
    EXPECT_EQ(d.Bilder[1].Links, 100);
    EXPECT_EQ(d.Bilder[1].Oben, 80);
    EXPECT_EQ(d.Bilder[1].Breite, 120);  // its own size
    EXPECT_EQ(d.Bilder[1].Hoehe, 90);
    ASSERT_NE(eins->Flaeche().Image1(1), nullptr);
    EXPECT_EQ(eins->Flaeche().Image1(1)->size(), QSize(120, 90));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // A picture larger than the page shown is shrunk to it, in its proportions.
    setzeMitKlick(gross, QPoint(10, 10));
    ASSERT_EQ(d.Bilder.size(), 3u);
    const seiten::Sichtbereich sicht = eins->Flaeche().Sicht();
    EXPECT_LE(d.Bilder[2].Breite, sicht.skalaBreite);
    EXPECT_GE(d.Bilder[2].Breite, sicht.skalaBreite - 10);
    EXPECT_NEAR(static_cast<double>(d.Bilder[2].Breite) / d.Bilder[2].Hoehe, 3.0, 0.03);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A portrait put into a near-square box drawn with the picture tool of the page's Insert menu keeps
// its proportions: in the picture dialog's preview and on the page.
TEST_P(SeitenbedienungTest, EinHochformatBehaeltInVorschauUndSeiteSeineProportionen)
{
    seiten::frmNotePad* eins = leereSeiteEins();
    ASSERT_NE(eins, nullptr);
    QSize vorschau;
    ASSERT_FALSE(fuegeBildEin(eins, bild("hoch.png", 60, 90), QPoint(40, 40), QPoint(240, 210),
                              [&](bilddialog::frmFrageBild& d) { vorschau = d.Steuerung(QStringLiteral("Image1"))->size(); })
                     .empty());
    ASSERT_GT(vorschau.height(), 0);
    EXPECT_NEAR(static_cast<double>(vorschau.width()) / vorschau.height(), 2.0 / 3.0, 0.02);
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    ASSERT_EQ(d.Bilder.size(), 2u);
    EXPECT_NE(d.Bilder[1].Proportional, 0);
    ASSERT_NE(eins->Flaeche().Image1(1), nullptr);
    const QSize gezeigt = eins->Flaeche().Image1(1)->size();
    EXPECT_EQ(gezeigt.height(), 170);
    EXPECT_NEAR(static_cast<double>(gezeigt.width()) / gezeigt.height(), 2.0 / 3.0, 0.02);
}

// A step whose snapshot cannot be written is done and entered all the same, and the page window
// says why; its undo then finds no snapshot, leaves the page as it is and says so. The toolbar's
// buttons, on a text selected by a click.
TEST_P(SeitenbedienungTest, EinSchrittOhneSchnappschussMeldetSichUeberDasSeitenfenster)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, mitText("Weg")));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    Runde();
    // "Temp" in the program folder, made at the start, becomes a file: no snapshot can go there.
    const std::string temp = kern().Programmpfad + "Temp";
    std::filesystem::remove_all(temp);
    testhilfe::SchreibeBytes(temp, {'x'});
    ASSERT_NE(eins->Flaeche().Label1(1), nullptr);
    klicke(eins->Flaeche().Label1(1));
    ASSERT_TRUE(haupt.Knopf(shell::kKnopfDelete)->isEnabled());
    mMeldungen->gezeigt.clear();
    haupt.Knopf(shell::kKnopfDelete)->trigger();
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    EXPECT_NE(d.Texte[1].Frei, 0);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string speichern = englisch() ? "Error while saving the file: " : "Fehler beim speichern der Datei: ";
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind(speichern + temp + "/", 0), 0u)
        << mMeldungen->gezeigt[0].text;
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, englisch() ? "Error" : "Fehler");

    ASSERT_TRUE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());
    std::filesystem::remove(temp);
    haupt.Knopf(shell::kKnopfUndo)->trigger();
    EXPECT_NE(d.Texte[1].Frei, 0);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    const std::string undo = englisch() ? "Error while editing the UNDO: \r" : "Fehler beim bearbeiten vom UNDO: \r";
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind(undo, 0), 0u)
        << mMeldungen->gezeigt[1].text;
    EXPECT_EQ(mMeldungen->gezeigt[1].stil, album::Stil::Stopp);
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, englisch() ? "Error" : "Fehler");
}

// Texts deleted together (the page's delete command, the toolbar's cut) come back under the
// toolbar's undo each with its own number, also when another part of the program put a text on the
// open page meanwhile, without a step, and it took the number of one of them; the toolbar's redo
// takes exactly them away again, and the next undo brings them back alike.
TEST_P(SeitenbedienungTest, GemeinsamGeloeschteTexteKommenJederUnterEigenerNummerZurueck)
{
    const auto fuenfTexte = [](const std::string& name, album::tSeite& seite) {
        for (int t = 1; t <= 5; ++t) {
            mitText("T" + std::to_string(t))(name, seite);
            seite.Texte.back().Anzeigetext() = "T" + std::to_string(t);
            seite.Texte.back().Oben = static_cast<int16_t>(40 * t);
        }
    };
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, fuenfTexte));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    Runde();
    const int16_t slot = static_cast<int16_t>(eins->Slot());
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(slot)];
    // The texts on the page by number, as their labels show them.
    const auto texte = [&] {
        std::map<int32_t, std::string> da;
        for (size_t n = 1; n < d.Texte.size(); ++n)
            if (d.Texte[n].Frei == 0) {
                const seiten::Textfeld* label = eins->Flaeche().Label1(static_cast<int32_t>(n));
                da[static_cast<int32_t>(n)] = label ? label->Caption().toStdString() : "?";
            }
        return da;
    };
    struct Runde {
        std::function<void()> loesche;
        int32_t erster, zweiter;  // selected by a click, then by a click with Shift
        const char* fremd;        // the text that takes the lowest free number before the undo
        std::map<int32_t, std::string> danach;
    };
    const Runde runden[] = {
        {[eins] { eins->Menue(QStringLiteral("mnuEDelete"))->trigger(); }, 5, 3, "Neu1",
         {{1, "T1"}, {2, "T2"}, {3, "Neu1"}, {4, "T4"}, {5, "T5"}, {6, "T3"}}},
        {[&haupt] { haupt.Knopf(shell::kKnopfCut)->trigger(); }, 6, 5, "Neu2",
         {{1, "T1"}, {2, "T2"}, {3, "Neu1"}, {4, "T4"}, {5, "Neu2"}, {6, "T3"}, {7, "T5"}}},
    };
    for (const Runde& r : runden) {
        SCOPED_TRACE(r.fremd);
        klicke(eins->Flaeche().Label1(r.erster));
        klicke(eins->Flaeche().Label1(r.zweiter), Qt::ShiftModifier);
        r.loesche();
        ASSERT_NE(d.Texte[static_cast<size_t>(r.erster)].Frei, 0);
        ASSERT_NE(d.Texte[static_cast<size_t>(r.zweiter)].Frei, 0);
        const int16_t nr = album::NeuesTextElement(slot);
        kern().SeitenDaten[static_cast<size_t>(slot)].Texte[static_cast<size_t>(nr)].Eingabetext = r.fremd;
        kern().SeitenDaten[static_cast<size_t>(slot)].Texte[static_cast<size_t>(nr)].Anzeigetext() = r.fremd;
        (void)geometrie::ElementAnordnen(slot, nr, album::Elementart::Text, "neu");
        eins->NeuZeichnen();
        const auto ohne = texte();

        haupt.Knopf(shell::kKnopfUndo)->trigger();
        EXPECT_EQ(texte(), r.danach);
        haupt.Knopf(shell::kKnopfRedo)->trigger();
        EXPECT_EQ(texte(), ohne);
        haupt.Knopf(shell::kKnopfUndo)->trigger();
        EXPECT_EQ(texte(), r.danach);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A contents page remade while its window is open (the special pages' dialog, "yes" to
// overwriting it) holds none of the texts its window's steps name: nothing is left to take back,
// and an undo called all the same brings no text of the page before back onto the new one.
TEST_P(SeitenbedienungTest, EinNeuGemachtesInhaltsverzeichnisNimmtNichtsMehrZurueck)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Zwei", "Drei"}));
    const auto nurInhalt = [&haupt] {
        (void)mitDialog([&haupt] { haupt.Menue(QStringLiteral("mnuGenerieren"))->trigger(); },
                        [](QDialog& d) {
                            auto& generator = dynamic_cast<exportui::FrmGenerator&>(d);
                            for (QCheckBox* box : generator.findChildren<QCheckBox*>())
                                box->setChecked(box == generator.ChkInhalt());
                            generator.OK_Click();
                        });
    };
    nurInhalt();
    const std::string titel = englisch() ? "AlbumDirectory" : "Inhalt";
    seiten::frmNotePad* inhalt = seite(titel);
    ASSERT_NE(inhalt, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(inhalt);
    Runde();
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(inhalt->Slot())];
    const auto texte = [&d] {
        std::multiset<std::string> da;
        for (size_t n = 1; n < d.Texte.size(); ++n)
            if (d.Texte[n].Frei == 0)
                da.insert(d.Texte[n].Eingabetext);
        return da;
    };
    ASSERT_EQ(texte(), (std::multiset<std::string>{titel, "Eins", "Zwei", "Drei"}));
    klicke(inhalt->Flaeche().Label1(4));
    haupt.Knopf(shell::kKnopfDelete)->trigger();
    ASSERT_EQ(texte().count("Drei"), 0u);
    ASSERT_TRUE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());

    mMeldungen->antworten = {"ja"};
    nurInhalt();
    ASSERT_EQ(seite(titel), inhalt);
    const auto neu = texte();
    EXPECT_EQ(neu, (std::multiset<std::string>{titel, "Eins", "Zwei", "Drei"}));
    EXPECT_FALSE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());
    static_cast<album::ISeitenFenster*>(inhalt)->MachUndo();
    EXPECT_EQ(texte(), neu);
}

// A shipped design loaded into an album whose special pages were made in another one: the front
// cover's title, the contents' lines and the picture index's captions show in the new design's
// link colour on the album's pages, and the web album writes each of them in the colour its page
// shows, as it does for an album made in that design.
TEST_P(SeitenbedienungTest, DieLinksEinesNeuGeladenenDesignsSindImWebAlbumWieAufDenSeiten)
{
    ASSERT_FALSE(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()));
    const std::string katalog = kern().Programmpfad + "Vorlagen/";
    const std::string foto = bild("foto.png", 120, 90);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
        mitBild(seite, foto, QRect(40, 120, 120, 90));
    }));
    // Extras › Vorlagen, "Vorlage laden", the design chosen in the catalogue.
    const auto ladeDesign = [&](const std::string& name) {
        mDialoge->bildauswahlen = {album::BildwahlAus(katalog + name + ".jpg")};
        options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuVorlagen");
        ASSERT_NE(optionen, nullptr);
        optionen->findChild<QAbstractButton*>(QStringLiteral("cmdVorlageLaden"))->click();
        Runde();
    };
    ladeDesign("Marina");
    EXPECT_EQ(mitDialog([&haupt] { haupt.Menue(QStringLiteral("mnuGenerieren"))->trigger(); },
                        [](QDialog& d) { dynamic_cast<exportui::FrmGenerator&>(d).OK_Click(); }),
              "exportui::FrmGenerator");
    ladeDesign("Galerie");
    const int32_t gold = kern().AlbumDaten.Schriften.LinkNeu.Farbe;
    ASSERT_NE(kern().AlbumDaten.Schriften.LinkformatAktiv, 0);

    // The linked texts of the special pages as their windows show them: text number and colour.
    const std::vector<std::string> spezial = englisch() ? std::vector<std::string>{"FrontCover", "AlbumDirectory", "PicIndex"}
                                                        : std::vector<std::string>{"Umschlag Vorne", "Inhalt", "BildIndex"};
    std::map<std::string, std::map<size_t, std::string>> gezeigt;
    for (const std::string& name : spezial) {
        seiten::frmNotePad* fenster = seite(name);
        ASSERT_NE(fenster, nullptr) << name;
        const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(fenster->Slot())];
        for (size_t n = 1; n < d.Texte.size(); ++n)
            if (d.Texte[n].Frei == 0 && !d.Texte[n].Hyperlink.empty()) {
                seiten::Textfeld* label = fenster->Flaeche().Label1(static_cast<int32_t>(n));
                ASSERT_NE(label, nullptr);
                gezeigt[name][n] = label->palette().color(QPalette::WindowText).name().toStdString();
                EXPECT_EQ(gezeigt[name][n], platform::AlsQColor(gold).name().toStdString()) << name << " text " << n;
            }
        EXPECT_FALSE(gezeigt[name].empty()) << name;
    }

    // Extras › HTMLAlbum generieren into the album's own web folder, proposed by the chooser.
    const auto auswahl = programmlauf::SobaldOffen<exportui::frmAuswahl>([](exportui::frmAuswahl& fenster) {
        fenster.findChild<QPushButton*>(QStringLiteral("cmsStarten"))->click();
    });
    const auto wahl = programmlauf::SobaldOffen<hauptfenster::PfadSuchen>([](hauptfenster::PfadSuchen& fenster) {
        QTest::keyClick(fenster.txtOrdner(), Qt::Key_Return);
    });
    QTimer::singleShot(0, haupt.Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
    ASSERT_TRUE(WarteBis([&] { return *auswahl && *wahl && !QApplication::activeModalWidget() && !programmlauf::ExportfensterOffen(); }));

    // Each linked text's colour in the page written, beside the one its window shows.
    const QRegularExpression textfeld(QStringLiteral("<div class=\"e\" id=\"text(\\d+)\" style=\"[^\"]*;color:#([0-9A-F]{6});"));
    for (const std::string& name : spezial) {
        QFile datei(QString::fromStdString(mOrdner + webexport::kWebordner + "/" + name + ".htm"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
        const QString html = QString::fromUtf8(datei.readAll());
        std::map<size_t, std::string> geschrieben;
        for (auto treffer = textfeld.globalMatch(html); treffer.hasNext();) {
            const QRegularExpressionMatch t = treffer.next();
            const size_t n = t.captured(1).toULong();
            if (gezeigt[name].count(n) != 0)
                geschrieben[n] = QColor(QStringLiteral("#") + t.captured(2)).name().toStdString();
        }
        EXPECT_EQ(geschrieben, gezeigt[name]) << name;
    }
}

// A picture placed with the picture tool and chosen in the picture explorer by its typed name: the
// page shows what the picture dialog read of the file. The file is replaced by a green picture
// between that read and the dialog's OK, so a second decode on the way to the page shows green.
TEST_P(SeitenbedienungTest, EinImExplorerGewaehltesBildWirdEinmalGelesen)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    album::SetzeDialogdienst(std::make_shared<programmlauf::EchteBildauswahl>());
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const std::string datei = bild("strand.png", 120, 90, Qt::blue);
    kern().ProgrammOptionen.Startdatei = mOrdner;
    bool gewaehlt = false;
    QTimer explorer;
    explorer.setInterval(10);
    QObject::connect(&explorer, &QTimer::timeout, [&] {
        if (gewaehlt || !explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        gewaehlt = true;
        fenster.txtDateiname->setText(QStringLiteral("strand.png"));
        emit fenster.txtDateiname->textEdited(fenster.txtDateiname->text());  // as typed
        fenster.cmdOeffnen_Click();
    });
    explorer.start();
    eins->Menue(QStringLiteral("mnuBild"))->trigger();
    QWidget* flaeche = eins->Flaeche().PicWorkspace();
    const std::string dialog = mitDialog(
        [&] {
            maus(flaeche, QEvent::MouseButtonPress, {60, 50}, Qt::LeftButton, Qt::LeftButton);
            maus(flaeche, QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton, Qt::NoButton);
        },
        [&](QDialog& d) {
            (void)bild("strand.png", 120, 90, Qt::green);
            static_cast<QAbstractButton*>(dynamic_cast<bilddialog::frmFrageBild&>(d).Steuerung(QStringLiteral("OK")))->click();
        });
    EXPECT_FALSE(dialog.empty());
    EXPECT_TRUE(gewaehlt);
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    ASSERT_EQ(d.Bilder.size(), 2u);
    EXPECT_EQ(d.Bilder[1].Bilddatei, datei);
    ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
    QVariant wert;
    ASSERT_FALSE(steuerung::Hole(eins->Flaeche().Image1(1), QStringLiteral("Picture"), wert));
    const QImage gezeigt = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
    ASSERT_FALSE(gezeigt.isNull());
    EXPECT_EQ(gezeigt.pixelColor(gezeigt.width() / 2, gezeigt.height() / 2), QColor(Qt::blue));
}

// A new album's navigation buttons carry their words in the program's language: the words are
// drawn in the stock pictures, so each language has its own.
TEST_P(SeitenbedienungTest, EinNeuesAlbumBekommtKnoepfeInDerSpracheDesProgramms)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    // The program folder holds what the program ships, as every user's does.
    ASSERT_FALSE(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()));
    haupt.Menue(QStringLiteral("mnuNeuAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    Runde();
    const auto& a = kern().AlbumDaten;
    ASSERT_EQ(a.Seitenanzahl, 1);
    const album::tNavigation& nav = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)].Navigation;
    const std::vector<std::string> erwartet = englisch()
                                                  ? std::vector<std::string>{"ButtonBack.jpg", "ButtonContents.jpg", "ButtonNext.jpg"}
                                                  : std::vector<std::string>{"ButtonZurück.jpg", "ButtonInhalt.jpg", "ButtonVor.jpg"};
    const std::vector<std::string> bilder{nav.BildZurueck, nav.BildInhalt, nav.BildVor};
    for (size_t i = 0; i < bilder.size(); ++i) {
        EXPECT_EQ(std::filesystem::path(bilder[i]).filename().string(), erwartet[i]);
        EXPECT_TRUE(std::filesystem::is_regular_file(bilder[i])) << bilder[i];
    }
    const auto* unter = haupt.Arbeitsflaeche()->currentSubWindow();
    const auto* neu = dynamic_cast<const seiten::frmNotePad*>(unter);
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(WarteBis([&] { return programmlauf::SeitenGeladen(haupt); }));  // the buttons' pictures
    for (const QLabel* knopf : {neu->Flaeche().PicZurueck(), neu->Flaeche().PicInhalt(), neu->Flaeche().PicVor()})
        EXPECT_EQ(knopf->pixmap().size(), QSize(88, 33));
}

TEST_P(SeitenbedienungTest, EinPanoramaZiehtImSpielmodusLangsamDurchSeinBild)
{
    const std::string breit = bild("breit.png", 1600, 200);
    {
        QImage b(1600, 200, QImage::Format_RGB32);
        for (int x = 0; x < 1600; ++x)
            for (int y = 0; y < 200; ++y)
                b.setPixel(x, y, qRgb(x % 256, (x / 7) % 256, y));
        ASSERT_TRUE(b.save(QString::fromStdString(breit)));
    }
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
        setzePanorama(seite, breit, 20).Panoramabilder[0].Rundum = album::kWahr;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    QWidget* panorama = eins->Flaeche().Panorbit1(1);
    ASSERT_NE(panorama, nullptr);
    // The picture is read once the start-up timer of a second has passed; until then the control
    // shows its grey placeholder. The picture's colours are nowhere grey where the view looks.
    const auto zeigtBild = [&] {
        const QImage b = panorama->grab().toImage();
        constexpr std::array<int, 3> spalten{30, 90, 150};
        return std::any_of(spalten.begin(), spalten.end(), [&](int x) {
            const QRgb p = b.pixel(x, 75);
            return qRed(p) != qBlue(p) || qGreen(p) != qBlue(p);
        });
    };
    ASSERT_TRUE(WarteBis(zeigtBild));
    // Edit mode: with its picture in, it stands still.
    Warte(300);
    const QImage still = panorama->grab().toImage();
    Warte(300);
    EXPECT_EQ(panorama->grab().toImage(), still);

    haupt.Knopf(shell::kKnopfPlay)->trigger();
    const QImage anfang = panorama->grab().toImage();
    EXPECT_TRUE(WarteBis([&] { return panorama->grab().toImage() != anfang; }));
    haupt.Knopf(shell::kKnopfStop)->trigger();
    const QImage halt = panorama->grab().toImage();
    Warte(300);
    EXPECT_EQ(panorama->grab().toImage(), halt);
}

// A panorama whose picture is a PNG or a TIFF, which the page reads, shows it on its page.
TEST_P(SeitenbedienungTest, EinPanoramaZeigtSeinPngUndSeinTiff)
{
    struct Fall {
        const char* name;
        QRgb farbe;
    };
    const std::array<Fall, 2> faelle = {Fall{"weit.png", qRgb(200, 40, 90)}, Fall{"weit.tif", qRgb(30, 170, 60)}};
    for (const Fall& f : faelle) {
        QImage b(900, 150, QImage::Format_RGB32);
        b.fill(f.farbe);
        ASSERT_TRUE(imaging::SpeichereBild(steuerung::AlsPicture(b), pfad(f.name), 0)) << f.name;
    }
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
        for (const Fall& f : faelle)
            setzePanorama(seite, pfad(f.name), static_cast<int16_t>(20 + 320 * seite.Panoramen.size()));
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    for (int32_t nr = 1; nr <= 2; ++nr) {
        const Fall& f = faelle[static_cast<size_t>(nr - 1)];
        SCOPED_TRACE(f.name);
        QWidget* panorama = eins->Flaeche().Panorbit1(nr);
        ASSERT_NE(panorama, nullptr);
        EXPECT_TRUE(WarteBis([&] { return panorama->grab().toImage().pixel(150, 75) == f.farbe; }));
    }
}

// An album opened while play mode runs comes back playing on every page, made from its pictures:
// each picture is in its box, each effect covers a copy of it, the stop button stays on and stops.
TEST_P(SeitenbedienungTest, EinImSpielmodusGeoeffnetesAlbumSpieltAufJederSeiteMitAllenBildern)
{
    const std::vector<std::string> namen = {"Eins", "Zwei", "Drei"};
    std::vector<std::string> fotos;
    for (int i = 0; i < 6; ++i)
        fotos.push_back(bild("foto" + std::to_string(i) + ".jpg", 1600, 1200, QColor(40 * i, 120, 200 - 30 * i)));
    size_t naechstes = 0;
    const std::string album = legeAlbumAn(namen, [&](const std::string&, album::tSeite& seite) {
        for (int i = 0; i < 2; ++i) {
            album::tBildElement b;
            b.Links = static_cast<int16_t>(20 + 260 * i);
            b.Oben = 60;
            b.Breite = 240;
            b.Hoehe = 180;
            b.Bilddatei = fotos[naechstes++];
            if (i == 0)
                b.EffektTag() = "Snow, 40, 11,0,0,0,";
            seite.Bilder.push_back(b);
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        }
    });
    hauptfenster::frmMDI& haupt = starte(album);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    mDialoge->dateien.push_back(album);
    QAction* oeffnen = haupt.findChild<QAction*>(QStringLiteral("mnuOeffneAlbum"));
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();

    // The pages play together once every picture is in, read beside the window.
    EXPECT_FALSE(haupt.Knopf(shell::kKnopfPlay)->isEnabled());
    EXPECT_TRUE(haupt.Knopf(shell::kKnopfStop)->isEnabled());
    ASSERT_TRUE(WarteBis([&] {
        return std::all_of(namen.begin(), namen.end(), [&](const std::string& name) {
            return seite(name) && seite(name)->Flaeche().Controls().Item(QStringLiteral("uscRainFx1"));
        });
    }));
    EXPECT_EQ(seiten::seitenbau().Playmodus, album::kWahr);
    naechstes = 0;
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        seiten::frmNotePad* s = seite(name);
        ASSERT_NE(s, nullptr);
        seiten::Seitenflaeche& f = s->Flaeche();
        // Every element's picture is in; the page's own (its buttons) may still come.
        EXPECT_FALSE(f.Lader().LaedtElemente());
        for (int32_t n = 1; n <= 2; ++n) {
            QVariant wert;
            ASSERT_FALSE(steuerung::Hole(f.Image1(n), QStringLiteral("Picture"), wert));
            const QImage gezeigt = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
            ASSERT_FALSE(gezeigt.isNull()) << n;
            const QColor soll(40 * static_cast<int>(naechstes), 120, 200 - 30 * static_cast<int>(naechstes));
            ++naechstes;
            const QColor mitte = gezeigt.pixelColor(gezeigt.width() / 2, gezeigt.height() / 2);
            EXPECT_LE(std::abs(mitte.red() - soll.red()) + std::abs(mitte.blue() - soll.blue()), 12) << n;
        }
        steuerung::Extender* schnee = f.Controls().Item(QStringLiteral("uscRainFx1"));
        ASSERT_NE(schnee, nullptr);
        EXPECT_TRUE(schnee->Visible());
        EXPECT_FALSE(f.Image1(1)->isVisibleTo(f.PicWorkspace()));
        QVariant kopie;
        ASSERT_FALSE(steuerung::Hole(schnee->Object(), QStringLiteral("Picture"), kopie));
        EXPECT_FALSE(steuerung::AlsQImage(kopie.value<platform::PicturePtr>()).isNull());
    }

    haupt.Knopf(shell::kKnopfStop)->trigger();
    EXPECT_EQ(seiten::seitenbau().Playmodus, album::kFalsch);
    for (const std::string& name : namen) {
        seiten::Seitenflaeche& f = seite(name)->Flaeche();
        EXPECT_EQ(f.Controls().Item(QStringLiteral("uscRainFx1")), nullptr) << name;
        EXPECT_TRUE(f.Image1(1)->isVisibleTo(f.PicWorkspace())) << name;
    }
}

using testhilfe::Oeffnungen;

// A new page from the toolbar reads its background, its three buttons and its picture once each.
TEST_P(SeitenbedienungTest, EineNeueSeiteLiestJedesBildEinmal)
{
    std::filesystem::create_directories(pfad("bilder"));
    const std::string album = legeAlbumAn({"Eins"});
    hauptfenster::frmMDI& haupt = starte(album);
    auto& vorlage = kern().AlbumDaten.Seitenvorlage;
    const std::vector<std::pair<std::string*, QColor>> bilder{{&vorlage.Hintergrundbild, Qt::gray},
                                                             {&vorlage.Navigation.BildZurueck, Qt::red},
                                                             {&vorlage.Navigation.BildInhalt, Qt::green},
                                                             {&vorlage.Navigation.BildVor, Qt::blue}};
    int nr = 0;
    for (const auto& [feld, farbe] : bilder)
        *feld = bild("bilder/b" + std::to_string(++nr) + ".jpg", 40, 30, farbe);
    // And a framed picture, shown the scaled way.
    album::tBildElement foto;
    foto.Links = 20;
    foto.Oben = 60;
    foto.Breite = 200;
    foto.Hoehe = 150;
    foto.Bilddatei = bild("bilder/b" + std::to_string(++nr) + ".jpg", 800, 600, Qt::darkCyan);
    foto.RahmenTag() = "6,1,1,0,None,1,";
    foto.EffektTag() = "Snow, 40, 11,0,0,0,";
    vorlage.Bilder.push_back(foto);
    vorlage.Reihenfolge.push_back({static_cast<int32_t>(vorlage.Bilder.size() - 1), "bild"});
    Oeffnungen oeffnungen(pfad("bilder"));
    // One picture worker: the page's picture, read through the descriptor its judgement opened
    // (which the decoder opens anew by its path), counts as one open only while no other file's
    // open falls between the two.
    {
        const testhilfe::Fadenzahl einer(1);
        haupt.Knopf(shell::kKnopfNeueSeite)->trigger();
        ASSERT_TRUE(WarteBis([&] { return programmlauf::SeitenGeladen(haupt); }));
        Runde();
    }
    const auto gezaehlt = oeffnungen.Zaehle();
    for (int i = 1; i <= nr; ++i) {
        const std::string name = "b" + std::to_string(i) + ".jpg";
        const auto it = gezaehlt.find(name);
        EXPECT_EQ(it == gezaehlt.end() ? 0 : it->second, 1) << name;
    }
}

// Lake, rain and snow in play mode work on the whole photo at its box's size, whether the album
// loads its pictures reduced or whole (the box then scales the photo only as it paints).
TEST_P(SeitenbedienungTest, EffekteImSpielmodusZeigenDasGanzeFotoImKasten)
{
    // Four quarters of their own colour: a corner at 1:1 shows only the top-left one.
    QImage foto(800, 600, QImage::Format_RGB32);
    const std::array<QColor, 4> viertel{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            foto.setPixelColor(x, y, viertel[static_cast<size_t>((y >= 300 ? 2 : 0) + (x >= 400 ? 1 : 0))]);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("viertel.jpg")), nullptr, 95));
    struct Fall {
        const char* effekt;
        const char* steuerelement;
        QPointF stelle;  // where in the box, as parts of its size
        QColor farbe;    // the quarter seen there
    };
    // The lake's lower half is its reflection: its upper right is the photo's upper right.
    const std::vector<Fall> faelle{{"Snow, 40, 11,0,0,0,", "uscRainFx1", {0.8, 0.8}, Qt::yellow},
                                   {"Rain, 40, 11,0,0,0,", "uscRainFx2", {0.8, 0.8}, Qt::yellow},
                                   {"Lake, 80, 50,0,0,0,", "uscLakeFx3", {0.8, 0.2}, Qt::green}};
    for (const bool verkleinert : {true, false}) {
        SCOPED_TRACE(verkleinert ? "reduced" : "whole");
        mProgramm.reset();
        const std::string album = legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
            kern().AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
            for (size_t i = 0; i < faelle.size(); ++i) {
                album::tBildElement b;
                b.Links = static_cast<int16_t>(20 + 260 * i);
                b.Oben = 60;
                b.Breite = 240;
                b.Hoehe = 180;
                b.Bilddatei = pfad("viertel.jpg");
                b.EffektTag() = faelle[i].effekt;
                seite.Bilder.push_back(b);
                seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
            }
        });
        hauptfenster::frmMDI& haupt = starte(album);
        seiten::frmNotePad* eins = seite("Eins");
        ASSERT_NE(eins, nullptr);
        ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
        haupt.Knopf(shell::kKnopfPlay)->trigger();
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.effekt);
            steuerung::Extender* effekt = eins->Flaeche().Controls().Item(QString::fromUtf8(fall.steuerelement));
            ASSERT_NE(effekt, nullptr);
            QVariant wert;
            ASSERT_FALSE(steuerung::Hole(effekt->Object(), QStringLiteral("Picture"), wert));
            const QImage bild = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
            EXPECT_EQ(bild.size(), QSize(240, 180));
            const QColor gesehen = bild.pixelColor(static_cast<int>(fall.stelle.x() * bild.width()),
                                                   static_cast<int>(fall.stelle.y() * bild.height()));
            EXPECT_LE(std::abs(gesehen.red() - fall.farbe.red()) + std::abs(gesehen.green() - fall.farbe.green()) +
                          std::abs(gesehen.blue() - fall.farbe.blue()),
                      40)
                << gesehen.name().toStdString();
        }
        haupt.Knopf(shell::kKnopfStop)->trigger();
    }
}

// The wizard fills its pages through this: every photo keeps its proportions inside the starting
// box, also where the album's own option would stretch them, and a photo turned by its EXIF
// orientation counts upright.
TEST_P(SeitenbedienungTest, DerAssistentSetztFotosInIhrenProportionen)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    kern().AlbumDaten.Seitenverhaeltnis = album::kFalsch;
    const std::string hoch = bild("hoch.jpg", 300, 400, Qt::red);
    const std::string breit = bild("breit.jpg", 600, 400, Qt::green);
    const std::string gedreht = pfad("gedreht.jpg");
    {
        QImage b(400, 300, QImage::Format_RGB32);
        b.fill(Qt::blue);
        QImageWriter schreiber(QString::fromStdString(gedreht), "jpeg");
        schreiber.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(schreiber.write(b));
    }
    for (const char* rahmen : {"", "6,50,50,0,None,1,"}) {
        SCOPED_TRACE(rahmen);
        album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
        const size_t vorher = d.Bilder.size();
        d.Navigation.Rahmen() = rahmen;
        std::optional<size_t> platziert;
        ASSERT_TRUE(eins->FuegeBilderEin({hoch, breit, gedreht}, 40, 120, {}, [&](size_t n, std::optional<album::Nachricht>) { platziert = n; }));
        ASSERT_TRUE(WarteBis([&] { return platziert.has_value(); }));
        EXPECT_EQ(*platziert, 3u);
        ASSERT_EQ(d.Bilder.size(), vorher + 3);
        const QSize soll[] = {{225, 300}, {450, 300}, {225, 300}};  // inside 500 x 300
        for (size_t i = 0; i < 3; ++i) {
            const album::tBildElement& b = d.Bilder[vorher + i];
            EXPECT_EQ(QSize(b.Breite, b.Hoehe), soll[i]) << i;
            EXPECT_EQ(QSize(b.SkaliertGezeichnet().breite, b.SkaliertGezeichnet().hoehe), soll[i]) << i;
            EXPECT_EQ(eins->Flaeche().Image1(static_cast<int32_t>(vorher + i))->size(), soll[i]) << i;
        }
    }
}

// An album just opened shows no selection on any page; a double click on a picture whose dialog is
// left without a change leaves nothing to undo and the page unchanged.
TEST_P(SeitenbedienungTest, NachDemOeffnenIstNichtsGewaehltUndEinDoppelklickOhneAenderungIstKeinSchritt)
{
    const std::string foto = bild("foto.png", 160, 120);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn(
        {"Eins", "Zwei"}, [&](const std::string&, album::tSeite& s) { mitBild(s, foto, QRect(40, 60, 160, 120)); }));
    for (const char* name : {"Eins", "Zwei"}) {
        seiten::frmNotePad* fenster = seite(name);
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->Flaeche().AuswahlListe().empty()) << name;
        EXPECT_FALSE(fenster->Flaeche().Griffe().Sichtbar()) << name;
    }
    seiten::frmNotePad* eins = seite("Eins");
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    ASSERT_FALSE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());
    const album::tSeite vorher = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    // The second click of the double click lands on the selected picture and moves nothing; the
    // dialog it opens is cancelled.
    const std::string dialog = mitDialog([&] { doppelklicke(eins->Flaeche().Image1(1)); }, [](QDialog& d) {
        auto& bilddialog = dynamic_cast<bilddialog::frmFrageBild&>(d);
        static_cast<QAbstractButton*>(bilddialog.Steuerung(QStringLiteral("Abbrechen")))->click();
    });
    EXPECT_FALSE(dialog.empty());
    EXPECT_FALSE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(eins->Slot())].Geaendert, 0);
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(eins->Slot())], vorher);
}

// A photo kept to its proportions in a taller box keeps its height as the arrow keys move it a
// pixel at a time: at odd and even heights alike it stays 75 pixels high.
TEST_P(SeitenbedienungTest, EinMittigGesetztesBildBehaeltBeimVerschiebenSeineHoehe)
{
    const std::string foto = bild("foto.png", 400, 300);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) {
        album::tBildElement& b = mitBild(s, foto, QRect(40, 41, 100, 80));
        b.Proportional = album::kWahr;
        b.OriginalBreite = 400;
        b.OriginalHoehe = 300;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const album::tBildElement& b = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Bilder[1];
    // 4:3 in 100 × 80 is 100 × 75, centred: 2.5 pixels above and below, rounded to 3 and 2.
    EXPECT_EQ(QRect(b.Links, b.Oben, b.Breite, b.Hoehe), QRect(40, 44, 100, 75));
    steuerung::Steuerelement* box = eins->Flaeche().Image1(1);
    ASSERT_NE(box, nullptr);
    klicke(box);
    QWidget* griff = eins->Flaeche().Griffe().Griff(8);
    ASSERT_TRUE(griff && griff->isVisible());
    for (int schritt = 1; schritt <= 4; ++schritt) {
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(griff, &runter);
        SCOPED_TRACE(schritt);
        EXPECT_EQ(QRect(b.Links, b.Oben, b.Breite, b.Hoehe), QRect(40, 44 + schritt, 100, 75));
        EXPECT_EQ(box->geometry(), QRect(40, 44 + schritt, 100, 75));
    }
}

// A picture dragged by its body lands on the grid confirmed in the options at the drag's start,
// as a handle and an arrow key do: the first grid of 100, then, without any key between, a grid of 30.
TEST_P(SeitenbedienungTest, EinAmBildSelbstGezogenesBildRastetImGeradeGeltendenRasterEin)
{
    const std::string foto = bild("foto.png", 100, 80);
    hauptfenster::frmMDI& haupt = starte(
        legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) { mitBild(s, foto, QRect(40, 40, 100, 80)); }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const album::tBildElement& b = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Bilder[1];
    steuerung::Steuerelement* box = eins->Flaeche().Image1(1);
    ASSERT_NE(box, nullptr);
    klicke(box);  // selected; the next press on it drags it
    ASSERT_TRUE(eins->Flaeche().Griffe().Sichtbar());

    const auto rasterBestaetigt = [&](const char* abstand) {
        options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
        ASSERT_NE(optionen, nullptr);
        auto* nutzen = optionen->findChild<QAbstractButton*>(QStringLiteral("chkGridUse"));
        ASSERT_NE(nutzen, nullptr);
        if (!nutzen->isChecked())
            nutzen->click();
        for (const char* name : {"txtGridBreite", "txtGridHoehe"}) {
            auto* feld = optionen->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(feld, nullptr) << name;
            feld->setFocus();
            feld->selectAll();
            feld->insert(QString::fromLatin1(abstand));
        }
        optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
        Runde();
    };
    // Pressed on the picture away from its handles, moved and released where the pointer goes:
    // the page holds the pointer while it drags.
    const auto zieheAmBild = [&](QPoint um) {
        const QPoint start = box->mapToGlobal(QPoint(20, 15));
        maus(box, QEvent::MouseButtonPress, QPoint(20, 15), Qt::LeftButton, Qt::LeftButton);
        QWidget* ziel = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : box;
        maus(ziel, QEvent::MouseMove, ziel->mapFromGlobal(start + um / 2), Qt::NoButton, Qt::LeftButton);
        maus(ziel, QEvent::MouseMove, ziel->mapFromGlobal(start + um), Qt::NoButton, Qt::LeftButton);
        maus(ziel, QEvent::MouseButtonRelease, ziel->mapFromGlobal(start + um), Qt::LeftButton, Qt::NoButton);
    };

    rasterBestaetigt("100");
    zieheAmBild({37, 23});
    EXPECT_EQ(QPoint(b.Links, b.Oben), QPoint(100, 100));
    EXPECT_EQ(box->pos(), QPoint(100, 100));
    rasterBestaetigt("30");
    zieheAmBild({37, 23});  // 137, 123: on the grid of 30, not back on the one of 100
    EXPECT_EQ(QPoint(b.Links, b.Oben), QPoint(150, 120));
    EXPECT_EQ(box->pos(), QPoint(150, 120));
}

// An angle typed in the picture dialog beyond a full turn: the page draws the picture turned by
// what is left of the turn, and its box is sized for that same angle, so no corner is cut off.
TEST_P(SeitenbedienungTest, EinWinkelUeberEineDrehungHinausBemisstDenKastenWieEsGezeichnetWird)
{
    const std::string foto = bild("foto.png", 100, 60);
    hauptfenster::frmMDI& haupt = starte(
        legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) { mitBild(s, foto, QRect(100, 100, 100, 60)); }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const album::tBildElement& b = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Bilder[1];
    // The angle typed into the dialog a double click on the picture opens, over the angle there
    // selected with Ctrl+A, confirmed with OK; the picture's box and its control afterwards.
    const auto gedreht = [&](const char* winkel) {
        const std::string dialog = mitDialog([&] { doppelklicke(eins->Flaeche().Image1(1)); }, [&](QDialog& d) {
            auto& bilddialog = dynamic_cast<bilddialog::frmFrageBild&>(d);
            auto* feld = static_cast<QLineEdit*>(bilddialog.Steuerung(QStringLiteral("txtWinkel")));
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, QString::fromLatin1(winkel));
            static_cast<QAbstractButton*>(bilddialog.Steuerung(QStringLiteral("OK")))->click();
        });
        EXPECT_FALSE(dialog.empty()) << winkel;
        EXPECT_EQ(b.Drehwinkel(), std::atoi(winkel));
        const QRect kasten(b.Links, b.Oben, b.Breite, b.Hoehe);
        EXPECT_EQ(eins->Flaeche().Image1(1)->geometry(), kasten) << winkel;
        return kasten;
    };
    const QRect aufrecht = gedreht("0");
    EXPECT_EQ(aufrecht, QRect(100, 100, 100, 60));
    // Each turned from the box before, which a wrong angle would leave as it was.
    const QRect bei400 = gedreht("400");
    EXPECT_GT(bei400.width(), 100);
    EXPECT_EQ(gedreht("40"), bei400);
    EXPECT_EQ(gedreht("360"), aufrecht);
    const QRect beiMinus390 = gedreht("-390");
    EXPECT_NE(beiMinus390, aufrecht);
    EXPECT_EQ(gedreht("-30"), beiMinus390);
}

// After STOP every picture shows exactly what it showed before "Play": the page looks the same,
// whatever its effects drew meanwhile, with "Bilder verkleinern" on and off.
TEST_P(SeitenbedienungTest, NachStopZeigtDieSeiteWasSieVorPlayZeigte)
{
    QImage foto(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            foto.setPixelColor(x, y, QColor(x * 255 / 319, y * 255 / 239, (x ^ y) & 0xFF));
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("verlauf.png"))));
    const std::vector<std::string> effekte{"Lake, 80, 50,0,0,0,", "Rain, 40, 11,0,0,0,", "Snow, 40, 11,0,0,0,",
                                           "UnderWater, 30, 12, 4, 20,0,0,0,", "Pano, 25, 3,"};
    for (const bool verkleinert : {true, false}) {
        SCOPED_TRACE(verkleinert ? "reduced" : "whole");
        mProgramm.reset();
        const std::string album = legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
            kern().AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
            // A row without a frame, a row with one.
            for (const char* rahmen : {"", "8,50,50,255,None,1,"})
                for (size_t i = 0; i < effekte.size(); ++i) {
                    const int zeile = *rahmen ? 1 : 0;
                    album::tBildElement& b = mitBild(
                        seite, pfad("verlauf.png"), QRect(10 + 130 * static_cast<int>(i), 40 + 110 * zeile, 120, 90));
                    b.EffektTag() = effekte[i];
                    b.RahmenTag() = rahmen;
                }
        });
        hauptfenster::frmMDI& haupt = starte(album);
        seiten::frmNotePad* eins = seite("Eins");
        ASSERT_NE(eins, nullptr);
        haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
        eins->move(0, 0);  // every picture in view, where the effects draw
        ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
        Runde();
        QWidget& flaeche = *eins->Flaeche().PicWorkspace();
        const QImage vorher = flaeche.grab().toImage();

        haupt.Knopf(shell::kKnopfPlay)->trigger();
        ASSERT_EQ(eins->Flaeche().Controls().Count(), static_cast<int>(2 * effekte.size()));
        EXPECT_TRUE(WarteBis([&] { return flaeche.grab().toImage() != vorher; }));  // the effects draw frames
        haupt.Knopf(shell::kKnopfStop)->trigger();
        Runde();

        const QImage nachher = flaeche.grab().toImage();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (size_t i = 0; i < 2 * effekte.size(); ++i) {
            const QRect kasten = eins->Flaeche().Image1(static_cast<int32_t>(i + 1))->geometry();
            EXPECT_EQ(nachher.copy(kasten), vorher.copy(kasten))
                << effekte[i % effekte.size()] << (i < effekte.size() ? "" : ", framed");
        }
        EXPECT_EQ(nachher, vorher);
    }
}

// Commands that change nothing the user made leave the album and its pages as they were, so that
// "Album öffnen" asks nothing: the language switched in the options window, the options applied as
// they were filled, the tool window and the album explorer shown and hidden. A change the options
// do make is still offered for saving.
TEST_P(SeitenbedienungTest, WasNichtsAmAlbumAendertMachtEsNichtUngespeichert)
{
    // Headlines in 40 points, as the shipped designs set them: a size the size boxes do not list.
    const std::string album = legeAlbumAn({"Eins", "Zwei"}, [](const std::string& name, album::tSeite& s) {
        mitText("Hallo")(name, s);
        kern().AlbumDaten.Schriften.Ueberschrift.Groesse = 40;
    });
    hauptfenster::frmMDI& haupt = starte(album);
    const auto optionen = [&](const char* menue, const std::vector<const char*>& knoepfe) {
        options::Optionsfenster* fenster = programmlauf::OeffneOptionen(haupt, menue);
        ASSERT_NE(fenster, nullptr);
        for (const char* name : knoepfe) {
            auto* knopf = fenster->findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_NE(knopf, nullptr) << name;
            knopf->click();
        }
    };
    const char* andereSprache = englisch() ? "optLaguageGerman" : "optLanguageEnglish";
    const auto bildVon = [&haupt](int knopf) { return haupt.Knopf(knopf)->icon().pixmap(16, 16).toImage(); };
    const QImage fett = bildVon(shell::kKnopfBold), kursiv = bildVon(shell::kKnopfItalic);
    const QImage unterstrichen = bildVon(shell::kKnopfUnderline);
    const struct {
        const char* name;
        std::function<void()> befehl;
    } befehle[] = {
        {"language", [&] { optionen("mnuLanguage", {andereSprache, "cmdTotalOK"}); }},
        {"options applied unchanged", [&] { optionen("mnuOptionen", {"cmdOK", "cmdTotalOK"}); }},
        {"tool window", [&] { for (int i = 0; i < 2; ++i) haupt.Menue(QStringLiteral("mnuWerkzeug"))->trigger(); }},
        {"album explorer",
         [&] { for (int i = 0; i < 2; ++i) haupt.Menue(QStringLiteral("mnuAlbumExplorer"))->trigger(); }},
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.name);
        b.befehl();
        Runde();
        EXPECT_FALSE(album::AlbumUngespeichert());
        EXPECT_FALSE(haupt.Knopf(shell::kKnopfUndo)->isEnabled());
    }
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, englisch() ? "deutsch" : "englisch");
    // The idle status line speaks the new language too, and the format buttons show its letters
    // (F K U, B I U).
    EXPECT_EQ(haupt.StatusText()->text(), englisch() ? "Fertig ..." : "Ready ...");
    EXPECT_NE(bildVon(shell::kKnopfBold), fett);
    EXPECT_NE(bildVon(shell::kKnopfItalic), kursiv);
    EXPECT_EQ(bildVon(shell::kKnopfUnderline), unterstrichen);
    EXPECT_EQ(kern().AlbumDaten.Schriften.Ueberschrift.Groesse, 40);
    mDialoge->dateien = {album};
    haupt.Menue(QStringLiteral("mnuOeffneAlbum"))->trigger();
    EXPECT_TRUE(WarteBis([] { return album::LaufendeArbeiten() == 0 && !programmlauf::AlbumOeffnetSich(); }));
    Runde();
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
    EXPECT_NE(seite("Eins"), nullptr);

    // A setting of the album changed in the options: opening asks whether to save it.
    optionen("mnuOptionen", {"chkLadenVerkleinert", "cmdTotalOK"});
    EXPECT_TRUE(album::AlbumUngespeichert());
    mDialoge->dateien = {album};
    mDialoge->ungespeichert = {album::Antwort::Nein};
    haupt.Menue(QStringLiteral("mnuOeffneAlbum"))->trigger();
    EXPECT_TRUE(WarteBis([] { return album::LaufendeArbeiten() == 0 && !programmlauf::AlbumOeffnetSich(); }));
    Runde();
    ASSERT_EQ(mDialoge->ungespeichertListen.size(), 1u);
    EXPECT_NE(mDialoge->ungespeichertListen[0].find("Reise"), std::string::npos);
}

// A page opened from the album explorer: a double click in the middle of a picture opens its
// dialog, though its second click lands on the centre handle the first one showed; Enter on the
// selected picture opens it too.
TEST_P(SeitenbedienungTest, EinDoppelklickInDieBildmitteOeffnetDenBilddialog)
{
    const std::string foto = bild("foto.png", 160, 120);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn(
        {"Eins", "Zwei"}, [&](const std::string&, album::tSeite& s) { mitBild(s, foto, QRect(40, 60, 160, 120)); }));
    ASSERT_NE(seite("Zwei"), nullptr);
    seite("Zwei")->close();
    ASSERT_TRUE(WarteBis([this] { return seite("Zwei") == nullptr; }));
    QTreeWidget* baum = haupt.AlbumExplorer();
    const QList<QTreeWidgetItem*> knoten = baum->findItems(QStringLiteral("Zwei"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(knoten.size(), 1);
    baum->scrollToItem(knoten[0]);
    doppelklickeAn(baum->viewport(), baum->visualItemRect(knoten[0]).center());
    ASSERT_TRUE(WarteBis([this] { return seite("Zwei") != nullptr; }));
    seiten::frmNotePad* zwei = seite("Zwei");
    ASSERT_TRUE(WarteBis([&] { return !zwei->Flaeche().Lader().Laedt(); }));
    QWidget* flaeche = zwei->Flaeche().PicWorkspace();
    const QPoint mitte = zwei->Flaeche().Image1(1)->geometry().center();
    const auto abbrechen = [](QDialog& d) {
        static_cast<QAbstractButton*>(dynamic_cast<bilddialog::frmFrageBild&>(d).Steuerung(QStringLiteral("Abbrechen")))
            ->click();
    };
    EXPECT_NE(mitDialog([&] { doppelklickeAn(flaeche, mitte); }, abbrechen), "");
    EXPECT_EQ(zwei->Flaeche().AuswahlListe().size(), 1u);

    QWidget* griff = zwei->Flaeche().Griffe().Griff(8);
    ASSERT_TRUE(griff && griff->isVisible());
    EXPECT_NE(mitDialog([griff] {
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QApplication::sendEvent(griff, &enter);
              },
                        abbrechen),
              "");
}

// "viele Bilder", from the page's Insert menu or the tool window, says in the status line what to do
// on the page, whole and in the user's language; another tool puts the ready text back.
TEST_P(SeitenbedienungTest, VieleBilderSagenInDerStatuszeileWasZuTunIst)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const QString hinweis = englisch() ? QStringLiteral("Many pictures: click on the page where the pictures are to "
                                                        "begin, then choose the pictures.")
                                       : QStringLiteral("Viele Bilder: Klicken Sie auf der Seite dorthin, wo die Bilder "
                                                        "beginnen sollen, und wählen Sie dann die Bilder aus.");
    const QString fertig = englisch() ? QStringLiteral("Ready ...") : QStringLiteral("Fertig ...");
    QLabel* status = haupt.StatusText();
    QToolButton* bilder = haupt.Werkzeugfenster()->tbrToolBar()->Knopf(3);
    QToolButton* bild = haupt.Werkzeugfenster()->tbrToolBar()->Knopf(2);
    const struct {
        const char* name;
        std::function<void()> waehle;
    } wege[] = {{"menu", [&] { eins->Menue(QStringLiteral("mnuVieleBilder"))->trigger(); }},
                {"tool window", [&] { bilder->click(); }}};
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        weg.waehle();
        EXPECT_EQ(status->text(), hinweis);
        EXPECT_GE(status->contentsRect().width(), status->fontMetrics().horizontalAdvance(hinweis));
        bild->click();
        EXPECT_EQ(status->text(), fertig);
    }
}

// A search field drawn with the tool of the page's Insert menu speaks the program's language at
// once, as the one a page builds when it opens does.
TEST_P(SeitenbedienungTest, EinEingefuegtesSuchfeldSprichtDieSpracheDesProgramms)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    QWidget* flaeche = eins->Flaeche().PicWorkspace();
    eins->Menue(QStringLiteral("mnuEinfSuchmaschine"))->trigger();
    maus(flaeche, QEvent::MouseButtonPress, QPoint(40, 60), Qt::LeftButton, Qt::LeftButton);
    maus(flaeche, QEvent::MouseMove, QPoint(240, 90), Qt::NoButton, Qt::LeftButton);
    maus(flaeche, QEvent::MouseButtonRelease, QPoint(240, 90), Qt::LeftButton, Qt::NoButton);
    const seiten::Suchfeld* feld = eins->Flaeche().SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->geometry(), QRect(40, 60, 200, 30));
    ASSERT_NE(feld->findChild<QPushButton*>(), nullptr);
    ASSERT_NE(feld->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(feld->findChild<QPushButton*>()->text().toStdString(), englisch() ? "Search" : "Suchen");
    EXPECT_EQ(feld->findChild<QLineEdit*>()->placeholderText().toStdString(), englisch() ? "Search words" : "Suchbegriffe");
}

// In play mode a search field finds a page by its title, a picture's name, a word of its
// description and, in any case, a word with an umlaut, as the web album's search page does; the
// found pages are offered and the one chosen opens. A word no page holds is said so.
TEST_P(SeitenbedienungTest, EinSuchfeldImSpielmodusFindetSeitenWieDieWebseiteUndOeffnetSie)
{
    const std::string foto = bild("IMG_0002.png", 40, 30);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Zwei"}, [&](const std::string& name, album::tSeite& s) {
        if (name == "Eins") {
            mitSuchfeld(s, QRect(20, 60, 220, 30));
            return;
        }
        s.Titel = "Binz";
        s.Beschreibung = "Ein Tag am Strand";
        mitBild(s, foto, QRect(20, 100, 40, 30));
        mitText("Übermut tut selten gut")(name, s);
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    haupt.Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();  // writes the search database
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_TRUE(std::filesystem::exists(pfad("daten.js")));
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    const seiten::Suchfeld* feld = seite("Eins")->Flaeche().SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    const auto suche = [&](const char* worte) {
        feld->findChild<QLineEdit*>()->setText(QString::fromUtf8(worte));
        klicke(feld->findChild<QPushButton*>());
    };
    for (const char* worte : {"Binz", "img_0002", "STRAND", "übermut"}) {
        SCOPED_TRACE(worte);
        mDialoge->auswahlen = {std::nullopt};  // the list closed: nothing opens
        mDialoge->auswahlZeilen.clear();
        suche(worte);
        ASSERT_TRUE(WarteBis([&] { return !mDialoge->auswahlZeilen.empty(); }));
        EXPECT_EQ(mDialoge->auswahlZeilen, std::vector<std::vector<std::string>>{{"Zwei (Binz)"}});
        EXPECT_EQ(aktiveSeite(), "Eins");
    }
    mMeldungen->gezeigt.clear();
    suche("Meer");
    ASSERT_TRUE(WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, englisch() ? "No page holds the search words." : "Keine Seite enthält die Suchbegriffe.");
    mDialoge->auswahlen = {0};
    suche("binz");
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Zwei"; })) << aktiveSeite();
    // The page opened in play mode, which waits for its pictures before it plays.
    ASSERT_TRUE(WarteBis([] { return !seiten::seitenbau().SpielmodusWartet; }));
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// In play mode a double click on a picture linked to a photo that is gone (the thumbnail of a
// picture index whose photo was deleted) opens no view and says which photo is missing.
TEST_P(SeitenbedienungTest, EinFehlendesFotoImSpielmodusWirdGenannt)
{
    const std::string daumen = bild("daumen.png", 100, 80);
    const std::string foto = bild("foto.png", 400, 300);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) {
        mitBild(s, daumen, QRect(50, 100, 100, 80)).Link = foto;
    }));
    std::filesystem::remove(foto);
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    mMeldungen->gezeigt.clear();
    const QPoint mitte = eins->Flaeche().Image1(1)->geometry().center();
    EXPECT_EQ(modalGeoeffnet([&] { doppelklickeAn(eins->Flaeche().PicWorkspace(), mitte); }), "");
    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    for (const auto& meldung : mMeldungen->gezeigt) {
        EXPECT_EQ(meldung.text, (englisch() ? "The picture was not found:\r\r" : "Das Bild wurde nicht gefunden:\r\r") + foto);
        EXPECT_EQ(meldung.titel, englisch() ? "Attention" : "Warnung");
    }
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// Ctrl+Z takes the page's last step back, Ctrl+Y and Ctrl+Shift+Z do it again, as the toolbar's
// buttons do, in the page window that has the keyboard. Typed into the search field in play mode,
// the keys are the field's own: its typing is undone and the page stays as it is.
TEST_P(SeitenbedienungTest, StrgZUndStrgYNehmenSchritteZurueckUndTunSieWiederAusserBeimTippen)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [](const std::string& name, album::tSeite& s) {
        mitText("Hallo")(name, s);
        mitText("Welt")(name, s);
        mitSuchfeld(s, QRect(20, 200, 200, 30));
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt, testhilfe::kWartefristMs));
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    const auto da = [&](size_t nr) { return d.Texte.at(nr).Frei == 0; };
    const auto drueckeInDerSeite = [&](Qt::Key taste, Qt::KeyboardModifiers mit) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus && (fokus == eins || eins->isAncestorOf(fokus)));
        QTest::keyClick(fokus, taste, mit);
    };
    // Nothing to take back or do again yet: the keys leave the selection alone, as the greyed
    // buttons do.
    klicke(eins->Flaeche().Label1(1));
    for (const Qt::Key taste : {Qt::Key_Z, Qt::Key_Y}) {
        drueckeInDerSeite(taste, Qt::ControlModifier);
        EXPECT_FALSE(eins->Flaeche().AuswahlListe().empty());
    }
    // Two steps: each text deleted on its own.
    for (int nr : {1, 2}) {
        klicke(eins->Flaeche().Label1(nr));
        eins->Menue(QStringLiteral("mnuEDelete"))->trigger();
    }
    ASSERT_FALSE(da(1) || da(2));
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        bool hallo, welt;
    } schritte[] = {
        {Qt::Key_Z, Qt::ControlModifier, false, true},
        {Qt::Key_Z, Qt::ControlModifier, true, true},
        {Qt::Key_Y, Qt::ControlModifier, false, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {Qt::Key_Z, Qt::ControlModifier, false, true},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(QKeySequence(s.mit | s.taste).toString().toStdString());
        drueckeInDerSeite(s.taste, s.mit);
        EXPECT_EQ(da(1), s.hallo);
        EXPECT_EQ(da(2), s.welt);
    }

    // Now there is a step to take back and one to do again; the search field takes the keys.
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    auto* feld = eins->Flaeche().SuchMaschine(1)->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    ASSERT_TRUE(WarteBis([&] { return QApplication::focusWidget() == feld; }));
    QTest::keyClicks(feld, "ab");
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(feld->text(), QStringLiteral("ab"));
    // A desktop whose own redo key is not Ctrl+Y leaves that key to the page's shortcut: it does
    // nothing while the field has the keyboard either.
    const std::function<void()> tasten[] = {
        [&] { QTest::keyClick(feld, Qt::Key_Y, Qt::ControlModifier); },
        [&] { QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier); },
        [&] { eins->RedoTaste(); },
        [&] { eins->UndoTaste(); },
    };
    for (const auto& taste : tasten) {
        taste();
        EXPECT_FALSE(da(1));
        EXPECT_TRUE(da(2));
    }
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// Insert › Picture: in the picture chooser that comes up, Escape closes it as "Abbrechen" does,
// and the picture dialog gets no picture.
TEST_P(SeitenbedienungTest, EscapeSchliesstDieBildauswahlWieAbbrechen)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    album::SetzeDialogdienst(std::make_shared<programmlauf::EchteBildauswahl>());
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    (void)bild("strand.png", 120, 90);
    kern().ProgrammOptionen.Startdatei = mOrdner;
    bool zu = false;
    const auto gedrueckt = programmlauf::SobaldOffen<explorer::FrmBildviewer>([&](explorer::FrmBildviewer& fenster) {
        // Where the keyboard is: the chooser holds it.
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fenster.isAncestorOf(fokus) ? fokus : &fenster, Qt::Key_Escape);
        zu = !fenster.isVisible();
        if (!zu)
            fenster.cmdAbbrechen->click();
    });
    eins->Menue(QStringLiteral("mnuBild"))->trigger();
    std::string datei = "-";
    const std::string dialog = mitDialog(
        [&] {
            QWidget* flaeche = eins->Flaeche().PicWorkspace();
            maus(flaeche, QEvent::MouseButtonPress, {60, 50}, Qt::LeftButton, Qt::LeftButton);
            maus(flaeche, QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton, Qt::NoButton);
        },
        [&](QDialog& d) {
            datei = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Bilder.back().Bilddatei;
            d.reject();
        });
    EXPECT_FALSE(dialog.empty());
    EXPECT_TRUE(*gedrueckt);
    EXPECT_TRUE(zu);
    EXPECT_EQ(datei, "");
}

// In play mode a click on a picture linked to a portrait photo shows the photo in the full-screen
// view in its own proportions, as large as the view holds it, centred on black.
TEST_P(SeitenbedienungTest, EinFotolinkZeigtDasFotoInSeinenProportionen)
{
    const std::string daumen = bild("daumen.png", 100, 80);
    const std::string foto = bild("hoch.png", 300, 540, QColor(30, 160, 60));
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) {
        mitBild(s, daumen, QRect(50, 100, 100, 80)).Link = foto;
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    QRect gezeigt;
    QSize flaeche;
    const std::string dialog = mitDialog([&] { klicke(eins->Flaeche().Image1(1)); }, [&](QDialog& d) {
        // Maximized, the photo fitted to the maximized window once it is read beside it.
        (void)WarteBis([&] { return d.isMaximized(); });
        (void)WarteBis([&] { return !d.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull(); });
        Runde();
        flaeche = d.size();
        const QImage bild = d.grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) != Qt::black)
                    gezeigt |= QRect(x, y, 1, 1);
        d.reject();
    });
    haupt.Knopf(shell::kKnopfStop)->trigger();
    ASSERT_EQ(dialog, "vollbild::frmVollbild");
    ASSERT_FALSE(gezeigt.isEmpty());
    const double f = std::min(flaeche.width() / 300.0, flaeche.height() / 540.0);
    EXPECT_NEAR(gezeigt.width(), 300 * f, 1.0);
    EXPECT_NEAR(gezeigt.height(), 540 * f, 1.0);
    EXPECT_NEAR(gezeigt.left(), (flaeche.width() - gezeigt.width()) / 2.0, 1.0);
    EXPECT_NEAR(gezeigt.top(), (flaeche.height() - gezeigt.height()) / 2.0, 1.0);
}

// Play mode closes the page it leaves: the page ▶ opens keeps the state the user gave the page
// window, maximised on every later ▶ too, and back to its size once the user restores it.
TEST_P(SeitenbedienungTest, DerSpielmodusBehaeltEinMaximiertesSeitenfenster)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Zwei", "Drei"}));
    ASSERT_NE(seite("Eins"), nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(seite("Eins"));
    seite("Eins")->showMaximized();
    programmlauf::Runde();
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    for (const char* naechste : {"Zwei", "Drei"}) {
        klicke(seite(aktiveSeite())->Flaeche().PicVor());
        ASSERT_TRUE(WarteBis([&] { return aktiveSeite() == naechste; })) << aktiveSeite();
        EXPECT_TRUE(seite(naechste)->isMaximized()) << naechste;
        EXPECT_EQ(seite(naechste)->size(), haupt.Arbeitsflaeche()->viewport()->size()) << naechste;
    }
    seite("Drei")->showNormal();
    programmlauf::Runde();
    klicke(seite("Drei")->Flaeche().PicVor());
    ASSERT_TRUE(WarteBis([this] { return aktiveSeite() == "Eins"; })) << aktiveSeite();
    EXPECT_FALSE(seite("Eins")->isMaximized());
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

// A GIF whose third frame is cut short: its first two frames are whole.
QByteArray gifMitKaputtemDrittemFrame()
{
    const QByteArray heil = testhilfe::SchreibeGif(4, 2,
                                                   {{0, 0, 4, 2, std::vector<unsigned char>(8, 1), 5, 1, -1},
                                                    {0, 0, 2, 1, {2, 2}, 5, 1, -1},
                                                    {2, 1, 1, 1, {3}, 5, 1, -1}});
    return heil.left(heil.size() - 4);
}

// A still GIF is its first frame: inserted through the page's Insert menu it shows, though a later
// frame of it is damaged.
TEST_P(SeitenbedienungTest, EinGifMitSpaeteremSchadenZeigtSeinenErstenFrame)
{
    const QByteArray gif = gifMitKaputtemDrittemFrame();
    const std::string datei = pfad("spaet.gif");
    testhilfe::SchreibeBytes(datei, std::vector<uint8_t>(gif.begin(), gif.end()));
    seiten::frmNotePad* eins = leereSeiteEins();
    ASSERT_NE(eins, nullptr);
    mMeldungen->gezeigt.clear();
    EXPECT_FALSE(fuegeBildEin(eins, datei, {60, 50}, {60, 50}, [](bilddialog::frmFrageBild& d) {
                     static_cast<QAbstractButton*>(d.Steuerung(QStringLiteral("CmdSuchen")))->click();
                 }).empty());
    ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
    const album::tSeite& d = kern().SeitenDaten[static_cast<size_t>(eins->Slot())];
    ASSERT_EQ(d.Bilder.size(), 2u);
    QVariant wert;
    ASSERT_FALSE(steuerung::Hole(eins->Flaeche().Image1(1), QStringLiteral("Picture"), wert));
    const QImage gezeigt = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
    ASSERT_FALSE(gezeigt.isNull());
    EXPECT_EQ(gezeigt.pixelColor(gezeigt.width() - 1, gezeigt.height() - 1), QColor(Qt::red));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// As the animated GIF effect in play mode, the whole frames of a GIF play, though a later one is
// damaged.
TEST_P(SeitenbedienungTest, EinGifMitSpaeteremSchadenSpieltSeineGanzenFrames)
{
    const QByteArray gif = gifMitKaputtemDrittemFrame();
    const std::string datei = pfad("spaet.gif");
    testhilfe::SchreibeBytes(datei, std::vector<uint8_t>(gif.begin(), gif.end()));
    const std::string album = legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& seite) {
        mitBild(seite, datei, QRect(20, 60, 160, 80)).EffektTag() = "AnyGif,";
    });
    hauptfenster::frmMDI& haupt = starte(album);
    seiten::frmNotePad* spiel = seite("Eins");
    ASSERT_NE(spiel, nullptr);
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    steuerung::Extender* effekt = spiel->Flaeche().Controls().Item(QStringLiteral("uscGifFx1"));
    ASSERT_NE(effekt, nullptr);
    QVariant breite, animiert;
    ASSERT_TRUE(WarteBis([&] {
        (void)steuerung::Hole(effekt->Object(), QStringLiteral("orgWidth"), breite);
        return breite.toInt() > 0;
    }));
    EXPECT_EQ(breite.toInt(), 4);
    ASSERT_FALSE(steuerung::Hole(effekt->Object(), QStringLiteral("IsAnimatedGif"), animiert));
    EXPECT_TRUE(animiert.toBool());
    haupt.Knopf(shell::kKnopfStop)->trigger();
}

void SeitenbedienungTest::zeigeTeureBilder(const std::vector<TeuresBild>& faelle)
{
    seiten::frmNotePad* eins = leereSeiteEins();
    ASSERT_NE(eins, nullptr);
    int32_t nummer = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        ASSERT_FALSE(fuegeBildEin(eins, pfad(f.name), QPoint(40, 40), QPoint(240, 190), [](bilddialog::frmFrageBild&) {})
                         .empty());
        QWidget* box = eins->Flaeche().Image1(++nummer);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(WarteBis([&] { return !eins->Flaeche().Lader().Laedt(); }));
        Runde();
        const QRgb mitte = box->grab().toImage().pixel(box->width() / 2, box->height() / 2);
        // The decoy's scan of zeros decodes to mid-grey, which a page that read it would show.
        if (f.farbe) {
            EXPECT_EQ(mitte, *f.farbe);
        } else {
            EXPECT_NE(mitte, qRgb(128, 128, 128));
        }
    }
}

// A TIFF of twelve 8192 × 8192 pages sharing one strip, a PNG of 8192 × 8192 of one colour and a
// GIF of four full frames of 8191 × 8191 show their picture, read at the cost of one page (the
// GIF's first frame, decoded alone).
TEST_P(SeitenbedienungTest, TeureBilderZeigenIhreErsteSeite)
{
    zeigeTeureBilder({
        {"zwoelf-seiten.tif", fangdateien::TiffMitGeteiltemStreifen(12, 8192, 8192, {200, 40, 90}), qRgb(200, 40, 90)},
        {"einfarbig.png", fangdateien::EinfarbigesPng(8192, 8192, {30, 170, 60}), qRgb(30, 170, 60)},
        {"vier.gif", fangdateien::GifVolleFrames(8191, 4), qRgb(200, 30, 30)},
    });
}

// A JPEG whose 0xFF 0x00 leads a segment walk to a decoy frame of 8 × 8, behind which libjpeg finds
// 9000 × 9000 in 399 bytes, an MNG and a JNG whose headers say 8 × 8 around such a JPEG, and an IFF
// whose second header says 9000 × 9000 show nothing.
TEST_P(SeitenbedienungTest, TeureBilderZeigenNichts)
{
    zeigeTeureBilder({
        {"koeder.jpg", fangdateien::JpegMitKoeder(9000, 9000), std::nullopt},
        {"gross.mng", fangdateien::MngUm(fangdateien::JpegMitKoeder(9000, 9000)), std::nullopt},
        {"gross.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000)), std::nullopt},
        {"zwei.iff", fangdateien::IffMitZweiKoepfen(), std::nullopt},
    });
}

// A new program's grid shown with the tool window's button: the options show the spacing the page
// draws (every 4 pixels, for the 0 a new program has), read from what was painted into the window.
TEST_P(SeitenbedienungTest, DieRasteroptionenZeigenDenGezeichnetenAbstand)
{
    seiten::frmNotePad* eins = weisseSeiteEinsMaximiert();
    ASSERT_NE(eins, nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
    ASSERT_EQ(kern().ProgrammOptionen.RasterBreite, 0);
    haupt.Werkzeugfenster()->tbrToolBar()->Knopf(werkzeuge::kKnopfShowGrid)->click();
    ASSERT_EQ(kern().ProgrammOptionen.RasterZeigen, album::kWahr);
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    QWidget* flaeche = eins->Flaeche().PicWorkspace();
    const QRect box(42, 140, 176, 56);
    ASSERT_TRUE(flaeche->visibleRegion().contains(box));
    for (const char* name : {"txtGridBreite", "txtGridHoehe"}) {
        SCOPED_TRACE(name);
        auto* feld = optionen->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr);
        const int abstand = feld->text().toInt();
        ASSERT_GT(abstand, 0) << feld->text().toStdString();
        EXPECT_TRUE(WarteBis([&] { return rasterAbweichungen(flaeche, box, abstand) == 0; }))
            << rasterAbweichungen(flaeche, box, abstand);
    }
    // Applied as shown, the page keeps drawing what it drew.
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
    EXPECT_EQ(kern().ProgrammOptionen.RasterBreite, 4);
    EXPECT_EQ(kern().ProgrammOptionen.RasterHoehe, 4);
    EXPECT_TRUE(WarteBis([&] { return rasterAbweichungen(flaeche, box, 4) == 0; }));
}

// The labels beside the options, clicked as the user clicks them: a check box's label toggles it,
// an option button's label flips it, so a click on the chosen one leaves its group with none
// chosen, which an apply stores; the label of a disabled box changes nothing.
TEST_P(SeitenbedienungTest, DieBeschriftungenNebenDenOptionenSchaltenSie)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuLanguage");
    ASSERT_NE(optionen, nullptr);
    const auto steuerung = [optionen](const char* name) {
        return optionen->findChild<QWidget*>(QString::fromLatin1(name));
    };
    const auto an = [&](const char* name) {
        auto* knopf = qobject_cast<QAbstractButton*>(steuerung(name));
        return knopf && knopf->isChecked();
    };
    const char* eigene = englisch() ? "lblEnglisch" : "lblDeutsch";
    const char* andere = englisch() ? "lblDeutsch" : "lblEnglisch";
    const char* reihen = "optBilderEinfuegenInReihen";
    const char* breite = "optBilderEinfuegenMaxBreite";
    const char* ansicht = "optBilderEinfuegenWieAnsicht";
    struct Schritt {
        const char* panel;  // the tree entry shown first, nullptr: the panel stays
        const char* label;
        std::vector<std::pair<const char*, bool>> danach;
    };
    const Schritt schritte[] = {
        {nullptr, eigene, {{"optLaguageGerman", false}, {"optLanguageEnglish", false}}},
        {nullptr, andere, {{"optLaguageGerman", englisch()}, {"optLanguageEnglish", !englisch()}}},
        {"vieleBildereinf", "lblWieAnsicht", {{reihen, false}, {breite, false}, {ansicht, false}}},
        {nullptr, "lblSpalten", {{reihen, true}, {breite, false}, {ansicht, false}}},
        {nullptr, "lblBreiteMax", {{reihen, false}, {breite, true}, {ansicht, false}}},
        {nullptr, "lblBreiteMax", {{reihen, false}, {breite, false}, {ansicht, false}}},
        {nullptr, "LblOriginalgroesse", {{"chkOriginalgroesse", true}}},
        {"Raster", "lblGridShow", {{"chkGridShow", true}}},
        {"Bezug", "lblrelBez", {{"chkNurDateienOhneRelBezug", false}, {"chkVollbildImNeuemFenster", false}}},
        {nullptr, "lblVollimFen", {{"chkVollbildImNeuemFenster", false}}},
    };
    ASSERT_TRUE(an(ansicht));
    ASSERT_TRUE(an("chkNurDateienOhneRelBezug"));
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.label);
        if (schritt.panel)
            zeigeOptionen(*optionen, schritt.panel);
        QWidget* label = steuerung(schritt.label);
        ASSERT_TRUE(label && label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
        for (const auto& [name, erwartet] : schritt.danach)
            EXPECT_EQ(an(name), erwartet) << name;
    }
    EXPECT_FALSE(steuerung("lblVollimFen")->isEnabled());
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
    const album::tAlbum& a = kern().AlbumDaten;
    EXPECT_EQ(a.EinfuegenInReihen, 0);
    EXPECT_EQ(a.EinfuegenMaxBreiteAn, 0);
    EXPECT_EQ(a.EinfuegenWieAnsicht, 0);
    EXPECT_EQ(a.EinfuegenOriginalgroesse, -1);
    EXPECT_EQ(a.RelBezugErlaubt, 0);
    EXPECT_EQ(kern().ProgrammOptionen.RasterZeigen, album::kWahr);
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, englisch() ? "deutsch" : "englisch");
}

// Extras › Templates shows the template commands, the exchange of templates with other users
// (import and export of template archives) among them.
TEST_P(SeitenbedienungTest, DieVorlagenZeigenIhreBefehleMitDerAustauschzeile)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}));
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuVorlagen");
    ASSERT_NE(optionen, nullptr);
    for (const auto& [name, sichtbar] :
         {std::pair{"Label9", true}, std::pair{"cmdNeueVorlage", true}, std::pair{"cmdNeuerStandard", true},
          std::pair{"cmdVorlageLaden", true}, std::pair{"Label45", true}, std::pair{"cmdVorlageImport", true},
          std::pair{"cmdVorlageExport", true}}) {
        QWidget* w = optionen->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->isVisible(), sichtbar) << name;
    }
}

// A heading font this machine does not have: the options show the album's font in its box, and a
// note beside it names the font that stands in for it here; an apply keeps the album's font.
TEST_P(SeitenbedienungTest, EineFehlendeSchriftZeigtSichMitIhremErsatz)
{
    const QString fehlend = QStringLiteral("Nirgendwo Grotesk");
    const QString vorhanden = QFontDatabase::families().value(0);
    ASSERT_FALSE(vorhanden.isEmpty());
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite&) {
        kern().AlbumDaten.Schriften.Ueberschrift.Schriftart = fehlend.toStdString();
        kern().AlbumDaten.Schriften.NormalerText.Schriftart = vorhanden.toStdString();
    }));
    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    zeigeOptionen(*optionen, "Fonts");
    const auto box = [optionen](int i) { return optionen->findChild<QComboBox*>(QStringLiteral("CmbFonts(%1)").arg(i)); };
    const auto hinweis = [optionen](int i) {
        return optionen->findChild<QLabel*>(QStringLiteral("lblErsatzschrift(%1)").arg(i));
    };
    ASSERT_TRUE(box(0) && box(1) && hinweis(0) && hinweis(1));
    EXPECT_EQ(box(0)->currentText(), fehlend);
    EXPECT_EQ(box(1)->currentText(), vorhanden);
    const QString ersatz = QFontInfo(QFont(fehlend)).family();
    EXPECT_TRUE(hinweis(0)->isVisible());
    EXPECT_EQ(hinweis(0)->text(),
              englisch() ? "\"Nirgendwo Grotesk\" is not installed on this computer: the preview shows \"" + ersatz
                               + "\", the web album names \"Nirgendwo Grotesk\"."
                         : QString::fromUtf8("„Nirgendwo Grotesk“ ist auf diesem Rechner nicht installiert: die "
                                             "Voransicht zeigt „")
                               + ersatz + QString::fromUtf8("“, das Web-Album nennt „Nirgendwo Grotesk“."));
    EXPECT_FALSE(hinweis(1)->isVisible());
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
    EXPECT_EQ(kern().AlbumDaten.Schriften.Ueberschrift.Schriftart, fehlend.toStdString());
}

// Album › Delete page on a changed page whose save question is cancelled: the page stays, and the
// message says so in the program's own German words under "Abbruch", in either language.
TEST_P(SeitenbedienungTest, EinAbgebrochenesEntfernenMeldetSichUnterAbbruch)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins", "Zwei"}, mitText("Hallo")));
    seiten::frmNotePad* zwei = seite("Zwei");
    ASSERT_NE(zwei, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(zwei);
    klicke(zwei->Flaeche().Label1(1));
    zwei->Menue(QStringLiteral("mnuEDelete"))->trigger();
    ASSERT_NE(kern().SeitenStatus[static_cast<size_t>(zwei->Slot())].Geaendert, 0);
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"abbrechen"};
    zwei->Menue(QStringLiteral("mnuSeiteEntfernen"))->trigger();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Sie haben das Speichern von noch nicht gespeicherten Seiten abgebrochen");
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Abbruch");
    EXPECT_EQ(mMeldungen->gezeigt[1].stil, album::Stil::Ok);
    EXPECT_EQ(seite("Zwei"), zwei);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
}

// Ctrl+S saves the album as File › Save Album does, pressed in a page window or in the main
// window, and the menu shows the key: the album's and the page's files are written anew after an
// edit.
TEST_P(SeitenbedienungTest, StrgSSpeichertDasAlbum)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [](const std::string& name, album::tSeite& s) {
        mitText("Hallo")(name, s);
        mitText("Welt")(name, s);
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt, testhilfe::kWartefristMs));
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    EXPECT_EQ(haupt.Menue(QStringLiteral("mnuSpeicherAlbum"))->shortcut(), QKeySequence(QKeySequence::Save));
    const std::vector<std::filesystem::path> dateien{mOrdner + "Reise.apr", mOrdner + "Eins.apg"};
    const struct {
        const char* wo;
        int text;
        std::function<QWidget*()> fokus;
    } faelle[] = {
        {"page window", 1, [&]() -> QWidget* { return eins->Flaeche().PicWorkspace(); }},
        {"main window", 2, [&]() -> QWidget* { return haupt.AlbumExplorer(); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        klicke(eins->Flaeche().Label1(fall.text));
        eins->Menue(QStringLiteral("mnuEDelete"))->trigger();
        ASSERT_NE(kern().SeitenStatus[static_cast<size_t>(eins->Slot())].Geaendert, 0);
        const auto frueher = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
        for (const auto& datei : dateien)
            std::filesystem::last_write_time(datei, frueher);
        QWidget* ziel = fall.fokus();
        ziel->setFocus();
        ASSERT_TRUE(WarteBis([&] { return QApplication::focusWidget() == ziel; }));
        QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
        for (const auto& datei : dateien)
            EXPECT_TRUE(WarteBis([&] { return std::filesystem::last_write_time(datei) > frueher; })) << datei;
        EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(eins->Slot())].Geaendert, 0);
    }
}

// "Ganz hinten" on a page whose order list ends with an entry naming no element (a page made
// elsewhere): the text goes behind the picture on the page, and the list keeps its entries.
TEST_P(SeitenbedienungTest, GanzHintenStapeltAuchWennDieListeMitEinemLeerenVerweisEndet)
{
    const std::string foto = bild("foto.png", 120, 80);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string&, album::tSeite& s) {
        mitBild(s, foto, QRect(20, 40, 120, 80));
        mitText("Ueber dem Bild")("Eins", s);
        s.Reihenfolge.push_back({5, "text"});
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    seiten::Seitenflaeche& f = eins->Flaeche();
    const QObjectList& kinder = f.PicWorkspace()->children();
    ASSERT_LT(kinder.indexOf(f.Image1(1)), kinder.indexOf(f.Label1(1)));

    klicke(f.Label1(1));
    eins->Menue(QStringLiteral("mnuTextGanzHinten"))->trigger();
    EXPECT_GT(kinder.indexOf(f.Image1(1)), kinder.indexOf(f.Label1(1)));
    std::string liste;
    for (const album::tReihenfolge& e : kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Reihenfolge)
        liste += e.Art + std::to_string(e.ElementNr) + " ";
    EXPECT_EQ(liste, "0 text1 bild1 text5 ");
}

// A picture listed in front of a text it overlaps covers that text on the page, as on the web
// page, when the page opens and after play mode; "Ganz vorne" on the text brings it back on top.
TEST_P(SeitenbedienungTest, EinBildVorEinemTextInDerListeLiegtAuchAufDerSeiteDavor)
{
    const std::string foto = bild("foto.png", 120, 80);
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, [&](const std::string& name, album::tSeite& s) {
        mitText("Unter dem Bild")(name, s);
        mitBild(s, foto, QRect(20, 40, 120, 80));
    }));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    seiten::Seitenflaeche& f = eins->Flaeche();
    const QObjectList& kinder = f.PicWorkspace()->children();
    const auto bildVorn = [&] { return kinder.indexOf(f.Image1(1)) > kinder.indexOf(f.Label1(1)); };
    EXPECT_TRUE(bildVorn());
    haupt.Knopf(shell::kKnopfPlay)->trigger();
    ASSERT_TRUE(WarteBis([] { return !seiten::seitenbau().SpielmodusWartet; }));
    EXPECT_TRUE(bildVorn());
    haupt.Knopf(shell::kKnopfStop)->trigger();
    EXPECT_TRUE(bildVorn());

    klicke(f.Label1(1));
    eins->Menue(QStringLiteral("mnuTextGanzVorne"))->trigger();
    EXPECT_FALSE(bildVorn());
}

// A window that comes up over the page while a text is dragged (the close's question, a message)
// takes the next click; the drag ends where the pointer left it.
TEST_P(SeitenbedienungTest, EinFensterUeberEinemZiehenBekommtDenNaechstenKlick)
{
    hauptfenster::frmMDI& haupt = starte(legeAlbumAn({"Eins"}, mitText("Zieh mich")));
    seiten::frmNotePad* eins = seite("Eins");
    ASSERT_NE(eins, nullptr);
    haupt.Arbeitsflaeche()->setActiveSubWindow(eins);
    seiten::Seitenflaeche& f = eins->Flaeche();
    klicke(f.Label1(1));
    const album::tTextElement& text = kern().SeitenDaten[static_cast<size_t>(eins->Slot())].Texte[1];
    const QPoint vorher(text.Links, text.Oben);
    const QPoint mitte = f.Label1(1)->rect().center();
    maus(f.Label1(1), QEvent::MouseButtonPress, mitte, Qt::LeftButton, Qt::LeftButton);
    QWidget* ziehend = QWidget::mouseGrabber();
    ASSERT_NE(ziehend, nullptr);
    maus(ziehend, QEvent::MouseMove, ziehend->mapFromGlobal(f.Label1(1)->mapToGlobal(mitte + QPoint(30, 20))),
         Qt::NoButton, Qt::LeftButton);

    QMessageBox frage(QMessageBox::Question, QStringLiteral("Brisora"), QStringLiteral("?"),
                      QMessageBox::Yes | QMessageBox::No, &haupt);
    QTimer::singleShot(0, &frage, [&frage] {
        QTest::mouseClick(frage.button(QMessageBox::Yes), Qt::LeftButton);
        if (frage.isVisible())
            frage.reject();  // the click went elsewhere
    });
    EXPECT_EQ(frage.exec(), QMessageBox::Yes);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(f.Label1(1)->isVisible());
    EXPECT_EQ(QPoint(text.Links, text.Oben), vorher + QPoint(30, 20));
}

}  // namespace

