#pragma once
// The help books (there is no HTML Help viewer on Linux): one in German and one in English, an HTML
// page per topic under the program folder's "Hilfe/de/" and "Hilfe/en/", both with the same topic
// file names, opened in the book of the chosen language. Each window with a page of its own opens
// that page (its Help button, F1).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class Hilfebuch { Deutsch, Englisch };

inline constexpr const char* kHilfeUebersicht = "Brisora Übersicht.htm";
inline constexpr const char* kHilfeAssistent = "Wizzard.htm";
inline constexpr const char* kHilfeText = "text einfügen.htm";
inline constexpr const char* kHilfeBild = "bild einfügen.htm";
inline constexpr const char* kHilfePanorama = "Panorama einfügen.htm";
inline constexpr const char* kHilfeNavigation = "Navigations Button.htm";
inline constexpr const char* kHilfeHintergrund = "hintergrund.htm";
inline constexpr const char* kHilfeSpezialseiten = "Spezialseiten generieren.htm";
inline constexpr const char* kHilfeExplorer = "Brisora Explorer.htm";
inline constexpr const char* kHilfeSeite = "Seite bearbeiten.htm";
inline constexpr const char* kHilfeOptionen = "Optionen.htm";
inline constexpr const char* kHilfeDrucken = "Drucken.htm";
inline constexpr const char* kHilfeBildwerkzeuge = "Bildwerkzeuge.htm";
inline constexpr const char* kHilfeAvi = "AVI.htm";
inline constexpr const char* kHilfePanoramaErstellen = "Panorama erstellen.htm";
inline constexpr const char* kHilfeWebAlbum = "Web-Album.htm";
inline constexpr const char* kHilfeSpeichern = "Speichern und Vorlagen.htm";
inline constexpr const char* kHilfeAbspielen = "Effekte und Abspielen.htm";

// Every topic the program opens.
[[nodiscard]] const std::vector<std::string>& Hilfethemen();

// A window of the program, by its object name, and the topic of its own; while the pages play,
// the topic `imSpielmodus` where it has one.
struct Fensterhilfe {
    const char* fenster;
    const char* thema;
    const char* imSpielmodus = nullptr;
};
// Every window with a page of its own. A window not named here has the page of the window it
// belongs to (its parent or the window it stands over, and so on up; the main window's overview
// at the top): the explorer's full view and rename dialogs the explorer's, the seam editor the
// panorama maker's, the photo design's preview the photo tools'; the questions, notices and Qt's
// own dialogs, which have no page of their own, that of the window they were asked from; the
// folder chooser, the progress windows and the about box the main window's.
[[nodiscard]] const std::vector<Fensterhilfe>& Fensterhilfen();
// The topic of the window named `fenster`, in play mode or not; nothing for a window without a
// page of its own.
[[nodiscard]] std::optional<std::string> HilfethemaDesFensters(std::string_view fenster, bool spielmodus);

// The book of the language word ("deutsch", "englisch"); nothing for any other word.
[[nodiscard]] std::optional<Hilfebuch> BuchFuerSprache(const std::string& sprache);

// The file of a topic in a book below the program folder (which ends with '/').
[[nodiscard]] std::string Hilfeseite(const std::string& programmpfad, Hilfebuch buch, const std::string& thema);

// Opens a topic's page through `oeffne` (the desktop's browser, or the program's own help window).
// A missing page is reported in the user's language.
void ZeigeHilfe(const std::string& programmpfad, Hilfebuch buch, const std::string& thema,
                const std::function<void(const std::string& datei)>& oeffne);

}  // namespace shell
