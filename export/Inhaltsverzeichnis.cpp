// The table of contents and the search page.

#include "album/Albumoperationen.h"
#include "album/Elementslots.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "export/Generatorschritte.h"
#include "export/Spezialseiten.h"
#include "export/Spezialseitennamen.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::kern;

namespace {

// A page reused after the question, or a new one at the end: its position and slot; a slot of 0
// when the user declined or the page could not be had.
struct Platz {
    // Counted from 1, as in `Seitenliste`; `SucheSpezialseite` gives 0 for a page it does not
    // find.
    int16_t pos = 0;
    int16_t slot = 0;
};

// Callers must test the slot first: after a refusal both numbers are 0, but when no new page could
// be had the position still holds the page count.
Platz neuOderWieder(const char* deutsch, const char* englisch, const char* frageDe, const char* frageEn,
                   Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    if (const int16_t pos = SucheSpezialseite(deutsch, englisch)) {
        if (!FrageUeberschreiben(frageDe, frageEn, dienste))
            return {};
        return {pos, OeffneZumNeumachen(pos, false, dienste)};
    }
    const int16_t slot = album::haken().NeueSeite("");
    return {album.Seitenanzahl, slot};
}

}  // namespace

bool ErzeugeInhaltsverzeichnis(bool amAnfang, Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    Platz p = neuOderWieder("Inhalt", "AlbumDirectory", "Das Inhaltsverzeichnis ist bereits erstellt.",
                            "The Index of contents is allready created.", dienste);
    if (p.slot == 0)
        return false;
    // The move can change the page's position, so the returned one replaces it before the page is
    // named and its heading is read from the list.
    p.pos = SchiebeNebenUmschlag(p.pos, amAnfang);
    const auto name = [&](int pos) -> const std::string& { return album.Seitenliste[static_cast<size_t>(pos)].Seitenname; };
    const int16_t kopf = album::NeuesTextElement(p.slot);
    BenenneSeite(p.pos, p.slot, album::Text("Inhalt", "AlbumDirectory"));
    album.Geaendert = album::kWahr;
    FuelleText(dienste, p.slot, kopf, name(p.pos), album.Schriften.Ueberschrift, true, 30, 30);
    const int16_t anzahl = album.Seitenanzahl;
    for (int16_t i = 1; i <= anzahl; ++i) {
        const std::string seitenname = name(i);
        if (IstSpezialseite(seitenname))
            continue;
        const int16_t nr = album::NeuesTextElement(p.slot);
        // Without a further text element the list ends here; the page is still finished and the
        // result is true.
        if (nr == 0)
            break;
        // An entry starts 20 below the bottom of the element numbered before it: after a heading
        // at 30 with height 40, the first one starts at 30 + 40 + 20 = 90. This relies on new
        // elements getting consecutive numbers. The sum is formed in 64 bits and then held within
        // 16, so a long list cannot wrap round to negative positions.
        const auto& davor = Seitendaten(p.slot).Texte[static_cast<size_t>(nr - 1)];
        const int16_t oben = platform::Saettige16(int64_t{davor.Oben} + davor.Hoehe + 20);
        FuelleText(dienste, p.slot, nr, seitenname, album.Schriften.NormalerText, true, oben, 60);
        Seitendaten(p.slot).Texte[static_cast<size_t>(nr)].Hyperlink = seitenname;
    }
    SetzeHtmlTitel(p.slot);
    SchliesseAb(p.slot);
    return true;
}

bool ErzeugeSuchseite(Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    const Platz p = neuOderWieder("Suchen", "Search", "Die Suchseite ist bereits erstellt.",
                                  "The searchpage is allready created.", dienste);
    if (p.slot == 0)
        return false;
    const int16_t kopf = album::NeuesTextElement(p.slot);
    BenenneSeite(p.pos, p.slot, NameSuchen());
    album.Geaendert = album::kWahr;
    FuelleText(dienste, p.slot, kopf, album.Seitenliste[static_cast<size_t>(p.pos)].Seitenname, album.Schriften.Ueberschrift, true,
               30, 30);
    // A search element already on the page is taken over, so making the page again adds no second
    // one. Index 0 is left out because 0 stands for none found.
    auto& suchen = Seitendaten(p.slot).Suchmaschinen;
    int16_t nr = 0;
    for (size_t i = 1; i < suchen.size() && nr == 0; ++i)
        if (suchen[i].Frei == 0)
            nr = static_cast<int16_t>(i);
    if (nr == 0)
        nr = album::NeueSuchmaschine(p.slot);
    // If no search element could be had, the page is finished without one.
    if (nr > 0) {
        auto& s = Seitendaten(p.slot).Suchmaschinen[static_cast<size_t>(nr)];
        s.Oben = 100;
        s.Links = 100;
        s.Hoehe = 120;
        s.Breite = 420;
    }
    SetzeHtmlTitel(p.slot);
    SchliesseAb(p.slot);
    return true;
}

}  // namespace webexport
