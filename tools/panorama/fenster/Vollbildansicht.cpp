/*
 * Sets up a full-screen view from the order and stays in ZeigeModal until it is closed. The
 * order's picture or file decides where the image comes from, and the window name and photo list
 * are applied only when they are filled. Everything has to be set before ZeigeModal, which blocks.
 */
#include "tools/panorama/fenster/Vollbildansicht.h"

#include <QString>

#include "controls/panorama/Panorbit.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmPicView.h"

namespace panofenster {

void ZeigeImVollbild(const Vollbildauftrag& auftrag)
{
    // A picture handed over directly gives the view no file to load.
    explorer::frmPicView ansicht(explorer::FrmBildviewer::Instanz(), auftrag.bild ? std::string() : auftrag.datei);
    if (!auftrag.fenster.empty())
        ansicht.setObjectName(QString::fromStdString(auftrag.fenster));
    if (!auftrag.fotos.empty())
        ansicht.SetzeFotos(auftrag.fotos, auftrag.fotoNr);
    if (auftrag.bild)
        ansicht.Image1->PictureLet(auftrag.bild);
    ansicht.Image1->Sicht().GanzesBild = !auftrag.panorama;
    ansicht.Image1->SetX360(auftrag.X360);
    if (auftrag.bild)
        ansicht.Image1->SetZoom_Startwert(QStringLiteral("Full"));
    ansicht.ZeigeModal(auftrag.hoehe);
}

}  // namespace panofenster
