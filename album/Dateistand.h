#pragma once
// What this program last read or wrote of an album or page file, so that a save notices a file
// that another program replaced in between (a second Brisora working on the same album) and asks
// before it overwrites that work, and the lock beside the open album's file that tells a second
// running program that the album is open here.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "album/Ergebnis.h"

namespace platform {
class Dateisperre;
}

namespace album {

// A file's contents in brief: their size and CRC-32.
struct Dateistand {
    uint64_t groesse = 0;
    uint32_t pruefsumme = 0;
    bool operator==(const Dateistand&) const = default;
};

[[nodiscard]] Dateistand StandVon(std::span<const uint8_t> inhalt);
// The stand of the file at `pfad`; nothing when there is no file to read there.
[[nodiscard]] std::optional<Dateistand> StandVon(const std::string& pfad);

// What the files a work was based on held when the work was kept for a later start: by path, the
// stand this program had remembered for each (a file without one it had not read). Not `bekannt`:
// kept by an earlier version, which did not say.
struct Grundstaende {
    bool bekannt = true;
    std::map<std::string, Dateistand> staende;
};

// Remembers the stand read from or written to `pfad` (nothing forgets the file).
void MerkeStand(const std::string& pfad, const std::optional<Dateistand>& stand);
// The stand remembered for `pfad`; none when this program neither read nor wrote the file.
[[nodiscard]] std::optional<Dateistand> GemerkterStand(const std::string& pfad);
// Remembers that what `pfad` held when this program's work on it began is not known (work kept by
// an earlier version, which did not say): whatever the file holds counts as changed since.
void MerkeUnbekanntenStand(const std::string& pfad);
// Forgets every stand: another album takes the place of the open one.
void VergissStaende();
// True when the file at `pfad` now holds something else than what this program last read or wrote
// there, or is gone since. A file the program never read or wrote has nothing to lose.
[[nodiscard]] bool GeaendertSeitGelesen(const std::string& pfad);

// What the user wants done with a file changed since it was read.
enum class Ueberschreibwahl { Ueberschreiben, AndererName, Abbrechen };
// Asks through the dialog service, saving under another name the default; a closed question cancels.
[[nodiscard]] Ueberschreibwahl FrageGeaenderteDatei(const std::string& pfad);

// The lock file beside an album file: ".<file name>.lock" in its folder.
[[nodiscard]] std::string Sperrdatei(const std::string& albumdatei);
// Removes the album locks in `ordner` that no running program holds: the litter of programs that
// ended without letting go (killed, or ended by a signal). Met at the start (the recent albums'
// folders), an open, a save and a rename.
void RaeumeVerwaisteSperrenAuf(const std::string& ordner);
// Takes the lock of the album file the program now works on, giving up the one held before (the
// same file keeps its lock). When another running program holds it, the notice that says so comes
// back; a folder where no lock can be made (read-only) gives nothing.
[[nodiscard]] Nachrichten SperreAlbum(const std::string& albumdatei);
// Takes the lock of the album file `albumdatei` when another program held it as the album was
// opened here (the notice said so) and has let it go or died since. A lock of another file (the
// one held while a save-as has not finished) stays as it is.
void NimmFreiGewordeneSperre(const std::string& albumdatei);
// Lets the held lock go (a new album has no file yet).
void GibAlbumFrei();

// The open album's file renamed from `alt` to `neu` (in the album explorer) takes its lock along,
// so that at no moment a second running program finds the album under either name unlocked: made
// before the rename, it takes the lock of `neu`; `Uebernimm`, once the file has its new name,
// makes that the album's lock and lets the old one go, and the stand remembered for the file
// follows the name. Ended without that, the lock of `neu` goes again.
class Sperrwechsel {
public:
    Sperrwechsel(std::string alt, std::string neu);
    ~Sperrwechsel();
    Sperrwechsel(const Sperrwechsel&) = delete;
    Sperrwechsel& operator=(const Sperrwechsel&) = delete;
    // Why the file must not be renamed: another running program has the album `alt` open, or the
    // album `neu` the rename would replace. None when it may.
    [[nodiscard]] const std::optional<Nachricht>& Verweigert() const { return mVerweigert; }
    void Uebernimm();

private:
    std::string mAlt;  // as the stands are kept, taken while the file has that name
    std::string mNeu;
    std::shared_ptr<platform::Dateisperre> mSperre;
    std::optional<Nachricht> mVerweigert;
};

}  // namespace album
