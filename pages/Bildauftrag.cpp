#include "pages/Bildauftrag.h"

#include <optional>

#include "imaging/BildDurchDib.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/DeckendesBild.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

int32_t feldzahl(const std::string& text) { return platform::Runde32(platform::Val(text)); }

// The picture of the order's file: read through `fd`, the file its judgement opened, where it
// could be opened; else by its path, where the environment may look for it elsewhere. With
// `fuer`, read for the one size it is drawn at.
imaging::Leseergebnis lies(const Bildauftrag& a, int fd, const imaging::Verkleinerung* fuer = nullptr)
{
    return fd >= 0 ? imaging::LadeBildAus(fd, a.datei, a.umgebung, fuer) : imaging::LadeBildDatei(a.datei, a.umgebung, fuer);
}

// The colour under the transparent parts of the order's picture: the frame's (white without one).
int32_t grundfarbe(const Bildauftrag& a)
{
    return a.gerahmt ? feldzahl(a.T.Farbe) : 0xFFFFFF;
}

// Draws the order's picture at its size: `quelle` when the file was read (nullptr when it could
// not be, `ausgang` saying how its read ended), else the JPEG decoded already or decoded now,
// reduced (from `fd` as `lies` reads).
Bildergebnis zeichneSkaliert(const Bildauftrag& a, int fd, const platform::PicturePtr& quelle, bool gelesen,
                             imaging::Leseausgang ausgang)
{
    const int32_t breite = a.breite;
    const int32_t hoehe = a.hoehe;
    const album::Rahmenangabe& T = a.T;
    const album::Effektangabe& E = a.E;
    imaging::cDIBSection leinwand;
    if (breite < 1 || hoehe < 1 || !leinwand.Create(breite, hoehe))
        return {nullptr, true};
    const bool gerahmt = a.gerahmt;
    const int32_t t = a.rahmen;
    imaging::cDIBSection eigenes;
    imaging::cDIBSection& bild = a.vorgelesen ? *a.vorgelesen : eigenes;
    // Transparent parts of the picture show the frame's colour under them (white without a frame).
    const int32_t grund = grundfarbe(a);
    // The picture is drawn from as it came; the lake draws into it, so it gets a copy of the caller's.
    if (gelesen && (!a.geladen || E.Art != album::Effektart::Lake))
        bild.TeileMitPicture(quelle, grund);
    else if (gelesen)
        bild.CreateFromPicture(quelle, grund);
    else if (!a.vorgelesen && !(fd >= 0 ? imaging::LoadJPGVerkleinertAus(bild, fd, a.minBreite, a.minHoehe)
                                        : imaging::LoadJPGVerkleinert(bild, a.datei, a.minBreite, a.minHoehe))) {
        const imaging::Leseergebnis ganz = lies(a, fd);
        ausgang = ganz.ausgang;
        bild.CreateFromPicture(ganz.bild, grund);
    }
    const int32_t w0 = bild.hdc() ? bild.Width() : 0;
    const int32_t h0 = bild.hdc() ? bild.Height() : 0;
    // Nothing of the file: no picture at all, where the page shows the element's box and the name.
    if (w0 <= 0 || h0 <= 0)
        return {nullptr, false, ausgang == imaging::Leseausgang::Bild ? imaging::Leseausgang::KeinBild : ausgang};
    int32_t fortschritt = 0;
    if (E.Art == album::Effektart::Lake && w0 > 0 && h0 > 0) {
        const int32_t h2 = platform::Runde32((h0 + 1) / 2.0);
        imaging::cDIBSection streifen;
        if (streifen.Create(w0, h2)) {
            const int32_t s = platform::Runde32(2.0 * h2 * platform::Val(E.Werte[1]) / 100.0);
            bild.StretchPicture(streifen.hdc(), 0, 0, w0, h2, 0, 0, w0, s);
            streifen.PaintPicture(bild.hdc(), 0, 0);
            streifen.effectWaves(6, 1, fortschritt);
            streifen.PaintPicture(bild.hdc(), 0, h2);
        }
    }
    if (!gerahmt) {
        if (w0 > 0 && h0 > 0)
            bild.StretchPicture(leinwand.hdc(), 0, 0, breite, hoehe, 0, 0, w0, h0);
        return {leinwand.GibAlsPicture(), false, ausgang};
    }
    imaging::cDIBSection rahmen;
    if (rahmen.Create(breite, hoehe)) {
        if (a.textur)
            imaging::ZeigeBildDurchDib(rahmen, T.Textur, a.umgebung);
        else
            rahmen.effectFarbflaeche(feldzahl(T.Farbe));
        rahmen.effectRahmen(feldzahl(T.Licht), feldzahl(T.Schatten), t, 1, fortschritt);
        rahmen.PaintPicture(leinwand.hdc(), 0, 0);
    }
    if (w0 > 0 && h0 > 0)
        bild.StretchPicture(leinwand.hdc(), t, t, breite - 2 * t, hoehe - 2 * t, 0, 0, w0, h0);
    return {leinwand.GibAlsPicture(), false, ausgang};
}

