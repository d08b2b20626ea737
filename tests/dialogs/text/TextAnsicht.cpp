// The text dialog to look at under X: a new album's first page with one text, and the dialog on it.
//   dialog_text_ansicht [deutsch|englisch] [tab 0 … 3]
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QTabWidget>

#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "dialogs/text/FrmFrageText.h"
#include "pages/frmNotePad.h"
#include "support/Albumschritte.h"

// Sets up a small program around the text dialog: a temporary program folder, a main window with
// an MDI area, and a new album whose first page receives one text element. The dialog then opens
// on that element without blocking, and the event loop runs until the windows are closed;
// afterwards the folder is deleted.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    const QString ordner = QDir::tempPath() + "/brisora_textansicht";
    QDir().mkpath(ordner);
    album::kern().Programmpfad = ordner.toStdString() + "/";
    album::kern().ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    QMainWindow haupt;
    auto* bereich = new QMdiArea;
    haupt.setCentralWidget(bereich);
    haupt.resize(1024, 768);
    // Must be set before NeuesAlbum, so that the album's page window is created inside this MDI
    // area and can be cast to frmNotePad below.
    album::haken().SeitenFensterFabrik = [bereich, teile = seiten::Seitenfensterteile()](int16_t slot) {
        return seiten::frmNotePad::Erzeuge(slot, bereich, teile);
    };
    haupt.show();
    if (!testhilfe::NeuesAlbum())
        return 1;
    auto* seite = dynamic_cast<seiten::frmNotePad*>(album::kern().SeitenFenster[1].get());
    const int16_t nr = seite->ErzeugeTextElement(40, 40, "Ein Text\r\nauf der Seite", {0, "Liberation Sans", 14, 0, 0, 0});
    album::kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)].Groessenmodus() = 2;
    textdialog::FrmFrageText dialog(*seite, nr, {}, &haupt);
    if (argc > 2)
        dialog.Steuerung<QTabWidget>("SSTab1")->setCurrentIndex(std::atoi(argv[2]));
    dialog.show();
    const int rc = anwendung.exec();
    std::filesystem::remove_all(ordner.toStdString());
    return rc;
}
