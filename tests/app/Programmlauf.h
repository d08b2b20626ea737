#pragma once
// Steps the tests of the running program share: an album written for a start, the program started
// on it as `main` does, its page windows found, the event loop run while the test waits, and a
// step run once a window shows.

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "album/Elemente.h"
#include "app/Programmdialoge.h"
#include "pages/Bildauftrag.h"
#include "support/SkriptDialoge.h"
#include "support/WarteBis.h"

namespace seiten {
class frmNotePad;
}
namespace hauptfenster {
class Programmstart;
class frmMDI;
}
namespace options {
class Optionsfenster;
}

namespace programmlauf {

// Lets the event loop run for `ms` milliseconds; windows closed for good are deleted. Only for
// checks that nothing happens meanwhile: what must happen is waited for with `WarteBis`.
void Warte(int ms);
// Lets the event loop run until what was posted before has run, however long that takes; windows
// closed for good are deleted.
void Runde();
using testhilfe::WarteBis;

// Runs `schritt` once a visible top-level window that `passt` takes is up (a modal one runs its
// own loop meanwhile); the flag comes true when it ran.
std::shared_ptr<bool> SobaldOffen(std::function<bool(QWidget&)> passt, std::function<void(QWidget&)> schritt);
// The same for a window of class T.
template <class T>
std::shared_ptr<bool> SobaldOffen(std::function<void(T&)> schritt)
{
    return SobaldOffen([](QWidget& w) { return dynamic_cast<T*>(&w) != nullptr; },
                       [schritt](QWidget& w) { schritt(dynamic_cast<T&>(w)); });
}

// Writes every page of the album in the core into `ordner` as "<page name>.apg".
void SpeichereSeiten(const std::string& ordner);
// Writes the album in the core as `ordner` + `datei`, empties the core as a new start finds it and
// writes the options (no wizard, the language `sprache`). Returns the album file's path.
std::string SchreibeAlbumUndOptionen(const std::string& ordner, const std::string& datei, const std::string& sprache);

// The album "Reise" of the pages "Strand" (a text "Sand") and "Berg" (a text "Gipfel") written as
// above into `ordner`, which must end in "/"; then the file of "Berg" is deleted, so that opening
// the album asks for it. Returns the album file's path.
std::string SchreibeAlbumOhneBerg(const std::string& ordner, const std::string& sprache);
// The album "Urlaub" of one page "Strand" showing a 60 × 40 picture "bild.png" at (10, 10), both
// written into `ordner` (ending in "/") as above. Returns the album file's path.
std::string SchreibeUrlaubMitBild(const std::string& ordner, const std::string& sprache);
// The same album with `element` in place of the picture; the files it names are the caller's.
std::string SchreibeUrlaubMit(const std::string& ordner, const std::string& sprache, const album::tBildElement& element);

// Whether an album's pages are opening: they open one after another from the event loop, under
// the window named "Albumoeffnen".
[[nodiscard]] bool AlbumOeffnetSich();
// Starts the program with `album` on its command line and waits until its main window is there,
// the start-up window gone and the album's pages open; the main window, or nullptr when it did not
// come.
hauptfenster::frmMDI* StarteProgramm(std::unique_ptr<hauptfenster::Programmstart>& programm, const std::string& album);
// Starts `programm` and runs the application's event loop until the program ends; `schritt` runs
// every 20 ms meanwhile, also while a modal window waits. Returns the loop's exit code,
// `kNotbremse` when the program stood still for `testhilfe::kWartefrist` (no window came or went,
// no job or read began or ended; `Fensterlage`) before it ended.
constexpr int kNotbremse = 99;
// The modal window and the windows shown, by class and name, the jobs and reads running and the
// open album: what a test that stalled says.
std::string Fensterlage();
int Laufe(hauptfenster::Programmstart& programm, const std::function<void()>& schritt);
// Runs the event loop until `fertig` holds, as long as the program does not stand still for
// `testhilfe::kWartefrist` (as `Laufe`); `schritt` runs every 20 ms meanwhile, also while a modal
// window waits. Whether `fertig` came to hold.
bool LaufeBis(const std::function<void()>& schritt, const std::function<bool()>& fertig);
// The picture chooser as the windowed program has it (the picture explorer); every other dialog
// scripted.
class EchteBildauswahl : public testhilfe::SkriptDialoge {
public:
    album::Bildwahl Bildauswahl(const std::string& start, album::Explorermodus modus) override
    {
        return Programmdialoge().Bildauswahl(start, modus);
    }
};

// The options window as the main window's menu entry `menue` ("mnuOptionen", "mnuLanguage")
// opens it, filled, or nullptr when none came up.
options::Optionsfenster* OeffneOptionen(hauptfenster::frmMDI& haupt, const char* menue);

// A photo element of `datei` at (links, 10), breite × hoehe, drawn at the size of its box.
album::tBildElement Fotoelement(const std::string& datei, int16_t links, int16_t breite, int16_t hoehe);

// The order that draws the record's picture, read from its file, at its drawn size with the frame
// and effect its tags give: what a page shows for it.
seiten::Bildauftrag GezeichneterAuftrag(const album::tBildElement& b);

// Renames the node `alt` of the album explorer to `neu` as the user does: selected, F2, the name
// typed over the old one, Return. Whether the editor came.
bool BenenneImBaumUm(hauptfenster::frmMDI& haupt, const QString& alt, const QString& neu);

// The visible page window titled `name`, or nullptr.
seiten::frmNotePad* Seitenfenster(const hauptfenster::frmMDI& haupt, const std::string& name);
// Whether every page window of `haupt` has its pictures in, and so has named what it could not show.
bool SeitenGeladen(const hauptfenster::frmMDI& haupt);
// Whether an export window is shown: a web export or mail run goes on beside the main window.
bool ExportfensterOffen();

}  // namespace programmlauf
