// A test page for looking at the effect controls under X: the pano, underwater, rain, snow and
// lake controls, created by ProgID from the build tree's control libraries and driven late-bound
// in the order the page building uses.
//   controls_effektseite                 shows the page
//   controls_effektseite ORDNER [ANZAHL]  saves ANZAHL pictures of the page (default 6), one every
//                                         150 ms, as ORDNER/effekte-NN.png, and ends
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "support/Testordner.h"

namespace {

// A landscape: sky, sun, hills and houses, with a white frame band of `rand` pixels around its
// first `sichtbar` columns (the page draws a panorama's frame around its first view only).
platform::PicturePtr landschaft(int w, int h, int rand, int sichtbar = 0)
{
    // With `sichtbar` 0 the frame goes round the whole picture. The pano passes 1100 and 470, so
    // its frame closes at column 470 and the other 630 columns have none.
    if (sichtbar <= 0)
        sichtbar = w;
    QImage b(w, h, QImage::Format_ARGB32);
    QPainter m(&b);
    m.setRenderHint(QPainter::Antialiasing);
    QLinearGradient himmel(0, 0, 0, h);
    himmel.setColorAt(0, QColor(60, 120, 210));
    himmel.setColorAt(1, QColor(250, 220, 170));
    m.fillRect(b.rect(), himmel);
    // No outlines from here on; only the frame at the end sets a pen again.
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(255, 210, 60));
    m.drawEllipse(QPointF(w * 0.2, h * 0.3), h * 0.12, h * 0.12);
    // The hills are painted from back to front, each lower and over the one before: with h = 200
    // their middle lines lie at 110, 134 and 158, and the waves swing 24 pixels either way.
    for (int i = 0; i < 3; ++i) {
        QPainterPath huegel;
        huegel.moveTo(0, h);
        for (int x = 0; x <= w; x += 8)
            huegel.lineTo(x, h * (0.55 + 0.12 * i) - h * 0.12 * std::sin(x * (0.011 + 0.006 * i) + i));
        huegel.lineTo(w, h);
        m.setBrush(QColor(40 + 30 * i, 110 + 30 * i, 50 + 10 * i));
        m.drawPath(huegel);
    }
    // One house per third of the width, for example at 100 and 200 for w = 300. The step is a
    // whole-number division, so w must be at least 3 for x to advance.
    for (int x = w / 3; x < w; x += w / 3) {
        m.setBrush(QColor(180, 60, 40));
        m.drawRect(QRectF(x, h * 0.42, h * 0.14, h * 0.12));
        m.setBrush(QColor(90, 40, 30));
        m.drawPolygon(QPolygonF{QPointF(x - h * 0.02, h * 0.42), QPointF(x + h * 0.07, h * 0.33),
                                QPointF(x + h * 0.16, h * 0.42)});
    }
    // The pen is centred on the rectangle's edge, hence the inset by half its width: with `rand` 6
    // and `sichtbar` 470 the line runs from 3 to 467 and the band covers 0 to 470 exactly.
    if (rand > 0) {
        m.setPen(QPen(Qt::white, rand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m.setBrush(Qt::NoBrush);
        m.drawRect(QRectF(rand / 2.0, rand / 2.0, sichtbar - rand, h - rand));
    }
    m.end();
    return steuerung::AlsPicture(b);
}

// The returned error is dropped, so a property that a control refuses does not stop the page. The
// names are read as UTF-8 because of `WellenHöhe`.
void setze(QObject* o, const char* name, const QVariant& wert) { (void)steuerung::Setze(o, QString::fromUtf8(name), wert); }

}  // namespace

// The exit code names the control that could not be made: 2 pano, 3 water, 4 rain or snow, 5 lake.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    steuerung::Steuerregister& reg = steuerung::Register();
    reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    QWidget seite;
    seite.setWindowTitle("Brisora – Effekte");
    seite.resize(1000, 470);
    seite.setStyleSheet("background: #e8e4d8;");
    // Declared after `seite`, so it is destroyed first, while the page still exists.
    steuerung::Controls controls(reg, &seite, &seite);
    steuerung::Extender* e = nullptr;

    if (controls.Add("PanoFx.uscPanoFx", "Pano1", e))
        return 2;
    QObject* o = e->Object();
    setze(o, "rahmenbreite", 6);
    e->Move(20, 20, 470, 200);
    (void)steuerung::SetzeRef(o, QString("Picture"), QVariant::fromValue(landschaft(1100, 200, 6, 470)));
    setze(o, "Speed", 20);
    setze(o, "StartSpeed", 3);
    // The animation is switched on last, once picture, size and speeds are set; the other controls
    // keep to this too.
    setze(o, "AnimationActiv", true);

    if (controls.Add("WaterFx.uscWaterFx", "Wasser1", e))
        return 3;
    o = e->Object();
    (void)steuerung::SetzeRef(o, QString("Picture"), QVariant::fromValue(landschaft(300, 200, 6)));
    setze(o, "rahmenbreite", 6);
    e->Move(510, 20, 300, 200);
    setze(o, "Speed", 60);
    setze(o, "AnzahlFrames", 10);
    setze(o, "wellenbreite", 8);
    setze(o, "WellenHöhe", 6);
    setze(o, "AnimationActiv", true);

    // Both come from the same ProgID: pass 0 is rain with 120 drops, pass 1 is snow with 300
    // flakes, 240 pixels further right.
    for (int i = 0; i < 2; ++i) {
        if (controls.Add("RainFx.uscRainFx", i ? "Schnee1" : "Regen1", e))
            return 4;
        o = e->Object();
        (void)steuerung::SetzeRef(o, QString("Picture"), QVariant::fromValue(landschaft(220, 200, 6)));
        setze(o, "rahmenbreite", 6);
        e->Move(20 + 240 * i, 250, 220, 200);
        setze(o, "Speed", i ? 60 : 40);
        setze(o, "SnowMode", i == 1);
        setze(o, "rainBig", i == 1);
        setze(o, "tropfenAnzahl", i ? 300 : 120);
        setze(o, "AnimationActiv", true);
    }

    if (controls.Add("LakeFx.uscLakeFx", "See1", e))
        return 5;
    o = e->Object();
    (void)steuerung::SetzeRef(o, QString("Picture"), QVariant::fromValue(landschaft(320, 200, 6)));
    setze(o, "Rahmenbreite", 6);
    e->Move(510, 250, 320, 200);
    setze(o, "LakeWaveSpeed", 80);
    setze(o, "AnimationActiv", true);

    seite.show();
    if (argc > 1) {
        const QDir ordner(QString::fromLocal8Bit(argv[1]));
        // Text that is no number counts as 0 and is raised to 1, so at least one picture is saved.
        const int anzahl = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
        auto* takt = new QTimer(&seite);
        // `n` lives in the lambda and counts from tick to tick; `app` and `seite` may be
        // references because `main` stays in `exec` meanwhile.
        QObject::connect(takt, &QTimer::timeout, [&app, &seite, ordner, anzahl, n = 0]() mutable {
            const QString datei = ordner.filePath(QString("effekte-%1.png").arg(n, 2, 10, QChar('0')));
            if (!seite.grab().save(datei))
                qWarning("%s cannot be written", qPrintable(datei));
            // A failed save is only warned about and still counts, so the run ends after `anzahl`
            // ticks either way.
            if (++n >= anzahl)
                app.quit();
        });
        takt->start(150);
    }
    return app.exec();
}
