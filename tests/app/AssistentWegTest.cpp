// The new-album wizard the user's way: started from the main window's menu in the running
// program, finished with pictures and a shipped design, built under a progress window that shows
// every step, and ending with the album's first page open.

#include <algorithm>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPluginLoader>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "album/Albumdatei.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Seitenslots.h"
#include "app/Optionendatei.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "app/wizard/frmWizzard.h"
#include "options/Optionsfenster.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "pages/Bildlader.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Programmordner.h"
#include "support/Fotometadaten.h"
#include "tests/app/Programmlauf.h"
#include "support/Programmfixture.h"
#include "ui/FrageDialog.h"
#include "support/Schreibhalt.h"
#include "support/Testkind.h"
#include "support/Testordner.h"
#include "support/Wartefrist.h"

using album::kern;

namespace {

class AssistentWeg : public testhilfe::ProgrammTest {
protected:
    AssistentWeg() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}

    void SetUp() override
    {
        ProgrammTest::SetUp();
        album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
        // A first start: the program folder holds what the program ships, the designs too.
        ASSERT_FALSE(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()));
    }
};

// What the wizard's run leaves: how far its progress window went and the page open at its end.
struct Baulauf {
    bool fertig = false;
    bool fortschrittSichtbar = false;
    int hoechsterWert = 0;
    int maximum = 0;
    bool balkenBeobachtet = false;
    // A click on the main window during the building brought the progress window back to the front.
    bool fortschrittVorn = false;
    bool hauptGeklickt = false;
    // Escape and the close box on the progress window left it shown.
    bool escapeGedrueckt = false;
    int arbeitenBeimEscape = -1;  // the jobs running beside the building then
    bool bliebNachEscape = false;
    seiten::frmNotePad* ersteSeite = nullptr;
    // The messages shown on the way, and whether the building said it could not complete the album.
    std::vector<std::string> meldungen;
    bool unvollstaendig = false;
};

// The building runs to its end: Escape and the close box leave its window shown. They are tried as
// the window shows, before the building has started a job beside it: Escape in the window a job
// belongs to is that job's stop (the user may stop the copies of the photos, and the album is then
// not built further), so pressed later it would stop a copy, not try the building's window.
class EscapeBeimZeigen : public QObject {
public:
    explicit EscapeBeimZeigen(Baulauf& lauf) : mLauf(lauf) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Show || mLauf.escapeGedrueckt || objekt->objectName() != QLatin1String("frmAlbumbau"))
            return false;
        auto* fenster = static_cast<QWidget*>(objekt);
        mLauf.escapeGedrueckt = true;
        mLauf.arbeitenBeimEscape = album::LaufendeArbeiten();
        QTest::keyClick(fenster, Qt::Key_Escape);
        fenster->close();
        mLauf.bliebNachEscape = fenster->isVisible();
        return false;
    }

private:
    Baulauf& mLauf;
};

