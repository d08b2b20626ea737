// A page window for looking at under X: a new album's first page in an MDI area, two pictures and
// two texts put on it with the insert tools, all selected with the rubber band, and the insert
// menu open.
//   pages_notepadansicht [deutsch|englisch]
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "controls/host/Steuerregister.h"
#include "pages/Aktivierung.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textfeld.h"
#include "pages/frmNotePad.h"
#include "support/Albumschritte.h"
#include "support/SkriptDialoge.h"
#include "support/Verlaufsbild.h"
#include "support/Testordner.h"

namespace {

void ziehe(seiten::frmNotePad& f, float x1, float y1, float x2, float y2)
{
    f.PicWorkspace_MouseDown(1, 0, x1, y1);
    f.PicWorkspace_MouseMove(1, 0, x2, y2);
    f.PicWorkspace_MouseUp(1, 0, x2, y2);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    steuerung::Register().LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    const QString ordner = QDir::tempPath() + "/brisora-notepadansicht";
    QDir().mkpath(ordner + "/programm");
    album::Kern& k = album::kern();
    k.Programmpfad = (ordner + "/programm/").toStdString();
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    // Every dialog is cancelled, the close question answered "no"; the element dialogs below stand
    // in for the picture and text dialogs.
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    dialoge->ungespeichert.assign(8, album::Antwort::Nein);
    album::SetzeDialogdienst(dialoge);
    // The picture dialog's OK takes the prepared pictures in turn; the text dialog's OK a caption.
    std::vector<std::string> bilder = {testhilfe::Verlaufsbild(ordner, "berge.png", 400, 300, QColor(40, 110, 200), QColor(90, 170, 80)),
                                       testhilfe::Verlaufsbild(ordner, "strand.png", 300, 300, QColor(200, 80, 40), QColor(250, 210, 90))};
    seiten::elementdialoge().Bild = [&bilder](seiten::frmNotePad& f, int16_t nr) {
        if (bilder.empty())
            return;
        album::kern().SeitenDaten[static_cast<size_t>(f.Slot())].Bilder[static_cast<size_t>(nr)].Bilddatei = bilder.front();
        bilder.erase(bilder.begin());
        album::Flag flag = album::kFalsch;
        seiten::AktiviereBild(static_cast<int16_t>(f.Slot()), nr, flag);
    };
    seiten::elementdialoge().Text = [](seiten::frmNotePad& f, int16_t nr) {
        auto& t = album::kern().SeitenDaten[static_cast<size_t>(f.Slot())].Texte[static_cast<size_t>(nr)];
        t.Eingabetext = nr == 1 ? "Sommer am Meer" : "Strand";
        t.Anzeigetext() = t.Eingabetext;
        f.Flaeche().Label1(nr)->SetzeCaption(QString::fromStdString(t.Eingabetext));
    };

    QMainWindow haupt;
    haupt.setWindowTitle(QStringLiteral("Brisora"));
    auto* bereich = new QMdiArea(&haupt);
    haupt.setCentralWidget(bereich);
    haupt.resize(1000, 720);
    haupt.show();
    album::haken().SeitenFensterFabrik = [bereich, teile = seiten::Seitenfensterteile()](int16_t slot) {
        return seiten::frmNotePad::Erzeuge(slot, bereich, teile);
    };
    if (!testhilfe::NeuesAlbum())
        return 1;
    auto* f = dynamic_cast<seiten::frmNotePad*>(k.SeitenFenster[1].get());
    f->showMaximized();
    haupt.menuBar()->addActions(f->Menueleiste());

    f->mnuBild_Click();
    ziehe(*f, 30, 70, 330, 295);
    ziehe(*f, 380, 70, 560, 250);
    f->mnuText_Click();
    ziehe(*f, 40, 20, 40, 20);
    f->mnuText_Click();
    ziehe(*f, 390, 270, 390, 270);
    seiten::seitenbau().Werkzeug.clear();
    ziehe(*f, 10, 10, 600, 340);
    QTimer::singleShot(500, [f] { f->Einfuegen()->popup(f->mapToGlobal(QPoint(640, 120))); });
    return QApplication::exec();
}
