#include "pages/Spielmodus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QPointer>

#include "album/Elementart.h"
#include "album/Elementtags.h"
#include "album/Elementslots.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Tagestipp.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "imaging/Bildarbeiter.h"
#include "imaging/Bildladen.h"
#include "imaging/Nebenlesung.h"
#include "imaging/cDIBSection.h"
#include "pages/Aktivierung.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Seitenklang.h"
#include "pages/Stapelung.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

// The widest panorama strip the scrolling effect is given: wider ones are scaled to fit (no picture
// much wider can be held).
constexpr int32_t kPanoramaBreiteMax = 32768;

void setzeZahl(QObject* o, const char* name, const std::string& feld)
{
    if (const auto wert = album::FeldzahlOderNichts(feld))
        steuerung::SetzeStill(o, name, *wert);
}

// The scrolling panorama's picture, made on a worker: the file fitted to the box's height, or, for
// a framed picture (frame width `r`, `wp` wide, showing `gezeigt`), the framed picture with its
// inner part replaced by the start of the tiled strip and the strip running on to its right.
platform::PicturePtr panoramaBild(const std::string& datei, int32_t wp, int32_t hoehe,
                                  const platform::PicturePtr& gezeigt, int32_t r, const platform::Ladeumgebung& umgebung)
{
    imaging::cDIBSection leinwand;
    if (r == 0) {
        leinwand.CreateFromPicture(imaging::LadeBildDatei(datei, umgebung).bild);
        leinwand.effectFitTo(kPanoramaBreiteMax, hoehe);
        return leinwand.GibAlsPicture();
    }
    imaging::cDIBSection gerahmt;
    imaging::cDIBSection streifen;
    gerahmt.CreateFromPicture(gezeigt);
    streifen.CreateFromPicture(imaging::LadeBildDatei(datei, umgebung).bild);
    if (!gerahmt.hdc() || !streifen.hdc() || hoehe - 2 * r < 1)
        return gezeigt;
    streifen.effectFitTo(kPanoramaBreiteMax, hoehe - 2 * r);
    if (streifen.Width() < 1)
        return gezeigt;
    const int32_t t = std::max((gerahmt.Width() - 2 * r) / streifen.Width(), 0);
    streifen.effectKachelnSelbst(t, 0);
    if (!leinwand.Create(streifen.Width() + 2 * r, hoehe))
        return gezeigt;
    gerahmt.PaintPicture(leinwand.hdc(), 0, 0, gerahmt.Width(), gerahmt.Height());
    if (wp - 2 * r > 0)
        streifen.PaintPicture(leinwand.hdc(), r, r, wp - 2 * r, streifen.Height(), 0, 0);
    if (leinwand.Width() - wp > 0 && wp - 2 * r >= 0)
        streifen.PaintPicture(leinwand.hdc(), wp, r, leinwand.Width() - wp, streifen.Height(), wp - 2 * r, 0);
    return leinwand.GibAlsPicture();
}

// Sets an effect going from its start.
void starteAnimation(QObject* effekt)
{
    steuerung::SetzeStill(effekt, "AnimationActiv", false);
    steuerung::SetzeStill(effekt, "AnimationActiv", true);
}

// The picture an effect works on. A box of the plain way holds the whole file and scales it only
// as it paints, but the effects work on the pixels they are given: they get it drawn the scaled
// way, at the box's size and with a lake's reflection, as a box of the scaled way holds it.
platform::PicturePtr effektbild(const album::tBildElement& b, const platform::PicturePtr& gezeigt)
{
    if (!gezeigt || !gezeigt->bitmap)
        return gezeigt;
    const Zeichenmass mass = ZeichenmassVon(b);
    if (ZeichnetSkaliert(b) && gezeigt->Breite() == mass.breite && gezeigt->Hoehe() == mass.hoehe)
        return gezeigt;
    platform::PicturePtr gezeichnet = ZeichneAusGanzemBild(b, gezeigt);
    return gezeichnet ? gezeichnet : gezeigt;
}

// Edit mode removes every effect control the page made, by the page's own record of them, wherever
// its picture now stands in the order list: none stays to play on in edit mode.
void entferneEffekte(Seitenflaeche& f)
{
    for (const Seitenflaeche::Effekt& e : f.Effekte()) {
        (void)f.Controls().Remove(e.name);
        if (QWidget* box = f.Image1(e.nr))
            box->show();
    }
    f.Effekte().clear();
}

