/*
 * Replaces the open album's templates and text styles with those of a template file. The file is
 * read completely before a window closes or the album changes, so a failed read leaves both
 * untouched. After that the order matters: windows close, the records are taken over, relative
 * picture paths are made full, and only then are unusable ones replaced. The redraw and the
 * explorer update come last, because they show the new state.
 */
#include "options/vorlagen/Vorlageladen.h"

#include <memory>

#include "album/Albumdatei.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Standards.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenkatalog.h"

namespace vorlagen {

namespace {

// Both interface languages are compared, since the window is recognised by its title alone.
bool IstVorlagenfenster(const std::string& titel)
{
    return titel == "SeitenVorlage" || titel == "UmschlagVorlage" || titel == "Cover template" ||
           titel == "Page template";
}

// Closes the template windows and the unchanged pages; the windows that stay are returned.
std::vector<std::shared_ptr<album::ISeitenFenster>> SchliesseFenster()
{
    auto& k = album::kern();
    std::vector<std::shared_ptr<album::ISeitenFenster>> bleiben;
    // Slot 0 is passed over, and the index stays within both lists because each is read at the
    // same slot.
    for (size_t slot = 1; slot < k.SeitenFenster.size() && slot < k.SeitenStatus.size(); ++slot) {
        if (k.SeitenStatus[slot].Frei == -1)
            continue;
        // The copied shared pointer keeps the window alive through Schliesse, even if closing
        // empties its slot.
        const auto fenster = k.SeitenFenster[slot];
        if (!fenster)
            continue;
        // A template window closes even with changes, since its record is about to be replaced; an
        // ordinary page closes only without them.
        if (IstVorlagenfenster(fenster->Titel()) || k.SeitenStatus[slot].Geaendert == 0)
            fenster->Schliesse(true);
        else
            bleiben.push_back(fenster);
    }
    return bleiben;
}

// The shipped designs name their pictures relative to the program folder: the album gets the
// full paths, as it has them for pictures the user chose.
void MachePfadeVoll(album::tSeite& seite)
{
    // Bilddatei returns empty and absolute paths unchanged, so only relative ones gain the program
    // folder: "Papier.jpg" becomes Programmpfad + "Papier.jpg".
    seite.Hintergrundbild = Bilddatei(seite.Hintergrundbild);
    for (auto* knopf : {&seite.Navigation.BildZurueck, &seite.Navigation.BildInhalt, &seite.Navigation.BildVor})
        *knopf = Bilddatei(*knopf);
    for (auto& bild : seite.Bilder)
        bild.Bilddatei = Bilddatei(bild.Bilddatei);
    for (auto& pano : seite.Panoramen)
        for (auto& bild : pano.Panoramabilder)
            bild.BildURL = Bilddatei(bild.BildURL);
}

// Puts the standard picture in place of a path that korrigierePfad rejects. An empty path stays
// empty.
void Repariere(std::string& pfad, const char* standard)
{
    if (!album::korrigierePfad(pfad) && !pfad.empty())
        pfad = album::kern().Programmpfad + standard;
}

}  // namespace

album::Ergebnis<Ladeausgang> LadeAlbumvorlage(std::string pfad)
{
    if (pfad.empty())
        pfad = WaehleKatalogvorlage();
    if (pfad.empty())
        return {Ladeausgang::Abgebrochen, {}};
    pfad = VorlagendateiZu(pfad);
    if (!album::Existiert(pfad))
        return {Ladeausgang::Abgebrochen, {}};

    auto gelesen = album::LeseAlbumDatei(pfad);
    if (!gelesen) {
        // The reader's own description wins; the general text for the error is used only when
        // there is none.
        const std::string grund = gelesen.fehler.beschreibung.empty()
                                      ? album::LesefehlerText(gelesen.fehler, pfad, album::Dateiart::Vorlage)
                                      : gelesen.fehler.beschreibung;
        return {Ladeausgang::Fehlgeschlagen, {{LadefehlerText(pfad, grund, Anlass::Laden), album::Stil::Ok, ""}}};
    }

    // Template windows write their records back when they close: they go before the takeover.
    const auto bleiben = SchliesseFenster();
    auto& a = album::kern().AlbumDaten;
    a.Seitenvorlage = std::move(gelesen.wert->Seitenvorlage);
    a.Umschlagvorlage = std::move(gelesen.wert->Umschlagvorlage);
    a.Schriften = std::move(gelesen.wert->Schriften);
    MachePfadeVoll(a.Seitenvorlage);
    MachePfadeVoll(a.Umschlagvorlage);
    Repariere(a.Seitenvorlage.Hintergrundbild, "Standard-Papier.jpg");
    Repariere(a.Umschlagvorlage.Hintergrundbild, "Standard-Papier.jpg");
    const album::Standardknoepfe knoepfe = album::StandardKnopfbilder(album::Englisch());
    for (auto* nav : {&a.Umschlagvorlage.Navigation, &a.Seitenvorlage.Navigation}) {
        Repariere(nav->BildInhalt, knoepfe.Inhalt);
        Repariere(nav->BildZurueck, knoepfe.Zurueck);
        Repariere(nav->BildVor, knoepfe.Vor);
    }
    // The album's templates changed: unsaved until the album is saved again.
    a.Geaendert = album::kWahr;
    for (const auto& fenster : bleiben)
        fenster->NeuZeichnen();
    album::haken().AktualisiereAlbumExplorer();
    return {Ladeausgang::Geladen, {}};
}

}  // namespace vorlagen
