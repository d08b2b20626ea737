#include "dialogs/bild/FrageBild.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "album/Bildgrenze.h"
#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Jpegkopie.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "platform/Fensterpost.h"
#include "platform/Textteile.h"
#include "dialogs/bild/Rahmenbereich.h"
#include "platform/Zahlen.h"

namespace bilddialog {

namespace {

int32_t ganzzahl(const std::string& text) { return platform::Runde32(platform::Val(text)); }

// A number the cleaning of `PruefeZahlEingabe` holds in the range, without a message.
int32_t geprueft(const std::string& text, int32_t min, int32_t max)
{
    return ganzzahl(album::PruefeZahlEingabe(text, min, max, false).wert);
}

// A picture beyond the pixel limit is named too large, with its size, not one that failed to load.
void meldeLadefehler(const std::string& datei, const std::optional<platform::Bildgroesse>& zuGross = std::nullopt)
{
    const std::string grund = zuGross ? album::ZuGrossesBild(*zuGross)
                                      : album::Text("Fehler beim laden des Bildes: ", "Error while loading the picture: ");
    album::ZeigeMeldung(grund + std::string("\r") + datei + "\r" +
                            album::Text("Bitte laden Sie ein neues Bild!", "Please load another picture!"),
                        album::Stil::Information, album::Text("Warnung", "Warning"));
}

}  // namespace

FrageBild::FrageBild(IBildseiten& seiten, int16_t slot, int16_t nr, bool mitVorschau)
    : mSeiten(seiten), mSlot(slot), mNr(nr), mMitVorschau(mitVorschau)
{
}

void FrageBild::SetzeBildBox(int32_t breite, int32_t hoehe)
{
    mBildBoxBreite = std::max(breite, 1);
    mBildBoxHoehe = std::max(hoehe, 1);
}

album::tBildElement* FrageBild::element() const
{
    album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!seite || mNr < 1 || static_cast<size_t>(mNr) >= seite->Bilder.size())
        return nullptr;
    return &seite->Bilder[static_cast<size_t>(mNr)];
}

void FrageBild::melde() const
{
    if (Geaendert)
        Geaendert();
}

void FrageBild::Form_Load()
{
    mSeiten.SpielmodusAus();
    const album::tBildElement* b = element();
    if (!b)
        return;
    mWerte.txtHyperlink = b->Link;
    // A behaviour without its option button selects none (OK then writes -1).
    const int32_t verhalten = b->LinkVerhalten();
    mWerte.optLinkVerhalten = verhalten >= 0 && verhalten <= 2 ? verhalten : -1;
    mWerte.txtWinkel = std::to_string(b->Drehwinkel());

    // The frame string; a field reading "None" leaves its control as it is. Every value is held
    // in its control's range.
    const album::Rahmenangabe& rahmen = b->Rahmenangaben();
    if (rahmen.Dicke != "None")
        mWerte.sldRahmenDicke = std::clamp(ganzzahl(rahmen.Dicke), 0, 100);
    if (rahmen.Licht != "None")
        mWerte.sldRahmenLicht = geprueft(std::to_string(ganzzahl(rahmen.Licht)), 1, 100);
    if (rahmen.Schatten != "None")
        mWerte.sldRahmenSchatten = geprueft(std::to_string(ganzzahl(rahmen.Schatten)), 1, 100);
    if (rahmen.Farbe != "None")
        mRahmenfarbe = geprueft(rahmen.Farbe, 0, 16777215);
    if (rahmen.Textur != "None")
        mRahmentextur = rahmen.Textur;
    if (rahmen.Schalter == "None" || rahmen.Schalter == "0")
        mWerte.chkRahmen = false;
    else if (rahmen.An())
        mWerte.chkRahmen = true;
    chkRahmen_Click();

    // The texture preview; a moved texture is looked for, and its found path is what OK stores.
    if (mRahmentextur.empty())
        mTexturAnzeige.clear();
    else if ((album::SucheDatei(mRahmentextur) && album::Existiert(mRahmentextur, true)) ||
             album::korrigierePfad(mRahmentextur))
        zeigeTextur(mRahmentextur);
    else
        mTexturAnzeige.clear();

    mWerte.effekt.art = Effektart::Keine;
    mBilddatei = b->Bilddatei;
    if (!mBilddatei.empty()) {
        mOKAktiv = true;
        mWerte.ChkProportional = b->Proportional != 0;
        ChkProportional_Click();
        liesBild(mBilddatei, true);
    } else {
        if (mWerte.txtHyperlink.empty())
            mWerte.txtHyperlink = "<vollbild>";
        // A new picture keeps its proportions as the album's insertion option says (on unless the
        // user turned it off), so a portrait drawn into a square box is not stretched into it.
        mWerte.ChkProportional = album::kern().AlbumDaten.Seitenverhaeltnis != 0;
        melde();
        CmdSuchen_Click();
    }

    // An effect word the dialog does not know keeps the choice made so far (none, or "AnyGif"
    // for an animated GIF).
    const Effektart bisher = mWerte.effekt.art;
    if (const album::tBildElement* e = element()) {
        mWerte.effekt = LeseEffekt(e->Effektangaben(), mWerte.effekt);
        if (mWerte.effekt.art == Effektart::Keine)
            mWerte.effekt.art = bisher;
    }
    melde();
}

