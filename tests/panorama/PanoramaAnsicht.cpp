// The panorama wizard for a look under X: two photos cut from one made-up landscape with a third
// of each in common, joined as a normal panorama:
//   panorama_ansicht [deutsch|englisch]
#include <QApplication>
#include <QTimer>

#include <filesystem>

#include "album/Kern.h"
#include "support/Ansichtsbilder.h"
#include "tools/panorama/fenster/frmMakePano.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    testhilfe::Ansichtsordner();
    auto& k = album::kern();
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    const QImage szene = testhilfe::Landschaft(1000, 340, 1);
    // The strip shows a path's last 30 characters: the folder and the file's name.
    const std::string ordner = k.Programmpfad + "Am Seeufer 2026/";
    std::filesystem::create_directories(ordner);
    std::vector<std::string> bilder;
    for (int i = 0; i < 2; ++i) {
        bilder.push_back(ordner + "Seeblick " + std::to_string(i + 1) + ".jpg");
        szene.copy(i * 400, 0, 600, 340).save(QString::fromStdString(bilder.back()), "JPG", 92);
    }
    panofenster::frmMakePano fenster(k.Programmpfad, bilder, ordner);
    fenster.show();
    // After the import (half a second after showing): the seams found and the panorama drawn.
    QTimer::singleShot(1500, &fenster, [&fenster] {
        fenster.optPanoNormal_Click();
        fenster.cmdUeberl_Click();
    });
    return anwendung.exec();
}
