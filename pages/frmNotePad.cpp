#include "pages/frmNotePad.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

#include "album/Albumkopie.h"
#include "album/Albumoperationen.h"
#include "album/Bildempfaenger.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Eingabe.h"
#include "album/Elementslots.h"
#include "album/Elementart.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Maustasten.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Aktivierung.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenmauszeiger.h"
#include "pages/Panoramen.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Seitenklang.h"
#include "pages/Spielmodus.h"
#include "pages/Suchfeld.h"
#include "pages/Umkehrband.h"
#include "pages/Textfeld.h"
#include "pages/Werkzeugwahl.h"
#include "pages/geometrie/Anordnung.h"
#include "pages/bearbeiten/Ausrichten.h"
#include "pages/bearbeiten/Auswahlbefehle.h"
#include "pages/bearbeiten/Kopierpuffer.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/geometrie/Griffe.h"
#include "pages/seitenfenster/Formatleiste.h"
#include "pages/seitenfenster/Rollbereich.h"
#include "pages/seitenfenster/Schriftwechsel.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Sprachwort.h"
#include "platform/Zahlen.h"
#include "ui/Fenstermenue.h"
#include "ui/Qtrechteck.h"

namespace seiten {

using album::kern;

frmNotePad::frmNotePad(int16_t slot, Seitenfensterteile teile, QWidget* eltern)
    : QMdiSubWindow(eltern), mSlot(slot), mFlaeche(new Seitenflaeche), mTeile(std::move(teile))
{
    setObjectName(QStringLiteral("frmNotePad"));
    // The slot table decides when the window goes; closing it only hides it until then.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(mFlaeche);
    mFlaeche->SetzeSlot(slot);
    resize(kFensterBreite, kFensterHoehe);
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates alt, Qt::WindowStates neu) { fensterZustand(alt, neu); });
    mGummi = new Umkehrband(mFlaeche->PicWorkspace());
    mFlaeche->PicWorkspace()->installEventFilter(this);
    mFlaeche->PicWorkspace()->setAcceptDrops(true);
    mTmrBilderEinfuegen.setSingleShot(true);
    mTmrBilderEinfuegen.setInterval(200);
    connect(&mTmrBilderEinfuegen, &QTimer::timeout, this, &frmNotePad::tmrBilderEinfuegen_Timer);
    NeuUndo = [this](const std::string& aktion, album::Elementart art, int32_t nr) {
        bearbeiten::NeuUndo(*mFlaeche, aktion, art, nr);
    };
    mFlaeche->AuswahlGeaendert = [this] { setzeAuswahlbefehle(); };
    mFlaeche->ElementMenue = [this](album::Elementart, int32_t) { mTextChapter->popup(QCursor::pos()); };
    // A double click comes after the release that focused the element.
    mFlaeche->ElementEigenschaften = [this](album::Elementart typ, int32_t) {
        if (typ == album::Elementart::Bild)
            MnuBildEigenschaften_Click();
        else if (typ == album::Elementart::Panorama)
            MnuPanorbitEigenschaften_Click();
        else
            MnuTextEigenschaften_Click();
    };
    mFlaeche->NavigationEigenschaften = [this] { mnuEinfNavigation_Click(); };
    baueMenues();
    baueUndoTasten();
    baueRollknoepfe();
    // The page's saves are greyed while work runs: a job, an album command, a save of a page.
    mArbeitsbeobachter = album::BeobachteArbeiten([this](int laufend) { setzeSpeicherbefehle(laufend == 0); });
    setzeSpeicherbefehle(album::LaufendeArbeiten() == 0);
    Form_Load();
}

frmNotePad::~frmNotePad()
{
    // An insertion run goes with its window, its undo step closed while the page is there.
    mLauf.reset();
    // Destroyed with its area while the slot still names it: the table must not keep it.
    auto& fenster = kern().SeitenFenster;
    if (mSlot >= 1 && static_cast<size_t>(mSlot) < fenster.size() && fenster[static_cast<size_t>(mSlot)].get() == this)
        fenster[static_cast<size_t>(mSlot)].reset();
}

