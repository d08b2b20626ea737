#include "pages/Aktivierung.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QPalette>

#include "album/Eingabe.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "imaging/BildDurchDib.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
#include "pages/Vorgelesen.h"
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

// Late-bound writes whose failure the activation passes over, as the control reports it itself.
void setze(QObject* o, const char* name, const QVariant& wert) { (void)steuerung::Setze(o, QString::fromLatin1(name), wert); }

std::string endung3(const std::string& datei)
{
    std::string e = datei.size() >= 3 ? datei.substr(datei.size() - 3) : datei;
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char z) { return std::tolower(z); });
    return e;
}

int32_t zahl(const std::string& text) { return platform::Runde32(platform::Val(text)); }

// A picture file as the page loads it whole: the one read ahead, else the file.
platform::PicturePtr ladeBildDatei(const std::string& datei)
{
    if (platform::PicturePtr bild = NimmVorgelesenesBild(datei))
        return bild;
    return imaging::LadeBildDatei(datei);
}

// The scaled way: the picture drawn at its display size onto a canvas, with the static lake
// reflection and the dynamic frame. Returns the drawn picture; `fehler` names what failed.
platform::PicturePtr zeichneSkaliert(album::tBildElement& b, const std::vector<std::string>& T,
                                     const std::vector<std::string>& E, const platform::PicturePtr& geladen,
                                     std::string& fehler)
{
    const Zeichenmass mass = ZeichenmassVon(b);
    const int32_t a = mass.breite;
    const int32_t h = mass.hoehe;
    b.BildbreiteText() = std::to_string(a);
    b.BildhoeheText() = std::to_string(h);
    b.Bildbreite() = a;
    b.Bildhoehe() = h;

    imaging::cDIBSection leinwand;
    if (a < 1 || h < 1 || !leinwand.Create(a, h)) {
        fehler = album::Text("Ungültige Bildgröße ", "Invalid picture size ") + std::to_string(a) + " x " +
                 std::to_string(h);
        return {};
    }
    const bool gerahmt = album::HatRahmen(b.RahmenTag());
    const int32_t t = mass.rahmen;
    // Transparent parts of the picture show the frame's colour under them (white without a frame).
    std::unique_ptr<imaging::cDIBSection> vorgelesen =
        geladen ? nullptr : NimmVorgelesenesJpeg(b.Bilddatei, mass.minBreite, mass.minHoehe);
    imaging::cDIBSection gelesen;
    imaging::cDIBSection& bild = vorgelesen ? *vorgelesen : gelesen;
    if (geladen)
        bild.CreateFromPicture(geladen, gerahmt ? zahl(T[3]) : 0xFFFFFF);
    else if (!vorgelesen && !imaging::LoadJPGVerkleinert(bild, b.Bilddatei, mass.minBreite, mass.minHoehe))
        bild.CreateFromPicture(ladeBildDatei(b.Bilddatei), gerahmt ? zahl(T[3]) : 0xFFFFFF);
    const int32_t w0 = bild.hdc() ? bild.Width() : 0;
    const int32_t h0 = bild.hdc() ? bild.Height() : 0;
    int32_t fortschritt = 0;
    if (E[0] == "Lake" && w0 > 0 && h0 > 0) {
        const int32_t h2 = platform::Runde32((h0 + 1) / 2.0);
        imaging::cDIBSection streifen;
        if (streifen.Create(w0, h2)) {
            const int32_t s = platform::Runde32(2.0 * h2 * platform::Val(E[2]) / 100.0);
            bild.StretchPicture(streifen.hdc(), 0, 0, w0, h2, 0, 0, w0, s);
            streifen.PaintPicture(bild.hdc(), 0, 0);
            streifen.effectWaves(6, 1, fortschritt);
            streifen.PaintPicture(bild.hdc(), 0, h2);
        }
    }
    if (!gerahmt) {
        if (w0 > 0 && h0 > 0)
            bild.StretchPicture(leinwand.hdc(), 0, 0, a, h, 0, 0, w0, h0);
        return leinwand.GibAlsPicture();
    }
    imaging::cDIBSection rahmen;
    if (rahmen.Create(a, h)) {
        const std::string& textur = T[4];
        if (!textur.empty() && textur != "None" && album::Existiert(textur, true))
            imaging::ZeigeBildDurchDib(rahmen, textur);
        else
            rahmen.effectFarbflaeche(zahl(T[3]));
        rahmen.effectRahmen(zahl(T[1]), zahl(T[2]), t, 1, fortschritt);
        rahmen.PaintPicture(leinwand.hdc(), 0, 0);
    }
    if (w0 > 0 && h0 > 0)
        bild.StretchPicture(leinwand.hdc(), t, t, a - 2 * t, h - 2 * t, 0, 0, w0, h0);
    return leinwand.GibAlsPicture();
}

}  // namespace

