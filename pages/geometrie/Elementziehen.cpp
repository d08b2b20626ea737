/*
 * Turns press, move and release on a handle into new geometry for the selected elements, and runs
 * arrow keys through the same three steps. The press stores the start point, each element's start
 * geometry and a copy of the page; a move works from these, and the release writes the controls'
 * geometry back and reports real changes through the hooks. The selection object carries the drag
 * state between calls, so a move or release without a press changes no element. Every step ends in
 * BerechneAnker, which tells the caller where the handles belong.
 */
#include "pages/geometrie/Elementziehen.h"

#include "album/Elementtags.h"
#include "album/Kern.h"
#include "pages/geometrie/Bildpunkte.h"
#include "pages/geometrie/Griffe.h"
#include "pages/geometrie/Textziehen.h"
#include "pages/geometrie/Ziehen.h"
#include "platform/Zahlen.h"

namespace geometrie {

using album::Elementart;

namespace {

// Whether element nr of that kind is the same record in both pages (false when either lacks it).
bool gleichesElement(const album::tSeite& a, const album::tSeite& b, Elementart art, size_t nr)
{
    // A number beyond either list counts as different, so the release treats such an element as
    // changed.
    const auto gleich = [nr](const auto& x, const auto& y) { return nr < x.size() && nr < y.size() && x[nr] == y[nr]; };
    switch (art) {
    case Elementart::Bild:
        return gleich(a.Bilder, b.Bilder);
    case Elementart::Text:
        return gleich(a.Texte, b.Texte);
    case Elementart::Panorama:
        return gleich(a.Panoramen, b.Panoramen);
    case Elementart::Suchmaschine:
        return gleich(a.Suchmaschinen, b.Suchmaschinen);
    case Elementart::Keine:
        break;
    }
    return false;
}

constexpr double kNeuladeband = 1.1;

Steuerlage lageAus(const album::tBildElement& b)
{
    return Steuerlage{static_cast<double>(b.Links), static_cast<double>(b.Oben), static_cast<double>(b.Breite),
                      static_cast<double>(b.Hoehe)};
}

// A template because pictures, texts, panoramas and search elements are separate record types that
// share these four member names.
template <class T> void schreibeLage(T& record, const Steuerlage& l)
{
    record.Oben = platform::Runde16(l.Top);
    record.Links = platform::Runde16(l.Left);
    record.Hoehe = platform::Runde16(l.Height);
    record.Breite = platform::Runde16(l.Width);
}

}  // namespace

bool MussNeuLaden(const album::tBildElement& bild, bool ladenVerkleinert, double breite, double hoehe)
{
    if (!bild.Rahmenangaben().An() && !ladenVerkleinert)
        return false;
    const platform::Bildgroesse gezeichnet = bild.SkaliertGezeichnet();
    // Zero means that no fitted size is recorded. Without this test 0 would lie below the band for
    // every positive width, and each release would ask for a reload.
    if (gezeichnet.breite == 0)
        return false;
    const double w = gezeichnet.breite, h = gezeichnet.hoehe;
    // For a fitted width of 1000 the control may be about 910 to 1100 wide without a reload: at
    // 1200, 1000 < 1090.9 holds, and at 900, 1000 > 990 holds. The height is tested the same way,
    // and one side outside the band is enough.
    return h < hoehe / kNeuladeband || w < breite / kNeuladeband || h > hoehe * kNeuladeband || w > breite * kNeuladeband;
}

// Selection and controls are held by reference and must outlive this object.
Elementziehen::Elementziehen(int16_t slot, Seitenauswahl& auswahl, IElementsteuerung& steuerung)
    : mSlot(slot), mAuswahl(auswahl), mSteuerung(steuerung)
{
}

album::tSeite& Elementziehen::seite() const
{
    return album::kern().SeitenDaten.at(static_cast<size_t>(mSlot));
}

bool Elementziehen::Fokus_MouseDown(float x, float y, tEckPunkt zeiger)
{
    // A second press would overwrite the start values and the page copy with half-dragged ones,
    // and the release would then compare against the wrong state.
    if (mAuswahl.ZiehenAktiv)
        return false;
    if (mAuswahl.PerTastatur) {
        mAuswahl.StartX = platform::Runde32(x);
        mAuswahl.StartY = platform::Runde32(y);
    } else {
        mMauspunkt = zeiger;
        mAuswahl.StartX = zeiger.X;
        mAuswahl.StartY = zeiger.Y;
    }
    mAuswahl.ZiehenAktiv = true;
    const auto& s = seite();
    // Copied before any element moves. The release compares against it and hands it to
    // VorherMerken.
    mSeiteVorher = s;
    // Entry 0 is not an element; every loop over the list starts at 1.
    for (size_t i = 1; i < mAuswahl.MarkierteElemente.size(); ++i) {
        auto& e = mAuswahl.MarkierteElemente[i];
        if (!ElementVorhanden(s, e.ElementTyp, e.ElementNr) || !mSteuerung.Vorhanden(e.ElementTyp, e.ElementNr))
            continue;
        const Steuerlage l = mSteuerung.Lage(e.ElementTyp, e.ElementNr);
        e.StartLeft = platform::Runde32(l.Left);
        e.StartTop = platform::Runde32(l.Top);
        e.StartWidth = platform::Runde32(l.Width);
        e.StartHeight = platform::Runde32(l.Height);
        if (e.ElementTyp == Elementart::Bild) {
            // StartBild and EckPunkte exist once for the whole selection, so with several pictures
            // the last one wins. Only a resize reads StartBild, and Fokus_MouseMove forces the
            // centre handle as soon as more than one element is selected.
            mAuswahl.StartBild = mSteuerung.Bildgroesse(e.ElementNr);
            // The resize keeps the opposite handle where these points put it.
            calcEckPointsImage(s.Bilder[static_cast<size_t>(e.ElementNr)], mAuswahl.StartBild, mAuswahl.EckPunkte);
        }
        if (!LiveMove)
            mSteuerung.SetzeSichtbar(e.ElementTyp, e.ElementNr, false);
    }
    if (LiveMove)
        return false;
    // The outline starts from the rectangle that BerechneAnker last stored.
    mAuswahl.ZiehRahmen = mAuswahl.AuswahlRechteck;
    return true;
}

std::optional<Ankerung> Elementziehen::Fokus_MouseMove(int16_t& index, float x, float y, tEckPunkt zeiger)
{
    // Key gestures bypass the filter for repeated points, since two equal key presses deliver the
    // same coordinates and both must count.
    if (mAuswahl.PerTastatur) {
        mMauspunkt = tEckPunkt{platform::Runde32(x), platform::Runde32(y)};
    } else {
        mMauspunkt = zeiger;
        if (x == static_cast<float>(mAuswahl.LetztesX) && y == static_cast<float>(mAuswahl.LetztesY))
            return std::nullopt;
        mAuswahl.LetztesX = platform::Runde32(x);
        mAuswahl.LetztesY = platform::Runde32(y);
    }
    if (mAuswahl.Anzahl() > 1)
        index = kMittelgriff;
    if (!mAuswahl.ZiehenAktiv)
        return std::nullopt;

    // Subtracted in 64 bits, as two distant 32-bit values could overflow. A press at 100 and a
    // pointer at 130 give 30, measured from the press and not from the previous move.
    const int32_t dX = platform::Saettige32(int64_t{mMauspunkt.X} - mAuswahl.StartX);
    const int32_t dY = platform::Saettige32(int64_t{mMauspunkt.Y} - mAuswahl.StartY);
    const auto& s = seite();
    // Starts false on each move and is then handed from one text to the next, so a text's result
    // influences the texts after it in the list.
    bool ausgleich = false;
    const size_t anzahl = mAuswahl.MarkierteElemente.size();
    for (size_t k = 1; k < anzahl; ++k) {
        const tMarkierung e = mAuswahl.MarkierteElemente[k];
        if (!ElementVorhanden(s, e.ElementTyp, e.ElementNr) || !mSteuerung.Vorhanden(e.ElementTyp, e.ElementNr))
            continue;
        if (e.ElementTyp == Elementart::Bild) {
            zieheBild(e, index, dX, dY);
        } else if (e.ElementTyp == Elementart::Text) {
            zieheText(e, index, dX, dY, ausgleich);
        } else if (e.ElementTyp == Elementart::Panorama || e.ElementTyp == Elementart::Suchmaschine) {
            // Only the control moves here; the record of these two kinds takes the new place in
            // loslassen.
            const Steuerlage jetzt = mSteuerung.Lage(e.ElementTyp, e.ElementNr);
            mSteuerung.SetzeLage(e.ElementTyp, e.ElementNr, ZieheRechteck(e, index, dX, dY, jetzt, Raster));
        }
    }
    const Ankerung anker = BerechneAnker();
    if (!LiveMove && anker.Art != Ankerart::Keine)
        mAuswahl.ZiehRahmen = anker.Rechteck;
    return anker;
}

// Works on the record itself during the drag, not just on the control. By the release the record
// has already changed, which is why the state before the drag must come from mSeiteVorher.
void Elementziehen::zieheBild(const tMarkierung& e, int griff, int32_t dX, int32_t dY)
{
    auto& bild = seite().Bilder[static_cast<size_t>(e.ElementNr)];
    if (griff == kMittelgriff) {
        VerschiebeBild(bild, e, dX, dY, Raster);
        calcEckPointsImage(bild, mSteuerung.Bildgroesse(e.ElementNr), mAuswahl.EckPunkte);
        Steuerlage l = mSteuerung.Lage(Elementart::Bild, e.ElementNr);
        // A shift changes the place alone, so the control keeps its width and height.
        l.Left = bild.Links;
        l.Top = bild.Oben;
        mSteuerung.SetzeLage(Elementart::Bild, e.ElementNr, l);
        return;
    }
    if (griff < 0 || griff > 7)
        return;
    // Start minus pointer, the opposite sign of dX and dY: a pointer 30 to the right of the press
    // gives -30.
    const int32_t sx = platform::Saettige32(int64_t{mAuswahl.StartX} - mMauspunkt.X);
    const int32_t sy = platform::Saettige32(int64_t{mAuswahl.StartY} - mMauspunkt.Y);
    const platform::Bildgroesse neu = ZieheBildgriff(bild, mAuswahl.EckPunkte, griff, sx, sy,
                                                     mSteuerung.Drehung(e.ElementNr), mAuswahl.StartBild);
    mSteuerung.SetzeBildgroesse(e.ElementNr, neu);
    mSteuerung.SetzeLage(Elementart::Bild, e.ElementNr, lageAus(bild));
}

void Elementziehen::zieheText(const tMarkierung& e, int griff, int32_t dX, int32_t dY, bool& ausgleich)
{
    auto& text = seite().Texte[static_cast<size_t>(e.ElementNr)];
    Textlabel label = mSteuerung.Label(e.ElementNr);
    ausgleich = ZieheText(text, label, e, griff, dX, dY, ausgleich, Raster, mSteuerung.Messer(e.ElementNr));
    mSteuerung.SetzeLabel(e.ElementNr, label);
}

std::optional<Ankerung> Elementziehen::Fokus_MouseUp()
{
    if (!mAuswahl.ZiehenAktiv)
        return std::nullopt;
    // Cleared before the hooks run, so a further release arriving meanwhile returns at the test
    // above.
    mAuswahl.ZiehenAktiv = false;
    // While the elements are released, a hook that calls SetzAnker gets nothing back. The lock
    // must be lifted before the last line, or the final anchoring would come back empty too.
    mAuswahl.AnkerGesperrt = true;
    const size_t anzahl = mAuswahl.MarkierteElemente.size();
    for (size_t i = 1; i < anzahl; ++i)
        loslassen(mAuswahl.MarkierteElemente[i]);
    mAuswahl.AnkerGesperrt = false;
    return SetzAnker(mAuswahl.FokusTyp, mAuswahl.FokusNr, -1);
}

void Elementziehen::loslassen(const tMarkierung& e)
{
    auto& s = seite();
    // A deleted element still in the list: its record is free and its control gone.
    if (!ElementVorhanden(s, e.ElementTyp, e.ElementNr) || !mSteuerung.Vorhanden(e.ElementTyp, e.ElementNr))
        return;
    // Runs before it is known whether anything changed, so an unmoved element gets this call but
    // no NeuUndo.
    if (Haken.VorherMerken)
        Haken.VorherMerken(e.ElementTyp, e.ElementNr, mSeiteVorher);
    const auto nr = static_cast<size_t>(e.ElementNr);
    const Steuerlage l = mSteuerung.Lage(e.ElementTyp, e.ElementNr);
    if (e.ElementTyp == Elementart::Bild) {
        auto& bild = s.Bilder[nr];
        schreibeLage(bild, l);
        if (MussNeuLaden(bild, album::kern().AlbumDaten.LadenVerkleinert != 0, l.Width, l.Height) && Haken.AktiviereBild)
            Haken.AktiviereBild(e.ElementNr);
        mSteuerung.SetzeSichtbar(Elementart::Bild, e.ElementNr, true);
        // Record and drawn size are read again here because AktiviereBild may have run in between.
        calcEckPointsImage(seite().Bilder[nr], mSteuerung.Bildgroesse(e.ElementNr), mAuswahl.EckPunkte);
    } else if (e.ElementTyp == Elementart::Text) {
        auto& text = s.Texte[nr];
        schreibeLage(text, l);
        text.Schrift.Groesse = platform::Runde32(mSteuerung.Label(e.ElementNr).Schriftgroesse);
        mSteuerung.SetzeSichtbar(Elementart::Text, e.ElementNr, true);
    } else if (e.ElementTyp == Elementart::Panorama) {
        schreibeLage(s.Panoramen[nr], l);
        mSteuerung.SetzeSichtbar(Elementart::Panorama, e.ElementNr, true);
    } else {
        schreibeLage(s.Suchmaschinen[nr], l);
        mSteuerung.SetzeSichtbar(Elementart::Suchmaschine, e.ElementNr, true);
    }
    // A press and release that moved nothing (a click on the selected element, the second click
    // of a double click) changes nothing and is no step to undo.
    if (gleichesElement(s, mSeiteVorher, e.ElementTyp, nr))
        return;
    auto& k = album::kern();
    // The page flag needs a status entry for this slot; the album flag is set either way.
    if (static_cast<size_t>(mSlot) < k.SeitenStatus.size())
        k.SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
    if (Haken.NeuUndo)
        Haken.NeuUndo(e.ElementTyp, e.ElementNr);
}

Tastenwirkung Elementziehen::Fokus_KeyDown(int16_t keyCode, int16_t shift, std::optional<Ankerung>& anker)
{
    // The namespace is needed: the bare name would find this member function instead of the free
    // one that interprets the key.
    const Tastenwirkung w = geometrie::Fokus_KeyDown(keyCode, shift, mAuswahl.FokusTyp, Raster);
    const bool liveMove = LiveMove;
    // A key gesture is over within this call, so it runs live whatever the setting, without hiding
    // elements or starting an outline. The former value is put back at the end, so no path may
    // return before that.
    LiveMove = true;
    if (w.art == Tastenwirkung::Art::Geste) {
        mAuswahl.PerTastatur = true;
        int16_t griff = static_cast<int16_t>(w.griff);
        Fokus_MouseDown(kGestenStart, kGestenStart, {});
        // Set between press and move: the page copy still holds the former mode, while the move
        // already works with the new one.
        if (w.textSkalieren && ElementVorhanden(seite(), Elementart::Text, mAuswahl.FokusNr))
            seite().Texte[static_cast<size_t>(mAuswahl.FokusNr)].Groessenmodus() = 1;
        Fokus_MouseMove(griff, w.x, w.y, {});
        anker = Fokus_MouseUp();
        mAuswahl.PerTastatur = false;
    } else if (w.art == Tastenwirkung::Art::Drehen && ElementVorhanden(seite(), Elementart::Bild, mAuswahl.FokusNr)
               && mSteuerung.Vorhanden(Elementart::Bild, mAuswahl.FokusNr)) {
        const int32_t nr = mAuswahl.FokusNr;
        auto& bild = seite().Bilder[static_cast<size_t>(nr)];
        // The record takes the angle the box accepted, not the one requested. The drawn size is
        // read only after the turn, then the points follow from it, the upright box from the
        // points, and the control from that box.
        bild.Drehwinkel() = mSteuerung.SetzeDrehung(nr, platform::Saettige32(int64_t{bild.Drehwinkel()} + w.grad));
        const platform::Bildgroesse mass = mSteuerung.Bildgroesse(nr);
        calcEckPointsImage(bild, mass, mAuswahl.EckPunkte);
        calcAutoSizeImage(bild, mAuswahl.EckPunkte);
        mSteuerung.SetzeLage(Elementart::Bild, nr, lageAus(bild));
        bild.SetzeZeichengroesse(mass);
        anker = BerechneAnker();
    }
    LiveMove = liveMove;
    return w;
}

std::optional<Ankerung> Elementziehen::SetzAnker(Elementart typ, int32_t bi, int16_t shift)
{
    if (!mAuswahl.SetzAnker(typ, bi, shift))
        return std::nullopt;
    return BerechneAnker();
}

// With no usable element left the result is Ankerart::Keine, and AuswahlRechteck keeps its last
// value.
Ankerung Elementziehen::BerechneAnker()
{
    const auto& s = seite();
    std::vector<Steuerlage> lagen;
    for (size_t i = 1; i < mAuswahl.MarkierteElemente.size(); ++i) {
        const auto& e = mAuswahl.MarkierteElemente[i];
        if (ElementVorhanden(s, e.ElementTyp, e.ElementNr) && mSteuerung.Vorhanden(e.ElementTyp, e.ElementNr))
            lagen.push_back(mSteuerung.Lage(e.ElementTyp, e.ElementNr));
    }
    const auto rechteck = calcAuswahlRechteck(lagen);
    if (!rechteck)
        return Ankerung{};
    mAuswahl.AuswahlRechteck = *rechteck;
    const Ankerart art = mAuswahl.Anker();
    // A picture alone also gets fresh EckPunkte, since its handles sit on them. If its record or
    // control is gone, the plain rectangle is used.
    if (art == Ankerart::Bild && ElementVorhanden(s, Elementart::Bild, mAuswahl.FokusNr)
        && mSteuerung.Vorhanden(Elementart::Bild, mAuswahl.FokusNr)) {
        const int32_t nr = mAuswahl.FokusNr;
        calcEckPointsImage(s.Bilder[static_cast<size_t>(nr)], mSteuerung.Bildgroesse(nr), mAuswahl.EckPunkte);
        const Steuerlage l = mSteuerung.Lage(Elementart::Bild, nr);
        return Ankerung{Ankerart::Bild, platform::Pixelrechteck{platform::Runde32(l.Left), platform::Runde32(l.Top),
                                                           platform::Runde32(l.Width), platform::Runde32(l.Height)}};
    }
    return Ankerung{Ankerart::Rechteck, *rechteck};
}

}  // namespace geometrie
