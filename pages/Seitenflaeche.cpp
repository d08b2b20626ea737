#include "pages/Seitenflaeche.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>

#include "album/Elementslots.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "album/Elementart.h"
#include "album/Reihenfolge.h"
#include "album/Standards.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Maustasten.h"
#include "controls/host/Mauszeiger.h"
#include "imaging/Bildarbeiter.h"
#include "imaging/Bildladen.h"
#include "pages/Aktivierung.h"
#include "pages/Bildlader.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/Linkfolge.h"
#include "pages/Seitenmauszeiger.h"
#include "pages/Panoramen.h"
#include "pages/Seitenbau.h"
#include "pages/Seitensteuerung.h"
#include "pages/geometrie/Bildpunkte.h"
#include "pages/geometrie/Griffe.h"
#include "pages/geometrie/Stapelfolge.h"
#include "pages/Spielmodus.h"
#include "pages/Stapelung.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/Werkzeugwahl.h"
#include "platform/Farbwert.h"
#include "platform/Sprachwort.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"
#include "ui/Qtrechteck.h"

namespace seiten {

namespace {

// The longest a part of a page built in parts takes before the event loop runs again: the window
// then repaints and answers several times a tenth of a second, even on a busy machine.
constexpr qint64 kTeilbauMs = 10;

constexpr int kLeistenbreite = 16;
// The room around the word of a navigation button without its picture.
constexpr int kKnopfrand = 6;

// The workspace: paints what the surface draws for the exposed area and reports clicks.
class Arbeitsflaeche : public QWidget {
public:
    explicit Arbeitsflaeche(Seitenflaeche* flaeche) : QWidget(flaeche), mFlaeche(flaeche) {}

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPainter maler(this);
        // Colour and tiles go straight into the window; only the grid, which inverts the pixels
        // under it, needs a picture of the exposed area first. Making, filling and copying that
        // picture at every painting cost most of the painting while pictures are inserted or a
        // page is built, when the exposed area covers most of the page each time.
        if (album::kern().ProgrammOptionen.RasterZeigen == 0)
            mFlaeche->MaleFlaeche(maler, ereignis->rect());
        else
            maler.drawImage(ereignis->rect().topLeft(), mFlaeche->PicWorkspace_Paint(ereignis->rect()));
        // Without live moving the dragged elements are hidden and their outline follows the pointer:
        // a dotted frame the page paints inverted over itself while the drag lasts (the toolkit draws
        // no lasting inverted lines on the screen).
        const geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
        if (auswahl.ZiehenAktiv && album::kern().ProgrammOptionen.LiveMove == 0) {
            const platform::Pixelrechteck& r = auswahl.ZiehRahmen;
            maler.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            maler.setPen(QPen(Qt::white, 1, Qt::DotLine));
            maler.drawRect(ui::AlsQRect(r));
        }
    }
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        // In the zoom view only a widget that takes the press gets the moves and the release that
        // follow (the rubber band needs them); in the window they come by the implicit grab.
        if (graphicsProxyWidget())
            ereignis->accept();
        else
            QWidget::mousePressEvent(ereignis);
    }
    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
            mFlaeche->PicWorkspace_Click();
    }

private:
    Seitenflaeche* mFlaeche;
};

template <typename Liste>
int32_t letzterIndex(const Liste& liste)
{
    return liste.empty() ? 0 : static_cast<int32_t>(liste.size() - 1);
}

template <typename Karte>
int32_t obergrenze(const Karte& karte)
{
    return karte.empty() ? 0 : karte.rbegin()->first;
}

template <typename Karte>
auto* mitglied(const Karte& karte, int32_t n)
{
    const auto it = karte.find(n);
    return it == karte.end() ? nullptr : it->second.data();
}

// Widens the page's reach by a control's right and bottom edges.
void erweitere(const QWidget* w, int32_t& rechts, int32_t& unten)
{
    if (!w)
        return;
    rechts = std::max(rechts, platform::Runde32(static_cast<double>(static_cast<float>(w->x()) + static_cast<float>(w->width()))));
    unten = std::max(unten, platform::Runde32(static_cast<double>(static_cast<float>(w->y()) + static_cast<float>(w->height()))));
}

}  // namespace

Seitenflaeche::Seitenflaeche(QWidget* eltern)
    : QWidget(eltern),
      mWorkspace(new Arbeitsflaeche(this)),
      mHScroll(new QScrollBar(Qt::Horizontal, this)),
      mVScroll(new QScrollBar(Qt::Vertical, this)),
      // The navigation buttons lie on the page like its elements: they scroll and zoom with it.
      mPicInhalt(new QLabel(mWorkspace)),
      mPicVor(new QLabel(mWorkspace)),
      mPicZurueck(new QLabel(mWorkspace)),
      mControls(std::make_unique<steuerung::Controls>(steuerung::Register(), mWorkspace, this)),
      mUndo(std::make_unique<bearbeiten::Undoring>()),
      mSteuerung(std::make_unique<Seitensteuerung>(*this)),
      mLader(new Bildlader(this)),
      mGriffe(new anwahl::Anwahlgruppe(mWorkspace))
{
    mWorkspace->setObjectName(QStringLiteral("PicWorkspace"));
    mHScroll->setObjectName(QStringLiteral("HScroll1"));
    mVScroll->setObjectName(QStringLiteral("VScroll1"));
    mPicInhalt->setObjectName(QStringLiteral("PicInhalt"));
    mPicVor->setObjectName(QStringLiteral("PicVor"));
    mPicZurueck->setObjectName(QStringLiteral("PicZurück"));
    for (QLabel* knopf : {mPicInhalt, mPicVor, mPicZurueck}) {
        knopf->hide();
        knopf->installEventFilter(this);
    }
    // The last picture of a page being opened came in: its list of pictures not read is complete.
    mLader->Leer = [this] {
        if (!mBautNeu && FlaecheVon(mSlot) == this)
            medienbericht().Fertig(mSlot);
    };
    connect(mHScroll, &QScrollBar::valueChanged, this, [this](int wert) { ScrolleZu(-wert, mWorkspaceOben); });
    connect(mVScroll, &QScrollBar::valueChanged, this, [this](int wert) { ScrolleZu(mWorkspaceLinks, -wert); });
    connect(mGriffe, &anwahl::Anwahlgruppe::MouseDown, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseDown(static_cast<int16_t>(i), b, s, x, y); });
    connect(mGriffe, &anwahl::Anwahlgruppe::MouseMove, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseMove(static_cast<int16_t>(i), b, s, x, y); });
    connect(mGriffe, &anwahl::Anwahlgruppe::MouseUp, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseUp(static_cast<int16_t>(i), b, s, x, y); });
    connect(mGriffe, &anwahl::Anwahlgruppe::KeyDown, this,
            [this](int i, qint16 k, qint16 s) { Fokus_KeyDown(static_cast<int16_t>(i), k, s); });
    connect(mGriffe, &anwahl::Anwahlgruppe::DblClick, this, [this](int i) { Fokus_DblClick(static_cast<int16_t>(i)); });
}

Seitenflaeche::~Seitenflaeche()
{
    // A page closed while it is built in parts ends its build, so the album's open goes on.
    if (std::exchange(mTeilbau, false) && seitenbau().Teilbau)
        seitenbau().Teilbau(false);
    // The effect controls and element controls go with the workspace; the collection first.
    mControls.reset();
    delete mAnsicht;  // at half size the view holds the workspace
    // A window closed goes later: its slot may hold the next page by then, and that page's list.
    if (mGeoeffnet && FlaecheVon(mSlot) == this)
        medienbericht().Verwirf(mSlot);
    MeldeFlaecheAb(mSlot, this);
}