std::shared_ptr<album::ISeitenFenster> frmNotePad::Erzeuge(int16_t slot, QMdiArea* bereich, Seitenfensterteile teile)
{
    auto* fenster = new frmNotePad(slot, std::move(teile));
    if (bereich) {
        bereich->addSubWindow(fenster);
        ui::ZeigeFensterliste(*fenster->Menueleiste(QStringLiteral("mnuWindow")), *bereich);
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
    setzeAuswahlbefehle();
    if (bearbeiten::EinfuegenMoeglich(*mTeile.Kopierpuffer))
        Menue(QStringLiteral("mnuEPaste"))->setEnabled(true);
    if (mLauf) {
        album::haken().Toolbar1Knopf(11, false);
        album::haken().Toolbar1Knopf(12, false);
    } else {
        bearbeiten::ToolUndoRedo(*mFlaeche);
    }
    Form_Resize();
}

void frmNotePad::setzeAuswahlbefehle()
{
    // The format bar shows the style of the last selected text; its change events find the anchor
    // locked and leave the texts alone.
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    for (auto a = auswahl.MarkierteElemente.rbegin(); seite && a + 1 != auswahl.MarkierteElemente.rend(); ++a) {
        if (a->ElementTyp != album::Elementart::Text || !album::ElementLebt(seite->Texte, a->ElementNr))
            continue;
        auswahl.AnkerGesperrt = true;
        mTeile.Formatleiste->Zeige(seite->Texte[static_cast<size_t>(a->ElementNr)].Schrift);
        auswahl.AnkerGesperrt = false;
        break;
    }
    // The commands follow the selection, not the focus: a re-anchoring (a style from the format bar)
    // leaves no element focused while the selection stays.
    const bool an = auswahl.Anzahl() > 0;
    for (const char* name : {"mnuECut", "mnuECopy", "mnuEDelete"})
        Menue(QString::fromUtf8(name))->setEnabled(an);
    for (const int knopf : {6, 7, 9})
        album::haken().Toolbar1Knopf(knopf, an);
    album::haken().Auswahlwerkzeuge(auswahl.Anzahl());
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

void frmNotePad::Form_QueryUnload(std::function<void(bool cancel)> danach)
{
    seitenfenster::Form_QueryUnload(mSlot, mTitel, haupttitel(), verhinderSpeichernBeimUnload,
                                    [danach = std::move(danach)](bool bleibt, bool) { danach(bleibt); });
}

void frmNotePad::Form_Unload()
{
    if (mEntladen)
        return;
    mEntladen = true;
    // `ExplorerGestartet` stays as it is: the explorer hides on close and goes with the program.
    // The toolbar's cut, copy, delete, undo and redo and the selection's size and place in the status
    // line were this page's (unless another page is the active one): off, so none stays enabled
    // with no page open; the page activated next sets them again.
    if (const QMdiArea* bereich = mdiArea(); !bereich || !bereich->activeSubWindow() || bereich->activeSubWindow() == this) {
        for (const int knopf : {6, 7, 9, 11, 12})
            album::haken().Toolbar1Knopf(knopf, false);
        if (mFlaeche->Auswahlzustand().Anzahl() > 0)
            seitenbau().ZeigeStatus({});
    }
    (void)SpieleSeitenklang({});
    album::GibSlotFrei(mSlot);
}

void frmNotePad::nachSpeichern(seitenfenster::Speicherausgang ausgang)
{
    // Written, though pictures stayed outside: the page may have taken the chosen file's name.
    if (ausgang == seitenfenster::Speicherausgang::Gespeichert || ausgang == seitenfenster::Speicherausgang::Unvollstaendig) {
        if (const int knoten = seitenfenster::ExplorerKnoten(mSlot); knoten > 0)
            SetzeTitel(kern().AlbumDaten.Seitenliste[static_cast<size_t>(knoten - 1)].Seitenname);
    }
    if (ausgang == seitenfenster::Speicherausgang::Entfernt && !mEntladen) {
        // The page left the album; its window goes without a second question.
        verhinderSpeichernBeimUnload = true;
        close();
        verhinderSpeichernBeimUnload = false;
    }
}

void frmNotePad::setzeSpeicherbefehle(bool frei)
{
    for (const char* name : {"mnuFSave", "mnuFSaveAs", "mnuSeiteEntfernen"})
        if (QAction* befehl = Menue(QString::fromLatin1(name)))
            befehl->setEnabled(frei);
}

void frmNotePad::Speichere(bool fragen, bool unter, std::function<void(seitenfenster::Speicherausgang)> danach)
{
    // Counts in the record of running work until it has ended.
    auto laufend = std::make_shared<std::optional<album::LaufendeArbeit>>(std::in_place);
    const QPointer<frmNotePad> selbst(this);
    seitenfenster::SpeichereSeite(mSlot, mTitel, haupttitel(), fragen, unter,
                                  [selbst, laufend, danach = std::move(danach)](seitenfenster::Speicherausgang ausgang) {
                                      laufend->reset();
                                      if (selbst)
                                          selbst->nachSpeichern(ausgang);
                                      if (danach)
                                          danach(ausgang);
                                  });
}

void frmNotePad::SetzeTitel(const std::string& titel)
{
    mTitel = titel;
    setWindowTitle(QString::fromStdString(titel));
    setzeEntfernenText();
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

void frmNotePad::Schliessfrage(std::function<void(bool bleibt)> danach)
{
    if (mEntladen)
        return danach(false);
    const QPointer<frmNotePad> selbst(this);
    seitenfenster::Form_QueryUnload(mSlot, mTitel, haupttitel(), verhinderSpeichernBeimUnload,
                                    [selbst, danach = std::move(danach)](bool bleibt, bool entfernt) {
                                        // "nein" for a page never saved took it out of the album: its
                                        // window goes now, whatever follows.
                                        if (entfernt && selbst)
                                            selbst->Schliesse(true);
                                        danach(bleibt);
                                    });
}

void frmNotePad::SpeicherDieseForm(bool speichernUnter, bool ohneFrage, std::function<void(album::Seitensicherung)> danach)
{
    using A = seitenfenster::Speicherausgang;
    setzeSpeicherbefehle(false);
    const QPointer<frmNotePad> selbst(this);
    seitenfenster::SpeicherDieseForm(
        mSlot, mTitel, haupttitel(), !ohneFrage, speichernUnter,
        [selbst, danach = std::move(danach)](A ausgang, album::Seitenablage ablage) {
            if (selbst) {
                selbst->setzeSpeicherbefehle(true);
                selbst->nachSpeichern(ausgang);
            }
            album::Seitensicherung gesichert;
            gesichert.draussen = std::move(ablage.draussen);
            gesichert.abgelehnt = std::move(ablage.abgelehnt);
            switch (ausgang) {
            case A::Abgebrochen:
                gesichert.ergebnis = album::Speicherergebnis::Abgebrochen;
                break;
            case A::Fehlgeschlagen:
                gesichert.ergebnis = album::Speicherergebnis::Fehlgeschlagen;
                break;
            case A::Gespeichert:
            case A::Unvollstaendig:
            case A::Unveraendert:
            case A::NichtGespeichert:
            case A::Entfernt:
                break;
            }
            danach(std::move(gesichert));
        });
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
    // A close that came while the save its question asked for copies the page's files: that close
    // goes on once they are in.
    const bool frei = mSchliessfrage.DarfSchliessen(
        *this, [this](ui::Schliessfrage::Antwort antwort) { Form_QueryUnload(std::move(antwort)); },
        [this] {
            // Saved: the window closes without asking again.
            const QPointer<frmNotePad> selbst(this);
            const bool vorher = verhinderSpeichernBeimUnload;
            verhinderSpeichernBeimUnload = true;
            close();
            if (selbst)
                verhinderSpeichernBeimUnload = vorher;
        });
    if (!frei) {
        ereignis->ignore();
        return;
    }
    Form_Unload();
    QMdiSubWindow::closeEvent(ereignis);
}

// ---- inserting elements ------------------------------------------------------------------------

namespace {



geometrie::tRaster editierRaster()
{
    const album::tOptionen& o = kern().ProgrammOptionen;
    return {o.RasterBenutzen != 0, o.RasterBreite, o.RasterHoehe};
}

}  // namespace

void frmNotePad::armiere(const char* werkzeug) { WaehleWerkzeug(werkzeug); }

void frmNotePad::mnuBild_Click() { armiere(seitenfenster::kBild); }
void frmNotePad::mnuVieleBilder_Click() { armiere(seitenfenster::kBilder); }
void frmNotePad::mnuText_Click() { armiere(seitenfenster::kText); }
void frmNotePad::mnuPanorama_Click() { armiere(seitenfenster::kPanorama); }
void frmNotePad::mnuEinfSuchmaschine_Click() { armiere(seitenfenster::kSuchmaschine); }

bool frmNotePad::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == mFlaeche->PicWorkspace()) {
        const auto typ = ereignis->type();
        if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove || typ == QEvent::MouseButtonRelease) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const QPointF p = maus->position();
            const int16_t shift = steuerung::Umschalttasten(maus->modifiers());
            const auto x = static_cast<float>(p.x());
            const auto y = static_cast<float>(p.y());
            if (typ == QEvent::MouseButtonPress)
                PicWorkspace_MouseDown(steuerung::Maustasten(maus->button()), shift, x, y);
            else if (typ == QEvent::MouseMove)
                PicWorkspace_MouseMove(static_cast<int16_t>(maus->buttons().toInt() & 7), shift, x, y);
            else
                PicWorkspace_MouseUp(steuerung::Maustasten(maus->button()), shift, x, y);
        }
        if (typ == QEvent::DragEnter || typ == QEvent::DragMove) {
            auto* ziehen = static_cast<QDropEvent*>(ereignis);
            if (ziehen->mimeData()->hasUrls())
                ziehen->acceptProposedAction();
            return true;
        }
        if (typ == QEvent::Drop) {
            auto* ablage = static_cast<QDropEvent*>(ereignis);
            const QPointF p = ablage->position();
            PicWorkspace_OLEDragDrop(ablage->mimeData(), static_cast<float>(p.x()), static_cast<float>(p.y()));
            ablage->acceptProposedAction();
            return true;
        }
        // The workspace goes on with its own handling (the click that follows a release).
        return false;
    }
    return QMdiSubWindow::eventFilter(objekt, ereignis);
}

