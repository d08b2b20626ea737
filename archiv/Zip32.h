#pragma once
// The archiver behind the zip calls of the web album's mail run and the template export: an
// archiver for each thread, set up by `ZpInit` (its callbacks) and `ZpSetOptions` (root folder,
// folder names, compression level) and run by `ZpArchive` on a list of names, so archives made on
// two workers at once keep their settings apart. Archives are written with libzip (there is no
// zip32.dll here) straight into the atomic writer's file as they are made, block by block, so an
// archive of any size takes a few blocks of memory, a stopped or failed run leaves neither half an archive nor its temporary file,
// and a target the user may not write is refused. No entry of an archive ever names a path outside
// its folder: absolute names lose their leading '/', and a name that climbs out with ".." is left
// out.

#include <functional>
#include <string>
#include <vector>

namespace archiv {

// Called for every entry as it is added (its name in the archive), so a caller can show progress.
using ZipMeldung = std::function<void(const std::string& eintrag)>;
// Asked before every block the archive writes: false stops it, and nothing of it stays.
using ZipWeiter = std::function<bool()>;

struct ZpOptionen {
    std::string Wurzel;            // relative names count from this folder ("" = the working folder)
    bool OrdnerWeglassen = false;  // entries keep only their file names
    char Stufe = '9';              // deflate level '0' .. '9'
};

struct ZipErgebnis {
    enum class Art { Ok, NichtsZuPacken, Schreibfehler, Angehalten };
    Art art = Art::Ok;
    std::string beschreibung;             // why the archive was not written
    std::vector<std::string> eintraege;   // names stored in the archive, in order
    std::vector<std::string> ausgelassen; // names left out ("name (reason)"): missing, unreadable, unsafe
};

void ZpInit(ZipMeldung meldung, ZipWeiter weiter = {});
void ZpSetOptions(const ZpOptionen& optionen);

// Packs the named files (relative to the root folder, or absolute) into `archiv`, replacing an
// archive that is there once the new one is whole; stopped (`ZipWeiter`), the one there stays as it
// was and `Angehalten` comes back. Each file is opened once, judged on that descriptor and packed
// from it.
// Missing files, folders, symbolic links (below the root also one standing for a folder on the
// way) and unreadable files are left out and listed; two names that give the same entry keep the
// first. An archive with no entry is not written.
ZipErgebnis ZpArchive(const std::vector<std::string>& namen, const std::string& archiv);

// The entry name for a path as the archiver stores it: '/'-separated, no leading '/', "." parts
// dropped, ".." resolved within the name; "" when the name climbs above its start or is empty.
[[nodiscard]] std::string ZipEintragsname(const std::string& name, bool ordnerWeglassen);

}  // namespace archiv