// Runs the program from its start, opens the wizard from the menu, takes the first design and the
// chosen pictures through its steps and builds the album with "Ready"; `vorher` uses the main
// window before the wizard opens, `amEnde` looks at the open program before its main window closes.
Baulauf baueUeberDenAssistenten(const std::function<void(hauptfenster::frmMDI&, Baulauf&)>& amEnde,
                                const std::function<void(hauptfenster::frmMDI&)>& vorher = {})
{
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum class Stand { Start, Assistent, Bilder, Bau, Fertig } stand = Stand::Start;
    Baulauf lauf;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* frage = dynamic_cast<ui::frmFrageJaNeinAlle*>(modal)) {
            // As the program said it: the box breaks its lines where they fit, and after a '/'.
            lauf.meldungen.push_back(frage->Label1->text().remove(QChar(0x200B)).simplified().toStdString());
            lauf.unvollstaendig = lauf.unvollstaendig
                                  || lauf.meldungen.back().starts_with("Das Album konnte nicht vollständig erstellt werden");
            // The open, empty album is given up unsaved; a message is taken note of.
            QPushButton* nein = frage->Knopf("nein");
            (nein && nein->isVisible() ? nein : frage->Knopf("ok"))->click();
            return;
        }
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        switch (stand) {
        case Stand::Start:
            if (auto* start = dynamic_cast<assistent::frmWizzard*>(modal)) {
                start->Command3_Click();  // the start panel: start normally
                return;
            }
            if (haupt && haupt->isVisible() && programm.Startfenster()->Entladen() && !modal) {
                if (vorher)
                    vorher(*haupt);
                stand = Stand::Assistent;
                // Outside this tick: the wizard's modal loop lets the ticks go on.
                QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuWizzard")), &QAction::trigger);
            }
            return;
        case Stand::Assistent:
            if (auto* assistent = dynamic_cast<assistent::frmWizzard*>(modal)) {
                assistent->cmdWeiter_Click();  // the design step: the first shipped design
                assistent->cmdWeiter_Click();
                assistent->cmdBildHinzufuegen_Click();
                stand = Stand::Bilder;
            }
            return;
        case Stand::Bilder:
            // The pictures are judged beside the wizard; it finishes once they are in.
            if (auto* assistent = dynamic_cast<assistent::frmWizzard*>(modal); assistent && !assistent->Logik().Liest()) {
                stand = Stand::Bau;
                assistent->cmdFertig_Click();
            }
            return;
        case Stand::Bau:
            if (modal && modal->objectName() == QLatin1String("frmAlbumbau")) {
                QWidget* fortschritt = modal;
                auto* balken = fortschritt->findChild<QProgressBar*>();
                lauf.fortschrittSichtbar = lauf.fortschrittSichtbar || fortschritt->isVisible();
                // Every value the bar is set to, also one between two ticks.
                if (!lauf.balkenBeobachtet) {
                    lauf.balkenBeobachtet = true;
                    QObject::connect(balken, &QProgressBar::valueChanged, balken, [&lauf, balken](int wert) {
                        lauf.hoechsterWert = std::max(lauf.hoechsterWert, wert);
                        lauf.maximum = balken->maximum();
                    });
                }
                lauf.hoechsterWert = std::max(lauf.hoechsterWert, balken->value());
                lauf.maximum = balken->maximum();
                if (fortschritt->isVisible() && !lauf.hauptGeklickt) {
                    // The window manager makes the clicked main window active.
                    lauf.hauptGeklickt = true;
                    haupt->activateWindow();
                    lauf.fortschrittVorn = programmlauf::WarteBis(
                        [&] { return QGuiApplication::focusWindow() == fortschritt->windowHandle(); });
                }
            } else if (!modal && (lauf.unvollstaendig || (!kern().AlbumDaten.Albumdatei.empty() &&
                       std::filesystem::exists(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei)))) {
                if (QMdiSubWindow* aktiv = haupt->Arbeitsflaeche()->activeSubWindow())
                    lauf.ersteSeite = dynamic_cast<seiten::frmNotePad*>(aktiv);
                stand = Stand::Fertig;
                lauf.fertig = !lauf.unvollstaendig;
                amEnde(*haupt, lauf);
                haupt->close();
            }
            return;
        case Stand::Fertig:
            return;
        }
    });
    takt.start();
    const EscapeBeimZeigen escape(lauf);
    // A guard of this test alone: a timer left behind would end a later test's dialog loop.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&] {
        QAction* assistent = programm.Hauptfenster() ? programm.Hauptfenster()->Menue(QStringLiteral("mnuWizzard")) : nullptr;
        ADD_FAILURE() << "stalled in step " << static_cast<int>(stand) << ", " << programmlauf::Fensterlage()
                      << "; the wizard's menu entry " << (assistent ? (assistent->isEnabled() ? "enabled" : "greyed") : "missing");
        QCoreApplication::exit(99);
    });
    notbremse.start(testhilfe::kWartefrist);
    programm.Zeige();
    EXPECT_EQ(QApplication::exec(), 0);
    return lauf;
}

// Three photos in "fotos/" for the wizard to take.
void legeFotosAn(const std::string& ordner, std::shared_ptr<testhilfe::SkriptDialoge>& dialoge)
{
    std::filesystem::create_directories(ordner);
    album::Bildwahl auswahl{ordner, {}};
    for (int i = 1; i <= 3; ++i) {
        QImage bild(160, 120, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv(i * 40, 180, 200));
        auswahl.dateien.push_back(ordner + "foto" + std::to_string(i) + ".jpg");
        ASSERT_TRUE(bild.save(QString::fromStdString(auswahl.dateien.back())));
    }
    dialoge->bildauswahlen = {auswahl};
}

