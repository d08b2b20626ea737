/*
 * Writes small albums to disk and drives the real program on them while a test waits. The writing
 * helpers build an album in the shared `kern()`, save its pages, then the album file, and finally
 * reset the core and write the options, so a start has to load its state from files. The running
 * helpers turn Qt's event loop, by hand until a condition holds or through `exec()` until the
 * program ends, while a timer calls the test's step. Windows are found by scanning Qt's window
 * lists, and `Fensterlage` condenses their state into text that serves as progress marker and
 * failure message.
 */
#include "tests/app/Programmlauf.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "album/Albumdatei.h"
#include "album/Albumladeumgebung.h"
#include "album/Dateischreiber.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "app/Optionendatei.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "app/fenster/frmSplash.h"
#include "options/Optionsfenster.h"
#include "pages/Aktivierung.h"
#include "pages/Bildlader.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Arbeitsauftrag.h"
#include "support/Albumschritte.h"
#include "support/Sobald.h"

namespace programmlauf {

using album::kern;

void Warte(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        testhilfe::Ereignisrunde();
    // Turning events by hand outside `exec()` can leave `deleteLater()` requests queued, so they
    // are delivered explicitly; otherwise closed windows could still turn up in later window
    // searches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Runde()
{
    bool dran = false;
    // The zero timer marks the end of the round. Its reference to the local flag stays valid
    // because the loop below does not leave before it has fired.
    QTimer::singleShot(0, [&dran] { dran = true; });
    // Waiting for more events sleeps instead of spinning, and the pending timer guarantees that
    // something wakes it.
    while (!dran)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::shared_ptr<bool> SobaldOffen(std::function<bool(QWidget&)> passt, std::function<void(QWidget&)> schritt)
{
    // The condition stores the window it found here and the step reads it later. A `QPointer`
    // turns null if the window is destroyed in between, and the step is then skipped instead of
    // touching a dead widget.
    auto offen = std::make_shared<QPointer<QWidget>>();
    return testhilfe::Sobald(
        [passt = std::move(passt), offen] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && passt(*w)) {
                    *offen = w;
                    return true;
                }
            return false;
        },
        [schritt = std::move(schritt), offen] {
            if (*offen)
                schritt(**offen);
        });
}

void SpeichereSeiten(const std::string& ordner)
{
    // Pages count from 1. The folder and file name are set in the core's own page list, not in a
    // copy, so this has to run before the album file that lists the pages is written.
    auto& a = kern().AlbumDaten;
    for (int i = 1; i <= a.Seitenanzahl; ++i) {
        auto& e = a.Seitenliste[static_cast<size_t>(i)];
        e.Ordner = ordner;
        // Folder and name are joined without a separator: "/tmp/x/" and "Strand" give
        // "/tmp/x/Strand.apg", so `ordner` must end in "/".
        e.Dateiname = e.Seitenname + ".apg";
        EXPECT_TRUE(album::SpeichereDatei(e.Ordner + e.Dateiname, e.Slot));
    }
}

std::string SchreibeAlbumUndOptionen(const std::string& ordner, const std::string& datei, const std::string& sprache)
{
    // The album has to be on disk before the reset below, which discards it from the core.
    EXPECT_TRUE(album::SpeichereDatei(ordner + datei, 0));
    // The reset would lose the program path as well, so it is carried across; the options are
    // written to that folder.
    const std::string programm = kern().Programmpfad;
    kern().Zuruecksetzen();
    kern().Programmpfad = programm;
    album::tOptionen o;
    o.AssistentNichtZeigen = album::kWahr;
    o.Sprache = sprache;
    EXPECT_TRUE(start::SchreibeOptionen(kern().Programmpfad, o));
    return ordner + datei;
}

std::string SchreibeAlbumOhneBerg(const std::string& ordner, const std::string& sprache)
{
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Seitenliste[1].Seitenname = "Strand";
    album::haken().NeueSeite("Berg");
    // A page number leads to its content through the page's `Slot`, not directly: page 1 gets
    // "Sand" and page 2, just added, gets "Gipfel".
    for (const auto& [seite, text] : {std::pair<int, const char*>{1, "Sand"}, {2, "Gipfel"}}) {
        auto& texte = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(seite)].Slot)].Texte;
        texte.push_back(album::tTextElement{});
        texte.back().Eingabetext = text;
        texte.back().Breite = 200;
        texte.back().Hoehe = 40;
    }
    a.Albumname = "Reise";
    a.Albumpfad = ordner;
    a.Albumdatei = "Reise.apr";
    SpeichereSeiten(ordner);
    const std::string album = SchreibeAlbumUndOptionen(ordner, "Reise.apr", sprache);
    // Deleted last, so the album file still lists "Berg" while its page file is gone. `remove`
    // returns false for a file that was not there, so this also checks that the page had been
    // written under that name.
    EXPECT_TRUE(std::filesystem::remove(ordner + "Berg.apg"));
    return album;
}

