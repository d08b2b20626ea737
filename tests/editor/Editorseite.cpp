// A test page for looking at the photo designer under X: the window with the given pictures, the
// test view open, a design chosen and tested, and a few entries in the list.
//   editor_testseite [englisch] DESIGN BILD ...   (DESIGN: a key of the design tree, e.g. Gold)
#include <QApplication>
#include <QTimer>

#include "album/Kern.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int i = 1;
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    if (i < argc && std::string(argv[i]) == "englisch") {
        album::kern().ProgrammOptionen.Sprache = "englisch";
        ++i;
    }
    if (argc - i < 2)
        return 1;
    const std::string design = argv[i++];
    editor::frmBildbearbeitung fenster;
    editor::Bildbearbeitung& m = fenster.modell();
    for (; i < argc; ++i)
        m.listeAlleBilder.emplace_back(argv[i]);
    fenster.Form_Load();
    m.cmdWeiter_Click();
    m.TrvFotoDesign_NodeClick(design);
    m.cmdOriginalEinpassen_Click();
    m.cmdTestAllgemein_Click();
    m.List1.FuegeEin("Kontrast(5)");
    m.List1.FuegeEin(m.allgemein.Eintrag(design));
    fenster.Aktualisiere();
    fenster.show();
    return app.exec();
}
