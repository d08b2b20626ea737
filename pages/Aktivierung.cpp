#include "pages/Aktivierung.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QPalette>
#include <QPointer>

#include "album/Eingabe.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Linkansicht.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Bildauftrag.h"
#include "pages/Bildlader.h"
#include "pages/Medienbericht.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
#include "pages/Vorgelesen.h"
#include "pages/seitenfenster/Einfuegen.h"
#include "platform/Farbwert.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

template <typename Liste>
auto* elementVon(Liste& liste, int32_t n)
{
    return n >= 1 && static_cast<size_t>(n) < liste.size() ? &liste[static_cast<size_t>(n)] : nullptr;
}

QString q(const std::string& text) { return QString::fromStdString(text); }

std::string endung3(const std::string& datei)
{
    std::string e = datei.size() >= 3 ? datei.substr(datei.size() - 3) : datei;
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char z) { return std::tolower(z); });
    return e;
}

int32_t zahl(const std::string& text) { return platform::Runde32(platform::Val(text)); }

// The scaled way's order for picture b; `geladen` is the picture already read, nullptr to read the file.
Bildauftrag skalierterAuftrag(const album::tBildElement& b, const album::Rahmenangabe& T,
                              const album::Effektangabe& E, platform::PicturePtr geladen)
{
    const Zeichenmass mass = ZeichenmassVon(b);
    Bildauftrag auftrag;
    auftrag.datei = b.Bilddatei;
    auftrag.skaliert = true;
    auftrag.geladen = std::move(geladen);
    auftrag.T = T;
    auftrag.E = E;
    auftrag.gerahmt = T.An();
    auftrag.textur = auftrag.gerahmt && !T.Textur.empty() && T.Textur != "None" && album::Existiert(T.Textur, true);
    auftrag.breite = mass.breite;
    auftrag.hoehe = mass.hoehe;
    auftrag.rahmen = mass.rahmen;
    auftrag.minBreite = mass.minBreite;
    auftrag.minHoehe = mass.minHoehe;
    auftrag.umgebung = album::Ladeumgebung();
    return auftrag;
}

// How the box draws the record's picture: scale method, aspect, rotation and drawn size.
void stelleBoxEin(steuerung::Steuerelement& box, album::tBildElement& b)
{
    steuerung::SetzeStill(&box, "ScaleMethod", 4);
    steuerung::SetzeStill(&box, "AutoRedraw", false);
    steuerung::SetzeStill(&box, "Aspectratio", b.Proportional != 0);
    if (b.Drehwinkel() == 0) {
        steuerung::SetzeStill(&box, "RotateEnabled", false);
        steuerung::SetzeStill(&box, "Rotation", 0);
    } else {
        QVariant an;
        if (steuerung::Hole(&box, QStringLiteral("RotateEnabled"), an) || !an.toBool())
            steuerung::SetzeStill(&box, "RotateEnabled", true);
        steuerung::SetzeStill(&box, "Rotation", b.Drehwinkel());
    }
    const platform::Bildgroesse gezeichnet = b.Zeichengroesse();
    if (gezeichnet.breite != 0 && gezeichnet.hoehe != 0) {
        steuerung::SetzeStill(&box, "Image_Height", gezeichnet.hoehe);
        steuerung::SetzeStill(&box, "Image_Width", gezeichnet.breite);
    }
}

// Hands the order's result to the box; a canvas that could not be made is reported.
void setzeErgebnis(steuerung::Steuerelement& box, const Bildauftrag& auftrag, const Bildergebnis& ergebnis)
{
    (void)steuerung::SetzeRef(&box, QStringLiteral("Picture"), QVariant::fromValue(ergebnis.bild));
    if (ergebnis.ungueltigeGroesse)
        album::ZeigeMeldung(album::Text("Fehler beim Aktivieren des Bildes aufgetreten.",
                                        "Error while activating the Picture.") +
                                std::string("\r\r") + album::Text("Ungültige Bildgröße ", "Invalid picture size ") +
                                std::to_string(auftrag.breite) + " x " + std::to_string(auftrag.hoehe),
                            album::Stil::Stopp, album::Text("Fehler", "Error"));
}

// Records the drawn size of a picture that could have gone whole once it is known to be drawn at it.
void vermerkeGezeichnet(album::tBildElement& b, const Bildauftrag& auftrag, const Bildergebnis& ergebnis)
{
    if (auftrag.ganzWennDurchsichtig && !ergebnis.durchsichtigGanz)
        b.SetzeSkaliertGezeichnet({auftrag.breite, auftrag.hoehe});
}

}  // namespace

