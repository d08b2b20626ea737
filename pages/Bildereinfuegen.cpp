// The page window's insertion of many pictures in one run: the queue, the run and its layout.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>

#include "album/Bildgrenze.h"
#include "album/Elementtags.h"
#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "album/Meldung.h"
#include "album/Reihenfolge.h"
#include "album/Seitenslots.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "album/Haken.h"
#include "imaging/Nebenlesung.h"
#include "pages/Aktivierung.h"
#include "pages/Bildauftrag.h"
#include "pages/Bildlader.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textmessen.h"
#include "pages/Vorgelesen.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/frmNotePad.h"
#include "pages/geometrie/Anordnung.h"
#include "pages/seitenfenster/Bilderreihe.h"
#include "pages/seitenfenster/Einfuegen.h"
#include "platform/Baender.h"
#include "platform/Lesespeicher.h"
#include "platform/Zahlen.h"
#include "ui/Arbeitsfenster.h"

namespace seiten {

namespace {

std::string dateiname(const std::string& pfad) { return QFileInfo(QString::fromStdString(pfad)).fileName().toStdString(); }

// What a run did not insert, in one message: the files that are no pictures, the pictures too large
// and those the page could not take, each list under its head; none when it inserted all.
std::optional<album::Nachricht> nichtEingefuegt(const std::string& keineBilder, const std::string& zuGross,
                                                const std::string& nichtPlatziert)
{
    std::string text;
    const auto teil = [&text](const std::string& kopf, const std::string& namen) {
        if (!namen.empty())
            text += (text.empty() ? "" : "\r\r") + kopf + namen;
    };
    teil(album::Text("Diese Dateien sind keine Bilder und wurden nicht eingefügt:",
                     "These files are no pictures and were not inserted:"),
         keineBilder);
    teil(album::ZuGrosseBilder(), zuGross);
    teil(album::Text("Die Seite nimmt keine weiteren Bilder auf. Diese Bilder wurden nicht eingefügt:",
                     "The page takes no more pictures. These pictures were not inserted:"),
         nichtPlatziert);
    if (text.empty())
        return std::nullopt;
    return album::Nachricht{text, nichtPlatziert.empty() ? album::Stil::Information : album::Stil::Ausrufezeichen,
                            album::Text("Hinweis", "Information")};
}

// The height of a caption line in the album's caption font.
int32_t zeilenhoehe(const album::tSchrift& schrift)
{
    return QFontMetrics(SchriftVon(schrift))
        .boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        .height();
}

// What the page will ask of a picture file inserted now: the record the picture dialog's OK leaves
// (the picture's size, the aspect and own-size switches) drawn the scaled way, read for its size
// inside the frame; nothing when the page loads the picture whole. A picture it misjudges is read
// again by the page, as without it.
Zeichenwunsch zeichenwunsch(const album::tAlbum& album, const std::string& rahmen, bool mitDialog, bool proportionalImmer)
{
    album::tBildElement vorlage;
    vorlage.Breite = album.EinfuegenBildBreite;
    vorlage.Hoehe = album.EinfuegenBildHoehe;
    vorlage.RahmenTag() = rahmen;
    // The tags are read here once; every copy of the record below carries their fields.
    const album::Rahmenangabe& rahmenangabe = vorlage.Rahmenangaben();
    (void)vorlage.Effektangaben();
    const bool skaliert = rahmenangabe.An() || album.LadenVerkleinert != 0;
    const bool original = album.EinfuegenOriginalgroesse != 0;
    // The own size takes the picture's proportions too.
    const bool proportional = album.Seitenverhaeltnis != 0 || original || proportionalImmer;
    const int32_t rand = rahmenangabe.An() ? 2 * std::clamp(platform::Runde32(platform::Val(rahmenangabe.Dicke)), 0, 100) : 0;
    return [=](int32_t breite, int32_t hoehe) -> std::optional<imaging::Verkleinerung> {
        if (!skaliert)
            return std::nullopt;
        album::tBildElement b = vorlage;
        if (mitDialog) {
            b.OriginalBreite = platform::Saettige16(breite);
            b.OriginalHoehe = platform::Saettige16(hoehe);
            b.Proportional = proportional ? album::kWahr : album::kFalsch;
            if (original) {
                b.SetzeZeichengroesse({breite + rand, hoehe + rand});
            }
        }
        const Zeichenmass mass = ZeichenmassVon(b);
        // The order the activation makes of such a record: a new picture has no effect, so a
        // transparent one goes whole unless it is framed.
        Bildauftrag auftrag;
        auftrag.skaliert = true;
        auftrag.breite = mass.breite;
        auftrag.hoehe = mass.hoehe;
        auftrag.rahmen = mass.rahmen;
        auftrag.T = b.Rahmenangaben();
        auftrag.gerahmt = auftrag.T.An();
        auftrag.ganzWennDurchsichtig = !auftrag.gerahmt;
        return LeseFuer(auftrag);
    };
}

// The picture read ahead offered to the page for one picture's turn, and no longer.
struct VorgelesenGesetzt {
    VorgelesenGesetzt(Vorleseablage& ablage, std::optional<VorgelesenesBild> bild) : mAblage(ablage)
    {
        mAblage.SetzeVorgelesen(std::move(bild));
    }
    ~VorgelesenGesetzt() { mAblage.SetzeVorgelesen(std::nullopt); }
    VorgelesenGesetzt(const VorgelesenGesetzt&) = delete;
    VorgelesenGesetzt& operator=(const VorgelesenGesetzt&) = delete;

private:
    Vorleseablage& mAblage;
};

}  // namespace

// The run over a queue: its files are read on the workers a few ahead, and inserted on the
// window's thread in the queue's order, each as soon as it is read and the one before is placed.
struct frmNotePad::Einfuegelauf {
    Einfuegelauf(frmNotePad& fenster, std::vector<std::string> dateien, seitenfenster::Bilderreihe bilderreihe)
        : pfade(std::move(dateien)), gelesen(pfade.size()), reihe(bilderreihe), schritt(*fenster.mFlaeche)
    {
    }
    Einfuegelauf(const Einfuegelauf&) = delete;
    Einfuegelauf& operator=(const Einfuegelauf&) = delete;
    // What a worker found of one file: whether it reads as a picture, and the picture read ahead
    // (or how its read ended).
    struct Vorlesung {
        bool bild = false;
        std::optional<VorgelesenesBild> gelesen;
        // Its bytes, counted in the reads' memory until its turn is over.
        platform::Lesebelastung gezaehlt;
        // The bytes of pixels it holds while it waits for its turn (at four bytes a pixel where
        // the file was read whole or for the page's size).
        [[nodiscard]] uint64_t Bytes() const
        {
            if (!gelesen)
                return 0;
            const auto pixel = [](int32_t breite, int32_t hoehe) {
                return static_cast<uint64_t>(std::max(breite, 0)) * static_cast<uint64_t>(std::max(hoehe, 0));
            };
            if (gelesen->jpeg)
                return 3 * pixel(gelesen->jpeg->Width(), gelesen->jpeg->Height());
            return gelesen->bild ? 4 * pixel(gelesen->bild->Breite(), gelesen->bild->Hoehe()) : 0;
        }
    };
    std::vector<std::string> pfade;
    std::vector<std::shared_ptr<Vorlesung>> gelesen;  // as they come in; taken at the file's turn
    uint64_t gehalten = 0;  // the bytes of those waiting
    seitenfenster::Bilderreihe reihe;
    // The whole run is one step: one undo takes all its pictures (and their names) away again.
    bearbeiten::Undoschritt schritt;
    Zeichenwunsch wunsch;
    // The reads under way, one per file, and the next file to hand out.
    std::vector<std::unique_ptr<imaging::Nebenlesung>> lesungen;
    size_t ausgegeben = 0;
    // The file whose turn it is; the picture element waiting for its picture to be taken (0: none),
    // and whether its picture came in.
    size_t naechster = 0;
    int16_t wartet = 0;
    bool bildDa = false;
    // The page left the album meanwhile; the user stopped the run.
    bool seiteFort = false;
    bool angehalten = false;
    // The run's window with its "Abbrechen", for a run the user started (it goes with the run).
    std::unique_ptr<ui::Laufanzeige> anzeige;
    std::string keineBilder;
    std::string zuGross;
    std::string nichtGenommen;
    std::string nichtPlatziert;  // the page could take no more: these were left out
    size_t platziert = 0;        // the pictures placed on the page
    std::function<void()> nachBild;
    Einfuegeende fertig;
    bool immerProportional = false;
    // The driver's guard (a step may run the event loop) and its next round asked for.
    bool imSchritt = false;
    bool geplant = false;
};

void frmNotePad::LaufEnde::operator()(Einfuegelauf* lauf) const { delete lauf; }

frmNotePad::Einfuegelauf* frmNotePad::laufVon(uint64_t nummer) const
{
    return mLauf && mLaufNummer == nummer ? mLauf.get() : nullptr;
}

void frmNotePad::BilderEinreihen(std::vector<std::string> pfade, int32_t x, int32_t y)
{
    mEinzufuegendeBilder = std::move(pfade);
    mEinfuegePunktX = x;
    mEinfuegePunktY = y;
}

bool frmNotePad::FuegeBilderEin(std::vector<std::string> pfade, int32_t x, int32_t y,
                                const std::function<void()>& nachBild, Einfuegeende fertig)
{
    BilderEinreihen(std::move(pfade), x, y);
    showMaximized();
    beginneEinfuegen(nachBild, true, std::move(fertig), false);
    return true;
}

void frmNotePad::tmrBilderEinfuegen_Timer() { beginneEinfuegen({}, false, {}, true); }

bool frmNotePad::FuegtEin() const { return mLauf != nullptr; }

void frmNotePad::beginneEinfuegen(std::function<void()> nachBild, bool immerProportional,
                                  Einfuegeende fertig, bool alsArbeit)
{
    mTmrBilderEinfuegen.stop();
    // A queue made while a run goes waits for its end.
    if (FuegtEin())
        return;
    album::tAlbum& album = album::kern().AlbumDaten;
    album::tSchrift& schrift = album.Schriften.NormalerText;
    if (schrift.Schriftart.empty())
        schrift.Schriftart = "Arial";
    if (schrift.Groesse == 0)
        schrift.Groesse = 12;
    if (album.EinfuegenProReihe == 0)
        album.EinfuegenProReihe = 1;
    // Taken out of the queue: a second run without a new queue inserts nothing twice.
    std::vector<std::string> pfade = std::move(mEinzufuegendeBilder);
    mEinzufuegendeBilder.clear();
    if (!album::SeiteImSlot(mSlot)) {
        if (fertig)
            fertig(0, std::nullopt);
        return;
    }
    bearbeiten::MarkiereGeaendert(*mFlaeche);
    mLauf.reset(new Einfuegelauf(
        *this, std::move(pfade),
        seitenfenster::Bilderreihe(
            mEinfuegePunktX, mEinfuegePunktY,
            seitenfenster::RegelnAus(album, mFlaeche->PicWorkspace()->width(), zeilenhoehe(schrift)))));
    ++mLaufNummer;
    Einfuegelauf& lauf = *mLauf;
    lauf.nachBild = std::move(nachBild);
    lauf.fertig = std::move(fertig);
    lauf.immerProportional = immerProportional;
    lauf.wunsch = zeichenwunsch(album, album::SeiteImSlot(mSlot)->Navigation.Rahmen(),
                                static_cast<bool>(elementdialoge().BildUebernehmen), immerProportional);
    // Its steps are one undo step, which nothing else may take back or join meanwhile.
    album::haken().Toolbar1Knopf(11, false);
    album::haken().Toolbar1Knopf(12, false);
    if (alsArbeit)
        zeigeEinfuegen();
    liesVoraus();
    planeEinfuegen();
}

void frmNotePad::zeigeEinfuegen()
{
    // The run is driven from this window's event loop: its window shows how far it got and takes
    // its stop, which reaches the run from the event loop; no worker waits for the run.
    mLauf->anzeige = std::make_unique<ui::Laufanzeige>(
        window(), album::Text("Die Bilder werden eingefügt ...", "Inserting the pictures ..."),
        [this, nummer = mLaufNummer] {
            if (Einfuegelauf* l = laufVon(nummer); l && !l->angehalten) {
                l->angehalten = true;
                einfuegenAnhalten();
            }
        });
    mLauf->anzeige->Stand(0, mLauf->pfade.size());
}

void frmNotePad::naechsteSchlange()
{
    // A queue made meanwhile is inserted now, once the run and its window are gone.
    if (!FuegtEin() && !mEinzufuegendeBilder.empty())
        mTmrBilderEinfuegen.start();
}

void frmNotePad::einfuegenAnhalten()
{
    Einfuegelauf& lauf = *mLauf;
    // The reads under way stop inside their decoders; the picture whose box waits for it goes
    // again. What was placed before stays, one undo step.
    lauf.lesungen.clear();
    if (const int16_t n = std::exchange(lauf.wartet, 0); n != 0) {
        mFlaeche->Lader().Vergiss(n);
        nimmBildZurueck(n);
    }
    planeEinfuegen();
}

void frmNotePad::liesVoraus()
{
    Einfuegelauf& lauf = *mLauf;
    // The reading stays a few pictures a thread ahead of the insertion, and no more than half the
    // reads' shared memory (`platform::Lesespeicher`) waits read ahead, which bounds what waits in
    // memory whatever the files hold; it goes on while this thread inserts. What waits counts in
    // that memory until its turn, so the reads after it wait for room beside it (never the read of
    // the picture whose turn it is, which waits for no more than what is kept). It ranks below the
    // page's own pictures, so the picture whose turn it is is drawn before the files after it are read.
    const size_t vorlauf = static_cast<size_t>(std::max(4, 3 * platform::Faeden()));
    while (lauf.ausgegeben < lauf.pfade.size() && lauf.ausgegeben < lauf.naechster + vorlauf
           && (lauf.ausgegeben == lauf.naechster || lauf.gehalten < platform::Lesespeicher() / 2)) {
        const size_t i = lauf.ausgegeben++;
        auto lesung = std::make_unique<imaging::Nebenlesung>(nullptr, 0);
        lesung->Lies(
            [pfad = lauf.pfade[i], wunsch = lauf.wunsch] {
                auto v = std::make_shared<Einfuegelauf::Vorlesung>();
                // Only what reads as a picture is inserted: the read, each file's one decode, is
                // its verdict. A folder, a text or a damaged file is named and gets no frame, and
                // so is a picture too large, with its size.
                v->gelesen = LiesVoraus(pfad, wunsch);
                v->bild = v->gelesen && v->gelesen->lesbar;
                if (v->bild) {
                    bool erlaubt = true;
                    v->gezaehlt = platform::Lesebelastung(v->Bytes(), erlaubt);
                    v->gezaehlt.Behalte();
                }
                return v;
            },
            [this, i, nummer = mLaufNummer](std::shared_ptr<Einfuegelauf::Vorlesung> v) {
                Einfuegelauf* l = laufVon(nummer);
                if (!l)
                    return;
                l->gelesen[i] = v ? std::move(v) : std::make_shared<Einfuegelauf::Vorlesung>();
                l->gehalten += l->gelesen[i]->Bytes();
                planeEinfuegen();
            });
        lauf.lesungen.push_back(std::move(lesung));
    }
}

void frmNotePad::planeEinfuegen()
{
    if (!mLauf || std::exchange(mLauf->geplant, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, nummer = mLaufNummer] {
            if (Einfuegelauf* l = laufVon(nummer)) {
                l->geplant = false;
                einfuegenWeiter();
            }
        },
        Qt::QueuedConnection);
}

void frmNotePad::einfuegenWeiter()
{
    Einfuegelauf& lauf = *mLauf;
    // A step that ran the event loop (a message's) finds the run here: it goes on when that step
    // is done.
    if (lauf.imSchritt)
        return;
    lauf.imSchritt = true;
    const uint64_t nummer = mLaufNummer;
    for (;;) {
        if (lauf.wartet != 0) {
            if (!lauf.bildDa)
                break;
            platziereEingefuegtes();
            if (!laufVon(nummer))
                return;
            continue;
        }
        if (lauf.seiteFort || lauf.angehalten || lauf.naechster >= lauf.pfade.size()) {
            einfuegenEnde();
            return;
        }
        const size_t i = lauf.naechster;
        if (!lauf.gelesen[i])
            break;
        std::shared_ptr<Einfuegelauf::Vorlesung> v = std::move(lauf.gelesen[i]);
        lauf.gehalten -= v->Bytes();
        lauf.lesungen[i].reset();
        ++lauf.naechster;
        if (lauf.anzeige)
            lauf.anzeige->Stand(lauf.naechster, lauf.pfade.size());
        liesVoraus();
        if (!v->bild) {
            const imaging::Leseausgang ausgang = v->gelesen ? v->gelesen->ausgang : imaging::Leseausgang::KeinBild;
            if (ausgang == imaging::Leseausgang::ZuGross)
                lauf.zuGross += "\r" + dateiname(lauf.pfade[i]) +
                                album::GroesseInKlammern({v->gelesen->breite, v->gelesen->hoehe});
            else if (ausgang == imaging::Leseausgang::NichtJetzt)
                lauf.keineBilder += "\r" + dateiname(lauf.pfade[i]) + album::JetztNichtGelesen();
            else if (!lauf.pfade[i].empty())
                lauf.keineBilder += "\r" + dateiname(lauf.pfade[i]);
            continue;
        }
        nimmBildAuf(i, std::move(v->gelesen));
        if (!laufVon(nummer))
            return;
    }
    lauf.imSchritt = false;
}

void frmNotePad::nimmBildAuf(size_t i, std::optional<VorgelesenesBild> gelesen)
{
    Einfuegelauf& lauf = *mLauf;
    album::tAlbum& album = album::kern().AlbumDaten;
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    const seitenfenster::Bildplatz start = lauf.reihe.Start();
    const platform::Pixelrechteck kasten{platform::Saettige16(start.Left), platform::Saettige16(start.Top),
                                        album.EinfuegenBildBreite, album.EinfuegenBildHoehe};
    const int16_t n = seitenfenster::NeuesBild(mSlot, kasten, lauf.pfade[i]);
    if (n == 0 || !mFlaeche->LadeImage1(n)) {
        // The page takes no more pictures (no element or control left for one): the record made for
        // this one goes again, and it and those after it are named, not left out without a word.
        if (n != 0) {
            (void)geometrie::ElementAnordnen(mSlot, n, album::Elementart::Bild, "löschen");
            album::SeiteImSlot(mSlot)->Bilder[static_cast<size_t>(n)].Frei = album::kWahr;
        }
        for (size_t j = i; j < lauf.pfade.size(); ++j)
            lauf.nichtPlatziert += "\r" + dateiname(lauf.pfade[j]);
        lauf.naechster = lauf.pfade.size();
        return;
    }
    album::tBildElement& bild = album::SeiteImSlot(mSlot)->Bilder[static_cast<size_t>(n)];
    bild.Link = "<vollbild>";
    bild.RahmenTag() = album::SeiteImSlot(mSlot)->Navigation.Rahmen();
    auswahl.FokusTyp = album::Elementart::Bild;
    auswahl.FokusNr = n;
    lauf.wartet = n;
    lauf.bildDa = false;
    {
        // The picture read ahead is offered to the page for this picture's turn, and no longer.
        const VorgelesenGesetzt gesetzt(mFlaeche->Vorgelesenes(), std::move(gelesen));
        // The picture dialog's OK takes the picture's size and shows it; without a dialog it is
        // shown in its starting box.
        if (const auto& uebernehmen = elementdialoge().BildUebernehmen) {
            uebernehmen(*this, n, album.Seitenverhaeltnis != 0 || lauf.immerProportional, album.EinfuegenOriginalgroesse != 0);
        } else {
            album::Flag flag = album::kFalsch;
            (void)AktiviereBild(mSlot, n, flag);
        }
    }
    // It is placed once its box took the picture and the size it gives.
    mFlaeche->Lader().WennGeladen(n, [zeiger = QPointer<frmNotePad>(this), nummer = mLaufNummer] {
        if (zeiger)
            if (Einfuegelauf* l = zeiger->laufVon(nummer)) {
                l->bildDa = true;
                zeiger->planeEinfuegen();
            }
    });
    if (lauf.nachBild)
        lauf.nachBild();
    auswahl.FokusNr = 0;
}

void frmNotePad::platziereEingefuegtes()
{
    Einfuegelauf& lauf = *mLauf;
    const int16_t n = std::exchange(lauf.wartet, 0);
    const std::string& pfad = lauf.pfade[lauf.naechster - 1];
    // A page that left the album meanwhile ends the run.
    album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!seite || static_cast<size_t>(n) >= seite->Bilder.size() || !mFlaeche->Image1(n)) {
        lauf.seiteFort = !seite;
        return;
    }
    album::tBildElement& bild = seite->Bilder[static_cast<size_t>(n)];
    if (bild.Bilddatei.empty()) {
        // Not taken: out again, and on with the next one (named in the message at the end).
        nimmBildZurueck(n);
        lauf.nichtGenommen += "\r" + dateiname(pfad);
        return;
    }
    const seitenfenster::Bildplatz platz = lauf.reihe.Platziere(bild.Breite, bild.Hoehe);
    bild.Links = platform::Saettige16(platz.Left);
    bild.Oben = platform::Saettige16(platz.Top);
    // Shown again at its place (the file stays loaded), so its handles follow it too.
    album::Flag flag = album::kFalsch;
    (void)AktiviereBild(mSlot, n, flag);
    steuerung::Steuerelement* box = mFlaeche->Image1(n);
    box->raise();
    (void)steuerung::Setze(box, QStringLiteral("MousePointer"), bild.Link.empty() ? 1 : 99);
    bearbeiten::MerkeVorher(*mFlaeche, album::Elementart::Bild, n);
    undo("Eingefügt", album::Elementart::Bild, n);
    ++lauf.platziert;
    if (album::kern().AlbumDaten.EinfuegenNameUnten != 0) {
        const album::tBildElement& b = album::SeiteImSlot(mSlot)->Bilder[static_cast<size_t>(n)];
        (void)ErzeugeTextElement(b.Links, platform::Saettige16(int32_t{b.Oben} + b.Hoehe + 2), dateiname(b.Bilddatei),
                                 album::kern().AlbumDaten.Schriften.NormalerText);
    }
}

void frmNotePad::einfuegenEnde()
{
    std::unique_ptr<Einfuegelauf, LaufEnde> lauf = std::move(mLauf);
    // A run the user stopped says nothing more.
    const bool seiteFort = lauf->seiteFort || lauf->angehalten;
    const std::string namen = lauf->keineBilder + lauf->nichtGenommen;
    const std::string zuGross = lauf->zuGross;
    const std::string nichtPlatziert = lauf->nichtPlatziert;
    const size_t platziert = lauf->platziert;
    Einfuegeende fertig = std::move(lauf->fertig);
    // The reads still under way are forgotten, the undo step closed.
    lauf.reset();
    bearbeiten::ToolUndoRedo(*mFlaeche);
    std::optional<album::Nachricht> nachricht;
    if (!seiteFort) {
        ButtonInDenVordergrund();
        nachricht = nichtEingefuegt(namen, zuGross, nichtPlatziert);
    }
    // A caller that waits for the run tells it with what it makes of it; otherwise the page does.
    if (fertig)
        fertig(platziert, std::move(nachricht));
    else if (nachricht)
        album::ZeigeMeldung(*nachricht);
    naechsteSchlange();
}

}  // namespace seiten
