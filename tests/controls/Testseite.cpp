// A test page for looking at the controls under X: two image boxes (turned by 30° with a shadow,
// and grey at half opacity) and an animated GIF, created by ProgID from the build tree's control
// libraries and driven late-bound as the program drives them.
//   controls_testseite [ORDNER]   ORDNER receives the GIF it plays (default: the temporary folder)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "tests/controls/GifSchreiber.h"
#include "support/Testordner.h"

namespace {

// A picture with a coloured frame and a diagonal, so its turn is easy to see.
platform::PicturePtr bild()
{
    QImage b(320, 200, QImage::Format_ARGB32);
    QPainter m(&b);
    QLinearGradient verlauf(0, 0, 320, 200);
    verlauf.setColorAt(0, QColor(40, 120, 220));
    verlauf.setColorAt(1, QColor(250, 190, 60));
    m.fillRect(b.rect(), verlauf);
    m.setPen(QPen(Qt::white, 6));
    m.drawRect(3, 3, 313, 193);
    m.drawLine(0, 0, 320, 200);
    m.end();
    return steuerung::AlsPicture(b);
}

// A ball that moves over eight frames of 96 × 64, with its old place cleared (disposal 2).
QByteArray ball()
{
    std::vector<testhilfe::GifTestFrame> frames;
    frames.push_back({0, 0, 96, 64, std::vector<unsigned char>(96 * 64, 2), 20, 1, -1});
    for (int i = 0; i < 8; ++i) {
        std::vector<unsigned char> p(16 * 16, 3);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x - 8) * (x - 8) + (y - 8) * (y - 8) <= 49)
                    p[static_cast<size_t>(y * 16 + x)] = 1;
        frames.push_back({8 + i * 9, 24, 16, 16, p, 25, 2, 3});
    }
    return testhilfe::SchreibeGif(96, 64, frames);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString(argv[1]) : QDir::tempPath();
    const QString gif = ordner + "/testseite-ball.gif";
    QFile datei(gif);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(ball()) < 0)
        return 1;
    datei.close();

    steuerung::Steuerregister& reg = steuerung::Register();
    reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    QWidget seite;
    seite.setWindowTitle("Brisora – Testseite");
    seite.resize(1000, 560);
    seite.setStyleSheet("background: #e8e4d8;");
    steuerung::Controls controls(reg, &seite, &seite);
    steuerung::Extender* e = nullptr;

    if (controls.Add("BrisoraImage.BRimage", "Bild1", e))
        return 2;
    e->Move(20, 20, 420, 420);
    QObject* b1 = e->Object();
    (void)steuerung::SetzeRef(b1, QString("Picture"), QVariant::fromValue(bild()));
    (void)steuerung::Setze(b1, QString("RotateEnabled"), true);
    (void)steuerung::Setze(b1, QString("ShadowOffsetX"), 8);
    (void)steuerung::Setze(b1, QString("ShadowOffsetY"), 8);
    (void)steuerung::Setze(b1, QString("ShadowDepth"), 6);
    (void)steuerung::Setze(b1, QString("ShadowEnabled"), true);
    (void)steuerung::Setze(b1, QString("Rotation"), 30);

    if (controls.Add("BrisoraImage.BRimage", "Bild2", e))
        return 3;
    e->Move(470, 20, 320, 200);
    QObject* b2 = e->Object();
    (void)steuerung::SetzeRef(b2, QString("Picture"), QVariant::fromValue(bild()));
    (void)steuerung::Setze(b2, QString("grayScale"), 1);
    (void)steuerung::Setze(b2, QString("Opacity"), 50);

    if (controls.Add("GifFx.uscGifFx", "Gif1", e))
        return 4;
    e->Move(470, 260, 288, 192);
    (void)steuerung::Setze(e->Object(), QString("BackColor"), 0xFFFFFF);
    (void)steuerung::Setze(e->Object(), QString("GifDatei"), gif);

    seite.show();
    return app.exec();
}
