/*
 * Carries out the steps the page generators share on the one album record behind `kern()`. A
 * position counts in the page list and a slot among the loaded pages, both from 1, and the two are
 * not interchangeable. The steps that take a slot index with it unchecked, so a 0 from
 * `OeffneZumNeumachen` must be caught before `FuelleText`, `BenenneSeite` or `SetzeHtmlTitel` is
 * called. Messages collect in the services until a question or the caller takes them.
 */
#include "export/Generatorschritte.h"

#include <cmath>
#include <utility>

#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "album/Seitenslots.h"
#include "export/Spezialseitennamen.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::kern;

Generatordienste::Generatordienste()
    : Messe([](const album::tSchrift& stil, const std::string& text) {
          const double punkte = stil.Groesse > 0 ? stil.Groesse : 9;
          // Points become pixels at 96 per inch plus a fifth for line spacing: 9 points give 12,
          // then 14.4, rounded up to 15.
          const int hoehe = static_cast<int>(std::ceil(punkte * 96.0 / 72.0 * 1.2));
          int zeichen = 0;
          // Counts characters, not bytes: UTF-8 continuation bytes are skipped, so "ä" counts
          // once.
          for (const char c : text)
              zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
          // Each character counts as half the height wide: five characters at height 15 give 37.
          return platform::Bildgroesse{zeichen * hoehe / 2, hoehe};
      }),
      ZeigeFortschritt([](const std::string&, int, int) {}), Sanduhr([](bool) {})
{
}

album::Nachrichten Generatordienste::NimmNachrichten()
{
    return std::exchange(Nachrichten, {});
}

album::Rueckfrage Generatordienste::Zwischenfrage()
{
    // The function keeps a pointer to this object, which must therefore outlive it and stay where
    // it is.
    return [this](const album::Nachrichten& vorher, const album::Nachricht& frage) {
        for (const auto& n : vorher)
            Nachrichten.push_back(n);
        // The earlier messages have already been appended here, so they remain for the caller even
        // though no one is asked.
        if (!Frage)
            return album::AntwortFuerWort(album::AbbruchAntwort(frage.stil));
        return Frage(NimmNachrichten(), frage);
    };
}

namespace {

bool slotGilt(int16_t slot)
{
    // Slot 0 and negative values are refused before they can become an index; a slot is in use
    // while its `Frei` is 0.
    const auto& k = kern();
    return slot >= 1 && static_cast<size_t>(slot) < k.SeitenDaten.size()
           && k.SeitenStatus[static_cast<size_t>(slot)].Frei == 0;
}

}  // namespace

album::tSeite& Seitendaten(int16_t slot)
{
    return kern().SeitenDaten[static_cast<size_t>(slot)];
}

