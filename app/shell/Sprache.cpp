/*
 * Holds the menu captions in both languages and picks out one language's set on request.
 * `SprachstandFuer` walks `Menuetabelle` and copies out the entries marked for switching, so a new
 * menu entry needs only a row in the table. Nothing is applied to a menu here; the caller gets the
 * captions to set.
 */
#include "app/shell/Sprache.h"

#include "platform/Sprachwort.h"

namespace shell {

const std::vector<Menueeintrag>& Menuetabelle()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The last value of a row decides whether the switch touches it; the separator and the
    // language menu itself have `false`.
    static const std::vector<Menueeintrag> tabelle{
        {"mnuFile", "&Datei", "&File", true},
        {"mnuNeuAlbum", "Neues &Album", "New &Album", true},
        {"mnuOeffneAlbum", "Albu&m öffnen", "Open Albu&m", true},
        {"mnuSpeicherAlbum", "Album &speichern", "&Save Album", true},
        {"mnuSpeichernUnterAlbum", "Album speichern &unter...", "Save Album &as...", true},
        {"mnuSpezial", "&Spezial", "&Special", true},
        {"mnuSeperator1", "-", "-", false},
        {"mnuFExit", "&Beenden", "&Close", true},
        {"mnuAlbum", "&Album", "&Album", true},
        {"mnuFNew", "&Neue Seite hinzufügen", "Add &new page", true},
        {"mnuFOpen", "Vorh. Seite hinzu&fügen", "Add &exist page", true},
        {"mnuAnsicht", "&Ansicht", "&View", true},
        {"mnuWerkzeug", "&Werkzeug", "&Tools", true},
        {"mnuAlbumExplorer", "&Album Explorer", "&Album Explorer", true},
        {"mnuBrisoraExplorer", "&Brisora Explorer", "&Brisora Explorer", true},
        {"mnuExtras", "E&xtras", "E&xtras", true},
        {"mnuWizzard", "&Wizzard ...", "&Wizzard ...", true},
        {"mnuGenerieren", "Spezial&seiten generieren", "Special&pages generate", true},
        {"mnuHTMLGenerieren", "&HTMLAlbum generieren", "&HTMLAlbum generate", true},
        {"mnuHtmlAlbumForMail", "HTMLAlbum  &Mail", "HTMLAlbum  &Mail", true},
        {"mnuVorlagen", "Vor&lagen...", "Pa&ttern...", true},
        {"mnuOptionen", "&Optionen...", "&Options...", true},
        {"mnuHilfe", "&?", "&?", true},
        {"Hilfe", "&Hilfe", "&Help", true},
        {"mnuLanguage", "&Language/Sprache", "&Language/Sprache", false},
        {"mnuInfo", "Inf&o ..", "Inf&o ..", true},
    };
    return tabelle;
}

std::optional<Sprachstand> SprachstandFuer(const std::string& sprache)
{
    const bool deutsch = platform::IstDeutsch(sprache);
    // An unknown word ends here with no value, so callers can tell "change nothing" from a set of
    // captions.
    if (!deutsch && !platform::IstEnglisch(sprache))
        return std::nullopt;
    Sprachstand stand;
    stand.knoten = deutsch ? Knotentexte{"Vorlagen", "Allgemein", "Seitenvorlage", "Umschlagvorlage"}
                           : Knotentexte{"Templates", "Options", "Page template", "Cover template"};
    // Keeps the table's order. The captions are pointers to string literals, not copies, so they
    // remain valid after `stand` is gone.
    for (const auto& eintrag : Menuetabelle())
        if (eintrag.umgeschaltet)
            stand.menues.push_back({eintrag.steuerelement, deutsch ? eintrag.deutsch : eintrag.englisch});
    return stand;
}

}  // namespace shell