Zeichenmass ZeichenmassVon(const album::tBildElement& b)
{
    Zeichenmass m;
    int32_t a = zahl(b.BildbreiteText());
    int32_t h = zahl(b.BildhoeheText());
    if (int64_t{a} * h == 0) {
        a = b.Breite;
        h = b.Hoehe;
    }
    if (b.Proportional != 0) {
        const album::BildMass mass = album::BerechneBildGroesse(a, h, b.OriginalBreite, b.OriginalHoehe, 0, false);
        a = mass.breite;
        h = mass.hoehe;
    }
    m.breite = a;
    m.hoehe = h;
    // A frame at least half as wide as the picture would leave no inner rectangle: it is
    // narrowed so that one pixel of the picture stays.
    const std::vector<std::string> T = album::RahmenFelder(b.RahmenTag());
    m.rahmen = album::HatRahmen(b.RahmenTag()) ? std::clamp(zahl(T[0]), 0, (std::min(a, h) - 1) / 2) : 0;
    // A JPEG is decoded no larger than it is shown. The lake's waves are measured in the picture's
    // own pixels, so a lake picture is decoded in full to keep its look.
    if (album::TagFelder(b.EffektTag())[0] != "Lake") {
        m.minBreite = a - 2 * m.rahmen;
        m.minHoehe = h - 2 * m.rahmen;
    }
    return m;
}

bool SpeichereTexte(int16_t slot, int32_t n)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    album::tTextElement* t = seite ? elementVon(seite->Texte, n) : nullptr;
    Textfeld* label = flaeche ? flaeche->Label1(n) : nullptr;
    if (!t || !label)
        return false;
    QFont schrift = SchriftVon(t->Schrift);
    QPalette farben = label->palette();
    const album::tAlbumSchriften& album = album::kern().AlbumDaten.Schriften;
    if (!t->Hyperlink.empty()) {
        label->SetzeMousePointer(99);
        schrift.setUnderline(true);
        farben.setColor(QPalette::WindowText, platform::AlsQColor(album.LinkformatAktiv != 0 ? album.LinkNeu.Farbe : 0xFF0000));
    } else {
        label->SetzeMousePointer(1);
        farben.setColor(QPalette::WindowText, platform::AlsQColor(t->Schrift.Farbe));
    }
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
    label->show();
    label->move(t->Links, t->Oben);
    if (t->Anzeigetext().empty())
        t->Anzeigetext() = t->Eingabetext;
    SpeichereTexte(slot, n);
    flaeche->SetzAnker("Text", n, 0);
    return true;
}

