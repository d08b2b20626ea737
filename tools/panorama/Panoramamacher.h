#pragma once
// The panorama maker's state and its stitching run, without widgets: the list of pictures in
// joining order, one record per picture, the work-size result box with its scroll bar, the
// full-size result picture, status text and progress. The wizard window shows this state and
// forwards its clicks to the handlers below; tests call them directly.
//
// A run joins every neighbouring pair of working copies (the 200-pixel copies in a work run, the
// full-size copies in a save run): a pair whose seam is open (`NahtX` 0) is searched, then its
// left picture is tilted and blended into the right one and the pair is drawn. Each copy is read
// once, the next ones on other threads while a pair is joined. Nothing here ever writes a source
// picture; the run writes only "temp1.brp" in the working folder.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "album/Eingabe.h"
#include "album/Nebenlauf.h"
#include "imaging/cDIBSection.h"
#include "platform/PictureBox.h"
#include "tools/panorama/PanoQuelle.h"
#include "tools/panorama/Paarzeichnen.h"
#include "tools/panorama/Zuschnitt.h"

namespace panowerk {

// How a run (or a refused start) ended; `Meldungstext` words it for the user.
struct Laufbericht {
    enum class Ergebnis {
        Fertig,          // every pair joined
        Geschlossen,     // stopped because the window closes
        Laeuft,          // refused: a run is already under way
        ZuWenige,        // refused: fewer than two pictures
        Ungleich,        // refused: the pictures differ in size
        Glaettung,       // refused: the smoothing width is no whole number from 0 below the width
        ZuGross,         // stopped: the full-size result picture cannot be made
        Arbeitskopie,    // stopped: a working copy could not be read (`datei`)
    };
    Ergebnis ergebnis = Ergebnis::Fertig;
    std::string datei;
    // Left pictures of pairs whose search found no common part; the run joined them anyway.
    std::vector<int32_t> ohneUeberlappung;
    // Set when "temp1.brp" could not be written or read back; the records were kept in memory.
    std::string schnappschussFehler;
};

// The message for the user in the program's language; empty when there is nothing to say.
[[nodiscard]] std::string Meldungstext(const Laufbericht& bericht);

struct Fortschrittsbalken {
    int32_t Min = 0;
    int32_t Max = 100;
    int32_t Value = 0;
    void Setze(int64_t wert) { Value = static_cast<int32_t>(std::clamp<int64_t>(wert, Min, Max)); }
};

class Panoramamacher {
public:
    // Reads a working copy into a section; false when it cannot. A run calls it on several threads
    // at once, each with its own section.
    using Lader = std::function<bool(imaging::cDIBSection&, const std::string& pfad)>;

    // `programmpfad` ends with '/'; the working folder is its "PanoTemp/".
    explicit Panoramamacher(std::string programmpfad);

    // ---- State shown by the window -----------------------------------------------------------
    std::vector<std::string> ListBilder;  // full paths, joining order
    std::vector<tPanoQuelle> Quelle;      // one record per entry of ListBilder
    bool Opt360 = true;                   // 360° panorama (selected at design), else normal
    // The blend band's width as typed: whole pixels from 0 (the window's field refuses any other
    // text); a run refuses one not below the pictures' width.
    static constexpr album::Zahlregel kGlaettung = album::GanzeZahlen(0, std::numeric_limits<int32_t>::max());
    std::string txtSmoth = "20";
    bool chkAuffuellen = false;
    // Set from the window's thread while a run works on a worker: the run ends at its next pair.
    std::atomic<bool> FensterSchliesst{false};
    // The job a run is part of (`album::Nebenher`): it counts the pairs, and a stop ends the run
    // at its next pair as the closing window does. None: a run no one stops.
    album::Fortgang* Fortgang = nullptr;
    platform::PictureBox Picture3{100, 196};
    Rollbalken HScroll2;
    int32_t InnenBreite = 681;  // inner width of the window
    int32_t ScrollSchritt = 0;  // set by the import
    Fortschrittsbalken ProgressBar1;
    std::string lblStatus = "OK";
    bool Schritt2Frei = false;
    bool Schritt3Frei = false;
    Zuschnittrahmen Rahmen;
    imaging::cDIBSection ErgebnisBild;
    imaging::cDIBSection RundumRest;
    Lader LadeBild;
    // Prefixes that keep the working files of sources with the same name apart (set by the import).
    std::map<std::string, std::string> Arbeitsnamen;

    // The working folder and the working files of a source: Dateiart 0 the 200-pixel copy
    // "BRPano" + name, 1 the full-size copy "BRcopy" + name, the part after the name's last dot
    // replaced by "jpg"; "" for any other Dateiart. A source listed in `Arbeitsnamen` has its
    // prefix put before the name.
    [[nodiscard]] std::string PanoTemp() const { return mProgrammpfad + "PanoTemp/"; }
    [[nodiscard]] std::string GetTempFile(const std::string& Dateiname, int32_t Dateiart) const;

    // True while a run is under way: every command that starts one is refused meanwhile. A run
    // reads and writes files and takes seconds: it works on a worker while the window leaves the
    // maker alone.
    [[nodiscard]] bool Laeuft() const { return mLaeuft; }

    // Start: opens every seam, runs a work run and puts the crop frame around the whole result.
    Laufbericht cmdUeberl_Click();
    // "Drawing": a work run with the stored seams.
    Laufbericht cmdNeuZeichnen_Click() { return PanoramaZusammensetzen(false); }
    // A work run (false) into the result box or a save run (true) into `ErgebnisBild`. A save run
    // works on the records turned to full size and gives them back unchanged afterwards.
    Laufbericht PanoramaZusammensetzen(bool Speicherlauf);

    // One pair, its left picture A (record Nr) changed in place: search (when the seam is open),
    // clamp, tilt, blend, draw. 100 when done, 0 when it stopped on the closing flag.
    int32_t Ueberlappen(imaging::cDIBSection& A, const imaging::cDIBSection& B, int32_t& PosX, Modus modus,
                        int32_t Nr, bool Speicherlauf, Laufbericht& bericht);

private:
    [[nodiscard]] bool GlaettungGueltig(int32_t& g) const;
    void Lauf(bool Speicherlauf, Laufbericht& bericht);

    std::string mProgrammpfad;
    bool mLaeuft = false;
    int32_t mGlaettung = 20;
};

}  // namespace panowerk