Zeichenmass ZeichenmassVon(const album::tBildElement& b)
{
    Zeichenmass m;
    auto [a, h] = b.Zeichengroesse();
    if (int64_t{a} * h == 0) {
        a = b.Breite;
        h = b.Hoehe;
    }
    if (b.Proportional != 0) {
        const platform::Bildgroesse mass =
            album::BerechneBildGroesse(a, h, b.OriginalBreite, b.OriginalHoehe, 0, false).groesse;
        a = mass.breite;
        h = mass.hoehe;
    }
    m.breite = a;
    m.hoehe = h;
    // A frame at least half as wide as the picture would leave no inner rectangle: it is
    // narrowed so that one pixel of the picture stays.
    const album::Rahmenangabe& T = b.Rahmenangaben();
    m.rahmen = T.An() ? std::clamp(zahl(T.Dicke), 0, (std::min(a, h) - 1) / 2) : 0;
    // A JPEG is decoded no larger than it is shown. The lake's waves are measured in the picture's
    // own pixels, so a lake picture is decoded in full to keep its look.
    if (b.Effektangaben().Art != album::Effektart::Lake) {
        m.minBreite = a - 2 * m.rahmen;
        m.minHoehe = h - 2 * m.rahmen;
    }
    return m;
}

bool ZeichnetSkaliert(const album::tBildElement& b)
{
    return b.Rahmenangaben().An() || album::kern().AlbumDaten.LadenVerkleinert != 0;
}

platform::PicturePtr ZeichneAusGanzemBild(const album::tBildElement& b, const platform::PicturePtr& ganz)
{
    return ZeichneBild(skalierterAuftrag(b, b.Rahmenangaben(), b.Effektangaben(), ganz)).bild;
}

namespace {

// The colour of a linked text, as the web album writes it too.
QColor linkfarbe()
{
    return platform::AlsQColor(album::Linkfarbe(album::kern().AlbumDaten.Schriften));
}

}  // namespace

bool SpeichereTexte(int16_t slot, int32_t n)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    album::tTextElement* t = seite ? elementVon(seite->Texte, n) : nullptr;
    Textfeld* label = flaeche ? flaeche->Label1(n) : nullptr;
    if (!t || !label)
        return false;
    // A link in the album's link colour, underlined, as the web album writes it.
    const album::tSchrift gezeigt = album::GezeigteSchrift(*t, album::kern().AlbumDaten.Schriften);
    const QFont schrift = SchriftVon(gezeigt);
    QPalette farben = label->palette();
    label->SetzeMousePointer(t->Hyperlink.empty() ? 1 : 99);
    farben.setColor(QPalette::WindowText, platform::AlsQColor(gezeigt.Farbe));
    label->setPalette(farben);
    label->SetzeCaption(q(t->Anzeigetext()));
    label->setFont(schrift);
    label->Passe();
    t->Oben = platform::Saettige16(label->y());
    t->Links = platform::Saettige16(label->x());
    t->Hoehe = platform::Saettige16(label->height());
    t->Breite = platform::Saettige16(label->width());
    return true;
}

bool AktiviereText(int16_t slot, int32_t n)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    album::tTextElement* t = seite ? elementVon(seite->Texte, n) : nullptr;
    Textfeld* label = flaeche ? flaeche->Label1(n) : nullptr;
    if (!t || !label)
        return false;
    label->move(t->Links, t->Oben);
    if (t->Anzeigetext().empty())
        t->Anzeigetext() = t->Eingabetext;
    SpeichereTexte(slot, n);
    // Shown once it has its caption, font and size: a label shown first is sized to nothing by Qt
    // and repainted with each step.
    label->show();
    flaeche->SetzAnker(album::Elementart::Text, n, 0);
    return true;
}