void Seitenflaeche::SetzeSlot(int16_t slot)
{
    if (std::exchange(mGeoeffnet, false) && FlaecheVon(mSlot) == this)
        medienbericht().Verwirf(mSlot);
    MeldeFlaecheAb(mSlot, this);
    mSlot = slot;
    mZiehen.reset();
    if (slot > 0) {
        MeldeFlaeche(slot, this);
        mZiehen = std::make_unique<geometrie::Elementziehen>(slot, mAuswahl, *mSteuerung);
        // A picture drawn for its old size is drawn anew for the size a drag gave it.
        mZiehen->Haken.AktiviereBild = [this](int32_t nr) { (void)LadeBildNeu(mSlot, nr); };
        mZiehen->Haken.VorherMerken = [this](album::Elementart typ, int32_t nr, const album::tSeite& vorher) {
            mUndo->MerkeVorher(vorher, typ, nr);
        };
        mZiehen->Haken.NeuUndo = [this](album::Elementart typ, int32_t nr) {
            bearbeiten::NeuUndo(*this, "Größenänderung", typ, nr);
        };
    }
}

album::tSeite* Seitenflaeche::Seite() const
{
    auto& daten = album::kern().SeitenDaten;
    return mSlot >= 1 && static_cast<size_t>(mSlot) < daten.size() ? &daten[static_cast<size_t>(mSlot)] : nullptr;
}

Textfeld* Seitenflaeche::Label1(int32_t n) const { return mitglied(mLabel1, n); }
steuerung::Steuerelement* Seitenflaeche::Image1(int32_t n) const { return mitglied(mImage1, n); }
steuerung::Steuerelement* Seitenflaeche::Panorbit1(int32_t n) const { return mitglied(mPanorbit1, n); }
int32_t Seitenflaeche::ObergrenzeLabel1() const { return obergrenze(mLabel1); }
int32_t Seitenflaeche::ObergrenzeImage1() const { return obergrenze(mImage1); }
int32_t Seitenflaeche::ObergrenzePanorbit1() const { return obergrenze(mPanorbit1); }
Suchfeld* Seitenflaeche::SuchMaschine(int32_t n) const { return mitglied(mSuchMaschine, n); }
int32_t Seitenflaeche::ObergrenzeSuchMaschine() const { return obergrenze(mSuchMaschine); }

bool Seitenflaeche::LadeSuchMaschine(int32_t n)
{
    if (n < 1 || SuchMaschine(n))
        return false;
    auto* feld = new Suchfeld(mWorkspace);
    feld->setObjectName(QStringLiteral("SuchMaschine_%1").arg(n));
    feld->hide();
    connect(feld, &Suchfeld::MouseDown, this,
            [this, n](qint16 b, qint16 s, float x, float y) { SuchMaschine_MouseDown(n, b, s, x, y); });
    // Queued: the search may open another page, which closes this one; no handler of the field's
    // button or entry may still be running then. The field is the call's context: a field unloaded
    // before the call came takes it along.
    connect(
        feld, &Suchfeld::Suche, feld, [feld] { album::haken().SucheImAlbum(feld->Suchbegriff().toStdString()); },
        Qt::QueuedConnection);
    mSuchMaschine[n] = feld;
    return true;
}

bool Seitenflaeche::LadeLabel1(int32_t n)
{
    if (n < 1 || Label1(n))
        return false;
    auto* label = new Textfeld(mWorkspace);
    label->setObjectName(QStringLiteral("Label1_%1").arg(n));
    label->hide();
    mLabel1[n] = label;
    connect(label, &Textfeld::MouseDown, this, [this, n](qint16 b, qint16 s, float x, float y) { Label1_MouseDown(n, b, s, x, y); });
    connect(label, &Textfeld::MouseUp, this, [this, n](qint16 b, qint16 s, float x, float y) { Label1_MouseUp(n, b, s, x, y); });
    connect(label, &Textfeld::DblClick, this, [this, n] { elementDoppelklick(album::Elementart::Text, n); });
    return true;
}

namespace {

bool ladeSteuerelement(const char* progId, QWidget* container, QObject* form, int32_t n, const QString& name,
                       std::map<int32_t, QPointer<steuerung::Steuerelement>>& feld)
{
    auto it = feld.find(n);
    if (n < 1 || (it != feld.end() && it->second))
        return false;
    steuerung::Steuerelement* neu = nullptr;
    if (steuerung::Register().Erzeuge(QString::fromLatin1(progId), container, true, neu) || !neu)
        return false;
    neu->setzeParentForm(form);
    // Its own texts in the user's language from the start (a panorama drawn with the insert tool
    // never passes through a page's build).
    neu->setzeEnglisch(album::Englisch());
    neu->setObjectName(QStringLiteral("%1_%2").arg(name).arg(n));
    neu->hide();
    feld[n] = neu;
    return true;
}

template <typename Karte>
void entlade(Karte& karte)
{
    for (auto& [n, w] : karte)
        delete w.data();
    karte.clear();
}

}  // namespace

bool Seitenflaeche::LadeImage1(int32_t n)
{
    if (!ladeSteuerelement(kProgIdBild, mWorkspace, this, n, QStringLiteral("Image1"), mImage1))
        return false;
    mBildTag.erase(n);
    verbindeElement(album::Elementart::Bild, n, *mImage1[n]);
    return true;
}

bool Seitenflaeche::LadePanorbit1(int32_t n)
{
    if (!ladeSteuerelement(kProgIdPanorama, mWorkspace, this, n, QStringLiteral("Panorbit1"), mPanorbit1))
        return false;
    verbindeElement(album::Elementart::Panorama, n, *mPanorbit1[n]);
    return true;
}

void Seitenflaeche::verbindeElement(album::Elementart typ, int32_t n, steuerung::Steuerelement& element)
{
    using Handler = void (Seitenflaeche::*)(int32_t, int16_t, int16_t, float, float);
    const bool bild = typ == album::Elementart::Bild;
    auto& verbindungen = mElementereignisse[element.objectName()];
    verbindungen.clear();
    verbindungen.resize(3);
    // A control without one of these events simply does not route it.
    const auto verbinde = [&](const char* ereignis, Handler handler, steuerung::Ereignisverbindung& verbindung) {
        (void)steuerung::VerbindeEreignis(element, QString::fromLatin1(ereignis), [this, n, handler](QVariantList& a) {
            (this->*handler)(n, static_cast<int16_t>(a.value(0).toInt()), static_cast<int16_t>(a.value(1).toInt()),
                             a.value(2).toFloat(), a.value(3).toFloat());
        }, verbindung);
    };
    verbinde("MouseDown", bild ? &Seitenflaeche::Image1_MouseDown : &Seitenflaeche::Panorbit1_MouseDown, verbindungen[0]);
    verbinde("MouseUp", bild ? &Seitenflaeche::Image1_MouseUp : &Seitenflaeche::Panorbit1_MouseUp, verbindungen[1]);
    (void)steuerung::VerbindeEreignis(element, QStringLiteral("DblClick"),
                                      [this, n, typ](QVariantList&) { elementDoppelklick(typ, n); }, verbindungen[2]);
}

void Seitenflaeche::elementDoppelklick(album::Elementart typ, int32_t n)
{
    if (seitenbau().Playmodus == 0 && ElementEigenschaften)
        ElementEigenschaften(typ, n);
}

void Seitenflaeche::EntladeElemente()
{
    // Effect controls cover image boxes; they are not element controls and stay for the switch.
    entlade(mLabel1);
    entlade(mImage1);
    mBildTag.clear();
    mBildstand.clear();
    mLader->VergissAlle();
    // A background that could not be read is tried again.
    if (mHintergrundDib.isNull())
        mKachel.reset();
    entlade(mPanorbit1);
    entlade(mSuchMaschine);
}