// Covers picture n (at order position k) with the control of its effect word, shown; returns that
// control for the caller to bring to the front, or nullptr when the picture gets none.
QWidget* effektschritt(Seitenflaeche& f, const album::tBildElement& b, int32_t k, int32_t n)
{
    const album::Effektangabe& E = b.Effektangaben();
    const album::Rahmenangabe T = album::LiesRahmentag(b.RahmenTag(), album::kRahmenStandardSpielmodus);
    const Effektsteuerung art = EffektsteuerungFuer(E.Art);
    steuerung::Steuerelement* box = f.Image1(n);
    if (art.klasse.empty() || !box)
        return nullptr;
    const QString name = QString::fromStdString(art.Name(k));
    // A control of that name from an earlier switch is replaced, so no setting reaches it.
    if (f.Controls().Item(name))
        (void)f.Controls().Remove(name);
    steuerung::Extender* neu = nullptr;
    if (f.Controls().Add(QString::fromStdString(art.progId), name, neu) || !neu)
        return nullptr;
    f.Effekte().push_back({name, n});
    QObject* s = neu->Object();
    const std::optional<int32_t> r = album::EffektRahmenbreite(T);
    QVariant gezeigt;
    (void)steuerung::Hole(box, QStringLiteral("Picture"), gezeigt);
    const bool mitBild = E.Art == album::Effektart::Lake || E.Art == album::Effektart::Snow ||
                         E.Art == album::Effektart::Rain || E.Art == album::Effektart::UnderWater;
    if (mitBild)
        gezeigt = QVariant::fromValue(effektbild(b, gezeigt.value<platform::PicturePtr>()));
    auto geometrie = [&](bool infoMerker) {
        neu->Move(static_cast<float>(box->x()), static_cast<float>(box->y()), static_cast<float>(box->width()),
                  neu->Height());
        if (infoMerker)
            steuerung::SetzeStill(s, "InfoMerker", QString::number(n));
        neu->Move(neu->Left(), neu->Top(), neu->Width(), static_cast<float>(box->height()));
    };
    const auto& W = E.Werte;
    const bool schnee = E.Art == album::Effektart::Snow;
    if (E.Art == album::Effektart::AnimatedGif) {
        steuerung::SetzeStill(s, "GifDatei", f.BildTag(n));
        geometrie(false);
    } else if (E.Art == album::Effektart::Lake) {
        (void)steuerung::SetzeRef(s, QStringLiteral("Picture"), gezeigt);
        if (r)
            steuerung::SetzeStill(s, "Rahmenbreite", *r);
        geometrie(true);
        setzeZahl(s, "LakeWaveSpeed", W[0]);
    } else if (E.Art == album::Effektart::Snow || E.Art == album::Effektart::Rain) {
        (void)steuerung::SetzeRef(s, QStringLiteral("Picture"), gezeigt);
        if (r)
            steuerung::SetzeStill(s, "rahmenbreite", *r);
        geometrie(true);
        setzeZahl(s, "Speed", W[0]);
        steuerung::SetzeStill(s, "SnowMode", schnee);
        if (album::FeldzahlOderNichts(W[1]))
            steuerung::SetzeStill(s, "tropfenAnzahl", TropfenAnzahl(platform::Val(W[1]), neu->Width(), neu->Height(), schnee));
    } else if (E.Art == album::Effektart::UnderWater) {
        (void)steuerung::SetzeRef(s, QStringLiteral("Picture"), gezeigt);
        if (r)
            steuerung::SetzeStill(s, "rahmenbreite", *r);
        geometrie(true);
        setzeZahl(s, "Speed", W[0]);
        setzeZahl(s, "AnzahlFrames", W[1]);
        setzeZahl(s, "wellenbreite", W[3]);
        setzeZahl(s, "WellenHöhe", W[2]);
    } else {  // Pano
        if (r)
            steuerung::SetzeStill(s, "rahmenbreite", *r);
        QVariant gelesen;
        (void)steuerung::Hole(s, QStringLiteral("rahmenbreite"), gelesen);
        geometrie(true);
        setzeZahl(s, "Speed", W[0]);
        setzeZahl(s, "StartSpeed", W[1]);
        // The strip is made on the workers; the picture's box shows until it is in. The read goes
        // with the control.
        neu->SetVisible(false);
        auto* lesung = new imaging::Nebenlesung(s);
        lesung->Lies(
            [datei = b.Bilddatei, wp = b.Breite, hoehe = box->height(), gezeigt = gezeigt.value<platform::PicturePtr>(),
             rand = gelesen.toInt(), umgebung = imaging::MitHinweisenImFenster(album::Ladeumgebung())] {
                return panoramaBild(datei, wp, hoehe, gezeigt, rand, umgebung);
            },
            [effekt = neu->Object(), box = QPointer<QWidget>(box)](const platform::PicturePtr& bild) {
                (void)steuerung::SetzeRef(effekt, QStringLiteral("Picture"), QVariant::fromValue(bild));
                starteAnimation(effekt);
                effekt->show();
                if (box)
                    box->hide();
            });
        return neu->Object();
    }
    if (E.Art != album::Effektart::AnimatedGif)
        starteAnimation(s);
    neu->SetVisible(true);
    box->hide();
    return neu->Object();
}

