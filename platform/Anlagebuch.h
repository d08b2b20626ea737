#pragma once
// What a long write (an album saved into its folder, a web album exported) makes there, recorded
// while it runs in a journal that the next start finds, as editors keep their swap files: a program
// killed on the way leaves copies of gigabytes and hidden temporary files in a folder the user
// chose, which only the journal names. Every atomic write (`SchreibeAtomar` and its siblings,
// `Zwischendatei`) below a book's folder, on any thread, names the folder of its temporary file in
// the book's journal before it makes it; one that makes a new file there names the file before it
// gets its name and again once it has it; every folder `LegeOrdnerAn` makes there is named once it
// is made. A file the work writes that names others (a page file its photos) says so before it is
// written (`anlagebuch::Verweist`). The journal is appended to as far as the system's cache: it
// serves a program that was killed, not a machine that lost its power. It names the program that
// writes it by its number and start time (`platform::Startzeit`), so a later program of the same
// number is not taken for it.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Anlagejournal.h"
#include "platform/Dateien.h"

namespace platform {

class Anlagebuch {
public:
    // Begins the journal `journal` (a file of its own) for the work on `ordner`; `abschluss` names
    // the file whose write ends that work (an album's file), when there is one; `umfang` what a
    // start takes back after the work was killed. Where the journal cannot be begun (a program
    // folder that may not be written), the book records nothing and the work goes on as before;
    // once begun, a write whose record cannot be written is not made either (it fails with the
    // journal's failure).
    Anlagebuch(std::string journal, const std::string& ordner, const std::string& abschluss = {},
               Zuruecknahme umfang = Zuruecknahme::Alles);
    // The work ended, however it ended: the journal goes.
    ~Anlagebuch();
    Anlagebuch(const Anlagebuch&) = delete;
    Anlagebuch& operator=(const Anlagebuch&) = delete;
    // Whether the journal was begun.
    [[nodiscard]] bool Offen() const { return mOffen; }
    // The journal's file: a work that failed reads it to take back what it made at once.
    [[nodiscard]] const std::string& Journal() const { return mJournal; }
    // The work made its folder itself, just before the book began (a new album's folder): a start
    // after the work was killed removes it too, when it is the same folder and empty then.
    void OrdnerIstNeu();
    // The work ended without taking back all it made (a file changed since, a clean-up stopped):
    // the book records nothing more, and its journal stays for the next start, which takes back
    // the rest as after a work that was killed.
    void Hinterlasse();

private:
    std::string mJournal;
    bool mOffen = false;
};

namespace anlagebuch {

// For the atomic writers, before they make a temporary file in `ordner`. Recorded by every book
// whose folder holds it; the failure to write the record, which the write then fails with.
[[nodiscard]] std::optional<DateiFehler> ZwischendateiIn(const std::string& ordner);
// For the atomic writers: a new file, open as `fd`, gets the name `pfad` next (`ersetzt`: the
// status of the file it replaces, none for a new name). Recorded by every book whose folder holds
// it that takes back what the work made; the failure to write a record.
[[nodiscard]] std::optional<DateiFehler> VorDemNamen(const std::string& pfad, int fd, const struct stat* ersetzt);
// ... it has that name now.
void Benannt(const std::string& pfad, int fd);
// ... it did not get that name after all.
void NichtBenannt(const std::string& pfad, int fd);
// For the folder makers: the folder `pfad` was made.
void OrdnerAngelegt(const std::string& pfad);
// The file `datei`, written next, names `ziele` (absolute paths): once it stands as written, they
// are not taken back. The failure to write the record, which the write of `datei` then fails with.
[[nodiscard]] std::optional<DateiFehler> Verweist(const std::string& datei, const std::vector<std::string>& ziele);
// Whether a book that takes back what its work made holds the folder `ordner` (it or one above
// it): a work inside another (a page's copies during an album save) needs no journal of its own.
[[nodiscard]] bool Erfasst(const std::string& ordner);

}  // namespace anlagebuch

}  // namespace platform
