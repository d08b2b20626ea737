// The "Animation" tab for looking at under X: a landscape picture, the chosen effect's preview
// built and animated.
//   dialog_bild_effektseite [deutsch|englisch] [lake|rain|snow|water|pano]
#include <string>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include "dialogs/bild/Effektseite.h"
#include "tests/dialogs/bild/Dialogtestbilder.h"

// Draws a landscape, loads it into the page in the order the tests use too, and starts the
// previews before the window appears.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    const std::string sprache = argc > 1 ? argv[1] : "deutsch";
    const std::string effekt = argc > 2 ? argv[2] : "lake";

    // Removes the folder and the picture when main returns, so it has to live until the event loop
    // ends.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("landschaft.bmp"));
    QImage b(640, 400, QImage::Format_RGB32);
    QPainter m(&b);
    QLinearGradient himmel(0, 0, 0, 400);
    himmel.setColorAt(0, QColor(60, 120, 210));
    himmel.setColorAt(1, QColor(250, 220, 170));
    m.fillRect(b.rect(), himmel);
    m.setBrush(QColor(255, 210, 60));
    m.drawEllipse(QPointF(130, 110), 50, 50);
    m.setBrush(QColor(40, 120, 60));
    m.drawRect(0, 280, 640, 120);
    // The painter must let go of the image before it is saved.
    m.end();
    b.save(datei, "BMP");

    QTabWidget tabs;
    // addTab hands the page to the tab widget, which deletes it.
    auto* seite = new bilddialog::Effektseite;
    tabs.addTab(new QWidget, QStringLiteral("Bild"));
    tabs.addTab(seite, QStringLiteral("Animation"));
    seite->SetzeSprache(sprache == "englisch");
    bilddialog::Effektwerte w;
    // Any other word, and no word at all, gives the lake.
    w.art = effekt == "rain"    ? bilddialog::Effektart::Rain
            : effekt == "snow"  ? bilddialog::Effektart::Snow
            : effekt == "water" ? bilddialog::Effektart::UnderWater
            : effekt == "pano"  ? bilddialog::Effektart::Pano
                                : bilddialog::Effektart::Lake;
    seite->SetzeBilddatei(datei.toStdString(), testhilfe::BildinfoVon(datei.toStdString()));
    seite->Lade(w);
    // Until this call the page counts as loading and builds no preview, so TabGezeigt has to come
    // after it.
    seite->LadenBeendet();
    tabs.setCurrentWidget(seite);
    seite->TabGezeigt();
    // Each button toggles its own preview; all four are pressed, whichever effect was chosen.
    seite->cmdWave_Click();
    seite->cmdAnimation_Click();
    seite->Command1_Click();
    seite->cmdPanoAnimation_Click();
    tabs.move(20, 20);
    tabs.show();
    return anwendung.exec();
}