void FrageBild::liesBild(const std::string& pfad, bool geladen)
{
    if (!mMitVorschau) {
        // GIF files are read ahead for their animation area and whether they are animated.
        std::optional<Bildinfo> info;
        if (const std::optional<Vorgelesen> v = mSeiten.VorgelesenesBild(mSlot, pfad);
            v && v->lesbar && album::Existiert(pfad, true))
            info = Bildinfo{v->breite, v->hoehe, nullptr, v->animiert, nullptr};
        if (!info)
            meldeLadefehler(pfad);
        nimmBild(std::move(info), geladen);
        return;
    }
    const uint64_t nummer = ++mLesung;
    mLiest = true;
    struct Gelesen {
        std::optional<Bildinfo> info;
        std::vector<platform::Ladehinweis> hinweise;
        std::optional<platform::Bildgroesse> zuGross;
    };
    auto gelesen = std::make_shared<Gelesen>();
    const platform::Ladeumgebung umgebung = album::Ladeumgebung();
    const std::weak_ptr<int> leben = mLeben;
    // Started from the dialog's own event loop: a dialog being loaded is on the screen by then, so
    // the job's window belongs to it and stays reachable over it.
    platform::PosteAnFenster([this, leben, nummer, gelesen, umgebung, pfad, geladen, breite = mBildBoxBreite,
                              hoehe = mBildBoxHoehe] {
        if (!leben.lock() || nummer != mLesung)
            return;
        album::Nebenher(
            album::BildWirdGelesen(),
            [gelesen, umgebung, pfad, breite, hoehe](album::Fortgang&) {
                gelesen->info = LiesBildinfo(pfad, breite, hoehe, platform::MitAbgelegtenHinweisen(umgebung, gelesen->hinweise),
                                             &gelesen->zuGross);
            },
            [this, leben, nummer, gelesen, umgebung, pfad, geladen](const album::Ausgang& ausgang) {
                if (!leben.lock() || nummer != mLesung)
                    return;
                mLiest = false;
                platform::ZeigeLadehinweise(umgebung, gelesen->hinweise);
                // A read the user stopped leaves the picture as it was, without a message.
                if (ausgang.vollendet && !gelesen->info)
                    meldeLadefehler(pfad, gelesen->zuGross);
                nimmBild(ausgang.vollendet ? std::move(gelesen->info) : std::nullopt, geladen);
                melde();
            });
    });
}

void FrageBild::wandleUndLies(const std::string& quelle)
{
    const uint64_t nummer = ++mLesung;
    mLiest = true;
    struct Gewandelt {
        std::optional<std::string> jpeg;
        std::vector<platform::Ladehinweis> hinweise;
    };
    auto gewandelt = std::make_shared<Gewandelt>();
    const platform::Ladeumgebung umgebung = album::Ladeumgebung();
    album::Nebenher(
        album::Text("Das Bild wird umgewandelt ...", "Converting the picture ..."),
        [gewandelt, umgebung, quelle](album::Fortgang&) {
            gewandelt->jpeg = imaging::WandleInJpeg(quelle, platform::MitAbgelegtenHinweisen(umgebung, gewandelt->hinweise));
        },
        [this, leben = std::weak_ptr<int>(mLeben), nummer, gewandelt, umgebung](const album::Ausgang&) {
            if (!leben.lock() || nummer != mLesung)
                return;
            platform::ZeigeLadehinweise(umgebung, gewandelt->hinweise);
            // A copy made is taken also when the user stopped meanwhile: it is written whole.
            if (gewandelt->jpeg)
                mBilddatei = *gewandelt->jpeg;
            else
                album::ZeigeMeldung(album::Text("Das Bild konnte nicht ins JPEG Format umgewandelt werden:",
                                                "The picture could not be transformed to JPEG format:") +
                                        std::string("\r") + mBilddatei,
                                    album::Stil::Ausrufezeichen, album::Text("Warnung", "Warning"));
            liesBild(mBilddatei, false);
            melde();
        });
}