namespace {

// A picture placed with a click instead of a drag has an empty box: it takes the picture's own
// size (with its frame), shrunk in proportion where it is larger than the visible page.
void gibLeeremKastenBildgroesse(const Seitenflaeche& flaeche, album::tBildElement& b, const album::Rahmenangabe& T)
{
    if ((b.Breite > 0 && b.Hoehe > 0) || b.OriginalBreite <= 0 || b.OriginalHoehe <= 0)
        return;
    const int32_t rand = T.An() ? 2 * std::max(zahl(T.Dicke), 0) : 0;
    const double massstab = flaeche.ZoomProzent() > 0 ? flaeche.ZoomProzent() / 100.0 : 1.0;
    const Sichtbereich sicht = flaeche.Sicht();
    const platform::Bildgroesse g =
        album::BerechneBildGroesse(std::max(platform::Runde32(sicht.skalaBreite / massstab), 1),
                                   std::max(platform::Runde32(sicht.skalaHoehe / massstab), 1), b.OriginalBreite + rand,
                                   b.OriginalHoehe + rand, 0, true)
            .groesse;
    b.Breite = platform::Saettige16(std::max(g.breite, 1));
    b.Hoehe = platform::Saettige16(std::max(g.hoehe, 1));
}

// The order that reads the record's picture for its box: the plain way for GIFs, the "AnyGif"
// effect, icons and metafiles (whole, at no drawn size), the scaled way where the record asks for
// it, else the plain way.
Bildauftrag auftragFuer(album::tBildElement& b, const album::Rahmenangabe& T, const album::Effektangabe& E)
{
    const std::string endung = endung3(b.Bilddatei);
    Bildauftrag auftrag;
    if (E.Art == album::Effektart::AnimatedGif || endung == "gif" || endung == "ico" || endung == "wmf" ||
        endung == "emf" || !ZeichnetSkaliert(b)) {
        auftrag.umgebung = album::Ladeumgebung();
    } else {
        auftrag = skalierterAuftrag(b, T, E, nullptr);
        // A picture with transparent parts and nothing drawn around it goes to the box whole,
        // which draws it over the page, and leaves the drawn size as the record has it; JPEGs
        // have no transparency and are decoded reduced.
        auftrag.ganzWennDurchsichtig = !IstJpegName(b.Bilddatei) && !T.An() && E.Art != album::Effektart::Lake;
        if (!auftrag.ganzWennDurchsichtig)
            b.SetzeSkaliertGezeichnet({auftrag.breite, auftrag.hoehe});
    }
    auftrag.datei = b.Bilddatei;
    auftrag.fuerBox = true;
    return auftrag;
}

// Steps that follow the picture: the box's scale method, aspect, rotation and drawn size, the
// record's box where the picture is turned, and its corners and drawn size from what the box
// draws.
void zeigeBild(Seitenflaeche& flaeche, steuerung::Steuerelement& box, album::tBildElement& b, int32_t n)
{
    stelleBoxEin(box, b);
    if (b.Drehwinkel() != 0) {
        b.Links = platform::Saettige16(box.x());
        b.Oben = platform::Saettige16(box.y());
        b.Breite = platform::Saettige16(box.width());
        b.Hoehe = platform::Saettige16(box.height());
    }
    flaeche.PasseBildAn(n);
}

// Shows picture n; with `neu` its file is loaded though the box shows it already, from `eigenes`
// where that fits, else from what the page read ahead, else from the file.
bool aktiviereBild(int16_t slot, int32_t n, bool neu, Vorleseablage* eigenes)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    album::tBildElement* b = seite ? elementVon(seite->Bilder, n) : nullptr;
    steuerung::Steuerelement* box = flaeche ? flaeche->Image1(n) : nullptr;
    if (!b || !box)
        return false;
    const album::Rahmenangabe T = b->Rahmenangaben();
    const album::Effektangabe E = b->Effektangaben();
    gibLeeremKastenBildgroesse(*flaeche, *b, T);

    steuerung::SetzeStill(box, "iIndex", n);
    box->show();
    box->setGeometry(b->Links, b->Oben, std::max<int>(b->Breite, 0), std::max<int>(b->Hoehe, 0));