QWidget* Seitenflaeche::Steuerelement(album::Elementart typ, int32_t n) const
{
    switch (typ) {
    case album::Elementart::Text: return Label1(n);
    case album::Elementart::Bild: return Image1(n);
    case album::Elementart::Panorama: return Panorbit1(n);
    case album::Elementart::Suchmaschine: return SuchMaschine(n);
    case album::Elementart::Keine: break;
    }
    return nullptr;
}

std::optional<platform::Pixelrechteck> Seitenflaeche::Steuerlage(album::Elementart typ, int32_t nr) const
{
    const QWidget* w = Steuerelement(typ, nr);
    if (!w)
        return std::nullopt;
    return ui::AusQRect(w->geometry());
}

void Seitenflaeche::Verschiebe(album::Elementart typ, int32_t nr, int32_t links, int32_t oben)
{
    if (QWidget* w = Steuerelement(typ, nr))
        w->move(links, oben);
}

void Seitenflaeche::NachVorne(album::Elementart typ, int32_t nr)
{
    if (QWidget* w = Steuerelement(typ, nr))
        w->raise();
}

bool Seitenflaeche::LadeSteuerelement(album::Elementart typ, int32_t nr)
{
    switch (typ) {
    case album::Elementart::Bild: return LadeImage1(nr);
    case album::Elementart::Text: return LadeLabel1(nr);
    case album::Elementart::Panorama: return LadePanorbit1(nr);
    case album::Elementart::Suchmaschine: return LadeSuchMaschine(nr);
    case album::Elementart::Keine: break;
    }
    return false;
}

void Seitenflaeche::Aktiviere(album::Elementart typ, int32_t nr)
{
    switch (typ) {
    case album::Elementart::Bild: {
        album::Flag flag = album::kFalsch;
        (void)AktiviereBild(mSlot, nr, flag);
        break;
    }
    case album::Elementart::Text: (void)AktiviereText(mSlot, nr); break;
    case album::Elementart::Panorama: (void)AktivierePanorama(mSlot, nr); break;
    case album::Elementart::Suchmaschine: (void)AktiviereSuchmaschine(mSlot, nr); break;
    case album::Elementart::Keine: break;
    }
}

void Seitenflaeche::VergissBild(int32_t nr) { SetzeBildTag(nr, {}); }

void Seitenflaeche::MeldeFehler(const album::Nachricht& nachricht) { album::ZeigeMeldung(nachricht); }

void Seitenflaeche::VersteckeGriffe() { mGriffe->Zeige(false); }

bool Seitenflaeche::EntladeElement(album::Elementart typ, int32_t n)
{
    QWidget* w = Steuerelement(typ, n);
    if (!w)
        return false;
    delete w;  // the array's entry follows it to null, so the number can be loaded again
    if (typ == album::Elementart::Bild) {
        mBildTag.erase(n);
        mBildstand.erase(n);
    }
    return true;
}

QString Seitenflaeche::BildTag(int32_t n) const
{
    const auto it = mBildTag.find(n);
    return it == mBildTag.end() ? QString() : it->second;
}

void Seitenflaeche::SetzeBildTag(int32_t n, const QString& datei) { mBildTag[n] = datei; }

void Seitenflaeche::fortschritt(const char* deutsch, const char* englisch, double wert, int32_t maximum) const
{
    const std::string& sprache = album::kern().ProgrammOptionen.Sprache;
    const int32_t w = platform::Runde32(wert);
    if (platform::IstDeutsch(sprache))
        seitenbau().ZeigeFortschritt(QString::fromUtf8(deutsch), w, maximum);
    if (platform::IstEnglisch(sprache))
        seitenbau().ZeigeFortschritt(QString::fromUtf8(englisch), w, maximum);
}

void Seitenflaeche::NeuZeichnen()
{
    if (mBautNeu)
        return;
    baueNeu();
}

void Seitenflaeche::baueNeu()
{
    // Activations may lead back here (a message's event loop); a rebuild never runs inside another.
    if (mBautNeu)
        return;
    mBautNeu = true;
    mTeilbau = static_cast<bool>(seitenbau().Teilbau);
    if (mTeilbau) {
        seitenbau().Teilbau(true);
        // Its window may show before the page is built: the page shows once it is, painted once
        // as a whole, not each element that its updates, enabled again, would mark.
        hide();
    }
    // With the pointer over the window, Qt looks for the control under it each time one is shown,
    // through all controls of the page; while the page is built the pointer is kept out of them.
    mWorkspace->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    const int16_t p = mSlot;
    const album::tSeite* seite = Seite();
    // The first build of a page read from its file is its open: what it cannot show is told once
    // it is done.
    const auto& status = album::kern().SeitenStatus;
    if (seite && !std::exchange(mGeoeffnet, true) && static_cast<size_t>(p) < status.size()
        && status[static_cast<size_t>(p)].AusDatei)
        medienbericht().Beginne(p, *seite);
    // What the steps of the build carry from one to the next.
    struct Stand {
        float c = 11.0F;
        int32_t rechts = 0;
        int32_t unten = 0;
    };
    auto stand = std::make_shared<Stand>();
    if (seite)
        stand->c += static_cast<float>(letzterIndex(seite->Bilder) + letzterIndex(seite->Panoramen));
    fortschritt("Seite wird geladen ...", "Page will be loaded ...", 1, platform::Runde32(stand->c));
    setUpdatesEnabled(false);
    EntladeElemente();
    PicWorkspace_Click();

    const album::tOptionen& optionen = album::kern().ProgrammOptionen;
    stand->rechts = optionen.ScrollEinheitH != 0 ? optionen.ScrollEinheitH : 200;
    stand->unten = optionen.ScrollEinheitV != 0 ? optionen.ScrollEinheitV : 600;

    // The steps look the page up each time: between two parts the album's records may move.
    mBauschritte.clear();
    const auto schritt = [this](std::function<void()> tun) { mBauschritte.push_back({std::move(tun)}); };
    if (seite) {
        // Every activation anchors its element, which the status line and the window's commands
        // follow; on a page of thousands of elements they did so thousands of times. Only the last
        // anchoring counts: it is passed on once, when the elements are in.
        sammleAuswahl(true);
        legeSteuerelementeAn(*seite);
        // Built in parts, the page's controls are made before its elements are shown, with the
        // event loop between.
        if (!mBauschritte.empty())
            mBauschritte.back().abschnitt = true;
        // A step for each element i = 1 … n of a list: its progress (`melde`), then, when the
        // element is in use and its control there, its activation; the page then reaches as far as
        // the control.
        const auto jedes = [&](int32_t n, auto melde, auto liste, auto steuerelement, auto aktiviere) {
            for (int32_t i = 1; i <= n; ++i)
                schritt([this, i, stand, melde, liste, steuerelement, aktiviere] {
                    melde(i);
                    const album::tSeite* s = Seite();
                    if (!s || liste(*s)[static_cast<size_t>(i)].Frei != 0 || !(this->*steuerelement)(i))
                        return;
                    aktiviere(i);
                    erweitere((this->*steuerelement)(i), stand->rechts, stand->unten);
                });
        };
        const auto still = [](int32_t) {};
        // The progress of a counted element: the count goes on, and its number is named.
        const auto gezaehlt = [this, stand](std::string deutsch, std::string englisch, std::string englischEnde) {
            return [this, stand, deutsch, englisch, englischEnde](int32_t i) {
                stand->c += 1.0F;
                const std::string nr = std::to_string(i);
                fortschritt((deutsch + nr + " wird geladen ...").c_str(), (englisch + nr + englischEnde).c_str(), stand->c);
            };
        };
        schritt([this] { fortschritt("Texte werden geladen ...", "Text will be loaded ...", 2); });
        jedes(letzterIndex(seite->Texte), still, [](const album::tSeite& s) -> const auto& { return s.Texte; },
              &Seitenflaeche::Label1, [this, p](int32_t i) { AktiviereText(p, i); });
        schritt([this] { fortschritt("Suchmaschinen werden geladen ...", "Searchmachine will be loaded...", 3); });
        jedes(letzterIndex(seite->Suchmaschinen), still,
              [](const album::tSeite& s) -> const auto& { return s.Suchmaschinen; }, &Seitenflaeche::SuchMaschine,
              [this, p](int32_t i) { AktiviereSuchmaschine(p, i); });
        // The pictures are read on the workers; a switch to play mode below goes on once all of
        // them are in, before the effects copy them.
        schritt([this, stand] {
            fortschritt("Bilder werden geladen ...", "Picture will be loaded ...", 4);
            stand->c = 4.0F;
        });
        jedes(letzterIndex(seite->Bilder), gezaehlt("Bild ", "Picture ", " will be loaded ..."),
            [](const album::tSeite& s) -> const auto& { return s.Bilder; }, &Seitenflaeche::Image1,
            [this, p](int32_t i) {
                album::Flag flag = album::kFalsch;
                AktiviereBild(p, i, flag);
            });
        schritt([this, stand] {
            stand->c += 1.0F;
            fortschritt("Panoramen werden geladen ...", "Panorama will be loaded ...", 4);
            stand->c = 4.0F;
        });
        jedes(letzterIndex(seite->Panoramen), gezaehlt("Panorama ", "Panorama ", " will be loaded..."),
            [](const album::tSeite& s) -> const auto& { return s.Panoramen; }, &Seitenflaeche::Panorbit1,
            [this, p](int32_t i) { AktivierePanorama(p, i); });
        // Each activation anchored its element in turn; a page built anew shows none selected.
        schritt([this] {
            PicWorkspace_Click();
            sammleAuswahl(false);
        });
    }
    schritt([this, stand] { baueFertig(stand->c, stand->rechts, stand->unten); });
    bauWeiter();
}

