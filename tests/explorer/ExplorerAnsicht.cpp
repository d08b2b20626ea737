// The explorer for a look under X, on a folder of six made-up photos with two of them selected:
//   explorer_ansicht [deutsch|englisch]
#include <QApplication>

#include <filesystem>

#include "album/Kern.h"
#include "support/Ansichtsbilder.h"
#include "support/WarteBis.h"
#include "tools/explorer/Raster.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    testhilfe::Ansichtsordner();
    auto& k = album::kern();
    const std::string ordner = k.Programmpfad + "Urlaub";
    std::filesystem::create_directories(ordner + "/Ausflug");
    const char* namen[] = {"Berge.jpg", "Bucht.jpg", "Hütte.jpg", "Morgen.jpg", "See.jpg", "Wald.jpg"};
    for (int i = 0; i < 6; ++i)
        testhilfe::Landschaft(480, 320, i).save(QString::fromStdString(ordner + "/" + namen[i]), "JPG", 90);
    auto& o = k.ProgrammOptionen;
    o.Sprache = argc > 1 ? argv[1] : "deutsch";
    o.Startdatei = ordner;
    explorer::FrmBildviewer fenster;
    fenster.resize(900, 620);
    fenster.show();
    (void)testhilfe::WarteBis([&] { return fenster.ThumbnailsGemalt(); });
    // Two pictures selected, as before a command for several pictures.
    const auto& z = fenster.Geometrie();
    fenster.Picture2_MouseDown(explorer::kLinks, 0, z.zellenBreite / 2, z.zellenHoehe / 2);
    fenster.Picture2_MouseDown(explorer::kLinks, explorer::kStrg, z.zellenBreite * 3 / 2, z.zellenHoehe / 2);
    return anwendung.exec();
}
