#pragma once
// The one judgement of whether a file is a picture the program reads: it is read whole, by the
// reading a page shows its pictures with (`LadeBildDatei`). What a page open names as not
// readable, what an album save copies into the album's folder, what the wizard and the template
// import take and what the web export publishes are all judged so, and cannot disagree. A
// judgement is kept for the state the file was in (`Dateistand`): a file judged before, also by a
// page that read it (`Leseurteil`), is not read again until it changes. Any thread.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "imaging/Leseergebnis.h"

namespace imaging {

// Which file, and in which state: its device and inode, its size, its modification time and the
// time its inode last changed. That last one no user can set: a file rewritten in place with its
// size and modification time put back (`touch -r`) shows there.
struct Dateistand {
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    uint64_t groesse = 0;
    int64_t geaendert = 0;         // nanoseconds
    int64_t zustandGeaendert = 0;  // nanoseconds
    auto operator<=>(const Dateistand&) const = default;
};

// The state of the open file `fd`; nullopt when it cannot be told.
[[nodiscard]] std::optional<Dateistand> StandVon(int fd);

// How the open file `fd` (the caller's; its offset untouched) is read by the page's reading, as
// the file `name` (its ending chooses the reader, as on a page): `Bild` where it is read whole as
// a picture (no text behind a picture's header, no picture cut short or damaged, no file of a type
// the program does not read). The file is read, unless its state was judged before. Only the
// file's own verdict is kept (`IstUrteil`): a read stopped (`platform::Lesehalt`) or kept from its
// end (a helper taken away by the machine, or missing) is judged anew next time.
[[nodiscard]] Leseausgang BeurteileBild(int fd, const std::string& name);
// The same for the file at `pfad`, opened once (links followed, a named pipe never waited on);
// `KeinBild` for anything but a regular file there.
[[nodiscard]] Leseausgang BeurteileBild(const std::string& pfad);
// Whether that judgement is a whole picture.
[[nodiscard]] bool IstGanzesBild(int fd, const std::string& name);
[[nodiscard]] bool IstGanzesBild(const std::string& pfad);

// A page's read of a file taken as its judgement. It opens the file once (links followed, a named
// pipe never waited on) and looks at the open file; the page reads the picture through `Fd` and
// tells the outcome (`Merke`), which is kept for that file only when it is the file's own verdict
// and a second look at the open file finds it unchanged. A read by the path could open another
// file than the one looked at (a link switched meanwhile), so nothing read by a path is ever kept.
// `Fd` is -1 for a file that cannot be opened (the page may then look for it by its path, and
// keeps nothing).
class Leseurteil {
public:
    explicit Leseurteil(const std::string& pfad);
    ~Leseurteil();
    Leseurteil(const Leseurteil&) = delete;
    Leseurteil& operator=(const Leseurteil&) = delete;
    [[nodiscard]] int Fd() const { return mFd; }
    void Merke(Leseausgang ausgang) const;

private:
    std::string mName;
    int mFd = -1;
    std::optional<Dateistand> mStand;
};

// For tests: `haken` is called by every judgement that reads (`IstGanzesBild`, `Leseurteil`) after
// its first look at the file (with true) and before its second (with false), with the name it was
// given; an empty one ends it.
void SetzeLesehaken(std::function<void(const std::string& pfad, bool vorDemLesen)> haken);

// Forgets every judgement kept (tests).
void VergissBildurteile();

// For tests: with `ohne` a file's state is taken as a file system shows it that keeps no time of an
// inode's change of its own (FAT's, and some network shares', whose change time is the
// modification time): a file put back to its size and modification time stands as before, and only
// the judgement's second look tells that it changed meanwhile.
void SetzeOhneAenderungszeit(bool ohne);

}  // namespace imaging