void FrageBild::nimmBild(std::optional<Bildinfo> info, bool geladen)
{
    if (!info)
        return;
    mBild = std::move(*info);
    mAnimatedGifAktiv = mBild.animiert;
    if (mBild.animiert && (!geladen || mWerte.effekt.art == Effektart::Keine))
        mWerte.effekt.art = Effektart::AnimatedGif;
    passeVorschauAn();
}

void FrageBild::passeVorschauAn()
{
    int32_t breite = mBild.breite;
    int32_t hoehe = mBild.hoehe;
    if (!mWerte.ChkProportional) {
        const album::tBildElement* b = element();
        breite = b ? b->Breite : 0;
        hoehe = b ? b->Hoehe : 0;
    }
    const platform::Bildgroesse mass =
        album::BerechneBildGroesse(mBildBoxBreite, mBildBoxHoehe, breite, hoehe, 0, false).groesse;
    mVorschauBreite = mass.breite;
    mVorschauHoehe = mass.hoehe;
}

void FrageBild::zeigeTextur(const std::string& pfad) { mTexturAnzeige = pfad; }

std::string FrageBild::rahmenString() const
{
    return album::SchreibeRahmentag({std::to_string(mWerte.sldRahmenDicke), std::to_string(mWerte.sldRahmenLicht),
                                     std::to_string(mWerte.sldRahmenSchatten), std::to_string(mRahmenfarbe),
                                     mRahmentextur, mWerte.chkRahmen ? "1" : "0"});
}

bool FrageBild::OK_Click()
{
    if (mSeiten.Beschaeftigt() || mLiest)
        return false;
    Uebernimm();
    return true;
}

void FrageBild::Uebernimm()
{
    album::tBildElement* b = element();
    if (!b)
        return;
    auto& k = album::kern();
    k.SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kWahr;
    b->Link = mWerte.txtHyperlink;
    b->LinkVerhalten() = mWerte.optLinkVerhalten >= 0 && mWerte.optLinkVerhalten <= 2 ? mWerte.optLinkVerhalten : -1;
    if (mRahmentextur.empty())
        mRahmentextur = "None";
    const std::string rahmen = rahmenString();
    b->RahmenTag() = rahmen;
    b->EffektTag() = SchreibeEffekt(mWerte.effekt);
    // The record keeps the picture's size in 2-byte fields: a larger picture is held at their limit.
    b->OriginalBreite = platform::Saettige16(mBild.breite);
    b->OriginalHoehe = platform::Saettige16(mBild.hoehe);
    b->Proportional = mWerte.ChkProportional ? album::kWahr : album::kFalsch;
    b->Originalgroesse() = mWerte.chkOriginalgroesse ? -1 : 0;
    // The lake's reflection makes the picture (border + 50) percent of its height.
    if (mWerte.effekt.art == Effektart::Lake)
        b->OriginalHoehe = platform::Saettige16(platform::Runde32((mWerte.effekt.lakeGrenze + 50) * static_cast<double>(b->OriginalHoehe) / 100.0));
    if (mWerte.chkOriginalgroesse) {
        const int32_t rand = mWerte.chkRahmen ? 2 * mWerte.sldRahmenDicke : 0;
        b->SetzeZeichengroesse({mBild.breite + rand, mBild.hoehe + rand});
    }
    b->Bilddatei = mBilddatei;
    // The angle as typed, in the program's language; the window's field refuses a text it does not
    // take once the box is left, and a box still being typed into keeps the angle before.
    b->Drehwinkel() = album::FeldGanzzahl(mWerte.txtWinkel, kWinkelregel).value_or(b->Drehwinkel());
    // The page takes what was read for the preview where it fits, rather than decoding the file again.
    mSeiten.ErneuereBild(mSlot, mNr, !b->Link.empty(), std::exchange(mBild.gelesen, nullptr));
    if (mWerte.chkFuerAlle)
        RahmenFuerAlleSeiten(rahmen);
    if (mWerte.chkFuerDieseSeite)
        RahmenFuerDieseSeite(mSlot, rahmen);
}

bool FrageBild::Abbrechen_Click() const
{
    // Busy with its own read only, the dialog goes and the read is dropped.
    return mLiest || !mSeiten.Beschaeftigt();
}

