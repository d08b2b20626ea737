#pragma once
// Scanning through SANE (Linux has no TWAIN): the list of local scanners, the remembered choice of
// one, and the acquisition of one picture into a bitmap file. `ImportiereScan` is the explorer's
// scanner command: it lets the user choose the scanner, scans into a private temporary file, asks
// for the target through `cFileDlg` ("scanimage.jpg" in the current folder offered, JPEG
// preselected) and saves the picture there by the target's ending, as JPEG of quality 90 by
// default. The scan runs away from the window's thread, behind the program's progress window, whose
// "Abbrechen" stops it. No scanner, a failed or stopped scan, or a cancelled dialog writes nothing;
// the temporary file never outlives the command. What the user asked for and did not get comes back
// once, in their language, for the window to show: no scanner, a scanner that cannot be opened, a
// scan that failed, a picture that could not be saved (a scan the user stopped and a cancelled
// dialog are no failures). Which backends SANE loads follows its configuration ($SANE_CONFIG_DIR).

#include <functional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"

namespace explorer {

struct Scangeraet {
    std::string name;  // SANE's device name, e.g. "test:0"
    std::string hersteller;
    std::string modell;
    std::string art;
    bool operator==(const Scangeraet&) const = default;
};

// The local scanners (network discovery is not started).
[[nodiscard]] std::vector<Scangeraet> ScannerListe();

// The scanner the next scans use; "" for the first one found. Kept for the whole run.
void WaehleScanner(const std::string& name);
[[nodiscard]] const std::string& GewaehlterScanner();

// What a scan gave: a complete picture written, or why none was.
enum class Scanergebnis {
    Gescannt,
    KeinSane,          // the scanner interface cannot be started
    KeinScanner,       // no scanner was found
    NichtGeoeffnet,    // the chosen (or first) scanner cannot be opened
    Unvollstaendig,    // the scan failed, broke off or was stopped
    ZuGross,           // no picture of the scanned size can be made
    NichtGeschrieben,  // the picture cannot be written to the file
};

// Scans one picture with the chosen scanner (colour where the scanner offers it) and writes it as
// a 24-bit bitmap to `pfad`; no file is left unless it gives `Gescannt`. `fortgang`, where given,
// hears how many lines came and ends the scan when it is stopped.
[[nodiscard]] Scanergebnis ScanneInDatei(const std::string& pfad, album::Fortgang* fortgang = nullptr);

// The message for a scan that gave no picture, in the user's language.
[[nodiscard]] std::string Scanfehlertext(Scanergebnis ergebnis);

// Asks the user which of `geraete` the next scans use, the one chosen before preselected; a
// cancel keeps that one. Nothing is asked when there is no scanner.
void WaehleScannerAus(const std::vector<Scangeraet>& geraete);

// The scanner command of the explorer for the folder shown: returns at once, the scan and the
// save run beside the window, and `danach` hears on the window's thread whether a picture was
// saved, with the message that names a failure.
// `gewollt`, where given, says whether the command is still wanted (the window it came from is
// open): asked before the choice, before the scan and before the save dialog; once it says no,
// the command ends without a word and writes nothing.
void ImportiereScan(const std::string& ordner, std::function<void(album::Ergebnis<bool> gespeichert)> danach,
                    std::function<bool()> gewollt = {});

}  // namespace explorer
