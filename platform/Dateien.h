#pragma once
// Whole-file reading and the safe replacement of files: every file the program writes over an
// existing one goes to a temporary file in the same folder first and is renamed over it, so a
// failed write never loses the old file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

struct DateiFehler {
    std::string beschreibung;  // the system's description of the failure
    int nummer = 0;            // errno
};

// Opens a regular file for reading and returns its descriptor, which the caller closes; -1 and
// the error otherwise. It never waits: a named pipe or device of that name is refused.
[[nodiscard]] int OeffneZumLesen(const std::string& pfad, DateiFehler* fehler = nullptr);

// Reads the whole file; files above `grenze` bytes are refused (so a reader never allocates for
// a huge foreign file).
[[nodiscard]] std::optional<Bytes> LeseDatei(const std::string& pfad, DateiFehler* fehler = nullptr,
                                             uint64_t grenze = uint64_t{256} << 20);

// Writes `inhalt` to a temporary file beside `pfad`, flushes it to disk and renames it over
// `pfad`. An existing file keeps its permission bits. On failure the temporary file is removed,
// the old file stays byte for byte, and the description is returned.
[[nodiscard]] std::optional<DateiFehler> SchreibeAtomar(const std::string& pfad, const Bytes& inhalt);

// The same for a writer that streams its content (an encoder) instead of holding it whole:
// `schreibe` gets the open temporary file, a descriptor at offset 0 that stays ours, and returns
// false on failure with errno set. All other steps and guarantees are those of SchreibeAtomar.
[[nodiscard]] std::optional<DateiFehler> SchreibeAtomarDurch(const std::string& pfad,
                                                             const std::function<bool(int fd)>& schreibe);

// Appends one line (text + CR LF) to a file, creating it; failures are silent.
void HaengeZeileAn(const std::string& pfad, std::string_view text);

}  // namespace platform