bool AktiviereBild(int16_t slot, int32_t n, album::Flag& /*flag*/)
{
    Seitenflaeche* flaeche = FlaecheVon(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    album::tBildElement* b = seite ? elementVon(seite->Bilder, n) : nullptr;
    steuerung::Steuerelement* box = flaeche ? flaeche->Image1(n) : nullptr;
    if (!b || !box)
        return false;
    const std::vector<std::string> T = album::RahmenFelder(b->RahmenTag());
    const std::vector<std::string> E = album::TagFelder(b->EffektTag());

    setze(box, "iIndex", n);
    box->show();
    box->setGeometry(b->Links, b->Oben, std::max<int>(b->Breite, 0), std::max<int>(b->Hoehe, 0));

    const QString datei = q(b->Bilddatei);
    if (flaeche->BildTag(n) != datei) {
        const std::string endung = endung3(b->Bilddatei);
        if (E[0] == "AnyGif" || endung == "gif") {
            QVariantList argumente{datei};
            (void)steuerung::Rufe(box, QStringLiteral("LoadImage_FromFile"), argumente);
        } else if (endung == "ico" || endung == "wmf" || endung == "emf") {
            (void)steuerung::SetzeRef(box, QStringLiteral("Picture"),
                                      QVariant::fromValue(imaging::LadeBildDatei(b->Bilddatei)));
        } else if (album::HatRahmen(b->RahmenTag()) || album::kern().AlbumDaten.LadenVerkleinert != 0) {
            // A picture with transparent parts and nothing drawn around it goes to the box whole,
            // which draws it over the page; JPEGs have no transparency and are decoded reduced.
            const std::string e4 = platform::Endung(b->Bilddatei);
            const bool jpeg = e4 == ".jpg" || e4 == "jpeg";
            const platform::PicturePtr geladen = jpeg ? nullptr : ladeBildDatei(b->Bilddatei);
            std::string fehler;
            const platform::PicturePtr bild = geladen && geladen->alpha && !album::HatRahmen(b->RahmenTag()) && E[0] != "Lake"
                                                  ? geladen
                                                  : zeichneSkaliert(*b, T, E, geladen, fehler);
            (void)steuerung::SetzeRef(box, QStringLiteral("Picture"), QVariant::fromValue(bild));
            if (!fehler.empty())
                album::ZeigeMeldung(album::Text("Fehler beim Aktivieren des Bildes aufgetreten.",
                                                "Error while activating the Picture.") +
                                        std::string("\r\r") + fehler,
                                    16, album::Text("Fehler", "Error"));
        } else {
            (void)steuerung::SetzeRef(box, QStringLiteral("Picture"), QVariant::fromValue(ladeBildDatei(b->Bilddatei)));
        }
    }

    flaeche->SetzeBildTag(n, datei);
    setze(box, "ScaleMethod", 4);
    setze(box, "AutoRedraw", false);
    setze(box, "Aspectratio", b->Proportional != 0);
    if (b->Drehwinkel() == 0) {
        setze(box, "RotateEnabled", false);
        setze(box, "Rotation", 0);
    } else {
        QVariant an;
        if (steuerung::Hole(box, QStringLiteral("RotateEnabled"), an) || !an.toBool())
            setze(box, "RotateEnabled", true);
        setze(box, "Rotation", b->Drehwinkel());
        b->Links = platform::Saettige16(box->x());
        b->Oben = platform::Saettige16(box->y());
        b->Breite = platform::Saettige16(box->width());
        b->Hoehe = platform::Saettige16(box->height());
    }
    const int32_t breite = zahl(b->BildbreiteText());
    const int32_t hoehe = zahl(b->BildhoeheText());
    if (breite != 0 && hoehe != 0) {
        setze(box, "Image_Height", hoehe);
        setze(box, "Image_Width", breite);
    }
    flaeche->calcEckPointsImage(n);
    flaeche->calcAutoSizeImage(n);
    flaeche->SetImageSize(n);
    if (seitenbau().Werkzeug != "Bilder" && seitenbau().Werkzeug != "Bild")
        flaeche->SetzAnker("Bild", n, 0);
    return true;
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
    flaeche->SetzAnker("Suchmaschine", n, 0);
    setze(feld, "Playmode", seitenbau().Playmodus != 0);
    setze(feld, "Sprache", q(album::kern().ProgrammOptionen.Sprache));
    return true;
}

}  // namespace seiten
