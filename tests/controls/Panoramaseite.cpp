// A test page for looking at the panorama control under X: one `Spherama.Panorbit` created by
// ProgID from the build tree's control library and filled late-bound with two pictures, a
// hotspot on the first that leads to the second and one back.
//   panorama_testseite BILD1 [BILD2]   (BMP or JPEG files; BILD2 defaults to BILD1)
#include <QApplication>
#include <QWidget>

#include "controls/host/Controls.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 1;
    const QString eins = QString::fromLocal8Bit(argv[1]);
    const QString zwei = argc > 2 ? QString::fromLocal8Bit(argv[2]) : eins;

    steuerung::Steuerregister& reg = steuerung::Register();
    reg.LadeBibliotheken(BRISORA_CONTROLS_DIR);
    QWidget seite;
    seite.setWindowTitle("Brisora – Panorama");
    seite.resize(900, 520);
    steuerung::Controls controls(reg, &seite, &seite);
    steuerung::Extender* e = nullptr;
    if (controls.Add("Spherama.Panorbit", "Panorbit1", e))
        return 2;
    e->Move(10, 10, 880, 500);
    QObject* p = e->Object();
    auto setze = [p](const char* name, const QVariant& wert) { (void)steuerung::Setze(p, QString(name), wert); };
    setze("ShowErrors", true);
    setze("URL_Count", 1);
    setze("URL_Index", 0);
    setze("PictureFromURL", eins);
    setze("Zoom_Startwert", "Full");
    setze("X360", true);
    setze("Hotspot1_X1", 200);
    setze("Hotspot1_X2", 600);
    setze("Hotspot1_Y1", 100);
    setze("Hotspot1_Y2", 400);
    setze("Hotspot1_URLName", "1");
    setze("URL_Index", 1);
    setze("PictureFromURL", zwei);
    setze("Zoom_Startwert", "min");
    setze("Hotspot1_X1", 10);
    setze("Hotspot1_X2", 300);
    setze("Hotspot1_Y1", 10);
    setze("Hotspot1_Y2", 300);
    setze("Hotspot1_URLName", "0");
    setze("URL_Index", 0);

    seite.show();
    return app.exec();
}