void Seitenflaeche::bauWeiter()
{
    QElapsedTimer takt;
    takt.start();
    try {
        while (!mBauschritte.empty()) {
            const Bauschritt schritt = std::move(mBauschritte.front());
            mBauschritte.pop_front();
            schritt.tun();
            // Built in parts, the event loop runs between two: the window repaints and answers,
            // and the pictures read meanwhile are drawn.
            if (mTeilbau && !mBauschritte.empty() && (schritt.abschnitt || takt.hasExpired(kTeilbauMs))) {
                QTimer::singleShot(0, this, [this] { bauWeiter(); });
                return;
            }
        }
    } catch (...) {
        // A failure still lets the page draw again before it reaches the caller: it never stays locked.
        mBauschritte.clear();
        beendeBau();
        throw;
    }
}

void Seitenflaeche::baueFertig(float c, int32_t rechts, int32_t unten)
{
    const album::tSeite* seite = Seite();
    c += 1.0F;
    fortschritt("Button werden geladen ...", "Button will be loaded ...", c);
    const album::Standardknoepfe woerter = album::KnopfWoerter(album::Englisch());
    ladeNavigationsknopf(mPicInhalt, Seitenbild::Inhalt, seite ? seite->Navigation.BildInhalt : std::string(), woerter.Inhalt);
    ladeNavigationsknopf(mPicVor, Seitenbild::Vor, seite ? seite->Navigation.BildVor : std::string(), woerter.Vor);
    ladeNavigationsknopf(mPicZurueck, Seitenbild::Zurueck, seite ? seite->Navigation.BildZurueck : std::string(),
                         woerter.Zurueck);

    c += 1.0F;
    fortschritt("Scrollleisten werden geladen ...", "Scroll wil be loaded ...", c);
    // The ranges cover the page as far as it is shown.
    mVScroll->setMaximum(platform::Runde32(unten * massstab()));
    mHScroll->setMaximum(platform::Runde32(rechts * massstab()));

    if (seite)
        mFlaechenfarbe = platform::AlsQColor(seite->Hintergrundfarbe);
    c += 1.0F;
    fortschritt("Reihenfolge wird angepasst ...", "Arrangement will be loaded ...", c);
    if (ErneuereReihenfolge)
        ErneuereReihenfolge(1);

    c += 1.0F;
    fortschritt("Hintergrund wird angepasst ...", "Background will be loaded ...", c);
    mHintergrundGesetzt = false;
    Form_Resize();
    seitenbau().LadeLetzteDateien();
    setUpdatesEnabled(true);

    c += 1.0F;
    fortschritt("Playmode wird eingestellt ...", "Playmode will be loaded ...", c);
    SetzePlaymode(seitenbau().StopAktiv() ? album::kWahr : album::kFalsch);

    c += 1.0F;
    fortschritt("Fertig ...", "Ready ...", c);  // as everything, in the program's language
    show();
    seitenbau().ZeigeFortschritt(QString::fromUtf8(album::Text("Fertig ...", "Ready ...")), 0, -1);
    beendeBau();
    // Told once the build is over: the message's event loop may lead to another rebuild.
    if (!mLader->Laedt())
        medienbericht().Fertig(mSlot);
}

void Seitenflaeche::beendeBau()
{
    mWorkspace->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setUpdatesEnabled(true);
    mBautNeu = false;
    if (std::exchange(mTeilbau, false) && seitenbau().Teilbau)
        seitenbau().Teilbau(false);
}

void Seitenflaeche::ladeNavigationsknopf(QLabel* knopf, Seitenbild bild, const std::string& pfad, const char* wort)
{
    if (pfad.empty()) {
        mLader->Vergiss(bild);
        knopf->hide();
        return;
    }
    // The button is shown at once. Until its picture is in, one that has none shows its word as a
    // plain button, so play mode can turn the page; a picture that cannot be read leaves the
    // button as it is.
    if (knopf->pixmap().isNull()) {
        knopf->setFrameStyle(QFrame::Panel | QFrame::Raised);
        knopf->setAlignment(Qt::AlignCenter);
        knopf->setText(QString::fromUtf8(wort));
    }
    passeKnopfAn(knopf);
    knopf->show();
    // The worker makes the picture in the form a pixmap takes as it is, so the window's thread
    // neither copies nor converts it.
    auto gelesen = std::make_shared<QImage>();
    mLader->Lade(
        bild,
        [pfad, umgebung = imaging::MitHinweisenImFenster(album::Ladeumgebung()), gelesen] {
            const imaging::Leseergebnis b = imaging::LadeBildDatei(pfad, umgebung);
            *gelesen = b.bild && b.bild->alpha ? steuerung::AlsQImage(b.bild).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                               : steuerung::AlsQImage(b.bild).convertToFormat(QImage::Format_RGB32);
            // Only the form the pixmap takes waits for the window's thread, not the picture too.
            Bildergebnis ergebnis;
            ergebnis.ausgang = b.ausgang;
            return ergebnis;
        },
        [this, knopf, pfad, gelesen](const Bildergebnis& ergebnis) {
            if (gelesen->isNull()) {
                medienbericht().Unlesbar(mSlot, pfad, ergebnis.ausgang);
                return;
            }
            knopf->setFrameStyle(QFrame::NoFrame);
            knopf->setPixmap(QPixmap::fromImage(std::move(*gelesen)));
            passeKnopfAn(knopf);
            ordneKnoepfe();
        });
}

void Seitenflaeche::passeKnopfAn(QLabel* knopf) const
{
    const QPixmap bild = knopf->pixmap();
    knopf->resize(bild.isNull() ? knopf->sizeHint() + QSize(2 * kKnopfrand, kKnopfrand) : bild.size());
}

double Seitenflaeche::massstab() const { return mZoomProzent > 0 ? mZoomProzent / 100.0 : 1.0; }