void frmNotePad::zeigeBand()
{
    if (!mBand.BandAktiv) {
        mGummi->hide();
        return;
    }
    const platform::Pixelrechteck r = seitenfenster::Bandrechteck(mBand);
    mGummi->Zeige(QRect(r.Left, r.Top, r.Width, r.Height));
}

void frmNotePad::PicWorkspace_MouseDown(int16_t button, int16_t /*shift*/, float x, float y)
{
    if (button != 1)
        return;
    seitenfenster::BandDruck(mBand, seitenfenster::IstEinfuegewerkzeug(seitenbau().Werkzeug), editierRaster(), x, y);
    zeigeBand();
}

void frmNotePad::PicWorkspace_MouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y)
{
    if (seitenfenster::BandBewegung(mBand, seitenfenster::IstEinfuegewerkzeug(seitenbau().Werkzeug), editierRaster(), x, y))
        zeigeBand();
}

void frmNotePad::PicWorkspace_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    if (button == 2)
        mEinfuegen->popup(QCursor::pos());
    const std::string werkzeug = seitenbau().Werkzeug;
    if (!seitenfenster::IstEinfuegewerkzeug(werkzeug)) {
        bandAuswahl(shift);
        return;
    }
    if (mBand.BandAktiv) {
        mBand.BandAktiv = false;
        zeigeBand();
        // A picture whose choice was cancelled ends here.
        if (!ErzeugeElement(werkzeug, seitenfenster::Elementrechteck(mBand, editierRaster(), x, y)) && werkzeug == seitenfenster::kBild)
            return;
    }
    gemeinsamesEnde();
}

void frmNotePad::bandAuswahl(int16_t shift)
{
    if (!mBand.BandAktiv)
        return;
    mBand.BandAktiv = false;
    zeigeBand();
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!seite)
        return;
    const seitenfenster::Bandtreffer treffer = seitenfenster::ImBand(*seite, mBand);
    if (!treffer.gross)
        return;
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    if (shift != 1)
        auswahl.MarkierteElemente.assign(1, geometrie::tMarkierung{});
    for (const auto& [art, nr] : treffer.elemente) {
        mFlaeche->SetzAnker(art, nr, 1);
        auswahl.KlickIgnorieren = true;
    }
}

void frmNotePad::gemeinsamesEnde()
{
    SetzePlaymode(seitenbau().StopAktiv() ? album::kWahr : album::kFalsch);
    ButtonInDenVordergrund();
}

void frmNotePad::ButtonInDenVordergrund()
{
    for (QLabel* knopf : {mFlaeche->PicVor(), mFlaeche->PicInhalt(), mFlaeche->PicZurueck()})
        knopf->raise();
}

void frmNotePad::undo(const char* aktion, album::Elementart art, int32_t nr)
{
    if (NeuUndo)
        NeuUndo(aktion, art, nr);
}