std::string SchreibeUrlaubMitBild(const std::string& ordner, const std::string& sprache)
{
    QImage bild(60, 40, QImage::Format_RGB32);
    bild.fill(QColor(200, 120, 40));
    EXPECT_TRUE(bild.save(QString::fromStdString(ordner + "bild.png")));
    return SchreibeUrlaubMit(ordner, sprache, Fotoelement(ordner + "bild.png", 10, 60, 40));
}

std::string SchreibeUrlaubMit(const std::string& ordner, const std::string& sprache, const album::tBildElement& element)
{
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Seitenliste[1].Seitenname = "Strand";
    auto& seite = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    seite.Bilder.push_back(element);
    // The drawing order refers to the picture by index, taken after the `push_back`: if the list
    // held one entry before, the new element has index 1.
    seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
    a.Albumname = "Urlaub";
    a.Albumpfad = ordner;
    a.Albumdatei = "Urlaub.apr";
    SpeichereSeiten(ordner);
    return SchreibeAlbumUndOptionen(ordner, "Urlaub.apr", sprache);
}

bool AlbumOeffnetSich()
{
    // Visibility is not asked: a window of this name counts as long as it exists, even while
    // hidden.
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(),
                       [](const QWidget* w) { return w->objectName() == QLatin1String("Albumoeffnen"); });
}

hauptfenster::frmMDI* StarteProgramm(std::unique_ptr<hauptfenster::Programmstart>& programm, const std::string& album)
{
    // The new program is built before the assignment destroys one that `programm` may still hold.
    programm = std::make_unique<hauptfenster::Programmstart>(std::vector<std::string>{album}, "/usr/bin/brisora");
    programm->Zeige();
    // The album's pages open from the event loop after the start.
    const bool da = WarteBis([&] { return programm->Hauptfenster() && programm->Startfenster()->Entladen() && !AlbumOeffnetSich(); });
    EXPECT_TRUE(da) << "the main window of " << album;
    // A timeout records a failure but does not force nullptr: a main window whose pages are still
    // opening is returned all the same.
    return programm->Hauptfenster();
}

std::string Fensterlage()
{
    const auto name = [](const QWidget* w) {
        return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"";
    };
    const QWidget* modal = QApplication::activeModalWidget();
    std::string lage = "modal " + (modal ? name(modal) : std::string("none")) + "; shown:";
    // Hidden windows are collected apart. The conditional in the loop picks which of the two
    // strings the name is appended to.
    std::string verborgen;
    for (const QWidget* w : QApplication::topLevelWidgets())
        (w->isVisible() ? lage : verborgen) += " " + name(w);
    const auto& album = kern().AlbumDaten;
    return lage + "; hidden:" + verborgen + "; " + std::to_string(album::LaufendeArbeiten()) + " jobs and " +
           std::to_string(platform::OffeneAuftraege()) + " reads running; album \"" + album.Albumpfad + album.Albumdatei + "\"";
}

int Laufe(hauptfenster::Programmstart& programm, const std::function<void()>& schritt)
{
    // Both timers are locals, so they and their connections end with this call, and the step
    // cannot run on into a later test.
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, schritt);
    takt.start();
    // The stop comes once the program has stood still for the one deadline: no window came or
    // went and no job or read began or ended. A run may read several large pictures one after the
    // other, each its own wait. Tied to this call: a stop left pending would end a later test's
    // event loop.
    std::string lage = Fensterlage();
    QDeadlineTimer frist(testhilfe::kWartefrist);
    QTimer notbremse;
    // Compares snapshots every 100 ms. A difference restarts the full deadline, so the total run
    // time is unlimited as long as something changes; the run is ended only when the snapshot is
    // unchanged and the deadline has passed.
    QObject::connect(&notbremse, &QTimer::timeout, [&lage, &frist, &notbremse] {
        if (std::string jetzt = Fensterlage(); jetzt != lage) {
            lage = std::move(jetzt);
            frist.setRemainingTime(testhilfe::kWartefrist);
            return;
        }
        if (!frist.hasExpired())
            return;
        // Stopped first, so the failure is reported once even if nested loops take a while to
        // unwind.
        notbremse.stop();
        ADD_FAILURE() << "the program stood still and did not end: " << lage;
        QCoreApplication::exit(kNotbremse);
    });
    notbremse.start(100);
    programm.Zeige();
    return QApplication::exec();
}

bool LaufeBis(const std::function<void()>& schritt, const std::function<bool()>& fertig)
{
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, schritt);
    takt.start();
    // Unlike `Laufe`, this neither shows the program nor calls `exec()`, so the caller must have
    // started it already. The snapshot text is the progress value that keeps the wait alive.
    return testhilfe::WarteBisImFortgang<std::string>(fertig, Fensterlage);
}

