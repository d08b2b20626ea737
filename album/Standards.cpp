/*
 * Fills an album record with built-in options, text styles and two page templates. `LadeStandards`
 * sets the plain values itself and takes the compound ones from the helpers `schrift` and
 * `standardSeite`. The templates get their picture paths from `kern().Programmpfad` and the button
 * names from `StandardKnopfbilder`, so the program folder and the language must be set before the
 * call.
 */
#include "album/Standards.h"

#include "album/Kern.h"

namespace album {

namespace {

// Colours have red in the lowest byte and blue in the third: 0xFF0000 is blue, 0x0000FF red.
// Without a colour the text is black.
tSchrift schrift(int32_t groesse, Flag fett = kFalsch, int32_t farbe = 0)
{
    return tSchrift{farbe, "Arial", groesse, fett, kFalsch, kFalsch};
}

tSeite standardSeite()
{
    const auto& programm = kern().Programmpfad;
    tSeite seite;  // element lists hold only their placeholder
    seite.Hintergrundbild = programm + "Standard-Papier.jpg";
    seite.Hintergrundfarbe = 0xFFFFFF;
    // The language is read once here: a template filled earlier keeps its button names when the
    // language changes later.
    const Standardknoepfe knoepfe = StandardKnopfbilder(Englisch());
    seite.Navigation.BildZurueck = programm + knoepfe.Zurueck;
    seite.Navigation.BildInhalt = programm + knoepfe.Inhalt;
    seite.Navigation.BildVor = programm + knoepfe.Vor;
    return seite;
}

}  // namespace

Standardknoepfe StandardKnopfbilder(bool englisch)
{
    if (englisch)
        return {"ButtonBack.jpg", "ButtonContents.jpg", "ButtonNext.jpg"};
    return {"ButtonZurück.jpg", "ButtonInhalt.jpg", "ButtonVor.jpg"};
}

// The three words stand in the same order as the pictures of `StandardKnopfbilder`, since both
// fill the struct by position.
Standardknoepfe KnopfWoerter(bool englisch)
{
    if (englisch)
        return {"Back", "Contents", "Next"};
    return {"Zurück", "Inhalt", "Vor"};
}

void LadeStandards(tAlbum& album)
{
    album.RelBezugErlaubt = kWahr;
    album.BildIndexBreite = 100;
    album.BildIndexHoehe = 100;
    album.BildIndexSpalten = 5;
    album.HTMLJpegQualitaet = 90;
    album.HTMLMailJpegQualitaet = 65;
    album.BildIndexJpegQualitaet = 90;
    album.MenueHintergrund = 0xA00000;  // red 0, green 0, blue 160
    album.MenueText = 0x00FFFF;         // yellow
    album.MenueHover = 0xFFFFFF;
    album.EinfuegenAbstandX = 9;
    album.EinfuegenAbstandY = 9;
    album.LadenVerkleinert = kWahr;
    album.HTMLVerkleinern = kWahr;
    album.EinfuegenBildBreite = 500;
    album.EinfuegenBildHoehe = 300;
    album.EinfuegenMaxBreite = 800;
    album.EinfuegenProReihe = 3;
    album.Seitenverhaeltnis = kWahr;
    album.EinfuegenWieAnsicht = kWahr;

    album.Schriften.Ueberschrift = schrift(14);
    album.Schriften.NormalerText = schrift(12, kWahr);
    album.Schriften.LinkformatAktiv = kFalsch;
    album.Schriften.LinkNeu = schrift(12, kFalsch, 0xFF0000);      // blue
    album.Schriften.LinkBesucht = schrift(12, kFalsch, 0x800080);  // purple
    album.Schriften.LinkAktiv = schrift(12, kFalsch, 0x0000FF);    // red

    album.Seitenvorlage = standardSeite();
    album.Umschlagvorlage = standardSeite();
}

}  // namespace album
