// The AVI maker for a look under X, on four made-up photos, after their conversion:
//   print_aviansicht [deutsch|englisch]
#include <QApplication>

#include "album/Kern.h"
#include "support/Ansichtsbilder.h"
#include "tools/print/fenster/frmAVImaker.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    testhilfe::Ansichtsordner();
    auto& k = album::kern();
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    std::vector<druck::Explorereintrag> eintraege;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Bild" + std::to_string(i + 1) + ".jpg";
        testhilfe::Landschaft(320, 240, i).save(QString::fromStdString(k.Programmpfad + name), "JPG", 90);
        eintraege.push_back({name, true});
    }
    druck::frmAVImaker fenster(k.Programmpfad, eintraege);
    fenster.show();
    return anwendung.exec();
}
