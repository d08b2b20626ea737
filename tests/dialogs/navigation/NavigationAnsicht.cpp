// The navigation bar dialog for looking at under X, on a new album's first page with three
// button pictures, one of them too wide for its frame:
//   dialog_navigationansicht [deutsch|englisch]
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "dialogs/navigation/FrmFrageNavigat.h"
#include "support/Albumschritte.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QTemporaryDir ordner;
    auto& k = album::kern();
    k.Programmpfad = ordner.path().toStdString() + "/";
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    if (!testhilfe::NeuesAlbum())
        return 1;
    auto bild = [&](const char* name, int w, int h, QColor farbe) {
        QImage b(w, h, QImage::Format_RGB32);
        b.fill(farbe);
        const QString pfad = ordner.path() + "/" + name;
        b.save(pfad);
        return pfad.toStdString();
    };
    const int16_t slot = k.AlbumDaten.Seitenliste[1].Slot;
    auto& nav = k.SeitenDaten[static_cast<size_t>(slot)].Navigation;
    nav.BildZurueck = bild("zurueck.png", 60, 30, QColor(200, 80, 60));
    nav.BildInhalt = bild("inhalt.png", 40, 40, QColor(60, 160, 80));
    nav.BildVor = bild("vor.png", 200, 40, QColor(60, 80, 200));
    navigation::FrmFrageNavigat dialog(slot, {});
    dialog.show();
    return anwendung.exec();
}
