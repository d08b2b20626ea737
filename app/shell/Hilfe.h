#pragma once
// The help books: one in German and one in English, an HTML page per topic under the program
// folder's "Hilfe/de/" and "Hilfe/en/", both with the same topic file names. The main window and
// the page window open the book of the chosen language; the dialogs and the explorer open the
// German one in either language.

#include <functional>
#include <optional>
#include <string>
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

// Every topic the program opens.
[[nodiscard]] const std::vector<std::string>& Hilfethemen();

// The book of the language word ("deutsch", "englisch"); nothing for any other word.
[[nodiscard]] std::optional<Hilfebuch> BuchFuerSprache(const std::string& sprache);

// The file of a topic in a book below the program folder (which ends with '/').
[[nodiscard]] std::string Hilfeseite(const std::string& programmpfad, Hilfebuch buch, const std::string& thema);

// Opens a topic's page through `oeffne` (the desktop's browser, or the program's own help window).
// A missing page is reported in the user's language.
void ZeigeHilfe(const std::string& programmpfad, Hilfebuch buch, const std::string& thema,
                const std::function<void(const std::string& datei)>& oeffne);

}  // namespace shell
