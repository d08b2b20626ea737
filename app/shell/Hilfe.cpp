/*
 * Resolves a request for help in steps: a window name gives a topic file, a language word gives a
 * book, and both together give a path that is opened if the page exists. The topic and window
 * tables are constant data built on first use and shared by reference. `HilfethemaDesFensters` and
 * `BuchFuerSprache` return nothing when they have no match, which leaves the fallback to the
 * caller; only `ZeigeHilfe` talks to the user.
 */
#include "app/shell/Hilfe.h"

#include <filesystem>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Sprachwort.h"

namespace shell {

const std::vector<std::string>& Hilfethemen()
{
    // Kept by hand beside the constants in the header: a new topic has to be added here too, as
    // nothing derives this list from the window table.
    static const std::vector<std::string> themen{
        kHilfeUebersicht, kHilfeAssistent,   kHilfeText,    kHilfeBild,          kHilfePanorama,
        kHilfeNavigation, kHilfeHintergrund, kHilfeSpezialseiten, kHilfeExplorer, kHilfeSeite,
        kHilfeOptionen,   kHilfeDrucken,     kHilfeBildwerkzeuge, kHilfeAvi,      kHilfePanoramaErstellen,
        kHilfeWebAlbum,   kHilfeSpeichern,   kHilfeAbspielen};
    return themen;
}

const std::vector<Fensterhilfe>& Fensterhilfen()
{
    // Names are compared exactly, including case and underscore, so "frmVollbild" and
    // "Frm_Vollbild" are two entries with different topics. The first match wins.
    static const std::vector<Fensterhilfe> tabelle{
        {"frmMDI", kHilfeUebersicht},
        {"frmNotePad", kHilfeSeite, kHilfeAbspielen},  // a page plays its effects, links and sound
        {"mdiTools", kHilfeSeite},
        {"frmWizzard", kHilfeAssistent},
        {"FrmUngespFiles", kHilfeSpeichern},
        {"frmVorlage", kHilfeOptionen},
        {"FrmFrageText", kHilfeText},
        {"frmFrageBild", kHilfeBild},
        {"FrmFragePanorbit", kHilfePanorama},
        {"FrmFrageNavigat", kHilfeNavigation},
        {"frmFrageHintergrund", kHilfeHintergrund},
        {"frmVollbild", kHilfeAbspielen},     // the view of a picture's file link in play mode
        {"frmPicViewImSpielmodus", kHilfeAbspielen},  // the viewer of a picture's "<vollbild>" link
        {"Frm_Vollbild", kHilfePanorama},     // the panorama's own full-screen view
        {"frmAuswahl", kHilfeWebAlbum},
        {"FrmHTMLGenerator", kHilfeWebAlbum},
        {"FrmGenerator", kHilfeSpezialseiten},
        {"FrmBildviewer", kHilfeExplorer},
        {"frmBildbearbeitung", kHilfeBildwerkzeuge},
        {"frmRedEYe", kHilfeBildwerkzeuge},
        {"frmRezise", kHilfeBildwerkzeuge},
        {"frmBildteilen", kHilfeBildwerkzeuge},
        {"frmMakePano", kHilfePanoramaErstellen},
        {"frmDruckenMulti", kHilfeDrucken},
        {"frmAVImaker", kHilfeAvi},
    };
    return tabelle;
}

std::optional<std::string> HilfethemaDesFensters(std::string_view fenster, bool spielmodus)
{
    // "frmNotePad" gives "Effekte und Abspielen.htm" in play mode and "Seite bearbeiten.htm"
    // otherwise; "frmMDI" has no play topic and gives its overview in both cases.
    for (const Fensterhilfe& eintrag : Fensterhilfen())
        if (fenster == eintrag.fenster)
            return spielmodus && eintrag.imSpielmodus ? eintrag.imSpielmodus : eintrag.thema;
    return std::nullopt;
}

std::optional<Hilfebuch> BuchFuerSprache(const std::string& sprache)
{
    if (platform::IstDeutsch(sprache))
        return Hilfebuch::Deutsch;
    if (platform::IstEnglisch(sprache))
        return Hilfebuch::Englisch;
    return std::nullopt;
}

std::string Hilfeseite(const std::string& programmpfad, Hilfebuch buch, const std::string& thema)
{
    // No separator is added after the program folder: "/b/" with the German book and "AVI.htm"
    // gives "/b/Hilfe/de/AVI.htm".
    return programmpfad + (buch == Hilfebuch::Deutsch ? "Hilfe/de/" : "Hilfe/en/") + thema;
}

void ZeigeHilfe(const std::string& programmpfad, Hilfebuch buch, const std::string& thema,
                const std::function<void(const std::string& datei)>& oeffne)
{
    const std::string datei = Hilfeseite(programmpfad, buch, thema);
    std::error_code fehler;
    // The error-code overload makes a failing lookup return false instead of throwing, so it ends
    // in the message as well. A folder of that name does not count as a page.
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        album::ZeigeMeldung(album::Text("Die Hilfeseite wurde nicht gefunden:\r\n", "The help page was not found:\r\n") + datei,
                            album::Stil::Stopp, album::Text("Hilfe", "Help"));
        return;
    }
    oeffne(datei);
}

}  // namespace shell