bool frmNotePad::ErzeugeElement(const std::string& werkzeug, const platform::Pixelrechteck& r)
{
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    auto platziere = [&r](QWidget* w) {
        w->setGeometry(ui::AlsQRect(r));
        w->raise();
        w->show();
    };
    if (werkzeug == seitenfenster::kBild) {
        // The picture dialog opens on the new element; the folder of its last choice is where the
        // next picture is looked for.
        const int16_t n = seitenfenster::NeuesBild(mSlot, r, "");
        if (n == 0 || !mFlaeche->LadeImage1(n))
            return false;
        platziere(mFlaeche->Image1(n));
        auswahl.FokusTyp = album::Elementart::Bild;
        auswahl.FokusNr = n;
        auto& optionen = kern().ProgrammOptionen;
        if (!seitenbau().LetzterBildordner.empty())
            optionen.Startdatei = seitenbau().LetzterBildordner;
        if (const auto& dialog = elementdialoge().Bild)
            dialog(*this, n);
        if (!optionen.Startdatei.empty())
            seitenbau().LetzterBildordner = optionen.Startdatei;
        auswahl.FokusNr = 0;
        // Left without a picture: the element goes again; the page stays marked changed.
        album::tSeite* seite = album::SeiteImSlot(mSlot);
        if (!seite || static_cast<size_t>(n) >= seite->Bilder.size() || seite->Bilder[static_cast<size_t>(n)].Bilddatei.empty()) {
            nimmBildZurueck(n);
            return false;
        }
        (void)steuerung::Setze(mFlaeche->Image1(n), QStringLiteral("MousePointer"),
                               seite->Bilder[static_cast<size_t>(n)].Link.empty() ? 1 : 99);
        bearbeiten::MerkeVorher(*mFlaeche, album::Elementart::Bild, n);
        undo("Eingefügt", album::Elementart::Bild, n);
        return true;
    }
    if (werkzeug == seitenfenster::kBilder) {
        // The chosen pictures are queued with the rectangle's corner; a moment later the queue's
        // run inserts them. A cancelled choice queues nothing.
        struct Wahl : album::IBildempfaenger {
            std::vector<std::string> dateien;
            void NimmBilderAuf(const std::vector<std::string>& pfade) override { dateien = pfade; }
        } wahl;
        if (album::WaehleBilderFuer(wahl)) {
            BilderEinreihen(std::move(wahl.dateien), r.Left, r.Top);
            mTmrBilderEinfuegen.start();
        }
        return true;
    }
    if (werkzeug == seitenfenster::kText) {
        const bool eingefuegt = FrageTextElement(platform::Saettige16(r.Left), platform::Saettige16(r.Top),
                                                 seitenfenster::HoleToolbarSchrift(*mTeile.Formatleiste)) != 0;
        // A text is placed by a mere click: were the tool still armed once its dialog has closed,
        // the user's next click on an empty spot (meant to leave the new text) would start another
        // text and open its dialog again. The pointer comes back instead.
        SetzeWerkzeug({});
        SetzeMauszeigerAlleSeiten(0);
        return eingefuegt;
    }
    if (werkzeug == seitenfenster::kPanorama) {
        const int16_t n = seitenfenster::NeuesPanoramaElement(mSlot, r);
        if (n == 0 || !mFlaeche->LadePanorbit1(n))
            return false;
        auswahl.FokusTyp = album::Elementart::Panorama;
        auswahl.FokusNr = n;
        // The new panorama is filled in its dialog before it is placed; it stays whatever the outcome.
        if (const auto& dialog = elementdialoge().Panorama)
            dialog(*this, n);
        platziere(mFlaeche->Panorbit1(n));
        (void)SpeicherePanoramen(mSlot, n);
        undo("Eingefügt", album::Elementart::Panorama, n);
        return true;
    }
    if (werkzeug == seitenfenster::kSuchmaschine) {
        const int16_t n = seitenfenster::NeuesSuchelement(mSlot, r);
        if (n == 0 || !mFlaeche->LadeSuchMaschine(n))
            return false;
        auswahl.FokusTyp = album::Elementart::Suchmaschine;
        auswahl.FokusNr = n;
        platziere(mFlaeche->SuchMaschine(n));
        GibSpielUndSprache(*mFlaeche->SuchMaschine(n));
        undo("Eingefügt", album::Elementart::Suchmaschine, n);
        return true;
    }
    return false;
}

int16_t frmNotePad::ErzeugeTextElement(int16_t x, int16_t y, const std::string& text, const album::tSchrift& schrift)
{
    const int16_t n = seitenfenster::NeuerText(mSlot, x, y, text, schrift);
    if (n == 0)
        return 0;
    if (!mFlaeche->LadeLabel1(n)) {
        nimmTextZurueck(n);
        return 0;
    }
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    auswahl.FokusNr = n;
    auswahl.FokusTyp = album::Elementart::Text;
    return zeigeNeuenText(n, x, y);
}

int16_t frmNotePad::FrageTextElement(int16_t x, int16_t y, const album::tSchrift& schrift)
{
    const int16_t n = seitenfenster::NeuerText(mSlot, x, y, "", schrift);
    if (n == 0)
        return 0;
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    auswahl.FokusNr = n;
    auswahl.FokusTyp = album::Elementart::Text;
    if (mFlaeche->LadeLabel1(n))
        if (const auto& dialog = elementdialoge().Text)
            dialog(*this, n);
    // The dialog gives the label its caption only when the user typed a text.
    const Textfeld* label = mFlaeche->Label1(n);
    if (!label || label->Caption().isEmpty()) {
        nimmTextZurueck(n);
        auswahl.FokusNr = 0;
        return 0;
    }
    return zeigeNeuenText(n, x, y);
}

void frmNotePad::nimmBildZurueck(int16_t n)
{
    (void)geometrie::ElementAnordnen(mSlot, n, album::Elementart::Bild, "löschen");
    if (album::tSeite* seite = album::SeiteImSlot(mSlot); seite && static_cast<size_t>(n) < seite->Bilder.size()) {
        seite->Bilder[static_cast<size_t>(n)].Frei = album::kWahr;
        mFlaeche->Auswahlzustand().EntferneFreie(*seite);
    }
    (void)mFlaeche->EntladeElement(album::Elementart::Bild, n);
}

void frmNotePad::nimmTextZurueck(int16_t n)
{
    (void)mFlaeche->EntladeElement(album::Elementart::Text, n);
    if (album::tSeite* seite = album::SeiteImSlot(mSlot); seite && static_cast<size_t>(n) < seite->Texte.size())
        seite->Texte[static_cast<size_t>(n)].Frei = album::kWahr;
}

int16_t frmNotePad::zeigeNeuenText(int16_t n, int16_t x, int16_t y)
{
    Textfeld* label = mFlaeche->Label1(n);
    label->raise();
    label->setGeometry(x, y, 2, 2);
    label->show();
    (void)geometrie::ElementAnordnen(mSlot, n, album::Elementart::Text, "neu");
    (void)SpeichereTexte(mSlot, n);
    undo("Eingefügt", album::Elementart::Text, n);
    return n;
}

// ---- menus ------------------------------------------------------------------------------------