void Seitenflaeche::SetzeZoomProzent(int32_t prozent)
{
    mZoomProzent = std::clamp(prozent, 0, 100);
    zeigeVerkleinert(massstab() < 1.0);
    if (mAnsicht)
        mAnsicht->setTransform(QTransform::fromScale(massstab(), massstab()));
    Form_Resize();
}

void Seitenflaeche::zeigeVerkleinert(bool an)
{
    if (an == (mAnsicht != nullptr))
        return;
    if (an) {
        // Qt widgets have no scale of their own; a graphics view draws the workspace shrunk and
        // hands it its events in its own pixels.
        mAnsicht = new QGraphicsView(this);
        mAnsicht->setObjectName(QStringLiteral("Zoomansicht"));
        mAnsicht->setScene(new QGraphicsScene(mAnsicht));
        mAnsicht->setFrameShape(QFrame::NoFrame);
        mAnsicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mAnsicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mAnsicht->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mAnsicht->viewport()->installEventFilter(this);
        mAnsicht->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
        mWorkspace->setParent(nullptr);
        mProxy = mAnsicht->scene()->addWidget(mWorkspace);
        mProxy->setPos(0, 0);
        mWorkspace->show();
        mAnsicht->lower();
        mAnsicht->show();
        return;
    }
    // Back at full size the workspace is the surface's own child again, below the bars and buttons.
    mProxy->setWidget(nullptr);
    mWorkspace->setParent(this);
    delete mAnsicht;
    mAnsicht = nullptr;
    mProxy = nullptr;
    mWorkspace->lower();
    mWorkspace->show();
}

void Seitenflaeche::legeSteuerelementeAn(const album::tSeite& seite)
{
    // Each control is created where the rebuild and its closing mode switch leave it stacked, so
    // none has to be moved among the others afterwards: a move looks the control up among all its
    // siblings, and moving every control of a page takes time with the square of their number.
    // A step of the build for each control.
    const geometrie::Stapelfolge folge = geometrie::AufbauStapelung(seite);
    const auto lade = [this](const geometrie::Elementbezug& e) {
        mBauschritte.push_back({[this, e] {
            switch (e.Art) {
            case album::Elementart::Text: (void)LadeLabel1(e.ElementNr); break;
            case album::Elementart::Bild: (void)LadeImage1(e.ElementNr); break;
            case album::Elementart::Panorama: (void)LadePanorbit1(e.ElementNr); break;
            case album::Elementart::Suchmaschine:
            case album::Elementart::Keine: (void)LadeSuchMaschine(e.ElementNr); break;
            }
        }});
    };
    for (const geometrie::Elementbezug& e : folge.hinten)
        lade(e);
    mBauschritte.push_back({[this] { mGriffe->NachVorne(); }});
    for (const geometrie::Elementbezug& e : folge.vorn)
        lade(e);
}

Sichtbereich Seitenflaeche::Sicht() const
{
    return {mWorkspaceLinks, mWorkspaceOben, std::max(width() - kLeistenbreite, 0),
            std::max(height() - kLeistenbreite, 0)};
}

void Seitenflaeche::ScrolleZu(int32_t links, int32_t oben)
{
    mWorkspaceLinks = links;
    mWorkspaceOben = oben;
    const Sichtbereich s = Sicht();
    const QRect feld(links, oben, std::max(s.skalaBreite - links, 1), std::max(s.skalaHoehe - oben, 1));
    if (!mAnsicht) {
        mWorkspace->setGeometry(feld);
        return;
    }
    // The view takes the workspace's place; the workspace holds as many more page pixels as the
    // zoom shrinks them.
    mAnsicht->setGeometry(feld);
    const QSizeF seite(std::ceil(feld.width() / massstab()), std::ceil(feld.height() / massstab()));
    mProxy->setGeometry(QRectF(QPointF(0, 0), seite));
    mAnsicht->setSceneRect(QRectF(QPointF(0, 0), seite));
}

Sichtbereich Seitenflaeche::arbeitssicht() const
{
    const Sichtbereich s = Sicht();
    const double m = massstab();
    return {platform::Runde32(s.flaecheLinks / m), platform::Runde32(s.flaecheOben / m),
            static_cast<int32_t>(std::ceil(s.skalaBreite / m)), static_cast<int32_t>(std::ceil(s.skalaHoehe / m))};
}

QPointF Seitenflaeche::arbeitspunkt(const QPointF& p) const
{
    if (!mAnsicht)
        return mWorkspace->mapFrom(this, p);
    return mAnsicht->viewportTransform().inverted().map(mAnsicht->viewport()->mapFrom(this, p));
}

void Seitenflaeche::Form_Resize()
{
    const Sichtbereich s = Sicht();
    mVScroll->setGeometry(s.skalaBreite, 0, kLeistenbreite, s.skalaHoehe);
    mHScroll->setGeometry(0, s.skalaHoehe, s.skalaBreite, kLeistenbreite);
    ordneKnoepfe();
    ScrolleZu(mWorkspaceLinks, mWorkspaceOben);
    if (!mHintergrundGesetzt) {
        mHintergrundGesetzt = true;
        SetzeHintergrund({});
    }
    if (NachLayout)
        NachLayout();
}

void Seitenflaeche::ordneKnoepfe()
{
    // The navigation buttons sit side by side at the page's top, 2 pixels down, centred as a group
    // over the window's width (in page pixels at any zoom), where the web album puts them too. A
    // page without one of them closes the gap.
    const std::vector<QWidget*> knoepfe = GezeigteNavigation();
    int32_t gruppe = 0;
    for (const QWidget* knopf : knoepfe)
        gruppe += knopf->width();
    int32_t x = (platform::Runde32(width() / massstab()) - gruppe) / 2;
    for (QWidget* knopf : knoepfe) {
        knopf->move(x, 2);
        x += knopf->width();
    }
    BringeNachVorne(knoepfe);
}

void Seitenflaeche::resizeEvent(QResizeEvent*) { Form_Resize(); }

std::vector<QWidget*> Seitenflaeche::GezeigteNavigation() const
{
    std::vector<QWidget*> knoepfe;
    for (QLabel* knopf : {mPicZurueck, mPicInhalt, mPicVor})
        if (!knopf->isHidden())
            knoepfe.push_back(knopf);
    return knoepfe;
}

void Seitenflaeche::SetzeHintergrund(const std::string& datei)
{
    ScrolleZu(mWorkspaceLinks, mWorkspaceOben);
    const album::tSeite* seite = Seite();
    if (!seite)
        return;
    const std::string name = datei.empty() ? seite->Hintergrundbild : datei;
    if (!name.empty() && album::Existiert(HintergrundPfad(name), true)) {
        // Its tile is read along with the page's other pictures.
        pruefeKachel();
        return;
    }
    mFlaechenfarbe = platform::AlsQColor(seite->Hintergrundfarbe);
    mWorkspace->update();
}

// The tile is read once for each background the page has, not at every paint; one that cannot be
// read leaves the page colour and the grid dots.
bool Seitenflaeche::pruefeKachel()
{
    const album::tSeite* seite = Seite();
    if (!seite || seite->Hintergrundbild.empty())
        return false;
    const Kachelquelle gewollt{seite->Hintergrundbild, seite->Hintergrundfarbe};
    if (mKachel == gewollt)
        return true;
    if (!mLader->Laedt(Seitenbild::Hintergrund) || mKachelWird != gewollt)
        liesKachel(gewollt);
    return false;
}

void Seitenflaeche::MaleFlaeche(QPainter& maler, const QRect& bereich)
{
    const album::tSeite* seite = Seite();
    if (seite && seite->Hintergrundbild.empty())
        mFlaechenfarbe = platform::AlsQColor(seite->Hintergrundfarbe);
    maler.fillRect(bereich, mFlaechenfarbe);
    if (pruefeKachel() && !mHintergrundDib.isNull()) {
        for (const QPoint& p : KachelPositionen(mHintergrundDib.width(), mHintergrundDib.height(), arbeitssicht())) {
            if (QRect(p, mHintergrundDib.size()).intersects(bereich))
                maler.drawImage(p, mHintergrundDib);
        }
    }
    maleBildkaesten(maler, bereich);
}

