#pragma once
// The export run of the web album handed to it (`Exportquelle`), as a step machine that the export
// window drives: the load asks for the folder; the first tick, right after it, writes the first
// chosen page from its record (an open page's, or one read from its page file; no page is loaded
// into a slot), every tick after it the next page, the tick after the last page writes the frame
// and menu files, and the tick after that ends the run, in the mail run after packing everything
// written into "br" + album name + ".zip". The mail run
// writes every page with the pictures reduced at the mail quality and every medium copied beside
// the pages (the archive holds all its pages use); these options are its own, the album's stay.
// Nothing of the album but its export choice and remembered folders changes.
// A page whose name cannot be a file, or that is not open and has no readable page file, is
// refused from the start: no menu entry, contents entry, link or forward/back button leads to it
// (the run's `VerweigerteSeiten`); a page that fails while it is written is left out of the menus.
// A page the choice leaves out is led to only when its web page lies in the folder from before.
// The pages not written are named, with their reasons, in one notice at the end of the run, and
// the files that could not be written in the closing notice (no box for each). A write that fails
// for want of space stops the run: the later pages, the menu files and the archive are not tried.
// The run keeps a record of the files it places in the folder (`Exportbestand`): an export into
// the same folder again replaces its own earlier files and removes those no page uses any more,
// never a file it did not place; a run stopped early removes nothing.
// The run shows nothing itself: its messages are collected in order for the window to show.
// Every step's work (a page with its pictures and files, the menu files, the archive, and the
// end's clean-up) is done away from the window's thread (`Nebenschritt`): the tick hands it out with
// what it reads of the album, taken once, at the first step, as it is then (the album's record and
// the open pages': the web album is of one moment), and the window goes on until the step's
// continuation hands back the interval of the next tick (`Exportdienste::Weiter`); a page is
// followed by the next one as soon as it is written. While a page is written, the pictures of the
// pages after it, whole pages at a time, are started on the band work's threads
// (`Webbildvorlauf`) and the files they take are judged there (`Medienvorlauf`), so the threads
// always find work. A run the user stops (`Form_Unload`) ends the step under way at its next look,
// within half a second, and then drops what was started ahead. One export runs at a time: a second
// is refused with a notice before it asks for a folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "export/Seitenquelle.h"
#include "export/Webbild.h"

namespace webexport {

// The folders of their own that the runs propose in the album's folder, until a folder was chosen:
// the web album's and the mail run's.
inline constexpr const char* kWebordner = "Web";
inline constexpr const char* kMailordner = "Mail";

// What the run needs of the windows around it. Empty functions are skipped. All are called on the
// window's thread.
struct Exportdienste {
    // The folder chooser, started at `start`: the chosen folder, "cancel", or "FREI" ("no folder").
    std::function<std::string(const std::string& start)> PfadSuchen;
    // Play mode off, with the main window's play and stop buttons; only called while it is on.
    std::function<bool()> PlaymodeAn;
    std::function<void()> PlaymodeAus;
    // The status line of the export window.
    std::function<void(const std::string& text)> Status;
    // Opens the user's mail program with the archive attached (only after the archive was written).
    std::function<void(const std::string& archiv)> OeffneMail;
    // The continuation of a tick that handed its step out (`Exportlauf::kLaeuft`): the interval of
    // the next tick, or 0 when the window is to close now.
    std::function<void(int naechster)> Weiter;
    // The run stopped through the record of running work (the program is to end): the window's
    // own stop, which ends the run with `Form_Unload`; without it the run ends itself so.
    std::function<void()> Halte;
    // The converter of the web pictures.
    std::shared_ptr<IBildwandler> Bildwandler;
};

class Exportlauf {
public:
    static constexpr int kWeiterMs = 1;         // from the load to the first page, and from a step to the next: at once
    static constexpr int kAusgelassenMs = 10;   // past a page left out
    static constexpr int kSchliessenMs = 1;     // to close after a cancelled folder choice
    static constexpr int kLaeuft = -1;          // the step goes on away from the window's thread

    Exportlauf(bool fuerMail, Exportquelle quelle, Exportdienste dienste);
    // Gone before the run's end (its window went with the program): the run stops as `Form_Unload`
    // stops it, calls none of its services any more, and does its end's work in its own time,
    // away from the window's thread; nothing waits for it.
    ~Exportlauf();
    Exportlauf(const Exportlauf&) = delete;
    Exportlauf& operator=(const Exportlauf&) = delete;

    // The load: switches play mode off, asks for the export folder and prepares the run. Returns
    // the interval of the first tick; after a cancel (or a folder that cannot be written, which is
    // reported, or while another export runs) the first tick closes the window.
    int Form_Load();
    // Whether the load ended the run before it began (its first tick closes the window).
    [[nodiscard]] bool Abgebrochen() const;
    // One tick of the step timer. Returns the interval of the next tick, 0 when the window is to
    // close now, or `kLaeuft` when it handed its step out: the step's continuation then hands the
    // interval to `Exportdienste::Weiter`.
    int Timer2_Timer();
    // From a tick that handed its step out, or the end asked for, until its continuation.
    [[nodiscard]] bool Laeuft() const;
    // The interval the last step handed to `Exportdienste::Weiter`.
    [[nodiscard]] int NaechsterTakt() const;
    // The end of the run, however it ends (also after "Abbrechen"): a step under way is stopped
    // and ends at its next look; then, away from the window's thread, the pictures and sounds
    // started ahead are dropped, the record of the folder is closed and the temporary files a run
    // killed in the middle left in the export folder are removed. `danach` runs on the window's
    // thread once that is done (at once after a cancelled folder choice). Once.
    void Form_Unload(std::function<void()> danach = {});

    [[nodiscard]] int16_t Schrittzaehler() const;
    // Full paths of every file written or copied, by step (element 0 empty; pages at their
    // positions, then the 16 frame files, then in the mail run the scripts and media).
    [[nodiscard]] const std::vector<std::string>& Exportdateien() const;
    // Pages that were not written (left out by the choice not counted), by name.
    [[nodiscard]] const std::vector<std::string>& NichtGeschrieben() const;
    // The notice for the user once the run has gone through to its end, in the user's language:
    // the export folder and the file to open there (the frameset, or the mail archive), how many
    // pictures are missing from the album, each with the reason (a warning then), and each
    // MIDI page sound that could not be made into a web sound, with the reason. The pages that
    // were not written have their own notice at the end of the run. When a file could not be
    // written it says instead, as an error, which files are missing and why, and what the run no
    // longer tried after the disk was full. A run the user stopped after its load says that it
    // stopped, how many of the chosen pages it wrote and whether the menu or the archive is
    // missing. Empty text while the run is going or after the folder choice was cancelled.
    [[nodiscard]] album::Nachricht Abschlussmeldung() const;
    // The messages of the load and the steps since the last call, in the order they arose; the
    // window shows them after every step (and before a question of the run). None while a step
    // is under way, and none of a step the user stopped.
    [[nodiscard]] album::Nachrichten NimmNachrichten();

private:
    // The run itself: held by the steps under way too, so that it ends in its own time when this
    // goes first, and nobody waits for it.
    class Ablauf;
    std::shared_ptr<Ablauf> mAblauf;
};

}  // namespace webexport
