// The explorer window's media preview: starting and ending it with the selection, the status box
// while it plays, and the seek by a click on the progress bar.

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Medienspieler.h"

namespace explorer {

std::unique_ptr<IMedienspieler> FrmBildviewer::macheMedienspieler()
{
    std::unique_ptr<IMedienspieler> spieler = MedienspielerFabrik ? MedienspielerFabrik() : NeuerMedienspieler(this);
    spieler->StatusUpdate = [this] { MMControl1_StatusUpdate(); };
    // A file the device cannot play says why where the position would stand.
    spieler->Fehler = [this](const std::string& meldung) {
        lblStatus->setText(QString::fromStdString(meldung));
        lblStatus->setToolTip(QString::fromStdString(meldung));
    };
    return spieler;
}

void FrmBildviewer::starteVorschau()
{
    for (const std::string& name : AusgewaehlteNamen()) {
        if (IstMediendatei(name)) {
            mVorschau.Starte(vollerPfad(name));
            platziereMedienstreifen();
            return;
        }
    }
    // The status box also carries other commands' reports: only a preview that ran resets it.
    if (mVorschau.Sichtbar())
        stoppeVorschau();
}

void FrmBildviewer::stoppeVorschau()
{
    mVorschau.Beende();
    lblStatus->setText(QStringLiteral("OK"));
    lblStatus->setToolTip({});
    ProgressBar1->setValue(0);
}

void FrmBildviewer::platziereMedienstreifen()
{
    QWidget* streifen = mVorschau.Spieler() ? MedienStreifen(*mVorschau.Spieler()) : nullptr;
    if (!streifen)
        return;
    // Over the foot of the folder list, which is the free room beside the thumbnails.
    const int hoehe = streifen->sizeHint().height();
    streifen->setGeometry(Dir1->x(), Dir1->y() + std::max(0, Dir1->height() - hoehe), Dir1->width(), hoehe);
    streifen->raise();
}

void FrmBildviewer::MMControl1_StatusUpdate()
{
    const Medienstatus status = mVorschau.Status();
    if (status.text)
        lblStatus->setText(QString::fromStdString(*status.text));
    if (status.prozent)
        ProgressBar1->setValue(*status.prozent);
}

void FrmBildviewer::ProgressBar1_MouseDown(int /*knopf*/, int /*shift*/, int x, int /*y*/)
{
    mVorschau.Springe(x, ProgressBar1->width());
}

}  // namespace explorer