void Seitenflaeche::maleBildkaesten(QPainter& maler, const QRect& bereich)
{
    for (const auto& [nr, fehlend] : mBildstand) {
        const steuerung::Steuerelement* box = Image1(nr);
        if (!box || box->isHidden() || !box->geometry().intersects(bereich))
            continue;
        const QRect kasten = box->geometry().adjusted(0, 0, -1, -1);
        maler.save();
        // The element's box: a thin line that shows on any page, light over dark.
        maler.setPen(QPen(QColor(255, 255, 255, 160), 1));
        maler.drawRect(kasten);
        maler.setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
        maler.drawRect(kasten);
        if (!fehlend.isEmpty()) {
            // The name of the file the page misses, on a light ground, where the picture would be.
            const QRect innen = kasten.adjusted(3, 3, -2, -2);
            maler.setClipRect(innen);
            QFont schrift = maler.font();
            schrift.setPixelSize(12);
            maler.setFont(schrift);
            const QFontMetrics mass(schrift);
            const QString text = mass.elidedText(fehlend, Qt::ElideMiddle, std::max(innen.width() - 8, 1));
            QRect feld = mass.boundingRect(text).adjusted(-4, -2, 4, 2);
            feld.moveCenter(innen.center());
            maler.fillRect(feld, QColor(255, 255, 255, 220));
            maler.setPen(Qt::black);
            maler.drawText(feld, Qt::AlignCenter, text);
        }
        maler.restore();
    }
}

void Seitenflaeche::ZeigeBildLesend(int32_t nr) { setzeBildstand(nr, QString()); }

void Seitenflaeche::ZeigeBildGelesen(int32_t nr)
{
    if (mBildstand.erase(nr) > 0)
        if (const QWidget* box = Image1(nr))
            mWorkspace->update(box->geometry());
}

void Seitenflaeche::ZeigeBildFehlt(int32_t nr, const std::string& datei)
{
    setzeBildstand(nr, QFileInfo(QString::fromStdString(datei)).fileName());
}

void Seitenflaeche::setzeBildstand(int32_t nr, const QString& fehlend)
{
    mBildstand[nr] = fehlend;
    if (const QWidget* box = Image1(nr))
        mWorkspace->update(box->geometry());
}

std::optional<QString> Seitenflaeche::Bildkasten(int32_t nr) const
{
    const auto it = mBildstand.find(nr);
    return it == mBildstand.end() ? std::nullopt : std::optional<QString>(it->second);
}

void Seitenflaeche::liesKachel(const Kachelquelle& quelle)
{
    mKachelWird = quelle;
    mLader->Lade(
        Seitenbild::Hintergrund,
        [pfad = HintergrundPfad(quelle.name), farbe = quelle.farbe,
         umgebung = imaging::MitHinweisenImFenster(album::Ladeumgebung())] {
            return Bildergebnis{BaueKachel(pfad, farbe, umgebung)};
        },
        [this, quelle](Bildergebnis ergebnis) {
            mHintergrundDib = steuerung::AlsDeckendesQImage(ergebnis.bild);
            mKachel = quelle;
            mWorkspace->update();
        });
}

QImage Seitenflaeche::PicWorkspace_Paint(const QRect& bereich)
{
    QImage bild(bereich.size(), QImage::Format_RGB32);
    if (bild.isNull())
        return bild;
    QPainter maler(&bild);
    maler.translate(-bereich.topLeft());
    MaleFlaeche(maler, bereich);
    maler.end();
    const album::tOptionen& optionen = album::kern().ProgrammOptionen;
    if (optionen.RasterZeigen != 0) {
        // Every dot inverts the pixel under it, so it shows on any background.
        const Gitter gitter = GitterPunkte(optionen.RasterBreite, optionen.RasterHoehe, mWorkspace->width(), arbeitssicht());
        for (int32_t y : gitter.zeilen) {
            if (y < bereich.top() || y > bereich.bottom())
                continue;
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y - bereich.top()));
            for (int32_t x : gitter.spalten) {
                if (x >= bereich.left() && x <= bereich.right())
                    zeile[x - bereich.left()] ^= 0x00FFFFFFU;
            }
        }
    }
    return bild;
}

void Seitenflaeche::PicWorkspace_Click()
{
    if (!mAuswahl.PicWorkspace_Click())
        return;
    mGriffe->Zeige(false);
    // Nothing selected: no size and place of an earlier selection stays in the status line.
    zeigeAuswahlstatus({});
    meldeAuswahl();
}

void Seitenflaeche::zeigeAuswahlstatus(const QString& text)
{
    if (mAuswahlSammeln)
        mOffenerStatus = text;
    else
        seitenbau().ZeigeStatus(text);
}

void Seitenflaeche::meldeAuswahl()
{
    if (mAuswahlSammeln)
        mAuswahlOffen = true;
    else if (AuswahlGeaendert)
        AuswahlGeaendert();
}

void Seitenflaeche::sammleAuswahl(bool an)
{
    mAuswahlSammeln = an;
    if (an)
        return;
    if (mOffenerStatus) {
        seitenbau().ZeigeStatus(*mOffenerStatus);
        mOffenerStatus.reset();
    }
    if (std::exchange(mAuswahlOffen, false) && AuswahlGeaendert)
        AuswahlGeaendert();
}

void Seitenflaeche::SetzAnker(album::Elementart typ, int32_t nr, int16_t modus)
{
    SetzeWerkzeug({});
    if (mZiehen && Seite()) {
        if (const auto anker = mZiehen->SetzAnker(typ, nr, modus))
            ankere(*anker);
    } else {
        (void)mAuswahl.SetzAnker(typ, nr, modus);
    }
    SetzeMauszeigerAlleSeiten(1);
    meldeAuswahl();
}

std::vector<Auswahl> Seitenflaeche::AuswahlListe() const
{
    std::vector<Auswahl> liste;
    for (size_t i = 1; i < mAuswahl.MarkierteElemente.size(); ++i)
        liste.push_back({mAuswahl.MarkierteElemente[i].ElementTyp, mAuswahl.MarkierteElemente[i].ElementNr});
    return liste;
}

void Seitenflaeche::zeigeAnker(const geometrie::Ankerung& anker)
{
    const platform::Pixelrechteck& r = anker.Rechteck;
    switch (anker.Art) {
    case geometrie::Ankerart::Keine:
        mGriffe->Zeige(false);
        return;
    case geometrie::Ankerart::Rechteck:
        mGriffe->Platziere(anwahl::UmRechteck(r.Left, r.Top, r.Width, r.Height), true);
        break;
    case geometrie::Ankerart::Bild: {
        std::array<anwahl::Griffplatz, 8> punkte{};
        for (size_t k = 0; k < punkte.size(); ++k)
            punkte[k] = {static_cast<double>(mAuswahl.EckPunkte[k].X), static_cast<double>(mAuswahl.EckPunkte[k].Y)};
        mGriffe->Platziere(anwahl::AufPunkten(punkte, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0), true);
        break;
    }
    }
    mGriffe->Zeige(true);
}

void Seitenflaeche::ankere(const geometrie::Ankerung& anker)
{
    zeigeAnker(anker);
    if (anker.Art != geometrie::Ankerart::Keine)
        zeigeAuswahlstatus(QString::fromStdString(geometrie::Statusanzeige(anker.Rechteck)));
}

QPointF Seitenflaeche::flaechenpunkt(int16_t index, float x, float y) const
{
    const QWidget* griff = index >= 0 && index <= geometrie::kMittelgriff ? mGriffe->Griff(index) : nullptr;
    return griff ? griff->mapTo(mWorkspace, QPointF(x, y)) : QPointF(x, y);
}

