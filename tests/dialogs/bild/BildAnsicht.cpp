// The picture dialog for looking at under X: a picture with a frame and a link on a page of its
// own, the dialog open on the given tab.
//   dialog_bild_ansicht [deutsch|englisch] [TAB]
#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include "album/Kern.h"
#include "dialogs/bild/frmFrageBild.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QTemporaryDir ordner;
    QImage bild(640, 480, QImage::Format_RGB32);
    QPainter maler(&bild);
    QLinearGradient verlauf(0, 0, 640, 480);
    verlauf.setColorAt(0, Qt::darkBlue);
    verlauf.setColorAt(1, Qt::yellow);
    maler.fillRect(bild.rect(), verlauf);
    maler.end();
    const QString datei = ordner.filePath(QStringLiteral("foto.jpg"));
    bild.save(datei);

    auto& k = album::kern();
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    k.SeitenDaten.resize(2);
    k.SeitenStatus.resize(2);
    k.SeitenFenster.resize(2);
    album::tBildElement b;
    b.Bilddatei = datei.toStdString();
    b.Breite = 320;
    b.Hoehe = 240;
    b.Proportional = album::kWahr;
    b.Link = "<vollbild>";
    b.RahmenTag() = "12,60,40,255,None,1,";
    k.SeitenDaten[1].Bilder.push_back(b);

    bilddialog::frmFrageBild dialog(1, 1);
    dialog.Form_Load();
    dialog.SSTab1()->setCurrentIndex(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);
    dialog.show();
    return QApplication::exec();
}