options::Optionsfenster* OeffneOptionen(hauptfenster::frmMDI& haupt, const char* menue)
{
    // The search below follows directly, without waiting, so it finds the window only if the entry
    // has shown it by the time `trigger()` returns.
    haupt.Menue(QString::fromLatin1(menue))->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = dynamic_cast<options::Optionsfenster*>(w); o && o->isVisible()) {
            o->Timer1_Timer();  // the fill's tick has passed, as before any hand reaches the window
            return o;
        }
    return nullptr;
}

bool BenenneImBaumUm(hauptfenster::frmMDI& haupt, const QString& alt, const QString& neu)
{
    QTreeWidget* baum = haupt.AlbumExplorer();
    const QList<QTreeWidgetItem*> knoten = baum->findItems(alt, Qt::MatchExactly | Qt::MatchRecursive);
    // The name must be unique in the whole tree: with an album and a page both called "Strand"
    // there are two hits, and nothing is renamed.
    if (knoten.size() != 1)
        return false;
    baum->setCurrentItem(knoten[0]);
    baum->setFocus();
    QTest::keyClick(baum, Qt::Key_F2);
    // F2 makes the tree create its line editor as a child widget; if none is there, the node did
    // not go into editing.
    auto* zeile = baum->findChild<QLineEdit*>();
    if (!zeile)
        return false;
    zeile->selectAll();
    zeile->insert(neu);  // as typed: key events stand for ASCII keys only
    QTest::keyClick(zeile, Qt::Key_Return);
    Runde();  // the editor commits after the key
    return true;
}

seiten::frmNotePad* Seitenfenster(const hauptfenster::frmMDI& haupt, const std::string& name)
{
    // Subwindows of other classes fail the cast and are passed over, as are hidden pages with the
    // same title.
    for (QMdiSubWindow* kind : haupt.Arbeitsflaeche()->subWindowList())
        if (auto* s = dynamic_cast<seiten::frmNotePad*>(kind); s && s->isVisible() && s->Titel() == name)
            return s;
    return nullptr;
}

bool ExportfensterOffen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<exportui::FrmHTMLGenerator*>(w) && w->isVisible())
            return true;
    return false;
}

bool SeitenGeladen(const hauptfenster::frmMDI& haupt)
{
    const QList<QMdiSubWindow*> fenster = haupt.Arbeitsflaeche()->subWindowList();
    // With no page window open this is true at once, so a caller has to make sure first that the
    // pages have opened.
    return std::none_of(fenster.begin(), fenster.end(), [](QMdiSubWindow* kind) {
        const auto* s = dynamic_cast<seiten::frmNotePad*>(kind);
        return s && s->Flaeche().Lader().Laedt();
    });
}

album::tBildElement Fotoelement(const std::string& datei, int16_t links, int16_t breite, int16_t hoehe)
{
    album::tBildElement b;
    b.Bilddatei = datei;
    b.Links = links;
    b.Oben = 10;
    b.Breite = breite;
    b.Hoehe = hoehe;
    b.SetzeZeichengroesse({breite, hoehe});
    return b;
}

seiten::Bildauftrag GezeichneterAuftrag(const album::tBildElement& b)
{
    seiten::Bildauftrag auftrag;
    auftrag.datei = b.Bilddatei;
    auftrag.skaliert = true;
    const seiten::Zeichenmass mass = seiten::ZeichenmassVon(b);
    auftrag.breite = mass.breite;
    auftrag.hoehe = mass.hoehe;
    auftrag.rahmen = mass.rahmen;
    auftrag.minBreite = mass.minBreite;
    auftrag.minHoehe = mass.minHoehe;
    // The tags are parsed before the fields below, which are derived from the frame and effect
    // found in them.
    auftrag.T = album::LiesRahmentag(b.RahmenTag());
    auftrag.E = album::LiesEffekttag(b.EffektTag());
    auftrag.gerahmt = auftrag.T.An();
    // A texture counts only with the frame switched on and a named file that exists. The tests
    // short-circuit, so an empty name or "None" gives false without a look at the disk.
    auftrag.textur = auftrag.gerahmt && !auftrag.T.Textur.empty() && auftrag.T.Textur != "None" &&
                     album::Existiert(auftrag.T.Textur, true);
    // JPEG has no transparency, so such names are ruled out, as are framed pictures and the Lake
    // effect: a plain "bild.png" gives true, "bild.jpg" false.
    auftrag.ganzWennDurchsichtig =
        !seiten::IstJpegName(b.Bilddatei) && !auftrag.gerahmt && auftrag.E.Art != album::Effektart::Lake;
    auftrag.umgebung = album::Ladeumgebung();
    return auftrag;
}

}  // namespace programmlauf
