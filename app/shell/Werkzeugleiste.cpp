/*
 * Describes the main toolbar as constant data and turns a clicked button's description word into a
 * command. An item's description text from the first table is looked up in the second, so the two
 * must agree in spelling, though not in case. Start-up enabling is decided by item number alone,
 * independent of both tables.
 */
#include "app/shell/Werkzeugleiste.h"

#include <utility>

#include "platform/Text.h"

namespace shell {

const std::array<Knopf, kKnopfAnzahl>& Toolbar1Knoepfe()
{
    using A = Knopf::Art;
    // Row order is the item number: separators and the placeholder count too, so Paste is the
    // eighth row, kKnopfPaste is 8, and it sits at knoepfe[7]. Inserting or removing a row shifts
    // the later ones away from their kKnopf constants.
    static const std::array<Knopf, kKnopfAnzahl> knoepfe{{
        {A::Knopf, "", "NeueSeite", "Neu Seite", "Neue Seite"},
        {A::Trenner, "", "", "", ""},
        {A::Knopf, "", "AlbumOeffnen", "Open Album", "Album Öffnen"},
        {A::Knopf, "", "AlbumSpeichern", "Save Album", "Album Speichern"},
        {A::Trenner, "", "", "", ""},
        {A::Knopf, "Cut", "", "Cut", "Ausschneiden"},
        {A::Knopf, "Copy", "", "copy", "Kopieren"},
        {A::Knopf, "Paste", "", "Paste", "Einfügen"},
        {A::Knopf, "Delete", "", "delete", "Löschen"},
        {A::Trenner, "", "", "", ""},
        {A::Knopf, "UNDO", "", "Undo", "Rückgängig"},
        {A::Knopf, "REDO", "", "Redo", ""},
        {A::Trenner, "", "", "", ""},
        {A::Umschalter, "", "Fett", "Bold", "Fett"},
        {A::Umschalter, "", "Kursiv", "Italic", "Kursiv"},
        {A::Umschalter, "", "Unterstrichen", "Underline", "Unterstrichen"},
        {A::Trenner, "", "", "", ""},
        {A::Platzhalter, "", "", "", ""},
        {A::Knopf, "Color", "", "Color", ""},
        {A::Trenner, "", "", "", ""},
        {A::Knopf, "Play", "", "Play", "Simulation Starten"},
        {A::Knopf, "STOP", "", "Stop", "Simulation beenden"},
        {A::Trenner, "", "", "", ""},
        {A::Knopf, "Expl", "", "expl", "Brisora Explorer"},
        {A::Knopf, "Wizzard", "", "Wizzard", "Wizzard"},
    }};
    return knoepfe;
}

bool AnfangsAktiv(int index)
{
    // The default branch also answers true for separators, the placeholder and numbers outside 1
    // to 25.
    switch (index) {
    case kKnopfCut: case kKnopfCopy: case kKnopfPaste: case kKnopfDelete:
    case kKnopfUndo: case kKnopfRedo: case kKnopfStop:
        return false;
    default:
        return true;
    }
}

ToolbarBefehl BefehlFuerBeschreibung(std::string_view beschreibung)
{
    using B = ToolbarBefehl;
    // Keys must be lower case because the input is lowered before comparing. Bold, italic and
    // underline share one command, so the command alone doesn't tell which was pressed.
    static const std::pair<std::string_view, B> tabelle[] = {
        {"expl", B::Explorer},     {"neu seite", B::NeueSeite}, {"open album", B::AlbumOeffnen},
        {"save album", B::AlbumSpeichern}, {"delete", B::Loeschen}, {"cut", B::Ausschneiden},
        {"copy", B::Kopieren},     {"paste", B::Einfuegen},    {"bold", B::Schrift},
        {"italic", B::Schrift},    {"underline", B::Schrift},  {"play", B::Abspielen},
        {"stop", B::Anhalten},     {"undo", B::Rueckgaengig},  {"redo", B::Wiederholen},
        {"color", B::Farbe},       {"wizzard", B::Assistent},
    };
    const std::string wort = platform::KleinAscii(beschreibung);
    for (const auto& [schluessel, befehl] : tabelle)
        if (wort == schluessel)
            return befehl;
    // A separator's empty description ends here as well.
    return B::Keiner;
}

}  // namespace shell