namespace {

// The page window's menus: name, the menu it belongs to ("" a top-level menu), the German and the
// English caption, the shortcut. "-" names a separator. Its "&Datei", "E&xtras" and "&?" menus and
// the first entries of "&Album" and "&Ansicht" are the main window's own entries (one command has
// one entry wherever it shows). The menus a window keeps hidden and no user reaches (options with
// the font list and "&Eigenschaften", time and date, search, the picture and panorama menus) are
// not made; the element's context menu is the "&Text" menu for every kind.
struct Menueeintrag {
    const char* name;
    const char* menue;
    const char* deutsch;
    const char* englisch;
    const char* kurz;
};

constexpr Menueeintrag kMenues[] = {
    {"mnuEdit", "", "&Bearbeiten", "&Edit", ""},
    {"mnuECut", "mnuEdit", "&Ausschneiden", "C&ut", "Ctrl+X"},
    {"mnuECopy", "mnuEdit", "&Kopieren", "&Copie", "Ctrl+C"},
    {"mnuEPaste", "mnuEdit", "&Einfügen", "&Paste", "Ctrl+V"},
    {"mnuEDelete", "mnuEdit", "&Löschen", "&Delete", "Del"},
    {"mnuESep1", "mnuEdit", "-", "-", ""},
    {"mnuESelectAll", "mnuEdit", "Alles aus&wählen", "Select &all", "Ctrl+A"},
    {"mnuAlbum", "", "&Album", "&Album", ""},
    {"mnuSeiteEntfernen", "mnuAlbum", "Seite &entfernen", "&Delete page", ""},
    {"mnuFClose", "mnuAlbum", "Seite s&chließen", "&Close page", ""},
    {"mnuFSave", "mnuAlbum", "Seite s&peichern", "&Save page", ""},
    {"mnuFSaveAs", "mnuAlbum", "Seite spei&chern unter...", "Save page &as...", ""},
    {"mnuSeitealsvorlage", "mnuAlbum", "Seite als Vorlage...", "Page as template...", ""},
    {"mnuZurSeitenvorlage", "mnuSeitealsvorlage", "zur Seitenvorlage", "Save as pagetemplate", ""},
    {"mnuZurUmschlagvorlage", "mnuSeitealsvorlage", "zur Umschlagvorlage", "Save as covertemplate", ""},
    {"mnuAnsicht", "", "&Ansicht", "&View", ""},
    {"sepAnsicht1", "mnuAnsicht", "-", "-", ""},
    {"mnuNeuzeichnen", "mnuAnsicht", "&Neuzeichnen", "&new drawing", "F4"},
    {"Einfügen", "", "&Einfügen", "&Insert", ""},
    {"mnuHintergrung", "Einfügen", "&Hintergrung...", "&Background...", ""},
    {"mnuBild", "Einfügen", "&Bild", "&Image", ""},
    {"mnuVieleBilder", "Einfügen", "&viele Bilder", "&Many Pictures", ""},
    {"mnuText", "Einfügen", "&Text", "&Text", ""},
    {"mnuPanorama", "Einfügen", "&Panorama", "&Panorama", ""},
    {"mnuEinfNavigation", "Einfügen", "&Navigations-Button", "&Navigation-Button", ""},
    {"mnuEinfSuchmaschine", "Einfügen", "&Suchmaschine", "&Searchmachine", ""},
    {"mnuWindow", "", "&Fenster", "&Windows", ""},
    {"mnuWCascade", "mnuWindow", "Ü&berlappend", "&Overlap", ""},
    {"mnuWTile", "mnuWindow", "&Anordnen", "&Arrange", ""},
    {"mnuWArrange", "mnuWindow", "&Symboleanordnen", "Arrange &Symbols", ""},
    {"mnuTextChapter", "", "&Text", "&Text", ""},
    {"mnuTextBearbeiten", "mnuTextChapter", "&Anordnen", "&Arrange", ""},
    {"mnuTextGanzVorne", "mnuTextBearbeiten", "Ganz &vorne", "Bring to &front", ""},
    {"mnuTextNachVorne", "mnuTextBearbeiten", "Nach vo&rne", "One step to f&ront", ""},
    {"mnuTextNachHinten", "mnuTextBearbeiten", "&Nach hinten", "One step to bac&k", ""},
    {"mnuTextGanzHinten", "mnuTextBearbeiten", "Ganz &hinten", "Bring to &back", ""},
    {"MnuTextEigenschaften", "mnuTextChapter", "Eigenschaften", "&Properties", ""},
};

// Entries that open a submenu.
bool istMenue(const QString& name)
{
    for (const auto& e : kMenues)
        if (QString::fromUtf8(e.menue) == name)
            return true;
    return false;
}

}  // namespace

void frmNotePad::baueMenues()
{
    const std::map<QString, void (frmNotePad::*)()> handler{
        {"mnuECut", &frmNotePad::mnuECut_Click},
        {"mnuECopy", &frmNotePad::mnuECopy_Click},
        {"mnuEPaste", &frmNotePad::mnuEPaste_Click},
        {"mnuEDelete", &frmNotePad::mnuEDelete_Click},
        {"mnuESelectAll", &frmNotePad::mnuESelectAll_Click},
        {"mnuSeiteEntfernen", &frmNotePad::mnuSeiteEntfernen_Click},
        {"mnuFClose", &frmNotePad::mnuFClose_Click},
        {"mnuFSave", &frmNotePad::mnuFSave_Click},
        {"mnuFSaveAs", &frmNotePad::mnuFSaveAs_Click},
        {"mnuZurSeitenvorlage", &frmNotePad::mnuZurSeitenvorlage_Click},
        {"mnuZurUmschlagvorlage", &frmNotePad::mnuZurUmschlagvorlage_Click},
        {"mnuNeuzeichnen", &frmNotePad::mnuNeuzeichnen_Click},
        {"mnuBild", &frmNotePad::mnuBild_Click},
        {"mnuVieleBilder", &frmNotePad::mnuVieleBilder_Click},
        {"mnuText", &frmNotePad::mnuText_Click},
        {"mnuPanorama", &frmNotePad::mnuPanorama_Click},
        {"mnuEinfSuchmaschine", &frmNotePad::mnuEinfSuchmaschine_Click},
        {"mnuHintergrung", &frmNotePad::mnuHintergrung_Click},
        {"mnuEinfNavigation", &frmNotePad::mnuEinfNavigation_Click},
        {"MnuTextEigenschaften", &frmNotePad::MnuTextEigenschaften_Click},
        {"mnuWCascade", &frmNotePad::mnuWCascade_Click},
        {"mnuWTile", &frmNotePad::mnuWTile_Click},
        {"mnuWArrange", &frmNotePad::mnuWArrange_Click},
        {"mnuTextGanzVorne", &frmNotePad::mnuTextGanzVorne_Click},
        {"mnuTextNachVorne", &frmNotePad::mnuTextNachVorne_Click},
        {"mnuTextNachHinten", &frmNotePad::mnuTextNachHinten_Click},
        {"mnuTextGanzHinten", &frmNotePad::mnuTextGanzHinten_Click},
    };
    for (const auto& e : kMenues) {
        const QString name = QString::fromUtf8(e.name);
        // The German captions stand until the first language switch.
        const QString text = QString::fromUtf8(e.deutsch);
        QAction* aktion = nullptr;
        if (istMenue(name) || *e.menue == '\0') {
            auto* menue = new QMenu(text, this);
            menue->setObjectName(name);
            mMenueleisten[name] = menue;
            aktion = menue->menuAction();
            if (*e.menue != '\0')
                mMenueleisten.at(QString::fromUtf8(e.menue))->addMenu(menue);
        } else if (text == "-") {
            aktion = mMenueleisten.at(QString::fromUtf8(e.menue))->addSeparator();
        } else {
            aktion = mMenueleisten.at(QString::fromUtf8(e.menue))->addAction(text);
            if (*e.kurz != '\0')
                aktion->setShortcut(QKeySequence(QString::fromUtf8(e.kurz)));
            if (const auto h = handler.find(name); h != handler.end())
                connect(aktion, &QAction::triggered, this, h->second);
        }
        aktion->setObjectName(name);
        mMenues[name] = aktion;
    }
    for (const char* name : {"mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete"})
        Menue(QString::fromUtf8(name))->setEnabled(false);
    mEinfuegen = mMenueleisten.at(QStringLiteral("Einfügen"));

    mTextChapter = mMenueleisten.at(QStringLiteral("mnuTextChapter"));
    Sprachumschaltung();
}