void FrageBild::CmdSuchen_Click()
{
    auto& optionen = album::kern().ProgrammOptionen;
    if (album::Existiert(mBilddatei, true))
        optionen.Startdatei = platform::TeilePfad(mBilddatei).ordner;
    // The picture chooser may name several files; the first counts.
    const std::string wahl = album::DialogMedienOeffnen().ErsteDatei();
    if (wahl.empty() || !album::Existiert(wahl, true))
        return;
    mBilddatei = wahl;
    optionen.Startdatei = platform::TeilePfad(wahl).ordner;
    mOKAktiv = true;
    if (IstUmwandelbar(mBilddatei)) {
        const std::string endung = mBilddatei.substr(mBilddatei.size() - 3);
        const album::Antwort antwort = album::ZeigeMeldung(
            album::Text("Der ausgewählte Dateityp: ", "The selected filetype: ") + endung +
                album::Text(" wird nicht von allen Internetbrowsern unterstützt!", " is not provided at all internet browsers!") +
                "\r\r" +
                album::Text("Soll dieser Dateityp ins JPEG Format umgewandelt werden?", "Should this filetype transformed to JPEG format?"),
            album::Stil::JaNein | album::Stil::Frage, album::Text("Frage", "Question"));
        if (antwort == album::Antwort::Ja) {
            wandleUndLies(mBilddatei);
            return;
        }
    }
    liesBild(mBilddatei, false);
}

void FrageBild::ChkProportional_Click() { passeVorschauAn(); }

void FrageBild::chkOriginalgroesse_Click()
{
    if (!mWerte.chkOriginalgroesse)
        return;
    mWerte.ChkProportional = true;
    ChkProportional_Click();
}

void FrageBild::cmdDrucken_Click()
{
    if (Drucken && album::Existiert(mBilddatei, true))
        Drucken(mBilddatei);
}

void FrageBild::CmdDatei_Click()
{
    const auto& k = album::kern();
    std::string ordner = platform::TeilePfad(mWerte.txtHyperlink).ordner;
    if (!album::Existiert(ordner))
        ordner = album::Startordner("link");
    if (ordner.empty())
        ordner = k.ProgrammOptionen.AlbumOrdner;
    const std::string wahl = album::DialogDateiOeffnen(ordner, album::kArtAlleDateien, "");
    if (wahl.empty())
        return;
    album::MerkeOrdner("link", wahl);
    mWerte.txtHyperlink = wahl;
}

void FrageBild::chkRahmen_Click() { mRahmenAktiv = mWerte.chkRahmen; }

void FrageBild::chkRahmenAusSeitenHintergrund_Click()
{
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!mWerte.chkRahmenAusSeitenHintergrund || !seite)
        return;
    mRahmenfarbe = seite->Hintergrundfarbe;
    mRahmentextur = seite->Hintergrundbild;
    if (album::Existiert(mRahmentextur))
        zeigeTextur(mRahmentextur);
    else
        mTexturAnzeige.clear();
}

void FrageBild::cmdSuchenRahmentextur_Click()
{
    const std::string wahl = album::DialogMedienOeffnen().ErsteDatei();
    if (wahl.empty())
        return;
    mRahmentextur = wahl;
    mWerte.chkRahmenAusSeitenHintergrund = false;
    zeigeTextur(wahl);
}

void FrageBild::CmdColor_Click()
{
    // A cancelled choice keeps colour and texture.
    const std::optional<int32_t> farbe = album::dialogdienst().Farbe(mRahmenfarbe);
    if (!farbe)
        return;
    mRahmenfarbe = *farbe;
    mTexturAnzeige.clear();
    mRahmentextur.clear();
    mWerte.chkRahmenAusSeitenHintergrund = false;
}

void FrageBild::chkFuerDieseSeite_Click()
{
    if (mWerte.chkFuerDieseSeite)
        mWerte.chkFuerAlle = false;
}

void FrageBild::chkFuerAlle_Click()
{
    if (mWerte.chkFuerAlle)
        mWerte.chkFuerDieseSeite = false;
}

void FrageBild::Label17_Click()
{
    mWerte.chkRahmen = !mWerte.chkRahmen;
    chkRahmen_Click();
}

void FrageBild::Label16_Click()
{
    mWerte.chkFuerDieseSeite = !mWerte.chkFuerDieseSeite;
    chkFuerDieseSeite_Click();
}

void FrageBild::Label1_Click()
{
    mWerte.chkFuerAlle = !mWerte.chkFuerAlle;
    chkFuerAlle_Click();
}

}  // namespace bilddialog
