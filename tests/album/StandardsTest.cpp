/*
 * Runs LadeStandards on a local album whose name, path and one flag were filled in beforehand,
 * then checks that the defaults arrive and that name and path survive. Numbers go through one
 * table of name, actual and expected value; strings and the two page templates are compared after
 * it. The expected picture paths come from kern().Programmpfad, so the shared state takes part
 * too.
 */
#include "album/Standards.h"

#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using testhilfe::AlbumTest;

TEST_F(AlbumTest, LadeStandardsSetztNurSeineMitglieder)
{
    tAlbum a;
    a.Albumname = "bleibt";
    a.RelPfad = "/bleibt/";
    // The table expects this same -1 after the call, so resetting the flag to 0 would fail.
    a.EinfuegenNameUnten = -1;
    LadeStandards(a);

    struct Fall {
        const char* name;
        int32_t wert, erwartet;
    };
    // The table copies the members, so it has to be built after LadeStandards has run.
    for (const Fall& f : {Fall{"RelBezugErlaubt", a.RelBezugErlaubt, -1}, Fall{"BildIndexBreite", a.BildIndexBreite, 100},
                          Fall{"BildIndexHoehe", a.BildIndexHoehe, 100}, Fall{"BildIndexSpalten", a.BildIndexSpalten, 5},
                          Fall{"EinfuegenBildHoehe", a.EinfuegenBildHoehe, 300},
                          Fall{"EinfuegenBildBreite", a.EinfuegenBildBreite, 500},
                          Fall{"EinfuegenOriginalgroesse", a.EinfuegenOriginalgroesse, 0},
                          Fall{"EinfuegenAbstandX", a.EinfuegenAbstandX, 9}, Fall{"EinfuegenAbstandY", a.EinfuegenAbstandY, 9},
                          Fall{"EinfuegenProReihe", a.EinfuegenProReihe, 3},
                          Fall{"EinfuegenWieAnsicht", a.EinfuegenWieAnsicht, -1},
                          Fall{"EinfuegenNameUnten", a.EinfuegenNameUnten, -1},
                          Fall{"EinfuegenMaxBreite", a.EinfuegenMaxBreite, 800},
                          Fall{"LadenVerkleinert", a.LadenVerkleinert, -1}, Fall{"HTMLVerkleinern", a.HTMLVerkleinern, -1},
                          Fall{"Seitenverhaeltnis", a.Seitenverhaeltnis, -1},
                          Fall{"HTMLJpegQualitaet", a.HTMLJpegQualitaet, 90},
                          Fall{"HTMLMailJpegQualitaet", a.HTMLMailJpegQualitaet, 65},
                          Fall{"BildIndexJpegQualitaet", a.BildIndexJpegQualitaet, 90},
                          Fall{"MenueHintergrund", a.MenueHintergrund, 0xA00000}, Fall{"MenueText", a.MenueText, 0x00FFFF},
                          Fall{"MenueHover", a.MenueHover, 0xFFFFFF},
                          Fall{"NormalerText.Groesse", a.Schriften.NormalerText.Groesse, 12},
                          Fall{"NormalerText.Fett", a.Schriften.NormalerText.Fett, -1},
                          Fall{"Ueberschrift.Groesse", a.Schriften.Ueberschrift.Groesse, 14},
                          Fall{"LinkformatAktiv", a.Schriften.LinkformatAktiv, 0}}) {
        // All rows share this check, so the name tells which default was wrong; EXPECT_EQ lets the
        // remaining rows run.
        EXPECT_EQ(f.wert, f.erwartet) << f.name;
    }
    EXPECT_EQ(a.Albumname, "bleibt");
    EXPECT_EQ(a.RelPfad, "/bleibt/");
    EXPECT_EQ(a.Schriften.NormalerText.Schriftart, "Arial");
    for (const tSeite* vorlage : {&a.Seitenvorlage, &a.Umschlagvorlage}) {
        EXPECT_EQ(vorlage->Hintergrundbild, kern().Programmpfad + "Standard-Papier.jpg");
        EXPECT_EQ(vorlage->Navigation.BildZurueck, kern().Programmpfad + "ButtonZurück.jpg");
        EXPECT_EQ(vorlage->Hintergrundfarbe, 0xFFFFFF);
        // A size of 1 is a list without content: index 0 is a placeholder, and the first text
        // added lands at index 1.
        EXPECT_EQ(vorlage->Bilder.size(), 1u);
        EXPECT_EQ(vorlage->Texte.size(), 1u);
        EXPECT_EQ(vorlage->Panoramen.size(), 1u);
        EXPECT_EQ(vorlage->Suchmaschinen.size(), 1u);
    }
}
