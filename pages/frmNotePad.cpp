#include "pages/frmNotePad.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>

#include "album/Kern.h"
#include "album/Haken.h"
#include "album/Seitenslots.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Seitenklang.h"
#include "pages/seitenfenster/Seitenleben.h"

namespace seiten {

using album::kern;

frmNotePad::frmNotePad(int16_t slot, QWidget* eltern)
    : QMdiSubWindow(eltern), mSlot(slot), mFlaeche(new Seitenflaeche)
{
    setObjectName(QStringLiteral("frmNotePad"));
    // The slot table decides when the window goes; closing it only hides it until then.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(mFlaeche);
    mFlaeche->SetzeSlot(slot);
    resize(640, 480);
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates alt, Qt::WindowStates neu) { fensterZustand(alt, neu); });
    Form_Load();
}

frmNotePad::~frmNotePad()
{
    // Destroyed with its area while the slot still names it: the table must not keep it.
    auto& fenster = kern().SeitenFenster;
    if (mSlot >= 1 && static_cast<size_t>(mSlot) < fenster.size() && fenster[static_cast<size_t>(mSlot)].get() == this)
        fenster[static_cast<size_t>(mSlot)].reset();
}

std::shared_ptr<album::ISeitenFenster> frmNotePad::Erzeuge(int16_t slot, QMdiArea* bereich)
{
    auto* fenster = new frmNotePad(slot);
    if (bereich) {
        bereich->addSubWindow(fenster);
        // The area says which child became active once it is; the window's own state change may
        // come before that.
        connect(bereich, &QMdiArea::subWindowActivated, fenster, [fenster](QMdiSubWindow* aktiv) {
            if (aktiv == fenster)
                fenster->Form_Activate();
        });
    }
    QPointer<frmNotePad> zeiger(fenster);
    return {fenster, [zeiger](album::ISeitenFenster*) {
                if (zeiger)
                    zeiger->deleteLater();
            }};
}

void frmNotePad::Form_Load()
{
    mFlaeche->Auswahlzustand().MarkierteElemente.assign(1, geometrie::tMarkierung{});
    mFlaeche->ScrolleZu(0, 0);
}

void frmNotePad::fensterZustand(Qt::WindowStates alt, Qt::WindowStates neu)
{
    if (alt.testFlag(Qt::WindowActive) && !neu.testFlag(Qt::WindowActive))
        Form_Deactivate();
}

void frmNotePad::Form_Activate()
{
    if (const int knoten = seitenfenster::ExplorerKnoten(mSlot); knoten > 0)
        album::haken().WaehleExplorerKnoten(knoten);
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    // The page sound plays only in play mode; in edit mode whatever played stops.
    (void)SpieleSeitenklang(seitenbau().Playmodus != 0 && seite ? seite->Seitenklang : std::string());
    Form_Resize();
}

void frmNotePad::Form_Deactivate()
{
    const auto& status = kern().SeitenStatus;
    if (mSlot >= 1 && static_cast<size_t>(mSlot) < status.size() && status[static_cast<size_t>(mSlot)].Geaendert != 0)
        seitenfenster::UebernimmVorlage(mSlot, seitenfenster::VorlageVonTitel(mTitel));
}

void frmNotePad::Form_Resize()
{
    if (!isVisible() || mSlot < 1 || isMinimized())
        return;
    if (QMdiArea* bereich = mdiArea(); bereich && bereich->activeSubWindow() != this)
        return;
    const QSize innen = mFlaeche->size();
    if (innen.height() <= 0)
        return;
    // A window smaller than the step keeps its old page step.
    if (innen.height() - 50 > 0)
        mFlaeche->VScroll1()->setPageStep(innen.height() - 50);
    if (innen.width() - 50 > 0)
        mFlaeche->HScroll1()->setPageStep(innen.width() - 50);
    mFlaeche->Form_Resize();
}

void frmNotePad::Form_QueryUnload(bool& cancel)
{
    bool entfernt = false;
    cancel = seitenfenster::Form_QueryUnload(mSlot, mTitel, haupttitel(), verhinderSpeichernBeimUnload, entfernt);
}

void frmNotePad::Form_Unload()
{
    if (mEntladen)
        return;
    mEntladen = true;
    (void)SpieleSeitenklang({});
    album::GibSlotFrei(mSlot);
}

seitenfenster::Speicherausgang frmNotePad::Speichere(bool fragen, bool unter)
{
    const auto ausgang = seitenfenster::SpeicherDieseForm(mSlot, mTitel, haupttitel(), fragen, unter);
    if (ausgang == seitenfenster::Speicherausgang::Gespeichert) {
        if (const int knoten = seitenfenster::ExplorerKnoten(mSlot); knoten > 0)
            SetzeTitel(kern().AlbumDaten.Seitenliste[static_cast<size_t>(knoten - 1)].Seitenname);
    }
    if (ausgang == seitenfenster::Speicherausgang::Entfernt && !mEntladen) {
        // The page left the album; its window goes without a second question.
        verhinderSpeichernBeimUnload = true;
        close();
        verhinderSpeichernBeimUnload = false;
    }
    return ausgang;
}

void frmNotePad::SetzeTitel(const std::string& titel)
{
    mTitel = titel;
    setWindowTitle(QString::fromStdString(titel));
}

void frmNotePad::Aktiviere()
{
    show();
    if (QMdiArea* bereich = mdiArea())
        bereich->setActiveSubWindow(this);
    else
        Form_Activate();
}

void frmNotePad::Schliesse(bool ohneFrage)
{
    const bool vorher = verhinderSpeichernBeimUnload;
    verhinderSpeichernBeimUnload = vorher || ohneFrage;
    close();
    verhinderSpeichernBeimUnload = vorher;
}

album::Speicherergebnis frmNotePad::SpeicherDieseForm(bool speichernUnter, bool ohneFrage)
{
    using A = seitenfenster::Speicherausgang;
    switch (Speichere(!ohneFrage, speichernUnter)) {
    case A::Abgebrochen:
        return album::Speicherergebnis::Abgebrochen;
    case A::Fehlgeschlagen:
        return album::Speicherergebnis::Fehlgeschlagen;
    case A::Gespeichert:
    case A::Unveraendert:
    case A::NichtGespeichert:
    case A::Entfernt:
        break;
    }
    return album::Speicherergebnis::Gespeichert;
}

void frmNotePad::NeuZeichnen()
{
    mFlaeche->NeuZeichnen();
    Form_Resize();
}

void frmNotePad::closeEvent(QCloseEvent* ereignis)
{
    if (mEntladen) {
        ereignis->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        ereignis->ignore();
        return;
    }
    Form_Unload();
    QMdiSubWindow::closeEvent(ereignis);
}

std::string frmNotePad::haupttitel() const
{
    const QMdiArea* bereich = mdiArea();
    return bereich && bereich->window() ? bereich->window()->windowTitle().toStdString() : std::string("Brisora");
}

}  // namespace seiten
