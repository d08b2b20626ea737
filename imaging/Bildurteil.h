#pragma once
// The one judgement of whether a file is a picture the program reads: it is read whole, by the
// reading a page shows its pictures with (`LadeBildDatei`). What a page open names as not
// readable, what an album save copies into the album's folder, what the wizard and the template
// import take and what the web export publishes are all judged so, and cannot disagree. A
// judgement is kept for the state the file was in (`Dateistand`): a file judged before, also by a
// page that read it (`MerkeBildurteil`), is not read again until it changes. Any thread.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace imaging {

// Which file, and in which state: its device and inode, its size and its modification time.
struct Dateistand {
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    uint64_t groesse = 0;
    int64_t geaendert = 0;  // nanoseconds
    auto operator<=>(const Dateistand&) const = default;
};

// The state of the open file `fd`; nullopt when it cannot be told.
[[nodiscard]] std::optional<Dateistand> StandVon(int fd);
// The state of the file `pfad` leads to (links followed); nullopt for none there.
[[nodiscard]] std::optional<Dateistand> StandVon(const std::string& pfad);

// Whether the open file `fd` (the caller's; its offset untouched) is read whole as a picture by
// the page's reading, as the file `name` (its ending chooses the reader, as on a page): no text
// behind a picture's header, no picture cut short or damaged, no file of a type the program does
// not read. The file is read, unless its state was judged before.
[[nodiscard]] bool IstGanzesBild(int fd, const std::string& name);
// The same for the file at `pfad`, opened once (links followed, a named pipe never waited on);
// false for anything but a regular file there.
[[nodiscard]] bool IstGanzesBild(const std::string& pfad);

// What a page's own read of the file `name` in the state `stand` gave: its whole picture or not.
void MerkeBildurteil(const Dateistand& stand, const std::string& name, bool ganz);

// A page's read of a file taken as its judgement: made before the read (it takes the file's
// state), told the outcome after it; kept only when the file did not change in between.
class Leseurteil {
public:
    explicit Leseurteil(std::string pfad);
    void Merke(bool ganz) const;

private:
    std::string mPfad;
    std::optional<Dateistand> mStand;
};

// Forgets every judgement kept (tests).
void VergissBildurteile();

}  // namespace imaging