    const QString datei = q(b->Bilddatei);
    // Whether the box's drawn size waits for the picture: the record does not hold it yet, or a
    // picture that may go whole is drawn at another size than the record's.
    bool groesseFolgt = false;
    if (neu || flaeche->BildTag(n) != datei) {
        Bildauftrag auftrag = auftragFuer(*b, T, E);
        // What was read of this file before (for the picture dialog, or ahead by the insertion of
        // many pictures), if it fits.
        Vorleseablage& vorgelesen = eigenes ? *eigenes : flaeche->Vorgelesenes();
        if (auftrag.skaliert && IstJpegName(auftrag.datei))
            auftrag.vorgelesen = vorgelesen.NimmVorgelesenesJpeg(auftrag.datei, auftrag.minBreite, auftrag.minHoehe);
        else
            auftrag.geladen = vorgelesen.NimmVorgelesenesBild(auftrag.datei, LeseFuer(auftrag));
        const platform::Bildgroesse gezeichnet = b->Zeichengroesse();
        groesseFolgt = gezeichnet.breite <= 0 || gezeichnet.hoehe <= 0 ||
                       (auftrag.ganzWennDurchsichtig && gezeichnet != platform::Bildgroesse{auftrag.breite, auftrag.hoehe});
        // The box is placed now and shows the element's box until its picture comes from the
        // workers; the steps that follow the picture run then (and now, where its size is known).
        flaeche->ZeigeBildLesend(n);
        const QPointer<steuerung::Steuerelement> ziel(box);
        flaeche->Lader().Lade(n, auftrag, [ziel, n, flaeche, auftrag](Bildergebnis ergebnis) {
            album::tSeite* jetzt = album::SeiteImSlot(flaeche->Slot());
            album::tBildElement* bild = jetzt ? elementVon(jetzt->Bilder, n) : nullptr;
            if (!ziel || !bild || flaeche->Image1(n) != ziel.data())
                return;
            vermerkeGezeichnet(*bild, auftrag, ergebnis);
            setzeErgebnis(*ziel, auftrag, ergebnis);
            const bool ganz = ergebnis.ausgang == imaging::Leseausgang::Bild;
            if (ergebnis.bild || ganz)
                flaeche->ZeigeBildGelesen(n);
            else
                flaeche->ZeigeBildFehlt(n, auftrag.datei);
            zeigeBild(*flaeche, *ziel, *bild, n);
            if (!ganz)
                medienbericht().Unlesbar(flaeche->Slot(), auftrag.datei, ergebnis.ausgang);
        });
    }

    flaeche->SetzeBildTag(n, datei);
    // A box whose drawn size comes with its picture takes its scale method (which locks the drawn
    // size) only after the picture.
    if (!groesseFolgt)
        zeigeBild(*flaeche, *box, *b, n);
    if (seitenbau().Werkzeug != seitenfenster::kBilder && seitenbau().Werkzeug != seitenfenster::kBild)
        flaeche->SetzAnker(album::Elementart::Bild, n, 0);
    return true;
}

}  // namespace

bool AktiviereBild(int16_t slot, int32_t n, album::Flag& /*flag*/)
{
    return aktiviereBild(slot, n, false, nullptr);
}

bool LadeBildNeu(int16_t slot, int32_t n, std::optional<VorgelesenesBild> gelesen)
{
    if (!gelesen)
        return aktiviereBild(slot, n, true, nullptr);
    Vorleseablage eigenes;
    eigenes.SetzeVorgelesen(std::move(gelesen));
    return aktiviereBild(slot, n, true, &eigenes);
}

void PasseAnOptionenAn(int16_t slot)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    const album::tSeite* seite = album::SeiteImSlot(slot);
    if (!flaeche || !seite)
        return;
    for (size_t n = 1; n < seite->Texte.size(); ++n) {
        Textfeld* label = flaeche->Label1(static_cast<int32_t>(n));
        if (seite->Texte[n].Frei != 0 || seite->Texte[n].Hyperlink.empty() || !label)
            continue;
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, linkfarbe());
        label->setPalette(farben);
    }
    for (size_t n = 1; n < seite->Suchmaschinen.size(); ++n)
        if (Suchfeld* feld = flaeche->SuchMaschine(static_cast<int32_t>(n)); feld && seite->Suchmaschinen[n].Frei == 0)
            steuerung::SetzeStill(feld, "Sprache", q(album::kern().ProgrammOptionen.Sprache));
    for (int32_t n = 1; n <= flaeche->ObergrenzePanorbit1(); ++n)
        if (steuerung::Steuerelement* panorama = flaeche->Panorbit1(n))
            panorama->setzeEnglisch(album::Englisch());
}

bool AktiviereSuchmaschine(int16_t slot, int32_t n)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    const album::tSuchElement* e = seite ? elementVon(seite->Suchmaschinen, n) : nullptr;
    Suchfeld* feld = flaeche ? flaeche->SuchMaschine(n) : nullptr;
    if (!e || !feld)
        return false;
    // No event pump between place and size: a rebuild it let in would unload this very field.
    feld->show();
    feld->setGeometry(e->Links, e->Oben, std::max<int>(e->Breite, 0), std::max<int>(e->Hoehe, 0));
    flaeche->SetzAnker(album::Elementart::Suchmaschine, n, 0);
    GibSpielUndSprache(*feld);
    return true;
}

void GibSpielUndSprache(Suchfeld& feld)
{
    steuerung::SetzeStill(&feld, "Playmode", seitenbau().Playmodus != 0);
    steuerung::SetzeStill(&feld, "Sprache", q(album::kern().ProgrammOptionen.Sprache));
}

}  // namespace seiten
