/*
 * Gives each record type an overload that hands its members to the archive one after another, with
 * no name, count or version beside them, so a member is known by its position alone. Members go in
 * as modifiable references, which lets the same walk fill a record or read it out. A member that
 * is itself a record is handed over whole, and the archive decides how to go into it. Adding,
 * dropping or moving a call therefore shifts everything after it in stored data.
 */
#pragma once
// The member order of every stored record. Reading, writing and measuring all walk a record
// through these functions, so the three can never disagree. An archive `a` is called once per
// member, in file order: a(member).

#include "album/Optionen.h"
#include "album/Seite.h"

namespace album {

template <class A> void Felder(A& a, tSchrift& s)
{
    a(s.Farbe); a(s.Schriftart); a(s.Groesse); a(s.Fett); a(s.Kursiv); a(s.Unterstrichen);
}

template <class A> void Felder(A& a, tElementBlock& b)
{
    a(b.Zahl); a(b.ZahlListe1); a(b.ZahlListe2); a(b.Text); a(b.TextListe1); a(b.TextListe2);
}

template <class A> void Felder(A& a, tElementBlockMitSchrift& b)
{
    // The base's six members go straight into this record, then the font as the seventh call.
    // Without the cast the call would pick this same overload again and never end.
    Felder(a, static_cast<tElementBlock&>(b));
    a(b.Schrift);
}

template <class A> void Felder(A& a, tNavigation& n)
{
    // Back, contents, forward; the options record keeps its three navigation pictures in another
    // order: forward, back, contents.
    a(n.BildZurueck); a(n.BildInhalt); a(n.BildVor); a(n.Block);
}

template <class A> void Felder(A& a, tBildElement& e)
{
    // Top comes before left here, as in the other page elements, while the options store the tool
    // window's left before its top.
    a(e.Oben); a(e.Links); a(e.Breite); a(e.Hoehe); a(e.Bilddatei); a(e.Frei); a(e.Link);
    a(e.Proportional); a(e.OriginalBreite); a(e.OriginalHoehe); a(e.Block);
}

template <class A> void Felder(A& a, tTextElement& e)
{
    a(e.Oben); a(e.Links); a(e.Breite); a(e.Hoehe); a(e.Eingabetext); a(e.Frei); a(e.Schrift);
    a(e.Hyperlink); a(e.Block);
}

template <class A> void Felder(A& a, tSuchElement& e)
{
    a(e.Oben); a(e.Links); a(e.Breite); a(e.Hoehe); a(e.Eingabetext); a(e.Frei); a(e.Schrift);
    a(e.Hyperlink); a(e.Block);
}

template <class A> void Felder(A& a, tPanoramaBild& b)
{
    // The hot area goes as x1, y1, x2, y2, so each corner stays together.
    a(b.BildURL); a(b.AltBild); a(b.HotX1); a(b.HotY1); a(b.HotX2); a(b.HotY2); a(b.HotZiel);
    a(b.Rundum); a(b.Reserve); a(b.ZoomStart); a(b.XStart); a(b.YStart); a(b.NextBild);
    a(b.NextZeit); a(b.Block);
}

template <class A> void Felder(A& a, tPanoramaElement& e)
{
    a(e.Oben); a(e.Links); a(e.Breite); a(e.Hoehe); a(e.Frei); a(e.Reserve); a(e.MaxBild);
    a(e.AktuellesBild); a(e.Panoramabilder); a(e.Reserve2); a(e.Block);
}

template <class A> void Felder(A& a, tReihenfolge& r)
{
    a(r.ElementNr); a(r.Art);
}

template <class A> void Felder(A& a, tSeite& s)
{
    a(s.Hintergrundbild); a(s.Hintergrundfarbe); a(s.Navigation); a(s.Panoramen); a(s.Bilder);
    a(s.Texte); a(s.Seitenklang); a(s.Reihenfolge); a(s.Suchmaschinen); a(s.Titel);
    a(s.Beschreibung);
}

// The same seven members, in the same order, that open tSeite; it ends before Reihenfolge. The two
// lists are separate, so a change to one does not reach the other.
template <class A> void Felder(A& a, tSeiteAlt& s)
{
    a(s.Hintergrundbild); a(s.Hintergrundfarbe); a(s.Navigation); a(s.Panoramen); a(s.Bilder);
    a(s.Texte); a(s.Seitenklang);
}

template <class A> void Felder(A& a, tSeitenEintrag& e)
{
    a(e.Seitenname); a(e.Dateiname); a(e.Ordner); a(e.Slot);
}

template <class A> void Felder(A& a, tAlbumSchriften& s)
{
    a(s.Text1); a(s.Text2); a(s.Ueberschrift); a(s.NormalerText); a(s.Reserve);
    a(s.LinkformatAktiv); a(s.LinkNeu); a(s.LinkBesucht); a(s.LinkAktiv);
}

template <class A> void Felder(A& a, tAlbum& x)
{
    a(x.Albumname); a(x.Seitenliste); a(x.Seitenanzahl); a(x.Geaendert); a(x.Albumpfad);
    a(x.Albumdatei); a(x.Schriften); a(x.Seitenvorlage); a(x.Umschlagvorlage);
    a(x.RelBezugErlaubt); a(x.RelPfad); a(x.BildIndexBreite); a(x.BildIndexHoehe);
    // The insert size goes height first, unlike the index size just before it, which goes width
    // first.
    a(x.BildIndexSpalten); a(x.LetzterHTMLOrdner); a(x.EinfuegenBildHoehe);
    a(x.EinfuegenBildBreite); a(x.EinfuegenOriginalgroesse); a(x.EinfuegenAbstandX);
    a(x.EinfuegenAbstandY); a(x.EinfuegenProReihe); a(x.EinfuegenWieAnsicht);
    a(x.EinfuegenNameUnten); a(x.EinfuegenInReihen); a(x.EinfuegenMaxBreiteAn);
    a(x.EinfuegenMaxBreite); a(x.LadenVerkleinert); a(x.HTMLVerkleinern);
    a(x.VollbildImNeuenFenster); a(x.Seitenverhaeltnis); a(x.LinkAufVerkleinertesBild);
    a(x.HTMLJpegQualitaet); a(x.HTMLMailJpegQualitaet); a(x.StandardMailOeffnen);
    a(x.BildIndexJpegQualitaet); a(x.MailIgnorEndungen); a(x.MailIgnorGroesse); a(x.Reserve1);
    a(x.Reserve2); a(x.LetzterMailOrdner); a(x.MenueHintergrund); a(x.MenueText);
    a(x.MenueHover); a(x.ExportAuslassen);
}

template <class A> void Felder(A& a, tKopfdaten& k)
{
    a(k.Kennung); a(k.Kontakt);
}

template <class A> void Felder(A& a, tOptionen& o)
{
    // The number in a Frei name is its place in the walk: Frei15 is the 15th call, Frei30 the
    // 30th. These fields must stay, since they hold the places of those behind them.
    a(o.Frei1); a(o.StandardDateidialog); a(o.Frei3); a(o.ScrollEinheitH); a(o.ScrollEinheitV);
    a(o.AlbumOrdner); a(o.Startdatei); a(o.LiveMove); a(o.WerkzeugOffen);
    a(o.WerkzeugSchwebend); a(o.HintergrundKopieren); a(o.NavigationKopieren);
    a(o.SpeicherFreigeben); a(o.AssistentNichtZeigen); a(o.Frei15); a(o.Hinweis); a(o.Frei17);
    a(o.WerkzeugLinks); a(o.WerkzeugOben); a(o.WerkzeugSeite); a(o.Frei21);
    a(o.RasterBreite); a(o.RasterHoehe); a(o.Frei24); a(o.Frei25); a(o.Frei26);
    a(o.NaviBildVor); a(o.NaviBildZurueck); a(o.NaviBildInhalt); a(o.Frei30);
    a(o.AssistentVorlage); a(o.LetztesAlbum); a(o.Sprache); a(o.Frei34); a(o.Frei35);
    a(o.Frei36); a(o.RasterBenutzen); a(o.RasterZeigen);
}

}  // namespace album
