// The print sheet to look at under X (not a test): print_blattansicht [englisch] BILD [BILD ...]
#include <QApplication>

#include "album/Kern.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/frmDruckenMulti.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int i = 1;
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    if (i < argc && std::string(argv[i]) == "englisch") {
        album::kern().ProgrammOptionen.Sprache = "englisch";
        ++i;
    }
    if (i >= argc)
        return 1;
    druck::QtDrucker drucker;
    druck::frmDruckenMulti::Oeffne(drucker, std::vector<std::string>(argv + i, argv + argc));
    return 0;
}
