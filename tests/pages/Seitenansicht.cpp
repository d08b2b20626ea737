// A page for looking at page building under X: pictures, texts, a panorama, a search field and a
// lake effect, built from a page record with the control libraries of the build tree.
//   pages_seitenansicht              shows the page in play mode
//   pages_seitenansicht ORDNER       saves ORDNER/seite-bearbeiten.png and ORDNER/seite-spielen.png
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include "album/Kern.h"
#include "controls/host/Steuerregister.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Spielmodus.h"
#include "support/Verlaufsbild.h"
#include "support/Testordner.h"

namespace {

// Renders the widget with its children into a pixmap, so no screenshot of the desktop is needed;
// the file's ending picks the format.
void speichere(QWidget& w, const QString& datei) { w.grab().save(datei); }

}  // namespace

// Fills the page record by hand, builds the surface from it and then either stays open in play
// mode or takes two timed pictures and quits. The application object comes first because widgets
// and pixmaps need it, and the control libraries are loaded before the page asks for controls.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    steuerung::Register().LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    // The generated pictures need a folder even when nothing is saved, so without an argument they
    // go to the temporary one.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(ordner);

    album::Kern& k = album::kern();
    k.ProgrammOptionen.Sprache = "deutsch";
    // Slots count from 1; two entries make slot 1 usable and leave index 0 unused.
    k.SeitenDaten.resize(2);
    k.SeitenStatus.resize(2);
    k.SeitenFenster.resize(2);
    album::tSeite& s = k.SeitenDaten[1];
    s.Hintergrundbild = testhilfe::Verlaufsbild(ordner, "hintergrund.png", 90, 70, QColor(240, 232, 210), QColor(220, 205, 170), true);
    album::tBildElement b;
    b.Bilddatei = testhilfe::Verlaufsbild(ordner, "see.png", 320, 200, QColor(40, 110, 200), QColor(90, 170, 80), true);
    b.Links = 30, b.Oben = 60, b.Breite = 320, b.Hoehe = 200;
    b.EffektTag() = "Lake, 60, 50,0,0,0,";
    s.Bilder.push_back(b);
    b.Bilddatei = testhilfe::Verlaufsbild(ordner, "rahmen.png", 300, 200, QColor(200, 80, 40), QColor(250, 210, 90), true);
    b.Links = 380, b.Oben = 60, b.Breite = 240, b.Hoehe = 160;
    // The same record is reused for the second picture, so the lake effect must be cleared or the
    // framed picture would carry it too.
    b.EffektTag().clear();
    b.RahmenTag() = "12,70,30,12632256,None,1,";
    s.Bilder.push_back(b);
    album::tTextElement t;
    t.Eingabetext = "Urlaub am See";
    t.Links = 30, t.Oben = 15;
    t.Schrift = {0x402010, "Liberation Serif", 24, album::kWahr, 0, 0};
    s.Texte.push_back(t);
    t.Eingabetext = "zur nächsten Seite";
    t.Hyperlink = "Seite2";
    t.Links = 380, t.Oben = 240;
    t.Schrift = {0, "Liberation Sans", 12, 0, 0, 0};
    s.Texte.push_back(t);
    album::tPanoramaElement p;
    p.Links = 30, p.Oben = 290, p.Breite = 590, p.Hoehe = 160;
    p.Panoramabilder[0].BildURL = testhilfe::Verlaufsbild(ordner, "panorama.jpg", 1600, 300, QColor(60, 120, 210), QColor(250, 200, 150), true);
    p.Panoramabilder[0].ZoomStart = "full";
    // -1 leaves the hotspots without a target, whereas 0 would name this very picture.
    p.Panoramabilder[0].HotZiel.fill(-1);
    s.Panoramen.push_back(p);
    album::tSuchElement such;
    such.Links = 380, such.Oben = 20, such.Breite = 240, such.Hoehe = 30;
    s.Suchmaschinen.push_back(such);
    // Entry 0 is a blank, as the list counts from 1. Later entries lie further to the front, so
    // the search field ends up on top.
    s.Reihenfolge = {{}, {1, "bild"}, {2, "bild"}, {1, "text"}, {2, "text"}, {1, "panorama"}, {1, "suchmaschine"}};

    seiten::Seitenflaeche flaeche;
    flaeche.setWindowTitle(QStringLiteral("Brisora – Seite"));
    flaeche.resize(676, 496);
    flaeche.SetzeSlot(1);
    flaeche.show();
    flaeche.NeuZeichnen();
    if (argc < 2) {
        seiten::SetzePlaymode(album::kWahr);
        return QApplication::exec();
    }
    // The delays give the pictures and then the effect time to appear. The second timer starts
    // only after the switch to play mode, and the captured locals stay valid because main waits in
    // exec until quit.
    QTimer::singleShot(1500, [&] {
        speichere(flaeche, ordner + "/seite-bearbeiten.png");
        seiten::SetzePlaymode(album::kWahr);
        QTimer::singleShot(2500, [&] {
            speichere(flaeche, ordner + "/seite-spielen.png");
            QApplication::quit();
        });
    });
    return QApplication::exec();
}
