#pragma once
// The process-wide state of the album program: the open album, the page tables, the options and
// the values windows hand to one another. There is one instance, `kern()`; tests call `Zuruecksetzen`
// to start from a clean state.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "album/Dateistand.h"
#include "album/Medienorte.h"
#include "album/Optionen.h"
#include "album/Seite.h"
#include "album/SeitenFenster.h"

namespace platform {
class Dateisperre;
}

namespace album {

struct Kern {
    // Program folder, always ending with '/'; "" until the start-up sets it.
    std::string Programmpfad;
    bool Testmodus = false;
    std::string Startmodus;  // "", "RedEye", "Rezise", "Bildbearbeitung", "brisoraexplorer"
    bool ExplorerGestartet = false;

    tOptionen ProgrammOptionen;
    // The options file was there but could not be read at start: it is not written in this run.
    bool OptionendateiGesperrt = false;
    tAlbum AlbumDaten;
    tKopfdaten DateiKopf;
    // Where the open album was saved and where it was opened from, while they differ: its pages'
    // media below the first are read below the second (`VerorteMedien`).
    Albumumzug Umzug;
    // While "Album speichern unter" moves the album into another folder: the folder it leaves
    // (ending in '/'), whose sub-folders its media keep in the new one (`LegeInsAlbum`); "" else.
    std::string VorigerAlbumordner;

    // The three page tables share their bounds; element 0 is spare, slots count from 1. A slot in
    // use may have no window (a page loaded as data only).
    std::vector<std::shared_ptr<ISeitenFenster>> SeitenFenster{1};
    std::vector<tSeitenStatus> SeitenStatus{1};
    std::vector<tSeite> SeitenDaten{1};

    // What was last read from or written to each album and page file (`Dateistand.h`), and the
    // lock beside the open album's file.
    std::map<std::string, Dateistand> Dateistaende;
    std::shared_ptr<platform::Dateisperre> Albumsperre;

    std::string DruckListe;
    // The folder last chosen in a file dialog, by kind of file ("pdf", "brv", ...), in this run.
    std::map<std::string, std::string> Dialogordner;
    static constexpr const char* Zeilenumbruch = "\r\n";

    void Zuruecksetzen() { *this = Kern(); }
};

[[nodiscard]] Kern& kern();

// The page record of a slot of the page tables; nullptr for a slot outside them.
[[nodiscard]] tSeite* SeiteImSlot(int32_t slot);

// True when messages are to be shown in English; every other language word means German.
[[nodiscard]] bool Englisch();

// The German or the English text, by the language setting.
[[nodiscard]] inline const char* Text(const char* deutsch, const char* englisch)
{
    return Englisch() ? englisch : deutsch;
}

}  // namespace album
