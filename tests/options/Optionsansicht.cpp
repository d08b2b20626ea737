// The options window for a look under X, with made-up album values.
//   options_ansicht [deutsch|englisch] [KEY]    KEY: a node key of the option tree, e.g. Fonts
#include <QApplication>
#include <QFontDatabase>

#include "album/Kern.h"
#include "options/Optionsfenster.h"

// Fills the program's shared state in album::kern() with sample settings, builds the options
// window and runs the event loop. The settings are in place before the window is constructed, and
// the window lives on main's stack until exec returns.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    auto& k = album::kern();
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    k.ProgrammOptionen.RasterBreite = k.ProgrammOptionen.RasterHoehe = 10;
    auto& a = k.AlbumDaten;
    a.HTMLJpegQualitaet = a.BildIndexJpegQualitaet = 90;
    a.HTMLMailJpegQualitaet = 65;
    a.BildIndexBreite = a.BildIndexHoehe = 100;
    a.BildIndexSpalten = 5;
    a.EinfuegenBildBreite = 500;
    a.EinfuegenBildHoehe = 300;
    a.EinfuegenAbstandX = a.EinfuegenAbstandY = 9;
    a.EinfuegenProReihe = 3;
    a.EinfuegenMaxBreite = 800;
    a.EinfuegenWieAnsicht = album::kWahr;
    a.HTMLVerkleinern = a.LadenVerkleinert = a.RelBezugErlaubt = a.Seitenverhaeltnis = album::kWahr;
    a.MenueHintergrund = 0xA00000;
    a.MenueText = 0x00FFFF;
    a.MenueHover = 0xFFFFFF;
    a.Schriften.Ueberschrift = {0x800000, "DejaVu Serif", 24, album::kWahr, 0, 0};
    a.Schriften.NormalerText = {0, "DejaVu Sans", 12, 0, 0, 0};
    a.Schriften.LinkNeu.Farbe = 0xFF0000;
    a.Schriften.LinkBesucht.Farbe = 0x800080;
    a.Schriften.LinkAktiv.Farbe = 0x0000FF;

    // Arial heads the list even where it is not installed; where it is, it appears twice.
    std::vector<std::string> schriften{"Arial"};
    for (const QString& s : QFontDatabase::families())
        schriften.push_back(s.toStdString());
    options::Optionsfenster fenster(schriften);
    // The key is the second argument, so a language has to precede it. The click changes only the
    // model; Aktualisiere then brings the window to the chosen panel.
    if (argc > 2) {
        fenster.modell().TreeView1_Click(argv[2]);
        fenster.Aktualisiere();
    }
    fenster.show();
    return anwendung.exec();
}
