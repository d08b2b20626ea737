#pragma once
// The places where later parts of the program hook into the album core: the page-window factory,
// the first page of a new album, the album explorer, the recent-file list, the start-up window, the template windows, the status refresh, the line distance of texts, the checks of a medium's contents and the work away from the window's thread. Every hook has a harmless
// default, so the album operations run (and are tested) before those parts exist. There is one
// instance, `haken()`; `Zuruecksetzen` restores the defaults.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/Elemente.h"
#include "album/Nebenlauf.h"
#include "album/SeitenFenster.h"

namespace album {

struct Haken {
    // Makes the window of a page slot. The default makes a window without widgets
    // (`KopflosesSeitenFenster`).
    std::function<std::shared_ptr<ISeitenFenster>(int16_t slot)> SeitenFensterFabrik;
    // Makes a new page from the album's page template under `name` ("" = the next free
    // "Seite<n>"/"Page<n>"), enters it at the end of the page list and returns its slot. The default
    // does this on the records, opens the page through the factory and shows why it could not.
    std::function<int16_t(const std::string& name)> NeueSeite;
    std::function<void()> AktualisiereAlbumExplorer;
    std::function<void(int knoten)> WaehleExplorerKnoten;  // tree index: page position + 1
    std::function<void(const std::string& pfad)> NeueLetzteDatei;
    // A search element in play mode asks for the album to be searched for its words.
    std::function<void(const std::string& suchtext)> SucheImAlbum;
    std::function<void()> SchliesseStartfenster;
    // Takes the edits of open template windows into the album record before it is saved.
    std::function<void()> UebernimmVorlagenfenster;
    // The main window's status refresh (free memory and resources).
    std::function<void()> StatusAktualisieren;
    // Enables or disables button `index` (1 … 25) of the main window's toolbar; the page windows
    // set their edit buttons (cut, copy, paste, delete, undo, redo) through it.
    std::function<void(int index, bool aktiv)> Toolbar1Knopf;
    // Switches the page tools' order and alignment buttons, which work on a selection, for the
    // number of selected elements (0: nothing is selected); the page windows call it with their
    // selection.
    std::function<void(int anzahl)> Auswahlwerkzeuge;
    // The distance in pixels from one line of a text in the style to the next, as the page sets
    // it; the web pages set their lines at this distance. 0 (the default) leaves it to the browser.
    std::function<int(const tSchrift& stil)> Zeilenabstand;
    // How many pixels lower the page sets a text's first line than a browser does at that line
    // distance; the web pages move their texts by it. 0 (the default) moves nothing.
    std::function<int(const tSchrift& stil)> Grundlinienversatz;
    // The family the page really draws a text of the style in (the font system's choice when the
    // style's font is not installed); the web pages name it right after the asked family, so a
    // browser on this machine draws the same font. "" (the default) adds nothing.
    std::function<std::string(const tSchrift& stil)> GezeichneteFamilie;
    // Whether the open file `fd` (opened as `name`, whose ending chooses the reader) is a picture
    // the program reads, and whether it is a sound it plays, judged by its contents: an album save
    // copies into the album's folder only what passes for its place (`LegeSeitenmedienAb`). They
    // run away from the window's thread, on several threads at once. The album core reads no
    // contents; the program puts in its judgements, and the defaults say no, so a program that
    // forgets them copies nothing.
    std::function<bool(int fd, const std::string& name)> IstGanzesBild;
    std::function<bool(int fd, const std::string& name)> IstSpielbarerKlang;
    // Starts `arbeit` away from the window's thread and returns at once; the program shows how far
    // it got, saying `text`, and `danach` runs on the window's thread once the work has ended and
    // its window is gone (`Nebenlauf.h`). The default runs it on a thread of its own to its end and
    // hands `danach` to the window's thread (`platform::PosteAnFenster`).
    std::function<void(std::string text, Arbeit arbeit, Danach danach)> Nebenher;
    // Removes a file, or a folder while it is empty, that a stopped save made in the album's folder
    // (`NimmZurueck`), on that save's worker. The default removes it.
    std::function<void(const std::string& pfad)> Entferne;

    Haken();
    void Zuruecksetzen() { *this = Haken(); }
};

[[nodiscard]] Haken& haken();

}  // namespace album