// The child: the wizard's building, stopped at the write its parent names, where it is killed.
TEST_F(AssistentWeg, DISABLED_BautBisZumHalt)
{
    const char* ordner = std::getenv("BRISORA_HALT_ORDNER");
    if (!ordner || !testhilfe::HalteWoGenannt())
        GTEST_SKIP() << "run by AssistentWeg.EinGetoeteterBauLaesstKeinHalbesAlbum";
    // This child works in its parent's folders: its program folder and its pictures folder.
    kern().Programmpfad = std::string(ordner) + "programm/";
    std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"" << ordner << "\"\n";
    legeFotosAn(std::string(ordner) + "fotos/", mDialoge);
    (void)baueUeberDenAssistenten([](hauptfenster::frmMDI&, Baulauf&) {});
    ADD_FAILURE() << "the building ended before its point";
}

// The wizard's building killed at points of its way: the next start removes the half album with
// its folder, and "Brisora" above it when the building made that too (a new user's first album),
// so the wizard proposes that folder again; nothing outside it changes, and a "Brisora" that was
// there before stays.
TEST_F(AssistentWeg, EinGetoeteterBauLaesstKeinHalbesAlbum)
{
    namespace fs = std::filesystem;
    const testhilfe::Schreibhalt halte[] = {
        {"nach der zweiten Kopie", platform::Schreibschritt::Benannt, ".jpg", 2},
        {"nach der ersten Seitendatei", platform::Schreibschritt::Benannt, ".apg", 1},
        {"vor dem Namen der Albumdatei", platform::Schreibschritt::VorDemNamen, ".apr", 1},
    };
    legeFotosAn(pfad("fotos/"), mDialoge);
    album::tOptionen optionen;
    optionen.AssistentNichtZeigen = album::kWahr;
    for (const bool brisoraDa : {true, false})
        for (const auto& halt : halte) {
            SCOPED_TRACE(std::string(halt.name) + (brisoraDa ? ", Brisora da" : ", Brisora neu"));
            fs::remove_all(pfad("Brisora"));
            if (brisoraDa)
                fs::create_directories(pfad("Brisora"));
            auto umgebung = testhilfe::HaltFuerKind(pfad("Brisora/MeinAlbum1/"), halt);
            umgebung.push_back("BRISORA_HALT_ORDNER=" + mOrdner);
            ASSERT_TRUE(testhilfe::ToeteImHalt(testhilfe::StarteTestkind("AssistentWeg.DISABLED_BautBisZumHalt", umgebung)));
            ASSERT_FALSE(fs::is_empty(pfad("Brisora/MeinAlbum1")));
            ASSERT_TRUE(start::SchreibeOptionen(kern().Programmpfad, optionen));
            std::unique_ptr<hauptfenster::Programmstart> programm;
            ASSERT_NE(programmlauf::StarteProgramm(programm, ""), nullptr);
            programm.reset();
            if (brisoraDa)
                EXPECT_TRUE(fs::is_empty(pfad("Brisora")));
            else
                EXPECT_FALSE(fs::exists(pfad("Brisora")));
            EXPECT_EQ(std::distance(fs::directory_iterator(pfad("fotos")), fs::directory_iterator()), 3);
            EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        }
}

TEST_F(AssistentWeg, AusDemMenueZumFertigenAlbumMitFortschrittUndErsterSeite)
{
    constexpr int kBilder = 9;
    std::filesystem::create_directories(pfad("fotos"));
    album::Bildwahl auswahl{pfad("fotos/"), {}};
    for (int i = 1; i <= kBilder; ++i) {
        QImage bild(160, 120, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv(i * 20, 180, 200));
        const std::string name = "foto" + std::to_string(i) + ".jpg";
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad("fotos/" + name))));
        auswahl.dateien.push_back(pfad("fotos/" + name));
    }
    mDialoge->bildauswahlen = {auswahl};

    std::string ersteSeite, albumordner;
    const Baulauf lauf = baueUeberDenAssistenten([&](hauptfenster::frmMDI&, Baulauf& l) {
        if (l.ersteSeite)
            ersteSeite = l.ersteSeite->windowTitle().toStdString();
        albumordner = kern().AlbumDaten.Albumpfad;
    });

    ASSERT_TRUE(lauf.fertig);
    EXPECT_TRUE(lauf.fortschrittSichtbar);
    EXPECT_TRUE(lauf.fortschrittVorn);
    EXPECT_TRUE(lauf.escapeGedrueckt);
    EXPECT_EQ(lauf.arbeitenBeimEscape, 0);
    EXPECT_TRUE(lauf.bliebNachEscape);
    // Every picture, the page, the special pages and the album file: the window went all the way.
    EXPECT_EQ(lauf.maximum, kBilder + 1 + 2);
    EXPECT_EQ(lauf.hoechsterWert, lauf.maximum);
    ASSERT_GE(kern().AlbumDaten.Seitenanzahl, 1);
    EXPECT_EQ(ersteSeite, kern().AlbumDaten.Seitenliste[1].Seitenname);
    // Where a file manager shows it, not in the hidden program folder.
    EXPECT_EQ(albumordner, pfad("Brisora/MeinAlbum1/"));
}