void tippeDesTages(Seitenflaeche& f, const album::tSeite& seite, bool spiel)
{
    const int tag = seitenbau().Tag();
    for (int32_t j = 1; j <= f.ObergrenzeLabel1(); ++j) {
        Textfeld* label = f.Label1(j);
        if (!label || static_cast<size_t>(j) >= seite.Texte.size())
            continue;
        const album::tTextElement& t = seite.Texte[static_cast<size_t>(j)];
        if (t.Tippmodus() == 0)
            continue;
        std::string tipp;
        const bool hatTipp = album::TippDesTages(t.Tippliste(), tag, tipp);
        if (spiel && t.Tippmodus() > 1) {
            if (hatTipp)
                label->SetzeCaption(QString::fromStdString(tipp));
            label->setWordWrap(true);
            label->resize(std::max<int>(t.Breite, 0), label->height());
        } else if (spiel) {
            label->setWordWrap(false);
            if (hatTipp)
                label->SetzeCaption(QString::fromStdString(tipp));
        } else {
            // The text as activation shows it: the display text with its own line breaks.
            label->SetzeCaption(QString::fromStdString(t.Anzeigetext().empty() ? t.Eingabetext : t.Anzeigetext()));
        }
        label->Passe();
    }
}

void schalteSeite(Seitenflaeche& f, bool spiel)
{
    const album::tSeite* seite = f.Seite();
    if (!seite)
        return;
    if (spiel) {
        // A click held back for a selection just made (select all, a band) holds nothing back
        // here: no element stays selected in play mode.
        f.Auswahlzustand().KlickIgnorieren = false;
        f.PicWorkspace_Click();
    }
    for (int32_t j = 1; j <= f.ObergrenzePanorbit1(); ++j) {
        if (QObject* p = f.Panorbit1(j)) {
            steuerung::SetzeStill(p, "NoEdit", !spiel);
            steuerung::SetzeStill(p, "Autopan", spiel);
        }
    }
    for (int32_t j = 1; j <= f.ObergrenzeSuchMaschine(); ++j) {
        if (QObject* s = f.SuchMaschine(j))
            steuerung::SetzeStill(s, "Playmode", spiel);
    }
    tippeDesTages(f, *seite, spiel);
    if (!spiel)
        entferneEffekte(f);
    // The effect controls and the other elements, pictures among them, come to the front in list
    // order, all in one step once the walk is done: the page stacks its elements as its order list
    // says, as the web album does.
    std::vector<QWidget*> vorn;
    for (size_t k = 1; k < seite->Reihenfolge.size(); ++k) {
        const album::Elementart art = album::ArtAusOrdnung(seite->Reihenfolge[k].Art);
        const int32_t n = seite->Reihenfolge[k].ElementNr;
        if (art == album::Elementart::Bild) {
            if (!album::ElementLebt(seite->Bilder, n))
                continue;
            // A picture stands where the list puts it, as its effect does in play mode.
            QWidget* box = f.Image1(n);
            QWidget* effekt = spiel ? effektschritt(f, seite->Bilder[static_cast<size_t>(n)], static_cast<int32_t>(k), n) : nullptr;
            if (!spiel && box)
                box->show();
            vorn.push_back(effekt ? effekt : box);
        } else if (art == album::Elementart::Text && album::ElementLebt(seite->Texte, n)) {
            vorn.push_back(f.Label1(n));
        } else if (art == album::Elementart::Panorama && album::ElementLebt(seite->Panoramen, n)) {
            vorn.push_back(f.Panorbit1(n));
        } else if (art == album::Elementart::Suchmaschine && album::ElementLebt(seite->Suchmaschinen, n)) {
            vorn.push_back(f.SuchMaschine(n));
        }
    }
    // The navigation buttons stay in front of the elements, where every layout puts them.
    const std::vector<QWidget*> knoepfe = f.GezeigteNavigation();
    vorn.insert(vorn.end(), knoepfe.begin(), knoepfe.end());
    BringeNachVorne(vorn);
}

// The switches held back (`SpielmoduswechselAmEnde`): how many holders live, and the last mode asked for.
struct Aufschub {
    int halter = 0;
    std::optional<album::Flag> modus;
};

Aufschub& aufschub()
{
    static Aufschub a;
    return a;
}

