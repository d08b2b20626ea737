#include "pages/frmNotePad.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>

#include "album/Bildempfaenger.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Elementslots.h"
#include "album/Reihenfolge.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Steuerelement.h"
#include "pages/Aktivierung.h"
#include "pages/Mauszeiger.h"
#include "pages/Panoramen.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Seitenklang.h"
#include "pages/Spielmodus.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/geometrie/Anordnung.h"
#include "pages/geometrie/Griffe.h"
#include "pages/seitenfenster/Formatleiste.h"
#include "pages/seitenfenster/Schriftwechsel.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Ereignisse.h"
#include "platform/Zahlen.h"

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
    mGummi = new QRubberBand(QRubberBand::Rectangle, mFlaeche->PicWorkspace());
    mFlaeche->PicWorkspace()->installEventFilter(this);
    baueEinfuegemenue();
    baueElementmenue();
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

// ---- inserting elements ------------------------------------------------------------------------

namespace {

int16_t knopfNummer(Qt::MouseButton knopf)
{
    switch (knopf) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int16_t umschaltNummer(Qt::KeyboardModifiers tasten)
{
    return static_cast<int16_t>((tasten.testFlag(Qt::ShiftModifier) ? 1 : 0) | (tasten.testFlag(Qt::ControlModifier) ? 2 : 0)
                                | (tasten.testFlag(Qt::AltModifier) ? 4 : 0));
}

geometrie::tRaster editierRaster()
{
    const album::tOptionen& o = kern().ProgrammOptionen;
    return {o.RasterBenutzen != 0, o.RasterBreite, o.RasterHoehe};
}

}  // namespace

void frmNotePad::baueEinfuegemenue()
{
    mEinfuegen = new QMenu(this);
    mEinfuegen->setObjectName(QStringLiteral("Einfügen"));
    const struct {
        const char* name;
        const char* deutsch;
        const char* englisch;
        void (frmNotePad::*handler)();
    } eintraege[] = {
        {"mnuBild", "&Bild", "&Image", &frmNotePad::mnuBild_Click},
        {"mnuText", "&Text", "&Text", &frmNotePad::mnuText_Click},
        {"mnuPanorama", "&Panorama", "&Panorama", &frmNotePad::mnuPanorama_Click},
        {"mnuEinfSuchmaschine", "&Suchmaschine", "&Searchmachine", &frmNotePad::mnuEinfSuchmaschine_Click},
    };
    for (const auto& e : eintraege) {
        QAction* aktion = mEinfuegen->addAction(QString::fromUtf8(album::Text(e.deutsch, e.englisch)));
        aktion->setObjectName(QString::fromUtf8(e.name));
        connect(aktion, &QAction::triggered, this, e.handler);
    }
}

void frmNotePad::armiere(const char* werkzeug)
{
    SetzeMauszeigerAlleSeiten(2);
    seitenbau().Werkzeug = werkzeug;
}

void frmNotePad::mnuBild_Click() { armiere(seitenfenster::kBild); }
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
            const int16_t shift = umschaltNummer(maus->modifiers());
            const auto x = static_cast<float>(p.x());
            const auto y = static_cast<float>(p.y());
            if (typ == QEvent::MouseButtonPress)
                PicWorkspace_MouseDown(knopfNummer(maus->button()), shift, x, y);
            else if (typ == QEvent::MouseMove)
                PicWorkspace_MouseMove(static_cast<int16_t>(maus->buttons().toInt() & 7), shift, x, y);
            else
                PicWorkspace_MouseUp(knopfNummer(maus->button()), shift, x, y);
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
    const geometrie::tRechteck r = seitenfenster::Bandrechteck(mBand);
    mGummi->setGeometry(r.Left, r.Top, std::max(r.Width, 1), std::max(r.Height, 1));
    mGummi->show();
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

void frmNotePad::undo(const char* aktion, const std::string& art, int32_t nr)
{
    if (NeuUndo)
        NeuUndo(aktion, art, nr);
}

bool frmNotePad::ErzeugeElement(const std::string& werkzeug, const geometrie::tRechteck& r)
{
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    auto platziere = [&r](QWidget* w) {
        w->setGeometry(r.Left, r.Top, r.Width, r.Height);
        w->raise();
        w->show();
    };
    if (werkzeug == seitenfenster::kBild) {
        // The picture comes from the picture chooser; its other settings keep their defaults.
        struct Wahl : album::IBildempfaenger {
            std::string datei;
            void NimmBilderAuf(const std::vector<std::string>& pfade) override { datei = pfade.front(); }
        } wahl;
        if (!album::WaehleBilderFuer(wahl))
            return false;
        const int16_t n = seitenfenster::NeuesBild(mSlot, r, wahl.datei);
        if (n == 0 || !mFlaeche->LadeImage1(n))
            return false;
        platziere(mFlaeche->Image1(n));
        auswahl.FokusTyp = seitenfenster::kBild;
        album::Flag flag = album::kFalsch;
        (void)AktiviereBild(mSlot, n, flag);
        auswahl.FokusNr = 0;
        undo("Eingefügt", werkzeug, n);
        return true;
    }
    if (werkzeug == seitenfenster::kText) {
        // Until the text dialog is there a new text shows the tool's name, so it can be seen and moved.
        return ErzeugeTextElement(platform::Saettige16(r.Left), platform::Saettige16(r.Top), "Text",
                                  seitenfenster::HoleToolbarSchrift())
               != 0;
    }
    if (werkzeug == seitenfenster::kPanorama) {
        const int16_t n = seitenfenster::NeuesPanoramaElement(mSlot, r);
        if (n == 0 || !mFlaeche->LadePanorbit1(n))
            return false;
        platform::DoEvents();
        auswahl.FokusTyp = seitenfenster::kPanorama;
        auswahl.FokusNr = n;
        platziere(mFlaeche->Panorbit1(n));
        (void)SpeicherePanoramen(mSlot, n);
        undo("Eingefügt", werkzeug, n);
        return true;
    }
    if (werkzeug == seitenfenster::kSuchmaschine) {
        const int16_t n = seitenfenster::NeuesSuchelement(mSlot, r);
        if (n == 0 || !mFlaeche->LadeSuchMaschine(n))
            return false;
        platform::DoEvents();
        auswahl.FokusTyp = seitenfenster::kSuchmaschine;
        auswahl.FokusNr = n;
        platziere(mFlaeche->SuchMaschine(n));
        undo("Eingefügt", werkzeug, n);
        return true;
    }
    return false;
}

int16_t frmNotePad::ErzeugeTextElement(int16_t x, int16_t y, const std::string& text, const album::tSchrift& schrift)
{
    const int16_t n = seitenfenster::NeuerText(mSlot, x, y, text, schrift);
    if (n == 0 || !mFlaeche->LadeLabel1(n))
        return 0;
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    auswahl.FokusNr = n;
    auswahl.FokusTyp = seitenfenster::kText;
    Textfeld* label = mFlaeche->Label1(n);
    label->raise();
    label->setGeometry(x, y, 2, 2);
    label->show();
    (void)SpeichereTexte(mSlot, n);
    undo("Eingefügt", seitenfenster::kText, n);
    return n;
}

// ---- order, removal, font ----------------------------------------------------------------------

void frmNotePad::baueElementmenue()
{
    mTextChapter = new QMenu(album::Text("&Text", "&Text"), this);
    mTextChapter->setObjectName(QStringLiteral("mnuTextChapter"));
    QMenu* anordnen = mTextChapter->addMenu(QString::fromUtf8(album::Text("&Anordnen", "&Arrange")));
    anordnen->setObjectName(QStringLiteral("mnuTextBearbeiten"));
    const struct {
        const char* name;
        const char* deutsch;
        const char* englisch;
        void (frmNotePad::*handler)();
    } eintraege[] = {
        {"mnuTextGanzVorne", "Ganz &vorne", "Bring to &front", &frmNotePad::mnuTextGanzVorne_Click},
        {"mnuTextNachVorne", "Nach vo&rne", "One step to f&ront", &frmNotePad::mnuTextNachVorne_Click},
        {"mnuTextNachHinten", "&Nach hinten", "One step to bac&k", &frmNotePad::mnuTextNachHinten_Click},
        {"mnuTextGanzHinten", "Ganz &hinten", "Bring to &back", &frmNotePad::mnuTextGanzHinten_Click},
    };
    for (const auto& e : eintraege) {
        QAction* aktion = anordnen->addAction(QString::fromUtf8(album::Text(e.deutsch, e.englisch)));
        aktion->setObjectName(QString::fromUtf8(e.name));
        connect(aktion, &QAction::triggered, this, e.handler);
    }
}

void frmNotePad::ordne(const char* aktion)
{
    std::vector<std::pair<std::string, int32_t>> auswahl;
    for (const Auswahl& a : mFlaeche->AuswahlListe())
        auswahl.emplace_back(a.Typ, a.Nr);
    // The controls follow the list: each one the action moved comes to the front in list order.
    for (const geometrie::Elementbezug& e : geometrie::AuswahlAnordnen(mSlot, auswahl, aktion)) {
        QWidget* w = nullptr;
        if (e.Art == album::kArtText)
            w = mFlaeche->Label1(e.ElementNr);
        else if (e.Art == album::kArtBild)
            w = mFlaeche->Image1(e.ElementNr);
        else if (e.Art == album::kArtPanorama || e.Art == album::kArtPanoramaPruefung)
            w = mFlaeche->Panorbit1(e.ElementNr);
        else if (e.Art == album::kArtSuchmaschine)
            w = mFlaeche->SuchMaschine(e.ElementNr);
        if (w)
            w->raise();
    }
    // The handles stay on top of what they select.
    for (int16_t k = 0; k <= geometrie::kMittelgriff; ++k)
        if (QWidget* griff = mFlaeche->Griffe().Griff(k))
            griff->raise();
}

void frmNotePad::mnuTextGanzVorne_Click() { ordne("ganzvorn"); }
void frmNotePad::mnuTextNachVorne_Click() { ordne("nachvorn"); }
void frmNotePad::mnuTextNachHinten_Click() { ordne("nachhinten"); }
void frmNotePad::mnuTextGanzHinten_Click() { ordne("ganzhinten"); }

void frmNotePad::mnuSeiteEntfernen_Click()
{
    // The slot is taken once: the save below may close this window.
    const int16_t slot = mSlot;
    if (mEntladen || slot < 1)
        return;
    switch (Speichere(true, false)) {
    case seitenfenster::Speicherausgang::Abgebrochen:
        album::ZeigeMeldung("Sie haben das Speichern von noch nicht gespeicherten Seiten abgebrochen", 0, "Abbruch");
        return;
    case seitenfenster::Speicherausgang::Fehlgeschlagen:
    case seitenfenster::Speicherausgang::Entfernt:  // it left the album with the answer; the window is gone
        return;
    case seitenfenster::Speicherausgang::Gespeichert:
    case seitenfenster::Speicherausgang::Unveraendert:
    case seitenfenster::Speicherausgang::NichtGespeichert:
        break;
    }
    seitenfenster::NimmSeiteAusListe(slot);
    album::haken().AktualisiereAlbumExplorer();
    kern().AlbumDaten.Geaendert = album::kWahr;
    verhinderSpeichernBeimUnload = true;
    close();
    verhinderSpeichernBeimUnload = false;
}

void frmNotePad::Font_Change()
{
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (auswahl.AnkerGesperrt || !seite)
        return;
    for (const Auswahl& a : mFlaeche->AuswahlListe()) {
        // A text deleted since it was selected keeps its free record as it is.
        if (a.Typ != seitenfenster::kText || !album::ElementLebt(seite->Texte, a.Nr))
            continue;
        album::tTextElement& text = seite->Texte[static_cast<size_t>(a.Nr)];
        if (!seitenfenster::UebernimmFormatleiste(text))
            seitenfenster::formatleiste().SetzeGroesse(std::to_string(text.Schrift.Groesse));
        (void)SpeichereTexte(mSlot, a.Nr);
        seitenfenster::HalteAufSeite(text);
        undo("ändern", seitenfenster::kText, a.Nr);
    }
    mFlaeche->SetzAnker("", 0, -1);
}

std::string frmNotePad::haupttitel() const
{
    const QMdiArea* bereich = mdiArea();
    return bereich && bereich->window() ? bereich->window()->windowTitle().toStdString() : std::string("Brisora");
}

}  // namespace seiten
