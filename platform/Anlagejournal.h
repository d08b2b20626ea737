#pragma once
// The journal of a long write (`Anlagebuch`) as a file: what the work made in the folder it wrote
// into, one record a line, appended as the work goes. A program killed while it appended a record
// leaves that record cut; the journal is read up to its last whole record. Every path is written as
// its length and its bytes, so any name fits and a cut one never reads as whole.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file (or folder) the work made, as it was when it got its name: which one it is and what it held.
struct Anlage {
    std::string pfad;
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    uint64_t groesse = 0;
    int64_t geaendert = 0;  // modification time, nanoseconds
    int64_t gewandelt = 0;  // status change time, nanoseconds: whatever changes a file, changes this
    bool benannt = false;   // recorded once the file had its name (before that, its change time is not yet its own)
    bool operator==(const Anlage&) const = default;
};

// A file the work writes that names others (a page file its photos): once it stands as the work
// wrote it, what it names is no longer the work's to take back.
struct Verweis {
    std::string datei;
    std::optional<Anlage> vorher;  // the file that stood there before the work wrote it (device, inode)
    std::vector<std::string> ziele;
    bool operator==(const Verweis&) const = default;
};

// What a start after a killed work takes back of it.
enum class Zuruecknahme {
    Alles,            // what it made (an album saved): unless its end was written
    Zwischendateien,  // its temporary files alone: every file it named is whole (an export, a turned picture)
};

// What a journal holds.
struct Anlagejournal {
    long prozess = 0;                     // the program that wrote it
    uint64_t startzeit = 0;               // ... and when that started (`platform::Startzeit`)
    std::string ordner;                   // the folder the work wrote into
    std::string abschluss;                // the file whose write ends the work; "" for none
    std::optional<Anlage> vorAbschluss;   // that file as it was before the work; none when there was none
    Zuruecknahme umfang = Zuruecknahme::Alles;
    std::vector<Anlage> ordnerNeu;        // the folders the work made, each before what it holds
    std::vector<std::string> zwischen;    // the folders it made temporary files in
    std::vector<Anlage> dateienNeu;       // the files it made, as they are now
    std::vector<Verweis> verweise;
    bool operator==(const Anlagejournal&) const = default;
};

// The file `pfad` as its status `info` gives it (recorded before its name).
[[nodiscard]] Anlage AnlageAus(const std::string& pfad, const struct stat& info);
// Whether `info` is the file `a` names: the same device and inode.
[[nodiscard]] bool IstAnlage(const Anlage& a, const struct stat& info);

namespace journaltext {

// The records, each a whole line.
[[nodiscard]] std::string Kopf(const Anlagejournal& j);  // the first line and the work's own records
[[nodiscard]] std::string NeuerOrdner(const Anlage& ordner);
[[nodiscard]] std::string Zwischenordner(const std::string& ordner);
[[nodiscard]] std::string NeueDatei(const Anlage& datei);  // before the name, or once named (`benannt`)
[[nodiscard]] std::string NichtBenannt(const Anlage& datei);
[[nodiscard]] std::string Verweis(const platform::Verweis& verweis);

}  // namespace journaltext

// The journal in `text`, up to its last whole record; none when it is no journal (another file, a
// record damaged in its middle, one that names a path that is not absolute and plain).
[[nodiscard]] std::optional<Anlagejournal> LiesAnlagejournal(std::string_view text);
// The same for the file at `pfad`; none when it cannot be read.
[[nodiscard]] std::optional<Anlagejournal> LiesAnlagejournal(const std::string& pfad);

// Removes what the work of `journal` left, and only what it can prove the work made, all below
// the journal's folder and reached from there without following a link:
//   - the temporary files in that folder and in the folders the work made temporary files in
//     (`RaeumeZwischendateienAuf`);
//   - unless the work's `abschluss` was written (the file there is another than before: the work
//     ended and keeps everything) or the journal takes back temporary files alone: the files it
//     made that are still what it made (the same file of the user's, with no other name, size,
//     modification and change time as the journal has them once the file had its name), but for
//     those a file the work wrote names (`Verweis`), and then the folders it made, each while it
//     is the same folder and empty.
// A file there that the journal names but that is no longer provably what the work made is left,
// and named in what comes back, unless `auchVeraenderte` (the user agreed): then a regular file
// there goes too. Nothing outside the journal's folder is touched; a file the journal names there
// (or reached only through a link) is named apart.
struct Raeumung {
    std::vector<std::string> veraendert;  // in the folder, changed since: left unless the user agreed
    std::vector<std::string> draussen;    // outside the folder: left whatever the user says
};
[[nodiscard]] Raeumung RaeumeAnlagenAuf(const Anlagejournal& journal, bool auchVeraenderte);

}  // namespace platform
