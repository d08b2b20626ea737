#pragma once
// The main window's captions per language: the menu entries that the language switch sets, and
// the four texts of the album explorer's template nodes (also the captions of the windows that
// show the album's page template and cover template). Only "deutsch" and "englisch" are
// languages; any other word leaves everything as it was.

#include <optional>
#include <string>
#include <vector>

namespace shell {

struct Knotentexte {
    std::string Vorlagen;
    std::string Allgemein;
    std::string Seitenvorlage;
    std::string Umschlagvorlage;
    bool operator==(const Knotentexte&) const = default;
};

struct Beschriftung {
    const char* steuerelement;  // menu control name, umlauts in ASCII ("mnuOeffneAlbum")
    const char* text;
};

// Every menu entry of the main window, in menu order, with its German and English caption.
// Entries the switch leaves alone carry their fixed caption in both columns.
struct Menueeintrag {
    const char* steuerelement;
    const char* deutsch;
    const char* englisch;
    bool umgeschaltet;  // set by the language switch
};
[[nodiscard]] const std::vector<Menueeintrag>& Menuetabelle();

// The captions of the language switch, in its order, and the node texts; nothing for any word
// other than "deutsch" and "englisch" (compared exactly).
struct Sprachstand {
    Knotentexte knoten;
    std::vector<Beschriftung> menues;
};
[[nodiscard]] std::optional<Sprachstand> SprachstandFuer(const std::string& sprache);

}  // namespace shell