QAction* frmNotePad::Menue(const QString& name) const
{
    const auto it = mMenues.find(name);
    return it == mMenues.end() ? nullptr : it->second;
}

QMenu* frmNotePad::Menueleiste(const QString& name) const
{
    const auto it = mMenueleisten.find(name);
    return it == mMenueleisten.end() ? nullptr : it->second;
}

QList<QAction*> frmNotePad::Menueleiste() const
{
    QList<QAction*> leiste;
    for (const char* name : {"mnuEdit", "mnuAlbum", "mnuAnsicht", "Einfügen", "mnuWindow"})
        leiste.append(Menue(QString::fromUtf8(name)));
    return leiste;
}

void frmNotePad::Sprachumschaltung()
{
    const std::string& sprache = kern().ProgrammOptionen.Sprache;
    if (!platform::IstDeutsch(sprache) && !platform::IstEnglisch(sprache))
        return;
    for (const auto& e : kMenues)
        if (QAction* aktion = Menue(QString::fromUtf8(e.name)); aktion && !aktion->isSeparator())
            aktion->setText(QString::fromUtf8(platform::IstEnglisch(sprache) ? e.englisch : e.deutsch));
    setzeEntfernenText();
}

void frmNotePad::setzeEntfernenText()
{
    // From the window's opening on, not only after a save, the removal entry names the page it
    // removes.
    const std::string& sprache = kern().ProgrammOptionen.Sprache;
    if (mTitel.empty() || (!platform::IstDeutsch(sprache) && !platform::IstEnglisch(sprache)))
        return;
    const QString name = QString::fromStdString(mTitel).replace(QLatin1Char('&'), QStringLiteral("&&"));
    Menue(QStringLiteral("mnuSeiteEntfernen"))
        ->setText(platform::IstEnglisch(sprache) ? QStringLiteral("Delete ") + name : name + QStringLiteral(" entfernen"));
}

void frmNotePad::mnuFClose_Click() { close(); }

void frmNotePad::mnuFSave_Click()
{
    Speichere(false, false, [](seitenfenster::Speicherausgang ausgang) {
        if (ausgang == seitenfenster::Speicherausgang::Abgebrochen)
            album::ZeigeMeldung(album::SpeichernAbgebrochen());
    });
}

// Lets the user choose the page file, and saves an unchanged page too: a "save as" that asked for
// no name would be a second "Seite speichern".
void frmNotePad::mnuFSaveAs_Click() { Speichere(false, true); }

// Taking the page into a template changes the album: the close asks before it is lost.
void frmNotePad::mnuZurSeitenvorlage_Click()
{
    seitenfenster::UebernimmVorlage(mSlot, seitenfenster::Vorlagenart::Seite);
    kern().AlbumDaten.Geaendert = album::kWahr;
}

void frmNotePad::mnuZurUmschlagvorlage_Click()
{
    seitenfenster::UebernimmVorlage(mSlot, seitenfenster::Vorlagenart::Umschlag);
    kern().AlbumDaten.Geaendert = album::kWahr;
}

void frmNotePad::mnuNeuzeichnen_Click() { NeuZeichnen(); }

void frmNotePad::mnuWCascade_Click()
{
    // The page surface asks for no size of its own: each window gets the size a new one opens with.
    if (QMdiArea* bereich = mdiArea())
        ui::Ueberlappend(*bereich, kFensterBreite, kFensterHoehe);
}

void frmNotePad::mnuWTile_Click()
{
    if (QMdiArea* bereich = mdiArea())
        bereich->tileSubWindows();
}

void frmNotePad::mnuWArrange_Click()
{
    if (QMdiArea* bereich = mdiArea())
        ui::SymboleAnordnen(*bereich);
}

// ---- scrolling ----------------------------------------------------------------------------------

void frmNotePad::baueRollknoepfe()
{
    auto knopf = [this](const char* name, const char* text, void (frmNotePad::*handler)()) {
        auto* k = new QToolButton(mFlaeche);
        k->setObjectName(QString::fromUtf8(name));
        k->setText(QString::fromUtf8(text));
        k->setAutoRaise(false);
        connect(k, &QToolButton::clicked, this, handler);
        return k;
    };
    mCmdVminus = knopf("cmdVminus", "-", &frmNotePad::cmdVminus_Click);
    mCmdVplus = knopf("cmdVplus", "+", &frmNotePad::cmdVplus_Click);
    mCmdHminus = knopf("cmdHminus", "-", &frmNotePad::cmdHminus_Click);
    mCmdHplus = knopf("cmdHplus", "+", &frmNotePad::cmdHplus_Click);
    // The zoom button keeps its place over the page's upper left corner.
    mCmdZoom = knopf("cmdZoom", "Z", &frmNotePad::cmdZoom_Click);
    mCmdZoom->setGeometry(55, 6, 25, 21);
    mCmdZoom->setToolTip(QString::fromUtf8(album::Text("Seite halb / ganz groß", "Page at half / full size")));
    mFlaeche->NachLayout = [this] { platziereRollknoepfe(); };
}