// A switch to play mode asked for while open pages still read their elements' pictures, which
// the effects cover with copies of them, runs once every one is in (`Seitenbau::SpielmodusWartet`).
// The loaders it waits on.
std::vector<QPointer<Bildlader>>& wartendeLader()
{
    static std::vector<QPointer<Bildlader>> lader;
    return lader;
}

void pruefeWartenden()
{
    if (!seitenbau().SpielmodusWartet)
        return;
    auto& wartend = wartendeLader();
    bool laedt = false;
    const auto& status = album::kern().SeitenStatus;
    for (size_t i = 1; i < status.size(); ++i) {
        Seitenflaeche* f = status[i].Frei == 0 ? FlaecheVon(static_cast<int32_t>(i)) : nullptr;
        if (!f || !f->Lader().LaedtElemente())
            continue;
        laedt = true;
        Bildlader* lader = &f->Lader();
        if (std::find(wartend.begin(), wartend.end(), lader) != wartend.end())
            continue;
        wartend.emplace_back(lader);
        lader->WennElementeGeladen([ziel = QPointer<Bildlader>(lader)] {
            auto& liste = wartendeLader();
            liste.erase(std::remove(liste.begin(), liste.end(), ziel), liste.end());
            pruefeWartenden();
        });
    }
    if (!laedt)
        SetzePlaymode(album::kWahr);
}

// Switches every open page now.
void schalteAlle(bool spiel)
{
    Seitenbau& bau = seitenbau();
    bau.Playmodus = spiel ? album::kWahr : album::kFalsch;
    const auto& status = album::kern().SeitenStatus;
    for (size_t i = 1; i < status.size(); ++i) {
        if (status[i].Frei != 0)
            continue;
        if (Seitenflaeche* f = FlaecheVon(static_cast<int32_t>(i)))
            schalteSeite(*f, spiel);
    }
    bau.Seitenweiterschaltung(spiel);
    if (!spiel) {
        (void)SpieleSeitenklang({});
    } else {
        const int16_t aktiv = bau.AktiverSlot();
        const auto& daten = album::kern().SeitenDaten;
        if (aktiv >= 1 && static_cast<size_t>(aktiv) < daten.size())
            (void)SpieleSeitenklang(daten[static_cast<size_t>(aktiv)].Seitenklang);
    }
}

}  // namespace

Effektsteuerung EffektsteuerungFuer(album::Effektart art)
{
    switch (art) {
    case album::Effektart::AnimatedGif:
        return {"uscGifFx", "GifFx.uscGifFx"};
    case album::Effektart::Lake:
        return {"uscLakeFx", "LakeFx.uscLakeFx"};
    case album::Effektart::Snow:
    case album::Effektart::Rain:
        return {"uscRainFx", "RainFx.uscRainFx"};
    case album::Effektart::UnderWater:
        return {"uscWaterFx", "WaterFx.uscWaterFx"};
    case album::Effektart::Pano:
        return {"uscPanoFx", "PanoFx.uscPanoFx"};
    case album::Effektart::Keine:
        break;
    }
    return {};
}

int32_t TropfenAnzahl(double dichte, float breite, float hoehe, bool schnee)
{
    return platform::Runde32(dichte * double{breite} * double{hoehe} / 1000.0 / (schnee ? 1.0 : 11.0));
}

void SetzePlaymode(album::Flag modus)
{
    if (aufschub().halter > 0) {
        aufschub().modus = modus;
        return;
    }
    static bool laeuft = false;
    if (laeuft)
        return;
    // The last switch asked for holds: one to edit mode drops one that waits for pictures.
    Seitenbau& bau = seitenbau();
    bau.SpielmodusWartet = false;
    if (modus != 0) {
        const auto& status = album::kern().SeitenStatus;
        for (size_t i = 1; i < status.size(); ++i)
            if (const Seitenflaeche* f = status[i].Frei == 0 ? FlaecheVon(static_cast<int32_t>(i)) : nullptr;
                f && f->Lader().LaedtElemente()) {
                bau.SpielmodusWartet = true;
                pruefeWartenden();
                return;
            }
    }
    laeuft = true;
    schalteAlle(modus != 0);
    laeuft = false;
}

SpielmoduswechselAmEnde::SpielmoduswechselAmEnde() { ++aufschub().halter; }

SpielmoduswechselAmEnde::~SpielmoduswechselAmEnde()
{
    Aufschub& a = aufschub();
    if (--a.halter > 0 || !a.modus)
        return;
    const album::Flag modus = *a.modus;
    a.modus.reset();
    SetzePlaymode(modus);
}

}  // namespace seiten