// Photos from a card (a folder standing in for it) through the wizard: every wizard page and the
// picture index name copies in the album's folder, and with the card taken out the album, opened
// again in a new start, shows every photo and tells of nothing missing.
TEST_F(AssistentWeg, KartenfotosLiegenImAlbumUndBleibenOhneKarteLesbar)
{
    namespace fs = std::filesystem;
    const std::vector<QColor> farben{Qt::darkBlue, Qt::darkGreen, Qt::darkRed};
    fs::create_directories(pfad("karte/DCIM"));
    album::Bildwahl auswahl{pfad("karte/DCIM/"), {}};
    for (size_t i = 0; i < farben.size(); ++i) {
        QImage bild(160, 120, QImage::Format_RGB32);
        bild.fill(farben[i]);
        auswahl.dateien.push_back(pfad("karte/DCIM/IMG_000" + std::to_string(i + 1) + ".JPG"));
        ASSERT_TRUE(bild.save(QString::fromStdString(auswahl.dateien.back()), "JPG"));
    }
    mDialoge->bildauswahlen = {auswahl};
    std::string albumdatei;
    const Baulauf lauf = baueUeberDenAssistenten([&](hauptfenster::frmMDI&, Baulauf&) {
        albumdatei = kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei;
    });
    ASSERT_TRUE(lauf.fertig);
    const std::string ordner = kern().AlbumDaten.Albumpfad;
    const auto gelesen = album::LeseAlbumDatei(albumdatei);
    ASSERT_TRUE(gelesen);
    int fotos = 0, links = 0;
    for (int i = 1; i <= gelesen.wert->Seitenanzahl; ++i) {
        const auto& eintrag = gelesen.wert->Seitenliste[static_cast<size_t>(i)];
        const auto seite = album::LeseSeitenDatei(ordner + eintrag.Dateiname);
        ASSERT_TRUE(seite);
        for (size_t n = 1; n < seite.wert->Bilder.size(); ++n) {
            const auto& b = seite.wert->Bilder[n];
            fotos += eintrag.Seitenname.starts_with("WSeite");
            links += b.Link.starts_with('/');
            for (const std::string* datei : {&b.Bilddatei, &b.Link}) {
                if (datei->starts_with('/')) {
                    EXPECT_TRUE(datei->starts_with(ordner) && fs::is_regular_file(*datei)) << *datei;
                }
            }
        }
    }
    EXPECT_EQ(fotos, 3);
    EXPECT_EQ(links, 3);  // the picture index's thumbnails link to the photos

    fs::rename(pfad("karte"), pfad("karte-draussen"));
    const std::string programmpfad = kern().Programmpfad;
    kern().Zuruecksetzen();
    kern().Programmpfad = programmpfad;
    album::tOptionen optionen;
    optionen.AssistentNichtZeigen = album::kWahr;
    ASSERT_TRUE(start::SchreibeOptionen(programmpfad, optionen));
    album::SetzeMeldungsdienst(mMeldungen);
    std::unique_ptr<hauptfenster::Programmstart> programm;
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(programm, albumdatei);
    ASSERT_NE(haupt, nullptr);
    seiten::frmNotePad* seite = programmlauf::Seitenfenster(*haupt, "WSeite1");
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !seite->Flaeche().Lader().Laedt(); }));
    const album::tSeite* daten = album::SeiteImSlot(static_cast<int16_t>(seite->Slot()));
    ASSERT_TRUE(daten && daten->Bilder.size() == farben.size() + 1);
    for (size_t n = 1; n < daten->Bilder.size(); ++n) {
        const std::string& datei = daten->Bilder[n].Bilddatei;
        const size_t nr = static_cast<size_t>(datei[datei.size() - 5] - '1');
        ASSERT_LT(nr, farben.size()) << datei;
        QVariant wert;
        QWidget* box = seite->Flaeche().Image1(static_cast<int32_t>(n));
        ASSERT_TRUE(box && !steuerung::Hole(box, QStringLiteral("Picture"), wert)) << datei;
        const QImage bild = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
        ASSERT_FALSE(bild.isNull()) << datei;
        const QColor mitte = bild.pixelColor(bild.width() / 2, bild.height() / 2);
        EXPECT_LE(std::abs(mitte.red() - farben[nr].red()) + std::abs(mitte.green() - farben[nr].green())
                      + std::abs(mitte.blue() - farben[nr].blue()),
                  12)
            << datei;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
}

