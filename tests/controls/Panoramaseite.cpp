// A test page for looking at the panorama control under X: one `Spherama.Panorbit` created by
// ProgID from the build tree's control library and filled late-bound with two pictures, a
// hotspot on the first that leads to the second and one back. With --seiten the window shows the
// control's two property pages, made by name through the library, editing that control.
//   panorama_testseite BILD1 [BILD2] [--seiten]   (BMP or JPEG files; BILD2 defaults to BILD1)
#include <QApplication>
#include <QWidget>

#include "controls/host/Controls.h"
#include "controls/host/Eigenschaftsseite.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "support/Testordner.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);
    const bool seiten = argumente.removeAll("--seiten") > 0;
    if (argumente.isEmpty())
        return 1;
    const QString eins = argumente[0];
    const QString zwei = argumente.value(1, eins);

    steuerung::Steuerregister& reg = steuerung::Register();
    reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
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

    if (seiten) {
        // The control stays hidden; the pages side by side edit it.
        e->Move(0, 0, 1, 1);
        seite.resize(1280, 420);
        int x = 0;
        for (const char* name : {"Spherama.PropertyPage1", "Spherama.PropertyPage2"}) {
            const steuerung::Eigenschaftsfenster s = reg.ErzeugeSeite(name, &seite);
            if (!s.fenster)
                return 3;
            s.fenster->move(x, 0);
            s.seite->SetzeSelectedControls({p});
            x += 640;
        }
    }
    seite.show();
    return app.exec();
}