namespace {

geometrie::tEckPunkt alsEckpunkt(const QPointF& p)
{
    return {platform::Runde32(p.x()), platform::Runde32(p.y())};
}

}  // namespace

void Seitenflaeche::Fokus_MouseDown(int16_t index, int16_t /*button*/, int16_t /*shift*/, float x, float y)
{
    if (!mZiehen || !Seite())
        return;
    (void)beginneZiehen(index, flaechenpunkt(index, x, y));
}

bool Seitenflaeche::beginneZiehen(int16_t griff, const QPointF& p)
{
    // Every drag, by a handle or by the element's body, works with the options in force at its start.
    mZiehen->Raster = geometrie::Editierraster();
    mZiehen->LiveMove = album::kern().ProgrammOptionen.LiveMove != 0;
    mAuswahl.LetztesX = platform::Runde32(p.x());
    mAuswahl.LetztesY = platform::Runde32(p.y());
    // Without live moving the handles give way to the drag frame.
    if (mZiehen->Fokus_MouseDown(static_cast<float>(p.x()), static_cast<float>(p.y()), alsEckpunkt(p)))
        mGriffe->Zeige(false);
    if (!mAuswahl.ZiehenAktiv)
        return false;
    if (isVisible()) {
        mHaltenderGriff = griff;
        grabMouse();
        mZiehfenster = window();
        mZiehfenster->installEventFilter(this);
    }
    return true;
}

void Seitenflaeche::Label1_MouseDown(int32_t n, int16_t button, int16_t, float x, float y)
{
    elementDruck(album::Elementart::Text, n, Label1(n), button, x, y);
}

void Seitenflaeche::Label1_MouseUp(int32_t n, int16_t button, int16_t shift, float, float)
{
    elementLos(album::Elementart::Text, n, button, shift);
}

void Seitenflaeche::Image1_MouseDown(int32_t n, int16_t button, int16_t, float x, float y)
{
    elementDruck(album::Elementart::Bild, n, Image1(n), button, x, y);
}

void Seitenflaeche::Image1_MouseUp(int32_t n, int16_t button, int16_t shift, float, float)
{
    elementLos(album::Elementart::Bild, n, button, shift);
}

void Seitenflaeche::Panorbit1_MouseDown(int32_t n, int16_t button, int16_t, float x, float y)
{
    elementDruck(album::Elementart::Panorama, n, Panorbit1(n), button, x, y);
}

void Seitenflaeche::Panorbit1_MouseUp(int32_t n, int16_t button, int16_t shift, float, float)
{
    elementLos(album::Elementart::Panorama, n, button, shift);
}

void Seitenflaeche::SuchMaschine_MouseDown(int32_t n, int16_t button, int16_t, float x, float y)
{
    if (seitenbau().Playmodus != 0 || !Seite())
        return;
    // The press on another field is its selection; on the focused one, with any button, it drags
    // the selection, and the release that ends the drag does nothing else.
    if (!geometrie::AnGriffWeiterleiten(geometrie::Mausereignis::Druck, album::Elementart::Suchmaschine, n, mAuswahl,
                                        false, button)) {
        SetzAnker(album::Elementart::Suchmaschine, n, 0);
        return;
    }
    if (const Suchfeld* feld = SuchMaschine(n); feld && mZiehen)
        (void)beginneZiehen(geometrie::kMittelgriff, feld->mapTo(mWorkspace, QPointF(x, y)));
}

void Seitenflaeche::elementDruck(album::Elementart typ, int32_t n, const QWidget* element, int16_t button, float x,
                                 float y)
{
    // Only the focused element drags; a press on another one waits for its release to select it.
    if (!element || !mZiehen || !Seite()
        || !geometrie::AnGriffWeiterleiten(geometrie::Mausereignis::Druck, typ, n, mAuswahl, seitenbau().Playmodus != 0,
                                           button))
        return;
    if (beginneZiehen(geometrie::kMittelgriff, element->mapTo(mWorkspace, QPointF(x, y))))
        mZiehElement = {typ, n};
}

void Seitenflaeche::elementLos(album::Elementart typ, int32_t n, int16_t button, int16_t shift)
{
    if (!Seite())
        return;
    if (seitenbau().Playmodus != 0) {
        folgeLink(typ, n);
        return;
    }
    const bool fokussiert = geometrie::AnGriffWeiterleiten(geometrie::Mausereignis::Loslassen, typ, n, mAuswahl, false, button);
    mZiehElement = {};
    if (typ == album::Elementart::Bild) {
        // A picture keeps the selection it was dragged with and is re-anchored on its corners.
        calcEckPointsImage(n);
        if (fokussiert)
            Fokus_MouseUp(geometrie::kMittelgriff, button, shift, 0, 0);
        else
            SetzAnker(typ, n, shift);
        SetzAnker(typ, n, -1);
    } else {
        if (fokussiert)
            Fokus_MouseUp(geometrie::kMittelgriff, button, shift, 0, 0);
        SetzAnker(typ, n, shift);
    }
    if (button == 2 && ElementMenue)
        ElementMenue(typ, n);
}

void Seitenflaeche::folgeLink(album::Elementart typ, int32_t n)
{
    const album::tSeite* seite = Seite();
    std::string link;
    if (typ == album::Elementart::Text && n >= 1 && static_cast<size_t>(n) < seite->Texte.size())
        link = seite->Texte[static_cast<size_t>(n)].Hyperlink;
    else if (typ == album::Elementart::Bild && n >= 1 && static_cast<size_t>(n) < seite->Bilder.size())
        link = seite->Bilder[static_cast<size_t>(n)].Link;
    else
        return;
    FolgeLink(link, typ, mSlot, static_cast<int16_t>(n));
}

void Seitenflaeche::PicZurueck_Click()
{
    if (seitenbau().Playmodus != 0)
        FolgeNavigation(Navigationsknopf::Zurueck, mSlot);
}

void Seitenflaeche::PicInhalt_Click()
{
    if (seitenbau().Playmodus != 0)
        FolgeNavigation(Navigationsknopf::Inhalt, mSlot);
}

void Seitenflaeche::PicVor_Click()
{
    if (seitenbau().Playmodus != 0)
        FolgeNavigation(Navigationsknopf::Vor, mSlot);
}

void Seitenflaeche::PicNavigation_DblClick()
{
    if (seitenbau().Playmodus == 0 && NavigationEigenschaften)
        NavigationEigenschaften();
}

void Seitenflaeche::rainclick(qint16 n)
{
    if (Seite())
        folgeLink(album::Elementart::Bild, n);
}

void Seitenflaeche::underwaterclick(qint16 n) { rainclick(n); }

void Seitenflaeche::lakeclick(qint16 n) { rainclick(n); }

void Seitenflaeche::Fokus_MouseMove(int16_t index, int16_t /*button*/, int16_t /*shift*/, float x, float y)
{
    if (!mZiehen || !Seite())
        return;
    zieheNach(index, flaechenpunkt(index, x, y));
}

void Seitenflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (mHaltenderGriff >= 0 && mZiehen && Seite())
        zieheNach(mHaltenderGriff, arbeitspunkt(ereignis->position()));
}

void Seitenflaeche::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (mHaltenderGriff < 0)
        return;
    lasseLos(steuerung::Maustasten(ereignis->button()), steuerung::Umschalttasten(ereignis->modifiers()));
}

void Seitenflaeche::lasseLos(int16_t button, int16_t shift)
{
    // A drag an element started ends with that element's release.
    if (const Auswahl element = mZiehElement; element.Typ != album::Elementart::Keine)
        elementLos(element.Typ, element.Nr, button, shift);
    else
        Fokus_MouseUp(mHaltenderGriff, button, shift, 0, 0);
}