// A language switched in the options window before the wizard changes nothing of the album the
// wizard replaces: it builds its album without asking to save the one that is open.
TEST_F(AssistentWeg, NachEinemSprachwechselBautErOhneNachDemSpeichernZuFragen)
{
    std::filesystem::create_directories(pfad("fotos"));
    QImage bild(160, 120, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("fotos/foto.jpg"))));
    mDialoge->bildauswahlen = {album::Bildwahl{pfad("fotos/"), {pfad("fotos/foto.jpg")}}};

    const Baulauf lauf = baueUeberDenAssistenten([](hauptfenster::frmMDI&, Baulauf&) {},
                                                 [](hauptfenster::frmMDI& haupt) {
                                                     options::Optionsfenster* optionen =
                                                         programmlauf::OeffneOptionen(haupt, "mnuLanguage");
                                                     ASSERT_NE(optionen, nullptr);
                                                     for (const char* knopf : {"optLanguageEnglish", "cmdTotalOK"})
                                                         optionen->findChild<QAbstractButton*>(knopf)->click();
                                                 });

    ASSERT_TRUE(lauf.fertig);
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, "englisch");
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());
}

// The wizard's pictures keep their upright proportions inside the album's starting box: a portrait
// photo stored on its side with its EXIF turn, and a 3:2 landscape one.
TEST_F(AssistentWeg, BilderBehaltenIhreAufrechtenProportionen)
{
    struct Foto {
        const char* name;
        int breite, hoehe;  // as stored
        int ausrichtung;    // EXIF orientation, 0 for none
        double aufrecht;    // width / height as shown
    };
    const std::vector<Foto> fotos{{"hoch.jpg", 1600, 1200, 6, 1200.0 / 1600.0}, {"quer.jpg", 900, 600, 0, 1.5}};
    std::filesystem::create_directories(pfad("fotos"));
    album::Bildwahl auswahl{pfad("fotos/"), {}};
    for (const Foto& f : fotos) {
        QImage bild(f.breite, f.hoehe, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        const std::string datei = pfad("fotos/") + f.name;
        ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
        if (f.ausrichtung != 0)
            testhilfe::SchreibeKamerametadaten(datei, f.ausrichtung);
        auswahl.dateien.push_back(datei);
    }
    mDialoge->bildauswahlen = {auswahl};

    struct Gezeigt {
        std::string datei;
        QSize box, bild;
        bool proportional = false;
    };
    std::vector<Gezeigt> gezeigt;
    // The wizard's page among the special pages (the picture index shows the photos too, as
    // thumbnails of its own), opened from the album explorer as a user does.
    const Baulauf lauf = baueUeberDenAssistenten([&](hauptfenster::frmMDI& haupt, Baulauf&) {
        for (int pos = 1; pos <= kern().AlbumDaten.Seitenanzahl && gezeigt.empty(); ++pos) {
            haupt.WaehleExplorerKnoten(pos + 1);
            haupt.AlbumExplorer_DblClick();
            auto* seite = dynamic_cast<seiten::frmNotePad*>(haupt.Arbeitsflaeche()->activeSubWindow());
            const album::tSeite* daten = seite ? album::SeiteImSlot(static_cast<int16_t>(seite->Slot())) : nullptr;
            if (!daten || daten->Bilder.size() < 2 || !seite->Titel().starts_with("WSeite"))
                continue;
            EXPECT_TRUE(programmlauf::WarteBis([&] { return !seite->Flaeche().Lader().Laedt(); }));
            for (size_t n = 1; n < daten->Bilder.size(); ++n) {
                QWidget* box = seite->Flaeche().Image1(static_cast<int32_t>(n));
                QVariant wert;
                if (!box || steuerung::Hole(box, QStringLiteral("Picture"), wert))
                    continue;
                const QImage bild = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
                gezeigt.push_back({daten->Bilder[n].Bilddatei, box->size(), bild.size(), daten->Bilder[n].Proportional != 0});
            }
        }
    });

    ASSERT_TRUE(lauf.fertig);
    ASSERT_EQ(gezeigt.size(), fotos.size());
    for (const Foto& f : fotos) {
        const auto g = std::find_if(gezeigt.begin(), gezeigt.end(),
                                    [&](const Gezeigt& x) { return x.datei.ends_with(f.name); });
        ASSERT_NE(g, gezeigt.end()) << f.name;
        EXPECT_TRUE(g->proportional) << f.name;
        // Inside the starting box, and as wide for its height as the photo stands.
        EXPECT_LE(g->box.width(), kern().AlbumDaten.EinfuegenBildBreite) << f.name;
        EXPECT_LE(g->box.height(), kern().AlbumDaten.EinfuegenBildHoehe) << f.name;
        for (const QSize s : {g->box, g->bild}) {
            ASSERT_GT(s.height(), 0) << f.name;
            EXPECT_NEAR(s.width() / static_cast<double>(s.height()) / f.aufrecht, 1.0, 0.01) << f.name;
        }
    }
}

// From the second photo on the wizard's page cannot take a picture (no picture box can be made for
// it): the insertion names the photos it left out, and the building ends as one whose copies were
// stopped: no album file, never a page of one photo passing for whole; the half album is taken back.
TEST_F(AssistentWeg, EineSeiteMitWenigerBildernAlsGewaehltWirdNichtAlsGanzesAlbumGespeichert)
{
    legeFotosAn(pfad("fotos/"), mDialoge);
    mDialoge->ungespeichert = {album::Antwort::Nein};  // the half album given up at the end
    // A box for a photo of "fotos/" is made only while no other page element shows one. The
    // libraries are loaded first, as the program's start loads them (once: it keeps this factory).
    (void)steuerung::Register().LadeBibliotheken(steuerung::Steuerordner());
    const QString progId = QString::fromLatin1(seiten::kProgIdBild);
    const QString herkunft = steuerung::Register().Herkunft(progId);
    QPluginLoader lader(herkunft);
    auto* bibliothek = qobject_cast<steuerung::IControlLibrary*>(lader.instance());
    ASSERT_NE(bibliothek, nullptr);
    const std::string fotos = pfad("fotos/");
    steuerung::Register().Registriere(
        progId,
        [bibliothek, progId, fotos](QWidget* ort) -> steuerung::Steuerelement* {
            int gezeigt = 0;
            const auto& k = kern();
            for (size_t slot = 1; slot < k.SeitenStatus.size(); ++slot)
                if (k.SeitenStatus[slot].Frei == 0)
                    for (const auto& bild : k.SeitenDaten[slot].Bilder)
                        gezeigt += bild.Frei == 0 && bild.Bilddatei.starts_with(fotos) ? 1 : 0;
            return gezeigt > 1 ? nullptr : bibliothek->create(progId, ort);
        },
        herkunft);
    struct Zurueck {
        steuerung::IControlLibrary* bibliothek;
        QString progId, herkunft;
        ~Zurueck()
        {
            steuerung::Register().Registriere(
                progId, [b = bibliothek, p = progId](QWidget* ort) { return b->create(p, ort); }, herkunft);
        }
    } zurueck{bibliothek, progId, herkunft};

    std::vector<std::string> bilderAmEnde;
    const Baulauf lauf = baueUeberDenAssistenten([&](hauptfenster::frmMDI&, Baulauf&) {
        const auto& k = kern();
        for (size_t slot = 1; slot < k.SeitenStatus.size(); ++slot)
            if (k.SeitenStatus[slot].Frei == 0)
                for (const auto& bild : k.SeitenDaten[slot].Bilder)
                    if (bild.Frei == 0 && bild.Bilddatei.starts_with(fotos))
                        bilderAmEnde.push_back(bild.Bilddatei);
    });

    EXPECT_FALSE(lauf.fertig);
    EXPECT_TRUE(lauf.unvollstaendig) << ::testing::PrintToString(lauf.meldungen);
    const auto genannt = std::find_if(lauf.meldungen.begin(), lauf.meldungen.end(), [](const std::string& m) {
        return m.find("foto2.jpg") != std::string::npos && m.find("foto3.jpg") != std::string::npos;
    });
    ASSERT_NE(genannt, lauf.meldungen.end());
    EXPECT_EQ(genannt->find("foto1.jpg"), std::string::npos);
    // Said once: the building's message names what the page did not get.
    EXPECT_EQ(genannt + 1, lauf.meldungen.end());
    EXPECT_TRUE(genannt->starts_with("Das Album konnte nicht vollständig erstellt werden"));
    // The half album gave way to a new one, and what the building made for it went.
    EXPECT_TRUE(bilderAmEnde.empty());
    EXPECT_FALSE(std::filesystem::exists(pfad("Brisora/MeinAlbum1")));
}

}  // namespace
