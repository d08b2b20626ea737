#include "tools/panorama/fenster/Vollbildansicht.h"

#include <QString>

#include "controls/panorama/Panorbit.h"
#include "tools/explorer/Explorerdaten.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmPicView.h"

namespace panofenster {

void ZeigeImVollbild(const Vollbildauftrag& auftrag)
{
    // The view loads the path it is given when it loads; a picture handed over directly must not
    // be replaced later by a file an earlier showing named.
    explorer::explorerDaten().VollbildPfad = auftrag.bild ? std::string() : auftrag.datei;
    explorer::frmPicView::Entlade();
    explorer::frmPicView& ansicht = explorer::frmPicView::Instanz(explorer::FrmBildviewer::Instanz());
    if (auftrag.bild)
        ansicht.Image1->PictureLet(auftrag.bild);
    ansicht.Image1->SetX360(auftrag.X360);
    if (auftrag.bild)
        ansicht.Image1->SetZoom_Startwert(QStringLiteral("Full"));
    ansicht.ZeigeModal(auftrag.hoehe);
    // Closing the view ends it, so the next showing loads afresh.
    explorer::frmPicView::Entlade();
}

}  // namespace panofenster
