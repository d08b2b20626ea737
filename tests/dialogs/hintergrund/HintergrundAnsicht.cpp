// The page background dialog for looking at under X, on a new album's first page with a picture
// background:
//   dialog_hintergrundansicht [deutsch|englisch] [tab 0..3]
#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "dialogs/hintergrund/frmFrageHintergrund.h"
#include "support/Albumschritte.h"

// Builds a throwaway album in a temporary folder, fills its first page directly in memory and
// shows the dialog on that page's slot until the window is closed; without an album it exits with
// 1.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QTemporaryDir ordner;
    auto& k = album::kern();
    k.Programmpfad = ordner.path().toStdString() + "/";
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    if (!testhilfe::NeuesAlbum())
        return 1;
    const int16_t slot = k.AlbumDaten.Seitenliste[1].Slot;
    QImage bild(320, 200, QImage::Format_RGB32);
    bild.fill(QColor(90, 140, 200));
    const QString pfad = ordner.path() + "/wand.png";
    bild.save(pfad);
    auto& seite = k.SeitenDaten[static_cast<size_t>(slot)];
    seite.Hintergrundbild = pfad.toStdString();
    seite.Seitenklang = "/home/anna/Musik/Sommerabend am See.mid";
    seite.Titel = "Sommer";
    // Above 0, so the time field shows 12 and Off starts unticked.
    seite.Navigation.Weiterschaltzeit() = 12;
    // The constructor already loads the page into the controls, so the page's fields must be set
    // before it.
    hintergrund::frmFrageHintergrund dialog(slot, {});
    // atoi turns a non-numeric argument into 0, the first tab.
    dialog.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(argc > 2 ? std::atoi(argv[2]) : 0);
    dialog.show();
    return anwendung.exec();
}
