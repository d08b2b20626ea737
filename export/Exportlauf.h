#pragma once
// The export run of the web album handed to it (`Exportquelle`), as a step machine that the export
// window's timer drives: the load asks for the folder; then every tick writes one chosen page from
// its record (an open page's, or one read from its page file; no page is loaded into a slot), the
// tick after the last page writes the frame and menu files, and the tick after that ends the run,
// in the mail run after packing everything written into "br" + album name + ".zip". The mail run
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
// The pages after the one being written are planned ahead of it: their web pictures are started on
// the band work's threads (`Webbildvorlauf`), a few pages' worth, when the converter allows several
// at once, and the files they take are judged there (`Medienvorlauf`). A page is written only once
// the work started for it is done; until then its tick only waits (`kWarteMs`), so the window
// answers while pictures are read whole and sounds are judged and made.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "export/Exportzustand.h"
#include "export/Medienvorlauf.h"
#include "export/Seitenquelle.h"
#include "platform/Dateien.h"

namespace webexport {

// What the run needs of the windows around it. Empty functions are skipped.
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
    // The converter of the web pictures.
    std::shared_ptr<IBildwandler> Bildwandler;
};

class Exportlauf {
public:
    static constexpr int kSchrittMs = 1000;     // between two pages
    static constexpr int kAusgelassenMs = 10;   // past a page left out
    static constexpr int kSchliessenMs = 1;     // to close after a cancelled folder choice
    static constexpr int kWarteMs = 20;         // while the work ahead of the next page is under way

    Exportlauf(bool fuerMail, Exportquelle quelle, Exportdienste dienste);

    // The load: switches play mode off, asks for the export folder and prepares the run. Returns
    // the interval of the first tick; after a cancel (or a folder that cannot be written, which is
    // reported) the first tick closes the window.
    int Form_Load();
    // One tick of the step timer. Returns the interval of the next tick, or 0 when the window is
    // to close now; `kWarteMs` after a tick that only waited for the work ahead of the next page.
    int Timer2_Timer();
    // Plans the next page when it is not planned yet and waits until the work ahead of it is done,
    // so that the next tick takes its step (for callers that drive the ticks themselves).
    void WarteVoraus();
    // The end of the run, however it ends (also after "Abbrechen"): the temporary files a run
    // killed in the middle left in the export folder are removed.
    void Form_Unload();

    [[nodiscard]] bool MakeItForMail() const { return mFuerMail; }
    [[nodiscard]] int16_t Schrittzaehler() const { return mSchritt; }
    // Full paths of every file written or copied, by step (element 0 empty; pages at their
    // positions, then the 16 frame files, then in the mail run the scripts and media).
    [[nodiscard]] const std::vector<std::string>& Exportdateien() const { return mDateien; }
    // Pages that were not written (left out by the choice not counted), by name.
    [[nodiscard]] const std::vector<std::string>& NichtGeschrieben() const { return mNichtGeschrieben; }
    // The notice for the user once the run has gone through to its end, in the user's language:
    // the export folder and the file to open there (the frameset, or the mail archive), how many
    // pictures are missing from the album, each with the reason (a warning then), and each
    // MIDI page sound that could not be made into a web sound, with the reason. The pages that
    // were not written have their own notice at the end of the run. When a file could not be
    // written it says instead, as an error, which files are missing and why, and what the run no
    // longer tried after the disk was full. A run the user stopped after its load says that it
    // stopped, how many of the chosen pages it wrote and whether the menu is missing. Empty text
    // while the run is going or after the folder choice was cancelled.
    [[nodiscard]] album::Nachricht Abschlussmeldung() const;
    // The messages of the load and the ticks since the last call, in the order they arose; the
    // window shows them after every call (and before a question of the run).
    [[nodiscard]] album::Nachrichten NimmNachrichten() { return mZustand.NimmNachrichten(); }

private:
    void verweigereSeiten();
    void halteAn(int16_t seitenanzahl);
    void seitenschritt(int16_t pos);
    [[nodiscard]] bool ausgelassen(size_t pos) const;
    void planeVoraus(int16_t pos);
    // Whether the work started ahead of the page at `pos` is done.
    [[nodiscard]] bool vorbereitet(int16_t pos) const;
    // A state for planning a page ahead: what the page writer reads of the run's state, so that
    // planning leaves the run's own state alone.
    [[nodiscard]] Exportzustand planzustand() const;
    // The page at `pos` as planned, or read now, its elements in order.
    [[nodiscard]] Seitenlesung lies(int16_t pos);
    void rahmenschritt();
    void mailschritt();
    // Ends the record of the files placed in the folder (`Exportbestand`), once.
    void schliesseBestand();
    void nichtGeschrieben(const std::string& name, const std::string& grund);
    // The first sentence of the closing notice, `satz` with the number of pictures missing.
    [[nodiscard]] std::string fertig(const std::string& satz) const;
    [[nodiscard]] album::Nachricht abbruchmeldung() const;

    bool mFuerMail;
    Exportquelle mQuelle;
    Exportdienste mDienste;
    Exportzustand mZustand;
    // The judgements of the files of the pages planned ahead.
    std::unique_ptr<Medienvorlauf> mMedien;
    int16_t mGeplantBis = 0;
    // The page files read for planning, by position, until their pages are written: each page
    // file is read once. (An open page is copied afresh when it is written: it may change meanwhile.)
    std::map<int16_t, Seitenlesung> mVorgelesen;
    bool mAbgebrochen = false;
    bool mFertig = false;
    bool mGestoppt = false;  // ended by the user between its steps
    int16_t mSchritt = 0;
    // The files written: each page's at its position ("" for one not written), then the rest.
    std::vector<std::string> mDateien;
    std::vector<std::string> mNichtGeschrieben;
    std::vector<std::string> mGruende;      // of the pages not written, in the same order
    std::vector<std::string> mVerweigert;   // why a page is refused from the start, by position
    std::vector<std::string> mNichtVersucht;  // what a run stopped by a full disk no longer wrote
    std::string mArchiv;                    // the mail archive once it was written
    std::optional<platform::Schreibbereich> mBereich;  // the export folder, from its choice to the end
};

}  // namespace webexport