int16_t SucheSpezialseite(const char* deutsch, const char* englisch)
{
    const auto& album = kern().AlbumDaten;
    // Bounded by the page count and by the list's real length, as element 0 is no page. Names must
    // match exactly, including case.
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& name = album.Seitenliste[static_cast<size_t>(i)].Seitenname;
        if (name == deutsch || name == englisch)
            return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t SchiebeNebenUmschlag(int16_t pos, bool amAnfang)
{
    const auto& album = kern().AlbumDaten;
    const auto name = [&](int p) -> const std::string& { return album.Seitenliste[static_cast<size_t>(p)].Seitenname; };
    int16_t ziel = 1;
    // The album needs at least one page, since its first or last name is read. With ten pages and
    // a back cover at 10, a page from position 3 goes to 9 and the cover keeps its place.
    if (amAnfang)
        ziel = name(1) == NameUmschlagVorne() ? 2 : 1;
    else
        ziel = name(album.Seitenanzahl) == NameUmschlagHinten() ? static_cast<int16_t>(album.Seitenanzahl - 1)
                                                                      : album.Seitenanzahl;
    album::VerschiebeSeite(pos, ziel);
    return ziel;
}

bool FrageUeberschreiben(const char* deutsch, const char* englisch, Generatordienste& dienste)
{
    const std::string text = album::Englisch() ? std::string(englisch) + "\rShould it be overwrited?"
                                               : std::string(deutsch) + "\rSoll er überschrieben werden?";
    // Without a `Frage` the answer counts as no, and because the test comes first the collected
    // messages are not taken.
    return dienste.Frage && dienste.Frage(dienste.NimmNachrichten(), {text, album::Stil::JaNein, album::Text("Warnung", "Attention")}) == album::Antwort::Ja;
}

int16_t OeffneZumNeumachen(int16_t pos, bool nurDaten, Generatordienste& dienste)
{
    const int16_t slot = album::Sammle(album::SeiteLaden(pos, "", nurDaten, dienste.Zwischenfrage()), dienste.Nachrichten);
    if (slotGilt(slot)) {
        // One default element stays at index 0, so the caller must add an element before
        // `FuelleText` can fill number 1.
        Seitendaten(slot).Texte.assign(1, album::tTextElement{});
        if (const auto fenster = album::FensterHolen(slot))
            fenster->VergissSchritte();
    }
    return slotGilt(slot) ? slot : int16_t{0};
}

void BenenneSeite(int16_t pos, int16_t slot, const std::string& name)
{
    auto& k = kern();
    auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
    if (!name.empty())
        eintrag.Seitenname = name;
    // The caption comes from the entry, not from `name`, so an empty `name` still gives the window
    // the page's present name.
    if (const auto fenster = album::FensterHolen(slot))
        fenster->SetzeTitel(eintrag.Seitenname);
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
}

int16_t Messwert(int pixel)
{
    // For example, 37 gives 40.7 and so 41, while 15 gives 16.5 and so the even 16.
    return platform::Runde16(static_cast<double>(pixel) * 1.1);
}

void FuelleText(const Generatordienste& dienste, int16_t slot, int16_t nr, const std::string& text,
                const album::tSchrift& stil, bool ersatz, int16_t oben, int16_t links, const std::string& messtext)
{
    auto& t = Seitendaten(slot).Texte[static_cast<size_t>(nr)];
    t.Schrift = stil;
    // The substitutes are set before measuring, so the size is taken in the style that is stored.
    if (ersatz && t.Schrift.Groesse == 0)
        t.Schrift.Groesse = 9;
    if (ersatz && t.Schrift.Schriftart.empty())
        t.Schrift.Schriftart = "Arial";
    t.Eingabetext = text;
    t.Anzeigetext() = text;
    t.Oben = oben;
    t.Links = links;
    // A different `messtext` sets the element's size without changing the text it shows.
    const auto mass = dienste.Messe(t.Schrift, messtext.empty() ? text : messtext);
    t.Breite = Messwert(mass.breite);
    t.Hoehe = Messwert(mass.hoehe);
}

void SetzeHtmlTitel(int16_t slot)
{
    auto& seite = Seitendaten(slot);
    const auto& album = kern().AlbumDaten;
    // Earlier versions gave every special page the album's one title, so the search and the
    // browser could not tell them apart: that title is replaced as well.
    if (!seite.Titel.empty() && seite.Titel != "Brisora Seite vom Album " + album.Albumname)
        return;
    // A slot that is not found in the page list leaves the title as it was.
    if (const int16_t pos = album::SucheSeite(slot, ""); pos > 0 && static_cast<size_t>(pos) < album.Seitenliste.size())
        seite.Titel = album.Seitenliste[static_cast<size_t>(pos)].Seitenname;
}

void SchliesseAb(int16_t slot)
{
    // A page loaded as data only may have no window; the explorer is refreshed either way.
    if (const auto fenster = album::FensterHolen(slot))
        fenster->NeuZeichnen();
    album::haken().AktualisiereAlbumExplorer();
}

}  // namespace webexport
