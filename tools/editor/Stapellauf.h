#pragma once
// The photo designer's batch run: every picture file of the list is loaded, passed through the size
// filter, given the adjustment list entry by entry (Anpassung.h, batch run) and saved, either over
// its source or as a new file in a target folder. Every file is written through the atomic writer:
// a failed write leaves the source byte for byte (no backup beside it, which a run failing between
// its steps would leave behind), and a file the user may not write is refused, never replaced.
// Failures go to `meldung` once each (an unreadable picture, a file that cannot be written, an
// adjustment line that is unknown or damaged, once for the whole run) and the run goes on with the
// next file. Several pictures are decoded and written at the same time (as many as band work has
// threads, and as `platform::Bildspeicher` holds); the files, their names and the messages are the
// same, in the same order, as with one thread. A list whose "Größe" asks a fixed size beyond
// `kGroessteStapelflaeche` is refused with a message before any picture is read (`abgebrochen`); a
// size beyond it from a share of a picture is reported as invalid.
//
// Saving over the source: ".bmp", ".jpg", "jpeg" (the JPEG quality), ".png", ".tif", "tiff"
// (quality 90) are written in place, JPEG files by our JPEG codec; a picture of any other ending becomes a new JPEG beside it,
// "<name>.jpg", "<name>1.jpg", … (the first free one). New files: into the target folder (the
// first picture's folder when empty), named after the source with the name suffix before its
// ending and the ending of the chosen type ("*.bmp …", "*.jpg …", "*.png …", "*.tif …", by their
// first five characters; anything else JPEG), "<name>1.<ending>", … when taken: an existing file
// is never written over.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "platform/Dateien.h"

namespace editor {

// Whether a picture was written, and why not where the writer knows it.
struct Schreibausgang {
    bool ok = false;
    std::optional<platform::DateiFehler> fehler;
};

// The window's fields that the run reads, with their defaults.
struct Stapeloptionen {
    // Size filter: a picture narrower than `filterBreite` and lower than `filterHoehe` is skipped.
    bool groessenfilter = false;
    std::string filterBreite = "100";
    std::string filterHoehe = "100";
    bool ueberschreiben = false;  // "Überschreiben"; otherwise "neue Datei"
    std::string verzeichnis;
    std::string nameAnhaengen;
    std::string dateityp = "*.jpg JPEG Format";
    std::string jpgKompression = "80";
};

struct Stapelergebnis {
    std::vector<std::string> geschrieben;  // the files written, in order
    size_t uebersprungen = 0;              // left out by the size filter
    size_t fehlgeschlagen = 0;             // not read or not written
    bool abgebrochen = false;
    // Pictures that could not be written for want of space, asked whether to stop the run
    // (`Stapellauf::fragtBeiPlatzmangel`): the run ended there, the pictures being written were
    // finished, and a run from `weiterAb` on (`Starte`) goes on after "nein" to each.
    std::vector<album::Nachricht> abbruchfragen;
    size_t weiterAb = 0;  // the first picture the run did not deal with
};

// The run works on the calling thread, which is a worker's: it reads and writes the user's files.
class Stapellauf {
public:
    // `fortschritt` is the progress value the effects update.
    explicit Stapellauf(int32_t& fortschritt) : mFortschritt(fortschritt) {}

    // What the general loader reads with; made where the run is made.
    platform::Ladeumgebung umgebung = album::Ladeumgebung();

    // The status line: the file, then "<entry>: <file>" for every entry.
    std::function<void(const std::string&)> status;
    // Each failure and notice of the run, the moment it arises (the run goes on after it): the
    // window shows it while the run is watched and may be stopped.
    album::Fehlerbericht meldung;
    // A picture that cannot be written for want of space ends the run with a question for the
    // caller (`Stapelergebnis::abbruchfragen`) instead of a message: the caller asks it where the
    // windows are, once the run's work has ended, and goes on in a new run after "nein".
    bool fragtBeiPlatzmangel = false;
    // Set from anywhere to stop: checked before every file and every entry; the picture being
    // worked on is then not saved. A stop of `fortgang` (the job the run is part of) does the same;
    // `fortgang` counts the files.
    std::atomic<bool> abbrechen{false};

    // Works through `bilder` from `ab` on (a run that goes on after a question); an adjustment line
    // reported once is not reported again by the runs after it.
    Stapelergebnis Starte(const std::vector<std::string>& bilder, const std::vector<std::string>& liste,
                          const Stapeloptionen& optionen, album::Fortgang* fortgang = nullptr, size_t ab = 0);

private:
    int32_t& mFortschritt;
    std::set<size_t> mGemeldet;  // adjustment lines already reported
};

// The name a new file gets before the free-name search: the suffix goes before the last "." (at
// the end of a name without one; a "/" in it becomes "-", so the file stays in its folder), and
// everything after that "." becomes the ending (".jpg", ".bmp", ".png", ".tif").
[[nodiscard]] std::string NeuerDateiname(const std::string& name, const std::string& anhang,
                                         const std::string& endung);
// The first of name, name without ending + "1" + ending, "2", … that names no file or folder in
// the folder (which ends with "/") and, with the folder before it, none of `vergeben` (files about
// to be written).
[[nodiscard]] std::string FreierName(const std::string& ordner, const std::string& name,
                                     const std::set<std::string>& vergeben = {});
// The ending a type entry of `cmbDateityp` stands for, by its first five characters.
[[nodiscard]] std::string EndungDesTyps(const std::string& dateityp);

}  // namespace editor