void frmNotePad::platziereRollknoepfe()
{
    // The bars give up two button lengths at their ends: "-" and "+" sit below the vertical bar
    // and right of the horizontal one.
    QScrollBar* v = mFlaeche->VScroll1();
    QScrollBar* h = mFlaeche->HScroll1();
    const int b = v->width();
    v->resize(b, std::max(v->height() - 2 * b, 0));
    h->resize(std::max(h->width() - 2 * b, 0), h->height());
    mCmdVminus->setGeometry(v->x(), v->y() + v->height(), b, b);
    mCmdVplus->setGeometry(v->x(), v->y() + v->height() + b, b, b);
    mCmdHminus->setGeometry(h->x() + h->width(), h->y(), b, h->height());
    mCmdHplus->setGeometry(h->x() + h->width() + b, h->y(), b, h->height());
    for (QWidget* k : {mCmdVminus, mCmdVplus, mCmdHminus, mCmdHplus, mCmdZoom}) {
        k->show();
        k->raise();
    }
}

void frmNotePad::HScroll1_Change()
{
    const Sichtbereich s = mFlaeche->Sicht();
    mFlaeche->ScrolleZu(-mFlaeche->HScroll1()->value(), s.flaecheOben);
}

void frmNotePad::VScroll1_Change()
{
    const Sichtbereich s = mFlaeche->Sicht();
    mFlaeche->ScrolleZu(s.flaecheLinks, -mFlaeche->VScroll1()->value());
}

void frmNotePad::cmdHminus_Click()
{
    QScrollBar* h = mFlaeche->HScroll1();
    h->setMaximum(seitenfenster::KleinererBereich(h->maximum(), seitenfenster::ScrollSchrittH(kern().ProgrammOptionen)));
    HScroll1_Change();
}

void frmNotePad::cmdHplus_Click()
{
    QScrollBar* h = mFlaeche->HScroll1();
    h->setMaximum(seitenfenster::GroessererBereich(h->maximum(), seitenfenster::ScrollSchrittH(kern().ProgrammOptionen),
                                                   seitenfenster::kGrenzeH));
    HScroll1_Change();
}

void frmNotePad::cmdVminus_Click()
{
    QScrollBar* v = mFlaeche->VScroll1();
    v->setMaximum(seitenfenster::KleinererBereich(v->maximum(), seitenfenster::ScrollSchrittV(kern().ProgrammOptionen)));
    VScroll1_Change();
}

void frmNotePad::cmdVplus_Click()
{
    QScrollBar* v = mFlaeche->VScroll1();
    v->setMaximum(seitenfenster::GroessererBereich(v->maximum(), seitenfenster::ScrollSchrittV(kern().ProgrammOptionen),
                                                   seitenfenster::kGrenzeV));
    VScroll1_Change();
}

void frmNotePad::cmdZoom_Click()
{
    // A page not zoomed yet (0) is shown at full size too: every click switches what is shown.
    mFlaeche->SetzeZoomProzent(mFlaeche->ZoomProzent() == 50 ? 100 : 50);
    NeuZeichnen();
}

// ---- dropped files ------------------------------------------------------------------------------

void frmNotePad::PicWorkspace_OLEDragDrop(const QMimeData* daten, float x, float y)
{
    if (!daten || !daten->hasUrls())
        return;
    std::vector<std::string> pfade;
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile())
            pfade.push_back(url.toLocalFile().toStdString());
    if (pfade.empty())
        return;
    BilderEinreihen(std::move(pfade), platform::Runde32(static_cast<double>(x)), platform::Runde32(static_cast<double>(y)));
    mTmrBilderEinfuegen.start();
}

// ---- order, removal, font ----------------------------------------------------------------------

void frmNotePad::ordne(const char* aktion)
{
    std::vector<std::pair<album::Elementart, int32_t>> auswahl;
    for (const Auswahl& a : mFlaeche->AuswahlListe())
        auswahl.emplace_back(a.Typ, a.Nr);
    // The controls follow the list: each one the action moved comes to the front in list order.
    for (const geometrie::Elementbezug& e : geometrie::AuswahlAnordnen(mSlot, auswahl, aktion)) {
        QWidget* w = nullptr;
        switch (e.Art) {
        case album::Elementart::Text: w = mFlaeche->Label1(e.ElementNr); break;
        case album::Elementart::Bild: w = mFlaeche->Image1(e.ElementNr); break;
        case album::Elementart::Panorama: w = mFlaeche->Panorbit1(e.ElementNr); break;
        case album::Elementart::Suchmaschine: w = mFlaeche->SuchMaschine(e.ElementNr); break;
        case album::Elementart::Keine: break;
        }
        if (w)
            w->raise();
    }
    mFlaeche->Griffe().NachVorne();
}

void frmNotePad::Ausrichten(const std::string& aktion) { bearbeiten::Ausrichten(*mFlaeche, aktion); }

void frmNotePad::mnuECut_Click()
{
    bearbeiten::mnuECut_Click(*mFlaeche, *mTeile.Kopierpuffer);
    Menue(QStringLiteral("mnuEPaste"))->setEnabled(true);
    setzeAuswahlbefehle();
}

void frmNotePad::mnuECopy_Click()
{
    bearbeiten::mnuECopy_Click(*mFlaeche, *mTeile.Kopierpuffer);
    Menue(QStringLiteral("mnuEPaste"))->setEnabled(true);
}

void frmNotePad::mnuEPaste_Click() { bearbeiten::mnuEPaste_Click(*mFlaeche, *mTeile.Kopierpuffer); }

void frmNotePad::mnuEDelete_Click()
{
    bearbeiten::mnuEDelete_Click(*mFlaeche);
    setzeAuswahlbefehle();
}

void frmNotePad::mnuESelectAll_Click() { bearbeiten::mnuESelectAll_Click(*mFlaeche); }

void frmNotePad::MachUndo()
{
    // An insertion run's step is open: nothing takes back half of it.
    if (!mLauf)
        bearbeiten::MachUndo(*mFlaeche);
}

void frmNotePad::MachRedo()
{
    if (!mLauf)
        bearbeiten::MachRedo(*mFlaeche);
}

