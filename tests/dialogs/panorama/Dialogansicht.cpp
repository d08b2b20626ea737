// The panorama dialog for a look under X, on a control with the given pictures:
//   panorama_dialogansicht [englisch] BILD...
#include <QApplication>

#include "album/Kern.h"
#include "controls/host/Dispatch.h"
#include "controls/panorama/Panorbit.h"
#include "dialogs/panorama/FrmFragePanorbit.h"

// Fills a panorama control with the pictures from the command line and runs its dialog on it.
// URL_Count holds the highest index, so three pictures give 2, and each name goes to the picture
// selected by URL_Index. Index 0 is selected again last, because the dialog opens on the current
// picture.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);
    album::kern().ProgrammOptionen.Sprache = argumente.removeAll("englisch") > 0 ? "englisch" : "deutsch";
    panorama::Panorbit panorama;
    (void)steuerung::Setze(&panorama, QStringLiteral("URL_Count"), std::max<int>(0, argumente.size() - 1));
    for (int i = 0; i < argumente.size(); ++i) {
        (void)steuerung::Setze(&panorama, QStringLiteral("URL_Index"), i);
        (void)steuerung::Setze(&panorama, QStringLiteral("PictureFromURL"), argumente[i]);
    }
    (void)steuerung::Setze(&panorama, QStringLiteral("URL_Index"), 0);
    panoramadialog::FrmFragePanorbit dialog(&panorama, {});
    dialog.show();
    return app.exec();
}
