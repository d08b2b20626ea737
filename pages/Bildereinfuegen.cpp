// The page window's insertion of many pictures in one run: the queue, the run and its layout.

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QFontMetrics>

#include "album/Elementtags.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Reihenfolge.h"
#include "album/Seitenslots.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "imaging/Bildarbeiter.h"
#include "imaging/Bildpruefung.h"
#include "pages/Aktivierung.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textmessen.h"
#include "pages/Vorgelesen.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Bilderreihe.h"
#include "pages/seitenfenster/Einfuegen.h"
#include "platform/Baender.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

std::string dateiname(const std::string& pfad) { return QFileInfo(QString::fromStdString(pfad)).fileName().toStdString(); }

void meldeNichtEingefuegt(const std::string& namen)
{
    album::ZeigeMeldung(album::Text("Diese Dateien sind keine Bilder und wurden nicht eingefügt:",
                                    "These files are no pictures and were not inserted:")
                            + namen,
                        album::Stil::Information, album::Text("Hinweis", "Information"));
}

// The height of a caption line in the album's caption font.
int32_t zeilenhoehe(const album::tSchrift& schrift)
{
    return QFontMetrics(SchriftVon(schrift))
        .boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        .height();
}

// What the page will ask of a picture file inserted now: the record the picture dialog's OK leaves
// (the picture's size, the aspect and own-size switches) drawn the scaled way; nothing when the
// page loads the picture whole. A picture it misjudges is read again by the page, as without it.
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
    return [=](int32_t breite, int32_t hoehe) -> std::optional<std::pair<int32_t, int32_t>> {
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
        return std::pair{mass.minBreite, mass.minHoehe};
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

void frmNotePad::BilderEinreihen(std::vector<std::string> pfade, int32_t x, int32_t y)
{
    // Only what reads as a picture is queued; a folder, a text or a damaged file is named instead.
    // The files are looked into away from the window's thread.
    std::vector<bool> lesbar(pfade.size());
    imaging::LiesAbseits([&] {
        for (size_t i = 0; i < pfade.size(); ++i)
            lesbar[i] = imaging::IstLesbaresBild(pfade[i]);
    });
    std::vector<std::string> bilder;
    std::string keineBilder;
    for (size_t i = 0; i < pfade.size(); ++i) {
        if (lesbar[i])
            bilder.push_back(std::move(pfade[i]));
        else if (!pfade[i].empty())
            keineBilder += "\r" + dateiname(pfade[i]);
    }
    mEinzufuegendeBilder = std::move(bilder);
    mEinfuegePunktX = x;
    mEinfuegePunktY = y;
    if (!keineBilder.empty())
        meldeNichtEingefuegt(keineBilder);
}

bool frmNotePad::FuegeBilderEin(std::vector<std::string> pfade, int32_t x, int32_t y,
                                const std::function<void()>& nachBild)
{
    BilderEinreihen(std::move(pfade), x, y);
    showMaximized();
    mNachBild = nachBild;
    mImmerProportional = true;
    tmrBilderEinfuegen_Timer();
    mImmerProportional = false;
    mNachBild = nullptr;
    return true;
}

void frmNotePad::tmrBilderEinfuegen_Timer()
{
    album::tAlbum& album = album::kern().AlbumDaten;
    album::tSchrift& schrift = album.Schriften.NormalerText;
    if (schrift.Schriftart.empty())
        schrift.Schriftart = "Arial";
    if (schrift.Groesse == 0)
        schrift.Groesse = 12;
    if (album.EinfuegenProReihe == 0)
        album.EinfuegenProReihe = 1;
    mTmrBilderEinfuegen.stop();
    // Taken out of the queue: a second run without a new queue inserts nothing twice.
    const std::vector<std::string> pfade = std::move(mEinzufuegendeBilder);
    mEinzufuegendeBilder.clear();
    if (!album::SeiteImSlot(mSlot))
        return;
    bearbeiten::MarkiereGeaendert(*mFlaeche);
    // The whole run is one step: one undo takes all its pictures (and their names) away again.
    const bearbeiten::Undoschritt schritt(*mFlaeche);

    seitenfenster::Bilderreihe reihe(
        mEinfuegePunktX, mEinfuegePunktY,
        seitenfenster::RegelnAus(album, mFlaeche->PicWorkspace()->width(), zeilenhoehe(schrift)));
    geometrie::Seitenauswahl& auswahl = mFlaeche->Auswahlzustand();
    std::string nichtGenommen;
    // One picture's turn, and whether the run goes on.
    enum class Schritt { Weiter, Voll, SeiteFort };
    auto fuegeEin = [&](size_t i) -> Schritt {
        // From the second picture on the pause window keeps the program answering.
        if (i > 0)
            mTeile.Pausenfenster->SetzeIntervall(10);
        const seitenfenster::Bildplatz start = reihe.Start();
        const platform::Pixelrechteck kasten{platform::Saettige16(start.Left), platform::Saettige16(start.Top),
                                        album.EinfuegenBildBreite, album.EinfuegenBildHoehe};
        const int16_t n = seitenfenster::NeuesBild(mSlot, kasten, pfade[i]);
        if (n == 0 || !mFlaeche->LadeImage1(n))
            return Schritt::Voll;  // the page holds no more pictures
        // The record is looked up anew after each step: the page's lists may grow meanwhile.
        auto bild = [this, n]() -> album::tBildElement& {
            return album::SeiteImSlot(mSlot)->Bilder[static_cast<size_t>(n)];
        };
        bild().Link = "<vollbild>";
        bild().RahmenTag() = album::SeiteImSlot(mSlot)->Navigation.Rahmen();
        auswahl.FokusTyp = album::Elementart::Bild;
        auswahl.FokusNr = n;
        // The picture dialog's OK takes the picture's size and shows it; without a dialog it is
        // shown in its starting box.
        if (const auto& uebernehmen = elementdialoge().BildUebernehmen) {
            uebernehmen(*this, n, album.Seitenverhaeltnis != 0 || mImmerProportional, album.EinfuegenOriginalgroesse != 0);
        } else {
            album::Flag flag = album::kFalsch;
            (void)AktiviereBild(mSlot, n, flag);
        }
        if (mNachBild)
            mNachBild();
        auswahl.FokusNr = 0;
        // A page that left the album meanwhile ends the run.
        if (!album::SeiteImSlot(mSlot) || !mFlaeche->Image1(n))
            return Schritt::SeiteFort;
        if (bild().Bilddatei.empty()) {
            // Not taken: out again, and on with the next one (named in the message at the end).
            nimmBildZurueck(n);
            nichtGenommen += "\r" + dateiname(pfade[i]);
            return Schritt::Weiter;
        }
        const seitenfenster::Bildplatz platz = reihe.Platziere(bild().Breite, bild().Hoehe);
        bild().Links = platform::Saettige16(platz.Left);
        bild().Oben = platform::Saettige16(platz.Top);
        // Shown again at its place (the file stays loaded), so its handles follow it too.
        album::Flag flag = album::kFalsch;
        (void)AktiviereBild(mSlot, n, flag);
        steuerung::Steuerelement* box = mFlaeche->Image1(n);
        box->raise();
        (void)steuerung::Setze(box, QStringLiteral("MousePointer"), bild().Link.empty() ? 1 : 99);
        bearbeiten::MerkeVorher(*mFlaeche, album::Elementart::Bild, n);
        undo("Eingefügt", album::Elementart::Bild, n);
        if (album.EinfuegenNameUnten != 0) {
            const album::tBildElement& b = bild();
            (void)ErzeugeTextElement(b.Links, platform::Saettige16(int32_t{b.Oben} + b.Hoehe + 2), dateiname(b.Bilddatei),
                                     schrift);
        }
        return Schritt::Weiter;
    };

    // The files are read on the worker threads, each as the page will ask for it, while this
    // thread inserts them in the chosen order as soon as they are read. The reading stays a few
    // pictures a thread ahead, which bounds what waits in memory, and goes on while this thread
    // inserts, so no thread waits for the others at the end of a group.
    const Zeichenwunsch wunsch = zeichenwunsch(album, album::SeiteImSlot(mSlot)->Navigation.Rahmen(),
                                               static_cast<bool>(elementdialoge().BildUebernehmen), mImmerProportional);
    const size_t vorlauf = static_cast<size_t>(std::max(4, 3 * platform::Faeden()));
    std::vector<std::optional<VorgelesenesBild>> gelesen(pfade.size());
    std::vector<platform::Band> einzeln;
    for (size_t k = 0; k < pfade.size(); ++k)
        einzeln.push_back({static_cast<int32_t>(k), static_cast<int32_t>(k + 1)});
    std::atomic<bool> vorbei{false};
    Schritt stand = Schritt::Weiter;
    platform::VerteileVoraus(
        einzeln, vorlauf,
        [&](const platform::Band& b) {
            // A single picture, or work on one thread, runs here: it is read on a worker still.
            if (!vorbei)
                imaging::LiesAbseits(
                    [&] { gelesen[static_cast<size_t>(b.von)] = LiesVoraus(pfade[static_cast<size_t>(b.von)], wunsch); });
        },
        [&](const platform::Band& b) {
            const auto i = static_cast<size_t>(b.von);
            if (stand != Schritt::Weiter) {
                gelesen[i].reset();
                return;
            }
            const VorgelesenGesetzt gesetzt(mFlaeche->Vorgelesenes(), std::move(gelesen[i]));
            gelesen[i].reset();
            stand = fuegeEin(i);
            vorbei = stand != Schritt::Weiter;
        });
    if (stand == Schritt::SeiteFort)
        return;
    ButtonInDenVordergrund();
    if (!nichtGenommen.empty())
        meldeNichtEingefuegt(nichtGenommen);
}

}  // namespace seiten
