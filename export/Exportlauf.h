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

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "export/Exportzustand.h"
#include "export/Medienvorlauf.h"
#include "export/Nebenschritt.h"
#include "export/Seitenquelle.h"
#include "platform/Anlagebuch.h"
#include "platform/Dateien.h"

namespace webexport {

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
    // Stops a step under way and waits for it and for the end's clean-up: only where the window
    // went without ending its run (the program's end).
    ~Exportlauf();
    Exportlauf(const Exportlauf&) = delete;
    Exportlauf& operator=(const Exportlauf&) = delete;

    // The load: switches play mode off, asks for the export folder and prepares the run. Returns
    // the interval of the first tick; after a cancel (or a folder that cannot be written, which is
    // reported, or while another export runs) the first tick closes the window.
    int Form_Load();
    // Whether the load ended the run before it began (its first tick closes the window).
    [[nodiscard]] bool Abgebrochen() const { return mAbgebrochen; }
    // One tick of the step timer. Returns the interval of the next tick, 0 when the window is to
    // close now, or `kLaeuft` when it handed its step out: the step's continuation then hands the
    // interval to `Exportdienste::Weiter`.
    int Timer2_Timer();
    // From a tick that handed its step out, or the end asked for, until its continuation.
    [[nodiscard]] bool Laeuft() const { return mSchrittarbeit.Laeuft(); }
    // The interval the last step handed to `Exportdienste::Weiter`.
    [[nodiscard]] int NaechsterTakt() const { return mNaechster; }
    // The end of the run, however it ends (also after "Abbrechen"): a step under way is stopped
    // and ends at its next look; then, away from the window's thread, the pictures and sounds
    // started ahead are dropped, the record of the folder is closed and the temporary files a run
    // killed in the middle left in the export folder are removed. `danach` runs on the window's
    // thread once that is done (at once after a cancelled folder choice). Once.
    void Form_Unload(std::function<void()> danach = {});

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
    // stopped, how many of the chosen pages it wrote and whether the menu or the archive is
    // missing. Empty text while the run is going or after the folder choice was cancelled.
    [[nodiscard]] album::Nachricht Abschlussmeldung() const;
    // The messages of the load and the steps since the last call, in the order they arose; the
    // window shows them after every step (and before a question of the run). None while a step
    // is under way, and none of a step the user stopped.
    [[nodiscard]] album::Nachrichten NimmNachrichten();

private:
    // What the steps read of the album, taken on the window's thread by the first tick that hands
    // a step out: the album's record and move, and copies of the records of the pages open in
    // windows.
    struct Abzug {
        album::tAlbum album;
        album::Albumumzug umzug;
        std::map<int16_t, album::tSeite> offen;  // by slot
        std::string programmpfad;
        bool testmodus = false;
        [[nodiscard]] Exportquelle Quelle();
    };
    [[nodiscard]] const std::shared_ptr<Abzug>& abzug();
    // Hands a step's work out; `danach` goes on on the window's thread.
    void starte(std::shared_ptr<Abzug> abzug, std::function<void(Abzug&)> arbeit, std::function<void()> danach);
    // After a step: the end when it was asked for meanwhile, else the next tick `naechster`.
    void weiter(int naechster);
    void beende();
    void raeumeAuf();
    // The pages refused from the start, found once, before the first step's work.
    void verweigereSeiten(const Exportquelle& quelle);
    // The window's part of a stop for want of space: what is no longer tried.
    void halteAn(int16_t seitenanzahl);
    // Drops what was started ahead of the pages.
    void verwirfVoraus();
    void seitenschritt(int16_t pos, const Exportquelle& quelle);
    [[nodiscard]] bool ausgelassen(size_t pos, const album::tAlbum& album) const;
    void planeVoraus(int16_t pos, const Exportquelle& quelle);
    // A state for planning a page ahead: what the page writer reads of the run's state, so that
    // planning leaves the run's own state alone.
    [[nodiscard]] Exportzustand planzustand() const;
    // The page at `pos` as planned, or read now, its elements in order.
    [[nodiscard]] Seitenlesung lies(int16_t pos, const Exportquelle& quelle);
    void rahmenschritt(const album::tAlbum& album);
    void mailschritt(const album::tAlbum& album);
    // The status line from a step's work.
    void status(const std::string& text);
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
    // The run's stop, set when the user stopped it: the step's work looks at it between pictures and
    // blocks, and its reads and writes inside.
    const std::shared_ptr<platform::Fortgang> mFortgang = std::make_shared<platform::Fortgang>();
    std::atomic<bool>& mHalt = mFortgang->halt;
    // The judgements of the files of the pages planned ahead.
    std::unique_ptr<Medienvorlauf> mMedien;
    int16_t mGeplantBis = 0;
    // The page files read for planning, by position, until their pages are written: each page
    // file is read once. (An open page is written from the run's copy, `Abzug`.)
    std::map<int16_t, Seitenlesung> mVorgelesen;
    bool mGeprueft = false;  // the pages refused from the start are found
    bool mAbgebrochen = false;
    bool mFertig = false;
    bool mGestoppt = false;  // ended by the user between its steps
    bool mVersagt = false;   // a step's work failed: the run went to its end without the rest
    bool mBelegt = false;    // this is the one export running
    bool mEntladen = false;  // the end is asked for
    bool mAufgeraeumt = false;  // the end's work is done
    bool mEndeNachSchritt = false;  // ... while a step was under way: it follows that step
    std::function<void()> mEnde;
    int mNaechster = 0;
    int16_t mSchritt = 0;
    // The files written: each page's at its position ("" for one not written), then the rest.
    std::vector<std::string> mDateien;
    std::vector<std::string> mNichtGeschrieben;
    std::vector<std::string> mGruende;      // of the pages not written, in the same order
    std::vector<std::string> mVerweigert;   // why a page is refused from the start, by position
    std::vector<std::string> mNichtVersucht;  // what a run stopped by a full disk no longer wrote
    std::string mArchiv;                    // the mail archive once it was written
    std::optional<platform::Schreibbereich> mBereich;  // the export folder, from its choice to the end
    // ... and the journal of the temporary files the run makes there, for a start after it was killed.
    std::unique_ptr<platform::Anlagebuch> mJournal;
    std::shared_ptr<Abzug> mAbzug;  // once taken
    // For what the steps post to the window's thread: whether the run is still there.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
    // Last: the steps under way end before anything they use goes.
    Nebenschritt mSchrittarbeit;
};

}  // namespace webexport
