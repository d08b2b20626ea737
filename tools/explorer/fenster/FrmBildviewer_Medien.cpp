// The explorer window's media preview: starting and ending it with the selection, the status box
// while it plays or its sound is being prepared, its messages, and the seek by a click on the
// progress bar.

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Medienspieler.h"
#include "tools/explorer/fenster/Thumbflaeche.h"

namespace explorer {

std::unique_ptr<IMedienspieler> FrmBildviewer::macheMedienspieler()
{
    std::unique_ptr<IMedienspieler> spieler = MedienspielerFabrik ? MedienspielerFabrik() : NeuerMedienspieler(this);
    spieler->StatusUpdate = [this] { MMControl1_StatusUpdate(); };
    spieler->Fehler = [this](const std::string& meldung) { zeigeMeldung(meldung); };
    return spieler;
}

void FrmBildviewer::zeigeMeldung(const std::string& meldung)
{
    if (!lblMeldung) {
        lblMeldung = new QLabel(this);
        lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
        lblMeldung->setTextFormat(Qt::PlainText);  // a file's name is shown as it is
        lblMeldung->setWordWrap(true);
        lblMeldung->setFrameShape(QFrame::Box);
        lblMeldung->setMargin(3);
        lblMeldung->setAutoFillBackground(true);
        lblMeldung->setBackgroundRole(QPalette::ToolTipBase);
        lblMeldung->setForegroundRole(QPalette::ToolTipText);
        lblMeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    const QString text = QString::fromStdString(meldung);
    lblMeldung->setText(lblMeldung->isHidden() || lblMeldung->text().isEmpty() ? text : lblMeldung->text() + '\n' + text);
    lblMeldung->show();
    platziereMedienstreifen();
}

void FrmBildviewer::loescheMeldung()
{
    if (!lblMeldung)
        return;
    lblMeldung->clear();
    lblMeldung->hide();
}

void FrmBildviewer::starteVorschau()
{
    loescheMeldung();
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
    loescheMeldung();
    zeigeMedienstatus(RuhenderStatus());
}

void FrmBildviewer::platziereMedienstreifen()
{
    // Over the foot of the folder list, which is the free room beside the thumbnails; the
    // messages stand above the strip, as high as their text needs at that width.
    int unten = Dir1->isHidden() ? picStatus->y() : Dir1->y() + Dir1->height();
    const int breite = Dir1->isHidden() ? std::max(0, Picture2->x()) : Dir1->width();
    if (QWidget* streifen = mVorschau.Spieler() ? MedienStreifen(*mVorschau.Spieler()) : nullptr) {
        const int hoehe = streifen->sizeHint().height();
        streifen->setGeometry(Dir1->x(), std::max(0, unten - hoehe), breite, hoehe);
        streifen->raise();
        if (!streifen->isHidden())
            unten = std::max(0, unten - hoehe);
    }
    if (lblMeldung && !lblMeldung->isHidden()) {
        const int hoehe = lblMeldung->heightForWidth(breite);
        lblMeldung->setGeometry(0, std::max(0, unten - hoehe), breite, hoehe);
        lblMeldung->raise();
    }
}

void FrmBildviewer::MMControl1_StatusUpdate()
{
    zeigeMedienstatus(mVorschau.Status());
}

void FrmBildviewer::zeigeMedienstatus(const Medienstatus& status)
{
    if (status.text)
        setzeStatus(QString::fromStdString(*status.text));
    if (status.prozent)
        ProgressBar1->setValue(*status.prozent);
}

void FrmBildviewer::ProgressBar1_MouseDown(int /*knopf*/, int /*shift*/, int x, int /*y*/)
{
    mVorschau.Springe(x, ProgressBar1->width());
}

}  // namespace explorer