Bildergebnis zeichne(const Bildauftrag& auftrag, int fd)
{
    if (!auftrag.skaliert && auftrag.geladen)
        return {auftrag.geladen};
    if (!auftrag.skaliert) {
        imaging::Leseergebnis gelesen = lies(auftrag, fd);
        return {std::move(gelesen.bild), false, gelesen.ausgang};
    }
    if (auftrag.vorgelesen)
        return zeichneSkaliert(auftrag, fd, nullptr, false, imaging::Leseausgang::Bild);
    // A JPEG is decoded reduced while it is drawn; any other file is read first, for the size it is
    // drawn at where its reader can, so that a transparent picture can go whole.
    const bool gelesen = auftrag.geladen || !IstJpegName(auftrag.datei);
    imaging::Leseergebnis quelle;
    quelle.bild = auftrag.geladen;
    quelle.ausgang = imaging::Leseausgang::Bild;
    if (!auftrag.geladen && gelesen) {
        const std::optional<imaging::Verkleinerung> fuer = LeseFuer(auftrag);
        quelle = lies(auftrag, fd, fuer ? &*fuer : nullptr);
    }
    if (auftrag.ganzWennDurchsichtig && quelle.bild && quelle.bild->alpha) {
        Bildergebnis ergebnis{quelle.bild, false, quelle.ausgang};
        ergebnis.durchsichtigGanz = true;
        return ergebnis;
    }
    return zeichneSkaliert(auftrag, fd, quelle.bild, gelesen, quelle.ausgang);
}

}  // namespace

std::optional<imaging::Verkleinerung> LeseFuer(const Bildauftrag& a)
{
    const int32_t rand = a.gerahmt ? a.rahmen : 0;
    const platform::Bildgroesse innen{a.breite - 2 * rand, a.hoehe - 2 * rand};
    if (!a.skaliert || a.E.Art == album::Effektart::Lake || innen.breite < 1 || innen.hoehe < 1)
        return std::nullopt;
    return imaging::Verkleinerung{innen, grundfarbe(a), a.ganzWennDurchsichtig};
}

bool IstJpegName(const std::string& datei)
{
    const std::string e4 = platform::Endung(datei);
    return e4 == ".jpg" || e4 == "jpeg";
}

Bildergebnis ZeichneBild(const Bildauftrag& auftrag)
{
    // What the page reads of a file itself is the judgement of the file in that state, which an
    // album save or an export then takes instead of reading it again: it is read through the one
    // descriptor the judgement looks at.
    const bool ausDatei = !auftrag.geladen && !(auftrag.skaliert && auftrag.vorgelesen);
    const imaging::Leseurteil urteil(ausDatei ? auftrag.datei : std::string());
    Bildergebnis ergebnis = zeichne(auftrag, urteil.Fd());
    if (!ergebnis.ungueltigeGroesse)
        urteil.Merke(ergebnis.ausgang);
    // A transparent picture goes to the box as it is, which keeps its transparency.
    if (auftrag.fuerBox && ergebnis.bild && ergebnis.bild->art == platform::Picture::Art::Bitmap && !ergebnis.bild->alpha)
        if (platform::PicturePtr form = platform::DeckendesBild(ergebnis.bild))
            ergebnis.bild = std::move(form);
    return ergebnis;
}

}  // namespace seiten
