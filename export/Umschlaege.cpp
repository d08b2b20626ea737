// The front and back covers.

#include "album/Albumoperationen.h"
#include "album/Elementslots.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "export/Generatorschritte.h"
#include "export/Spezialseiten.h"
#include "export/Spezialseitennamen.h"

namespace webexport {

using album::kern;

bool ErzeugeUmschlagVorne(Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    int16_t slot = 0;
    const int16_t anzahl = album.Seitenanzahl;
    // Moving the page at `pos` to the front shifts only the pages before it, so `pos + 1` is still
    // the next page not yet looked at.
    for (int16_t pos = 1; pos <= anzahl; ++pos) {
        const auto& name = album.Seitenliste[static_cast<size_t>(pos)].Seitenname;
        if (name != "Umschlag Vorne" && name != "FrontCover")
            continue;
        if (!FrageUeberschreiben("Umschlag Vorne ist bereits erstellt.", "Frontcover is allready created.", dienste))
            return false;
        if (const int16_t geladen = OeffneZumNeumachen(pos, false, dienste)) {
            slot = geladen;
            album::VerschiebeSeite(pos, 1);
        }
    }
    // Reached when no cover was found or none could be opened. The new page is the last one, so
    // the count is read again here: `anzahl` dates from before it was added.
    if (slot == 0) {
        slot = album::haken().NeueSeite("");
        if (slot == 0)
            return false;
        album::VerschiebeSeite(album.Seitenanzahl, 1);
    }
    // On both ways the cover now stands at place 1, which the fixed index relies on.
    BenenneSeite(1, slot, NameUmschlagVorne());
    album.Seitenliste[1].Dateiname.clear();
    // Replaces the whole page record, so the title element has to be made after it; made before,
    // it would be overwritten.
    Seitendaten(slot) = album.Umschlagvorlage;
    const int16_t titel = album::NeuesTextElement(slot);
    FuelleText(dienste, slot, titel, album.Albumname, album.Schriften.Ueberschrift, true, 160, 150);
    // A cover that is the only page links nowhere.
    Seitendaten(slot).Texte[static_cast<size_t>(titel)].Hyperlink =
        album.Seitenanzahl >= 2 ? album.Seitenliste[2].Seitenname : std::string();
    SetzeHtmlTitel(slot);
    SchliesseAb(slot);
    return true;
}

// Finds or makes the page, brings it to the last place and fills it from the template. Besides a
// refusal, a page that cannot be opened or made also gives false.
bool ErzeugeUmschlagHinten(Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    int16_t slot = 0;
    if (const int16_t pos = SucheSpezialseite("Umschlag Hinten", "BackCover")) {
        if (!FrageUeberschreiben("Umschlag Hinten ist bereits erstellt.", "Backcover is allready created.", dienste))
            return false;
        slot = OeffneZumNeumachen(pos, false, dienste);
        if (slot == 0)
            return false;
        album::VerschiebeSeite(pos, album.Seitenanzahl);
    } else {
        slot = album::haken().NeueSeite("");
        if (slot == 0)
            return false;
    }
    // Read only now, because a new page raises the count: with 8 pages an existing cover at 5
    // moves to 8, while a new one becomes page 9.
    const int16_t letzte = album.Seitenanzahl;
    BenenneSeite(letzte, slot, NameUmschlagHinten());
    album.Seitenliste[static_cast<size_t>(letzte)].Dateiname.clear();
    // Whatever a remade cover held is gone after this; unlike the front cover it gets no title
    // element.
    Seitendaten(slot) = album.Umschlagvorlage;
    SetzeHtmlTitel(slot);
    SchliesseAb(slot);
    return true;
}

}  // namespace webexport
