#pragma once
// A file of the user's that the export takes into a web album (a picture, a sound), opened once
// for that: where it lies, whether it is of its kind, whether it holds what an earlier copy holds,
// its copy and its decoding all go through this one open file. A name swapped meanwhile (a link put
// in its place) changes nothing of what the export publishes. Links in the path the page names are
// followed (they are the user's); the hidden-folder rule looks at the path as written and at the
// real place of what was opened.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "album/Versteckt.h"
#include "platform/Dateien.h"

namespace webexport {

class Medienquelle {
public:
    // Opens the regular file `pfad` (a named pipe is never waited on); null, and why in `fehler`,
    // when it cannot be opened. Shared by whoever reads it; closed when the last one lets go.
    [[nodiscard]] static std::shared_ptr<const Medienquelle> Oeffne(const std::string& pfad,
                                                                    platform::DateiFehler* fehler = nullptr);

    // Takes over the open file `fd`, opened by `pfad` and in the state `stand`.
    Medienquelle(int fd, std::string pfad, const struct stat& stand);
    Medienquelle(const Medienquelle&) = delete;
    Medienquelle& operator=(const Medienquelle&) = delete;
    ~Medienquelle();

    // The path it was opened by (its ending chooses a picture's reader).
    [[nodiscard]] const std::string& Pfad() const { return mPfad; }
    // Where the file opened lies, every link resolved; the path it was opened by made absolute
    // where the system does not tell.
    [[nodiscard]] const std::string& Echt() const { return mEcht; }
    [[nodiscard]] int Fd() const { return mFd; }
    // As it was when opened: a copy takes no more than `Groesse` bytes.
    [[nodiscard]] const struct stat& Stand() const { return mStand; }
    [[nodiscard]] uint64_t Groesse() const { return static_cast<uint64_t>(mStand.st_size); }
    // A path that opens this very file again, for readers that take a path.
    [[nodiscard]] std::string Lesepfad() const { return platform::DeskriptorPfad(mFd); }
    // The one rule of what is copied for others to see (`album::Versteckregel`): the path as
    // opened or the real place of the file lies in a hidden folder, outside the rule's own folders.
    [[nodiscard]] bool Versteckt(const album::Versteckregel& regel) const;

private:
    int mFd;
    std::string mPfad;
    std::string mEcht;
    struct stat mStand;
};

}  // namespace webexport
