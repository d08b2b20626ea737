#pragma once
// The main window's life without its widgets: the font sizes its load offers, which album or page
// the command line names, the close questions for an unsaved album and its pages, and the clean-up
// at the end (options written back, undo snapshots deleted).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "album/Meldungsstil.h"
#include "album/SeitenFenster.h"

namespace shell {

// 8, 9, 10, 11, 12, 14 … 28 in steps of 2, 36, 48, 72.
[[nodiscard]] std::vector<int> Schriftgroessen();
inline constexpr int kStandardSchriftgroesse = 10;

enum class Kommandofall { Album, Seite, Sonst, Neu };
struct Kommando {
    Kommandofall fall = Kommandofall::Neu;
    std::string name;
    std::string protokoll;  // the trace line
    std::string meldung;    // for a named file that is not there: the message that names it
};
// The file named by the arguments (joined by blanks, trimmed; taken as they are, nothing is
// unquoted): an existing ".apr" or ".apg" file by its lower-cased last three characters, another
// existing file, or nothing usable. A relative name counts from `startordner`, the folder the user
// started the program in (the program works in its own folder later). A name that is no file gets
// a message, unless it is the mode word of a start mode that fell back to the normal start.
[[nodiscard]] Kommando WerteKommandoAus(const std::vector<std::string>& argumente, const std::string& startordner);

// What the close question needs of the album operations.
struct Schliessdienste {
    // The unsaved-files question: `Ja` save, `Nein` do not save, `Abbrechen` cancel (also for a
    // closed dialog).
    std::function<album::Antwort()> frageUngespeichert;
    // The album save, which calls `danach` with how it ended once its copies are in.
    std::function<void(bool speichernUnter, std::function<void(album::Speicherergebnis)> danach)> albumSpeichern;
};

// The close question: `danach(true)` when the window is to stay open. Asks only while the album is
// modified; "do not save" closes every open page without its own question. A save that was
// cancelled says so; one that failed keeps the window open without calling it a cancel. `danach`
// runs once the save has copied its files (at once when nothing is saved).
void Schliessfrage(const Schliessdienste& dienste, std::function<void(bool bleibt)> danach);

// The question before the program ends, whichever way it ends: the album's close question, then
// every open page window's own question, all asked before any window closes, so that a cancel
// anywhere keeps the program and every page as they were. `danach(true)` when the program is to
// stay open.
void Beendenfrage(const Schliessdienste& dienste, std::function<void(bool bleibt)> danach);

// At the start: the unsaved work a program kept when it was told to end with nobody to ask
// (`album::SichereUngespeichertes`) is offered, album by album, until one is taken: "Ja" (the
// default) opens its album with it, "Nein" drops it, closing the question keeps it for the next
// start. The question names the album's files that another program changed or removed since the
// work was kept, or says that what they held then is not known (kept by an earlier version): the
// save of the restored album asks before it writes over them. What its opening reports is shown.
// True when kept work was opened.
[[nodiscard]] bool BieteSicherungenAn(const std::string& programmpfad);

// The end of the main window: writes the options record to "optionen", deletes the "*.tmp" files
// in "Temp" of the program folder and lets the album's lock go, so that another program may take
// the album at once. Failures are silent.
void EntladeHauptfenster(const std::string& programmpfad);

// Deletes the "*.tmp" files in "Temp" of the program folder (undo snapshots, rendered MIDI sounds,
// CD tracks read) and the working folders named by a process there (a scan's), except those of
// another program running on the folder, which would lose its undo steps. At every start, in any
// start mode, and at the main window's end. Failures are silent.
void LeereTemp(const std::string& programmpfad);

// The folder for undo snapshots, created at load (an existing one is no error).
void LegeTempAn(const std::string& programmpfad);

}  // namespace shell
