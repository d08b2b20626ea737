/*
 * Turns a click on a link or navigation button, or a search text, into an opened page or a
 * full-screen view. Page targets are resolved to a position in the album's page list, and a
 * position of 0 or less opens nothing. Photo targets are first checked on disk and then go to the
 * views registered in `elementdialoge()`. The album data is read afresh from `album::kern()` at
 * each call, and nothing is kept between calls.
 */
#include "pages/Linkfolge.h"

#include <functional>
#include <string>

#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Albumsuche.h"
#include "export/Spezialseitennamen.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/geometrie/Links.h"

namespace seiten {

namespace {

// The page list's entry of the open page in `slot`; 0 when the slot shows no listed page.
int positionVon(const album::tAlbum& album, int16_t slot)
{
    // Entry 0 is skipped, which leaves 0 free to mean "not found"; the search ends at the list's
    // size or at `Seitenanzahl`, whichever comes first.
    for (size_t i = 1; i < album.Seitenliste.size() && static_cast<int>(i) <= album.Seitenanzahl; ++i)
        if (album.Seitenliste[i].Slot == slot)
            return static_cast<int>(i);
    return 0;
}

void oeffne(int position)
{
    if (position > 0)
        seitenbau().OeffneSeite(position);
}

// Shows photo `datei` in a full-screen view; one that is gone (deleted or moved since the link was
// made) is named instead of an empty view or none.
void zeigeFoto(const std::string& datei, const std::function<void(const std::string&)>& zeige)
{
    if (!album::Existiert(datei)) {
        album::ZeigeMeldung(album::Text("Das Bild wurde nicht gefunden:", "The picture was not found:") + std::string("\r\r")
                                + datei,
                            album::Stil::Ok | album::Stil::Ausrufezeichen, album::Text("Warnung", "Attention"));
        return;
    }
    // A view that was never registered is an empty function, and calling it would throw.
    if (zeige)
        zeige(datei);
}

}  // namespace

// Collects the photos the viewer steps through, in record order. The clicked photo is taken
// without any test, so that it is in the list whatever its link says; the others must be in use,
// carry a full-screen link and have an existing file.
Vollbildfotos VollbildfotosDerSeite(const album::tSeite& seite, int16_t nr)
{
    Vollbildfotos fotos;
    for (size_t i = 1; i < seite.Bilder.size(); ++i) {
        const album::tBildElement& bild = seite.Bilder[i];
        const bool geklickt = static_cast<int16_t>(i) == nr;
        if (!geklickt
            && (bild.Frei != 0 || geometrie::Linkziel(bild.Link, album::Elementart::Bild) != geometrie::Linkart::Vollbild
                || !album::Existiert(bild.Bilddatei)))
            continue;
        // Taken before the push, the size is the index the clicked photo is about to get: with
        // pictures 1, 3 and 4 accepted and 3 clicked, `gezeigt` is 1.
        if (geklickt)
            fotos.gezeigt = fotos.dateien.size();
        fotos.dateien.push_back(bild.Bilddatei);
    }
    return fotos;
}

// `versatz` is counted from the page called `name`: 0 means that page itself, 1 and -1 its
// neighbours.
void GeheZuSeite(const std::string& name, int versatz)
{
    oeffne(geometrie::ZielSeite(album::kern().AlbumDaten, name, versatz));
}

// What a link means depends on the element type as well as its text, so both go into `Linkziel`.
// `slot` matters only for the links forward, back and full screen, `nr` only for full screen.
void FolgeLink(const std::string& link, album::Elementart typ, int16_t slot, int16_t nr)
{
    const album::tAlbum& album = album::kern().AlbumDaten;
    switch (geometrie::Linkziel(link, typ)) {
    case geometrie::Linkart::Keiner:
        return;
    case geometrie::Linkart::Inhalt:
        // Without a page named "Inhalt" or "AlbumDirectory" the link looks for the name of the
        // program's language as a page link does, letter case ignored.
        GeheZuSeite(webexport::NameInhalt(), 0);
        return;
    case geometrie::Linkart::Vor:
    case geometrie::Linkart::Zurueck: {
        const int hier = positionVon(album, slot);
        // A slot that shows no listed page has no neighbours, so the link does nothing.
        if (hier > 0)
            GeheZuSeite(album.Seitenliste[static_cast<size_t>(hier)].Seitenname,
                        geometrie::Linkziel(link, typ) == geometrie::Linkart::Vor ? 1 : -1);
        return;
    }
    case geometrie::Linkart::Vollbild: {
        const album::tSeite* seite = album::SeiteImSlot(slot);
        // `nr` must name a picture record in use; the lower bound of 1 also keeps a negative
        // number from becoming a huge index in the cast.
        if (!seite || nr < 1 || static_cast<size_t>(nr) >= seite->Bilder.size() || seite->Bilder[static_cast<size_t>(nr)].Frei != 0)
            return;
        const auto& zeige = elementdialoge().Bildbetrachter;
        // The list is built only once the clicked file was found. The captures by reference hold
        // because `zeigeFoto` calls the function before it returns.
        zeigeFoto(seite->Bilder[static_cast<size_t>(nr)].Bilddatei, [&](const std::string&) {
            const Vollbildfotos fotos = VollbildfotosDerSeite(*seite, nr);
            if (zeige)
                zeige(fotos.dateien, fotos.gezeigt);
        });
        return;
    }
    case geometrie::Linkart::Datei:
        // Here the link text itself is the path of the picture, and the view gets this one file
        // without neighbours to step to.
        zeigeFoto(link, elementdialoge().Vollbild);
        return;
    case geometrie::Linkart::Seite:
        GeheZuSeite(link, 0);
        return;
    }
}

void SucheUndOeffne(const std::string& suchtext)
{
    const webexport::Albumsuchergebnis ergebnis = webexport::SucheImAlbum(suchtext);
    // A result that comes with a message ends here, before the choice dialog is shown.
    if (const auto nachricht = webexport::Albumsuchnachricht(ergebnis)) {
        album::ZeigeMeldung(*nachricht);
        return;
    }
    const auto wahl = album::dialogdienst().Auswahl(
        album::Text("Suche", "Search"),
        album::Text("Gefunden auf den Seiten (die gewählte wird geöffnet):", "Found on the pages (the chosen one opens):"),
        webexport::Fundzeilen(ergebnis), 0);
    // The chosen row is used as an index into `treffer`, so `Fundzeilen` has to give its rows in
    // that same order. No choice, or a number outside the list, opens nothing.
    if (wahl && *wahl >= 0 && static_cast<size_t>(*wahl) < ergebnis.treffer.size())
        GeheZuSeite(ergebnis.treffer[static_cast<size_t>(*wahl)].seitenname, 0);
}

// Forward and back go by the page's place in the list; the contents button opens the contents page
// or, when there is none, offers to have one made.
void FolgeNavigation(Navigationsknopf knopf, int16_t slot)
{
    const album::tAlbum& album = album::kern().AlbumDaten;
    if (knopf != Navigationsknopf::Inhalt) {
        // A template window has no entry in the page list and so no page before or after it.
        const int hier = positionVon(album, slot);
        if (hier > 0)
            GeheZuSeite(album.Seitenliste[static_cast<size_t>(hier)].Seitenname, knopf == Navigationsknopf::Vor ? 1 : -1);
        return;
    }
    // Opened directly by its position, with no second search by name.
    if (const int inhalt = geometrie::InhaltsSeite(album); inhalt > 0) {
        oeffne(inhalt);
        return;
    }
    // Asked in the program's language, English too.
    const album::Antwort antwort = album::ZeigeMeldung(
        album::Text("Es wurde bisher kein Inhaltsverzeichnis erstellt\rMöchten Sie jetzt eins erstellen?",
                    "No table of contents has been made yet\rDo you want to make one now?"),
        album::Stil::JaNein, album::Text("Hinweis", "Note"));
    // Any answer but yes leaves everything as it is, and so does a yes while no maker is
    // registered.
    if (antwort == album::Antwort::Ja)
        if (const auto& erzeuge = elementdialoge().Inhaltsverzeichnis)
            erzeuge();
}

}  // namespace seiten
