/*
 * Builds fully populated records, from a font up to a complete album, with values computed from a
 * number, so that a field lost or swapped in a round trip shows up as a difference. The builders
 * nest: the album takes its two templates from the page builder, which calls the element builders,
 * and these fill their fonts and blocks through shared helpers. No state is kept between calls, so
 * the same number gives an equal record again and a test can build its expected value afresh.
 */
#include "AlbumFixture.h"

#include <string>

namespace testhilfe {

using namespace album;

namespace {

// The letters outside ASCII take several bytes each in UTF-8, so a wrong conversion or a length
// counted in characters changes the string. text("Font", 1) gives "Font Ä€✓ 1".
std::string text(const char* was, int n)
{
    return std::string(was) + " Ä€✓ " + std::to_string(n);
}

// The seven values fit into a stride of ten, so blocks with neighbouring numbers share none: n = 2
// gives -20 to -26, n = 3 gives -30 to -36.
void fuelleBlock(tElementBlock& b, int n)
{
    for (int i = 0; i < 7; ++i) {
        b.Zahl[static_cast<size_t>(i)] = -n * 10 - i;
        b.Text[static_cast<size_t>(i)] = text("Blocktext", n * 10 + i);
    }
    b.ZahlListe1 = {n, -n, 0x7FFFFFFF};
    b.ZahlListe2 = {n + 1};
    // The empty string stands in the middle, so a reader that dropped it would shift the entry
    // behind it.
    b.TextListe1 = {text("L1a", n), "", text("L1c", n)};
    b.TextListe2 = {text("L2", n)};
}

void fuelleBlock(tElementBlockMitSchrift& b, int n)
{
    // The cast picks the overload for the base part. Without it the call would choose this same
    // function again and never end.
    fuelleBlock(static_cast<tElementBlock&>(b), n);
    b.Schrift = Schrift(n + 7);
}

}  // namespace

tSchrift Schrift(int n)
{
    // -1 and 1 both count as True but differ as numbers, so turning a flag into a plain yes or no
    // on the way would be noticed.
    return tSchrift{0x00102030 + n, text("Font", n), 8 + n, static_cast<Flag>(-1), 1, static_cast<Flag>(n)};
}

tBildElement Bild(int n)
{
    tBildElement e;
    e.Oben = static_cast<int16_t>(-n);
    e.Links = static_cast<int16_t>(n + 1);
    // 32767 here and -32768 below are the two ends of the 16-bit range.
    e.Breite = 32767;
    e.Hoehe = static_cast<int16_t>(n + 3);
    e.Bilddatei = "/bilder/" + text("bild", n) + ".jpg";
    e.Frei = 0;
    e.Link = text("http://x/?a=1&b=2", n);
    e.Proportional = 1;  // raw: any non-zero counts as True
    e.OriginalBreite = static_cast<int16_t>(n + 4);
    e.OriginalHoehe = -32768;
    fuelleBlock(e.Block, n);
    return e;
}

tTextElement TextElement(int n)
{
    tTextElement e;
    e.Oben = static_cast<int16_t>(n);
    e.Links = static_cast<int16_t>(n + 1);
    e.Breite = static_cast<int16_t>(n + 2);
    e.Hoehe = static_cast<int16_t>(n + 3);
    // Line break and angle brackets must come back as they are: the file stores the text raw, not
    // as HTML.
    e.Eingabetext = text("Zeile 1\r\nZeile 2 <script>", n);
    e.Frei = 0;
    e.Schrift = Schrift(n + 1);
    e.Hyperlink = "<inhalt>";
    // The offset sets this block apart from the one of Bild(n): for n = 1 its numbers start at
    // -1010 instead of -10.
    fuelleBlock(e.Block, n + 100);
    return e;
}

tSuchElement Suche(int n)
{
    tSuchElement e;
    e.Oben = static_cast<int16_t>(n + 5);
    e.Links = static_cast<int16_t>(n + 6);
    e.Breite = static_cast<int16_t>(n + 7);
    e.Hoehe = static_cast<int16_t>(n + 8);
    e.Eingabetext = text("Suche", n);
    e.Frei = 0;
    e.Schrift = Schrift(n + 2);
    e.Hyperlink = text("Seite", n);
    fuelleBlock(e.Block, n + 200);
    return e;
}

tPanoramaElement Panorama(int n)
{
    tPanoramaElement e;
    e.Oben = static_cast<int16_t>(n);
    e.Links = static_cast<int16_t>(n + 1);
    e.Breite = static_cast<int16_t>(n + 2);
    e.Hoehe = static_cast<int16_t>(n + 3);
    e.Frei = 0;
    e.Reserve = {1, -2, 3};
    // The reader limits both values to 20, so they must stay within that to come back unchanged.
    e.MaxBild = 20;
    e.AktuellesBild = 7;
    for (int b = 0; b < kPanoramaBilder; ++b) {
        auto& bild = e.Panoramabilder[static_cast<size_t>(b)];
        // Gives each picture a number of its own: picture 3 of Panorama(2) gets 203.
        const int m = n * 100 + b;
        bild.BildURL = "/pano/" + text("p", m) + ".jpg";
        bild.AltBild = text("alt", m);
        for (int h = 0; h < kHotspots; ++h) {
            const auto k = static_cast<size_t>(h);
            bild.HotX1[k] = static_cast<int16_t>(m + h);
            bild.HotY1[k] = static_cast<int16_t>(-m - h);
            bild.HotX2[k] = static_cast<int16_t>(m * 2 + h);
            bild.HotY2[k] = static_cast<int16_t>(h - 1000);
            // Every third hotspot gets -1 and the others their own index: -1, 1, 2, -1 and so on.
            bild.HotZiel[k] = static_cast<int16_t>(h % 3 == 0 ? -1 : h);
        }
        bild.Rundum = static_cast<Flag>(b % 2 ? -1 : 1);
        bild.Reserve = static_cast<int16_t>(b);
        bild.ZoomStart = std::to_string(1.5 + b);
        bild.XStart = -m;
        bild.YStart = m * 3;
        bild.NextBild = b + 1;
        // From the second picture on the value no longer fits into 16 bits, so a field stored too
        // narrow would be caught.
        bild.NextZeit = 65535 + b;
        fuelleBlock(bild.Block, m);
    }
    e.Reserve2 = -7;
    fuelleBlock(e.Block, n + 300);
    return e;
}

tSeite VolleSeite(int n)
{
    tSeite s;
    s.Hintergrundbild = "/bilder/" + text("papier", n) + ".jpg";
    s.Hintergrundfarbe = 0x00ABCDEF + n;
    s.Navigation.BildZurueck = "/n/" + text("zurück", n);
    s.Navigation.BildInhalt = "/n/" + text("inhalt", n);
    s.Navigation.BildVor = "/n/" + text("vor", n);
    fuelleBlock(s.Navigation.Block, n + 400);
    // Elements count from 1. The default entry fills index 0 in this list and the ones below, and
    // Panorama(n) lands at index 1.
    s.Panoramen = {tPanoramaElement{}, Panorama(n), Panorama(n + 1)};
    s.Bilder = {tBildElement{}, Bild(n), Bild(n + 1)};
    // The second picture is marked free but keeps its contents, and both have to survive the round
    // trip.
    s.Bilder[2].Frei = -1;
    s.Texte = {tTextElement{}, TextElement(n), TextElement(n + 1)};
    s.Seitenklang = "/klang/" + text("lied", n) + ".mid";
    s.Reihenfolge = {tReihenfolge{}, {1, "text"}, {1, "Bild"}, {0, ""}, {1, "spherama"}, {2, "panorama"}};
    s.Suchmaschinen = {tSuchElement{}, Suche(n), Suche(n + 1)};
    s.Titel = text("Titel", n);
    s.Beschreibung = std::string(65535, 'x');  // the longest string a file holds
    return s;
}

tAlbum VollesAlbum()
{
    tAlbum a;
    a.Albumname = "Urlaub 2026 – Süd";
    // The names are distinct and free of path parts, because the reader replaces others and the
    // comparison would fail. The last entry has neither file nor folder.
    a.Seitenliste = {tSeitenEintrag{}, {"Seite1", "Seite1.apg", "/alben/urlaub/", 0},
                     {"Über uns", "Über uns.apg", "/alben/andere/", 0}, {"Neu", "", "", 0}};
    a.Seitenanzahl = 3;
    a.Geaendert = 0;
    a.Albumpfad = "/alben/urlaub/";
    a.Albumdatei = "urlaub.apr";
    a.Schriften = {"t1", "t2", Schrift(1), Schrift(2), 5, -1, Schrift(3), Schrift(4), Schrift(5)};
    // Different numbers for the two templates, so that mixing them up cannot go unnoticed.
    a.Seitenvorlage = VolleSeite(1);
    a.Umschlagvorlage = VolleSeite(2);
    a.RelBezugErlaubt = -1;
    a.RelPfad = "/alben/";
    // The sizes, counts and qualities from here on lie within the limits the reader applies, so
    // none of them is changed on reading.
    a.BildIndexBreite = 101;
    a.BildIndexHoehe = 102;
    a.BildIndexSpalten = 6;
    a.LetzterHTMLOrdner = "/export/";
    a.EinfuegenBildHoehe = 301;
    a.EinfuegenBildBreite = 501;
    a.EinfuegenOriginalgroesse = -1;
    a.EinfuegenAbstandX = 10;
    a.EinfuegenAbstandY = 11;
    a.EinfuegenProReihe = 4;
    a.EinfuegenWieAnsicht = 1;
    a.EinfuegenNameUnten = -1;
    a.EinfuegenInReihen = 2;
    a.EinfuegenMaxBreiteAn = -1;
    a.EinfuegenMaxBreite = 801;
    a.LadenVerkleinert = -1;
    a.HTMLVerkleinern = 3;
    a.VollbildImNeuenFenster = -1;
    a.Seitenverhaeltnis = 4;
    a.LinkAufVerkleinertesBild = -1;
    a.HTMLJpegQualitaet = 91;
    a.HTMLMailJpegQualitaet = 66;
    a.StandardMailOeffnen = 5;
    a.BildIndexJpegQualitaet = 92;
    a.MailIgnorEndungen = ".avi;.mov";
    a.MailIgnorGroesse = 2048;
    a.Reserve1 = "r1";
    a.Reserve2 = "r2";
    a.LetzterMailOrdner = "/mail/";
    a.MenueHintergrund = 0xA00000;
    a.MenueText = 0x00FFFF;
    a.MenueHover = -1;
    // One flag per page plus index 0, so four for three pages. The reader cuts a longer list to
    // this length.
    a.ExportAuslassen = {0, -1, 0, 1};
    return a;
}

}  // namespace testhilfe
