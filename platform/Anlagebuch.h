#pragma once
// What a long write (an album saved into its folder) makes there, recorded while it runs in a
// journal that the next start finds, as editors keep their swap files: a program killed on the
// way leaves copies of gigabytes and hidden temporary files in a folder the user chose, which only
// the journal names. Every atomic write (`SchreibeAtomar` and its siblings, `Zwischendatei`) that
// makes a new file below a book's folder, on any thread, is written into the book's journal before
// the file gets its name, and every folder `LegeOrdnerAn` makes there once it is made. The journal
// is written through `SchreibeAtomar`, as far as the system's cache: it serves a program that was
// killed, not a machine that lost its power.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dateien.h"

namespace platform {

// A file as it was when it got its name: which one it is and what it held.
struct Anlage {
    std::string pfad;
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    uint64_t groesse = 0;
    int64_t geaendert = 0;  // modification time, nanoseconds
    bool operator==(const Anlage&) const = default;
};

// What a journal holds.
struct Anlagejournal {
    std::string ordner;                  // the folder the work wrote into
    std::string abschluss;               // the file whose write ends the work; "" for none
    std::optional<Anlage> vorAbschluss;  // that file as it was before the work; none when there was none
    std::vector<std::string> ordnerNeu;  // the folders the work made, each before what it holds
    std::vector<Anlage> dateienNeu;      // the files it made
    bool operator==(const Anlagejournal&) const = default;
};

class Anlagebuch {
public:
    // Begins the journal `journal` (a file of its own) for the work on `ordner`; `abschluss` names
    // the file whose write ends that work (an album's file), when there is one. Where the journal
    // cannot be begun (a program folder that may not be written), the book records nothing and the
    // work goes on as before; once begun, a file whose record cannot be written is not written
    // either (the write fails with the journal's failure).
    Anlagebuch(std::string journal, const std::string& ordner, const std::string& abschluss = {});
    // The work ended, however it ended: the journal goes.
    ~Anlagebuch();
    Anlagebuch(const Anlagebuch&) = delete;
    Anlagebuch& operator=(const Anlagebuch&) = delete;
    // Whether the journal was begun.
    [[nodiscard]] bool Offen() const { return mOffen; }

private:
    std::string mJournal;
    bool mOffen = false;
};

// The journal at `pfad`; none when it cannot be read or is no journal.
[[nodiscard]] std::optional<Anlagejournal> LiesAnlagejournal(const std::string& pfad);

// Removes what the work of `journal` left, unless its `abschluss` was written (the file there is
// no longer what it was before: the work ended and keeps everything): the temporary files in its
// folder and the folders it made (`RaeumeZwischendateienAuf`), the files it made that are still
// what it made (the same file of the user's own, with no other name, its size and modification
// time unchanged), then the folders it made while they are empty. A file that is there but no
// longer what the work made is left, and named in what comes back, unless `auchVeraenderte`
// (the user agreed): then a regular file there goes too. Nothing is followed through a link.
[[nodiscard]] std::vector<std::string> RaeumeAnlagenAuf(const Anlagejournal& journal, bool auchVeraenderte);

namespace anlagebuch {

// For the atomic writers: a new file, open as `fd`, gets the name `pfad` next (`ersetzt`: the
// status of the file it replaces, none for a new name). Recorded by every book whose folder holds
// it; the failure to write a record, which the write then fails with.
[[nodiscard]] std::optional<DateiFehler> VorDemNamen(const std::string& pfad, int fd, const struct stat* ersetzt);
// For the atomic writers: the file open as `fd` did not get the name `pfad` after all.
void NichtBenannt(const std::string& pfad, int fd);
// For the folder makers: the folder `pfad` was made.
void OrdnerAngelegt(const std::string& pfad);

}  // namespace anlagebuch

}  // namespace platform