namespace {

// The keyboard is typing into a text: a text field that takes a key it does not use itself (Ctrl+Y
// in a line edit) still must not change the page under it.
bool tipptText()
{
    const QWidget* fokus = QApplication::focusWidget();
    return fokus && fokus->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace

void frmNotePad::baueUndoTasten()
{
    // Shortcuts of this window alone: a key pressed in another page undoes there. A focused text
    // field claims its own undo and redo keys before these are looked at.
    const auto taste = [this](QList<QKeySequence> folgen, void (frmNotePad::*befehl)()) {
        auto* aktion = new QAction(this);
        aktion->setShortcuts(folgen);
        aktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(aktion, &QAction::triggered, this, befehl);
        addAction(aktion);
    };
    const auto mit = [](QList<QKeySequence> folgen, std::initializer_list<QKeySequence> dazu) {
        for (const QKeySequence& folge : dazu)
            if (!folgen.contains(folge))
                folgen.append(folge);
        return folgen;
    };
    taste(mit(QKeySequence::keyBindings(QKeySequence::Undo), {QKeySequence(Qt::CTRL | Qt::Key_Z)}), &frmNotePad::UndoTaste);
    taste(mit(QKeySequence::keyBindings(QKeySequence::Redo),
              {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
          &frmNotePad::RedoTaste);
}

void frmNotePad::UndoTaste()
{
    // Only with a step to take back, as the toolbar's button is only then enabled: the undo
    // clears the selection before it looks.
    if (!tipptText() && mFlaeche->Undo().UndoMoeglich())
        MachUndo();
}

void frmNotePad::RedoTaste()
{
    if (!tipptText())
        MachRedo();
}

void frmNotePad::VergissSchritte()
{
    mFlaeche->Undo() = bearbeiten::Undoring();
    bearbeiten::ToolUndoRedo(*mFlaeche);
}

void frmNotePad::mnuTextGanzVorne_Click() { ordne("ganzvorn"); }
void frmNotePad::mnuTextNachVorne_Click() { ordne("nachvorn"); }
void frmNotePad::mnuTextNachHinten_Click() { ordne("nachhinten"); }
void frmNotePad::mnuTextGanzHinten_Click() { ordne("ganzhinten"); }

void frmNotePad::MnuTextEigenschaften_Click()
{
    const album::Elementart typ = mFlaeche->Auswahlzustand().FokusTyp;
    if (typ == album::Elementart::Text || typ == album::Elementart::Bild || typ == album::Elementart::Panorama)
        eigenschaften(typ, true);
}

void frmNotePad::MnuBildEigenschaften_Click() { eigenschaften(album::Elementart::Bild, true); }

void frmNotePad::MnuPanorbitEigenschaften_Click() { eigenschaften(album::Elementart::Panorama, false); }

void frmNotePad::eigenschaften(album::Elementart typ, bool ankern)
{
    const int16_t nr = mFlaeche->Auswahlzustand().FokusNr;
    const Elementdialoge& dialoge = elementdialoge();
    const auto& dialog = typ == album::Elementart::Text ? dialoge.Text
                         : typ == album::Elementart::Bild ? dialoge.Bild
                                                          : dialoge.Panorama;
    // Only an element that is on the page: a focus left on a deleted one opens nothing.
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!dialog || !seite || !geometrie::ElementVorhanden(*seite, typ, nr))
        return;
    bearbeiten::MerkeVorher(*mFlaeche, typ, nr);
    const album::tSeite vorher = *seite;
    dialog(*this, nr);
    if (typ == album::Elementart::Text)
        (void)SpeichereTexte(mSlot, nr);
    else if (typ == album::Elementart::Panorama)
        (void)SpeicherePanoramen(mSlot, nr);
    // A dialog left without a change (Cancel, or OK on the same values) is no step to undo.
    const album::tSeite* nachher = album::SeiteImSlot(mSlot);
    const bool geaendert = !nachher || !(*nachher == vorher);
    if (geaendert)
        bearbeiten::MarkiereGeaendert(*mFlaeche);
    if (ankern)
        mFlaeche->SetzAnker(typ, nr, 0);
    if (geaendert)
        undo("ändern", typ, nr);
}

void frmNotePad::mnuEinfNavigation_Click()
{
    if (const auto& dialog = elementdialoge().Navigation)
        dialog(*this);
}

void frmNotePad::mnuHintergrung_Click()
{
    if (const auto& dialog = elementdialoge().Hintergrund)
        dialog(*this);
}

void frmNotePad::mnuSeiteEntfernen_Click()
{
    // The slot is taken once: the save below may close this window.
    const int16_t slot = mSlot;
    if (mEntladen || slot < 1)
        return;
    const QPointer<frmNotePad> selbst(this);
    Speichere(true, false, [selbst, slot](seitenfenster::Speicherausgang ausgang) {
        switch (ausgang) {
        case seitenfenster::Speicherausgang::Abgebrochen:
            album::ZeigeMeldung(album::SpeichernAbgebrochen());
            return;
        case seitenfenster::Speicherausgang::Fehlgeschlagen:
        case seitenfenster::Speicherausgang::Unvollstaendig:
        case seitenfenster::Speicherausgang::Entfernt:  // it left the album with the answer; the window is gone
            return;
        case seitenfenster::Speicherausgang::Gespeichert:
        case seitenfenster::Speicherausgang::Unveraendert:
        case seitenfenster::Speicherausgang::NichtGespeichert:
            break;
        }
        if (!selbst)
            return;
        seitenfenster::NimmSeiteAusListe(slot);
        album::haken().AktualisiereAlbumExplorer();
        kern().AlbumDaten.Geaendert = album::kWahr;
        selbst->verhinderSpeichernBeimUnload = true;
        selbst->close();
        if (selbst)
            selbst->verhinderSpeichernBeimUnload = false;
    });
}

void frmNotePad::Font_Change()
{
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (auswahl.AnkerGesperrt || !seite)
        return;
    const bearbeiten::Undoschritt schritt(*mFlaeche);
    for (const Auswahl& a : mFlaeche->AuswahlListe()) {
        // A text deleted since it was selected keeps its free record as it is.
        if (a.Typ != album::Elementart::Text || !album::ElementLebt(seite->Texte, a.Nr))
            continue;
        bearbeiten::MerkeVorher(*mFlaeche, album::Elementart::Text, a.Nr);
        album::tTextElement& text = seite->Texte[static_cast<size_t>(a.Nr)];
        if (!seitenfenster::UebernimmFormatleiste(text, *mTeile.Formatleiste))
            mTeile.Formatleiste->SetzeGroesse(std::to_string(text.Schrift.Groesse));
        (void)SpeichereTexte(mSlot, a.Nr);
        seitenfenster::HalteAufSeite(text);
        undo("ändern", album::Elementart::Text, a.Nr);
    }
    mFlaeche->SetzAnker(album::Elementart::Keine, 0, -1);
}

std::string frmNotePad::haupttitel() const
{
    const QMdiArea* bereich = mdiArea();
    return bereich && bereich->window() ? bereich->window()->windowTitle().toStdString() : std::string("Brisora");
}

}  // namespace seiten

#include "moc_frmNotePad.cpp"