void Seitenflaeche::wheelEvent(QWheelEvent* ereignis) { rolle(*ereignis); }

bool Seitenflaeche::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A window over the page (the close's question, a message) would get no click while the drag
    // holds the mouse: the drag ends where the pointer left it.
    if (objekt == mZiehfenster && ereignis->type() == QEvent::WindowBlocked && mHaltenderGriff >= 0) {
        lasseLos(1, 0);
        return false;
    }
    if (objekt == mPicZurueck || objekt == mPicInhalt || objekt == mPicVor) {
        const QEvent::Type art = ereignis->type();
        // The button takes the press, so that its release comes back to it. A double click
        // whose release went elsewhere (to the dialog it opened) leaves nothing behind here.
        if (art == QEvent::MouseButtonPress) {
            mNachDoppelklick = false;
            return true;
        }
        if (art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
            return QWidget::eventFilter(objekt, ereignis);
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (art == QEvent::MouseButtonDblClick && maus->button() == Qt::LeftButton) {
            mNachDoppelklick = true;
            PicNavigation_DblClick();
            return true;
        }
        // The release that ends a double click is no second click.
        if (art == QEvent::MouseButtonRelease && std::exchange(mNachDoppelklick, false))
            return true;
        if (art == QEvent::MouseButtonRelease && maus->button() == Qt::LeftButton
            && static_cast<QWidget*>(objekt)->rect().contains(maus->position().toPoint())) {
            if (objekt == mPicZurueck)
                PicZurueck_Click();
            else if (objekt == mPicInhalt)
                PicInhalt_Click();
            else
                PicVor_Click();
            return true;
        }
    }
    // The half-size view would scroll its own scene; the page scrolls by its bars.
    if (mAnsicht && objekt == mAnsicht->viewport() && ereignis->type() == QEvent::Wheel) {
        rolle(*static_cast<QWheelEvent*>(ereignis));
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Seitenflaeche::rolle(QWheelEvent& ereignis)
{
    constexpr int kZeile = 20;  // pixels per line the system scrolls for a wheel notch
    QPoint winkel = ereignis.angleDelta();
    if ((ereignis.modifiers() & Qt::ShiftModifier) && winkel.x() == 0)
        winkel = {winkel.y(), 0};
    const int schritt = QApplication::wheelScrollLines() * kZeile;
    mHScroll->setValue(mHScroll->value() - winkel.x() * schritt / 120);
    mVScroll->setValue(mVScroll->value() - winkel.y() * schritt / 120);
    ereignis.accept();
}

void Seitenflaeche::zieheNach(int16_t index, const QPointF& p)
{
    int16_t griff = index;
    const auto anker = mZiehen->Fokus_MouseMove(griff, static_cast<float>(p.x()), static_cast<float>(p.y()), alsEckpunkt(p));
    if (!anker)
        return;
    if (mZiehen->LiveMove)
        zeigeAnker(*anker);
    else
        mWorkspace->update();
    // Every step of a drag shows the dragged box in the status line.
    seitenbau().ZeigeStatus(QString::fromStdString(geometrie::Statusanzeige(anker->Rechteck)));
}

void Seitenflaeche::Fokus_MouseUp(int16_t /*index*/, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/)
{
    if (mHaltenderGriff >= 0) {
        mHaltenderGriff = -1;
        releaseMouse();
        if (mZiehfenster)
            mZiehfenster->removeEventFilter(this);
    }
    if (!mZiehen || !Seite())
        return;
    const bearbeiten::Undoschritt schritt(*this);
    if (const auto anker = mZiehen->Fokus_MouseUp())
        ankere(*anker);
    mWorkspace->update();
}

void Seitenflaeche::Fokus_KeyDown(int16_t /*index*/, int16_t keyCode, int16_t shift)
{
    if (!mZiehen || !Seite())
        return;
    mZiehen->Raster = geometrie::Editierraster();
    geometrie::Tastenwirkung wirkung;
    {
        std::optional<geometrie::Ankerung> anker;
        const bearbeiten::Undoschritt schritt(*this);
        wirkung = mZiehen->Fokus_KeyDown(keyCode, shift, anker);
        if (anker)
            ankere(*anker);
    }
    // The dialog comes after the key's own step, which it does not belong to.
    if (wirkung.art == geometrie::Tastenwirkung::Art::Eigenschaften)
        Fokus_DblClick(1);
}

void Seitenflaeche::Fokus_DblClick(int16_t /*index*/)
{
    const album::Elementart typ = mAuswahl.FokusTyp;
    if (typ == album::Elementart::Bild || typ == album::Elementart::Text || typ == album::Elementart::Panorama)
        elementDoppelklick(typ, mAuswahl.FokusNr);
}

album::tBildElement* Seitenflaeche::bildRecord(int32_t nr) const
{
    album::tSeite* seite = Seite();
    return seite && geometrie::ElementVorhanden(*seite, album::Elementart::Bild, nr) ? &seite->Bilder[static_cast<size_t>(nr)]
                                                                              : nullptr;
}

void Seitenflaeche::calcEckPointsImage(int32_t nr)
{
    if (const album::tBildElement* bild = bildRecord(nr); bild && Image1(nr))
        geometrie::calcEckPointsImage(*bild, mSteuerung->Bildgroesse(nr), mAuswahl.EckPunkte);
}

void Seitenflaeche::calcAutoSizeImage(int32_t nr)
{
    album::tBildElement* bild = bildRecord(nr);
    if (!bild || !Image1(nr))
        return;
    // A box that draws nothing (its file is missing or unreadable) has all points on its centre;
    // the record keeps its box rather than shrinking to that point on every rebuild.
    const platform::Bildgroesse mass = mSteuerung->Bildgroesse(nr);
    if (mass.breite <= 0 || mass.hoehe <= 0)
        return;
    geometrie::calcAutoSizeImage(*bild, mAuswahl.EckPunkte);
}

void Seitenflaeche::PasseBildAn(int32_t nr)
{
    album::tBildElement* bild = bildRecord(nr);
    if (!bild || !Image1(nr))
        return;
    // The corners of this picture alone: the handles' points stay those of the selection.
    geometrie::EckPunkteFeld punkte{};
    const platform::Bildgroesse mass = mSteuerung->Bildgroesse(nr);
    geometrie::calcEckPointsImage(*bild, mass, punkte);
    if (mass.breite > 0 && mass.hoehe > 0)
        geometrie::calcAutoSizeImage(*bild, punkte);
    SetImageSize(nr);
    // A selected picture that took its size keeps its handles around it.
    const auto& markiert = mAuswahl.MarkierteElemente;
    const bool gewaehlt = std::any_of(markiert.begin() + (markiert.empty() ? 0 : 1), markiert.end(), [nr](const geometrie::tMarkierung& m) {
        return m.ElementTyp == album::Elementart::Bild && m.ElementNr == nr;
    });
    if (gewaehlt && mZiehen && Seite())
        ankere(mZiehen->BerechneAnker());
}

void Seitenflaeche::SetImageSize(int32_t nr)
{
    album::tBildElement* bild = bildRecord(nr);
    steuerung::Steuerelement* box = Image1(nr);
    if (!bild || !box)
        return;
    box->setGeometry(bild->Links, bild->Oben, std::max<int>(bild->Breite, 0), std::max<int>(bild->Hoehe, 0));
    bild->SetzeZeichengroesse(mSteuerung->Bildgroesse(nr));
}

void Seitenflaeche::SetzeMousePointer(int16_t zeiger)
{
    mMousePointer = zeiger;
    if (!steuerung::SetzeStandardzeiger(*this, zeiger))
        unsetCursor();
}

}  // namespace seiten

#include "moc_Seitenflaeche.cpp"
