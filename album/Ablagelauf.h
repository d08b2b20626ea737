#pragma once
// The copy run that brings a page's media files into the album's folder: each file is opened once
// (links in the user's own path followed), looked at on that descriptor (it lies in no hidden
// folder) and copied from it into a hidden temporary file in the album's folder, which alone is
// judged (a picture or a sound for its place) and only then named: what the album gets is what was
// judged, also of a file rewritten meanwhile. The run takes what it needs as values and touches none
// of the process-wide records, so it runs away from the window's thread; its findings go back for
// that thread to word and apply.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "album/Albumkopie.h"
#include "album/Nebenlauf.h"

namespace album {

// One file to place.
struct Ablageauftrag {
    std::string quelle;        // as the page names it
    bool klang = false;        // for the page's sound; else for a picture's place
    std::string albumordner;   // ending in '/'
    std::string unterordner;   // a folder below it ("a/b/"), made where missing; "" for none
    uint64_t groesse = 0;      // as the plan found it, for the progress shown
};

// How the run judges a file it opened: the program's judgements (`Haken`) and the own folders of
// the hidden-folder rule (`EigeneOrdner`).
struct Ablagepruefung {
    std::function<bool(int fd, const std::string& name)> bild;
    std::function<bool(int fd, const std::string& name)> klang;
    std::vector<std::string> eigene;
};

// What became of one file.
struct Ablagebefund {
    enum class Art { Gelegt, Fehlgeschlagen, Versteckt, KeinBild, KeinKlang, Angehalten };
    Art art = Art::Angehalten;
    std::string pfad;              // `Gelegt`: the file in the album's folder the page now shows
    Ablage ablage;                 // `Fehlgeschlagen`: why (`Ablagegrund`)
    std::vector<std::string> neu;  // the files and folders made for it, each folder before what it holds
};

// Runs the orders: several are copied and judged at once, the copies are named one after the other
// in their order, so the names they get are those of a run one at a time. Once `fortgang` is
// halted, every order not through is `Angehalten` and the copies under way leave nothing behind.
[[nodiscard]] std::vector<Ablagebefund> FuehreAblagenAus(const std::vector<Ablageauftrag>& auftraege,
                                                         const Ablagepruefung& pruefung, Fortgang& fortgang);

// Removes what the run made (a save the user stopped) with `entferne`: the copies, then the folders
// made for them (a folder goes only while it is empty).
void NimmZurueck(const std::vector<Ablagebefund>& befunde, const std::function<void(const std::string&)>& entferne);

}  // namespace album
