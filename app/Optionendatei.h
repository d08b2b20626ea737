#pragma once
// The options file "optionen" in the program folder: one options record from its first byte, no
// header, in the record codec's layout. A short or damaged file is read as far as it goes: what it
// does not hold keeps its empty value. A file that cannot be read at all is never replaced: the
// options stay as they were and the file is not written for the rest of the run. Writing replaces
// the file safely.

#include <optional>
#include <string>

#include "album/Optionen.h"
#include "platform/Dateien.h"

namespace start {

inline constexpr const char* kOptionendatei = "optionen";

// Reads the record into `optionen` (a missing file is created empty and gives an empty record) and
// sets the language "deutsch" when none is stored (a tool mode's start question needs one). The tool window starts docked right, open and not
// floating at every start; its floating place (left, top) comes back as stored. When the
// file is there but cannot be read (not a regular file, larger than 256 MiB, a read error),
// `optionen` keeps what it held, `kern().OptionendateiGesperrt` is set, and the reason comes back.
[[nodiscard]] std::optional<platform::DateiFehler> LeseOptionen(const std::string& programmpfad,
                                                               album::tOptionen& optionen);

// The message for an options file that could not be read, in the user's language.
[[nodiscard]] std::string OptionenLesefehlerText(const std::string& programmpfad, const platform::DateiFehler& fehler);

// Notice flags: an array holding index 0 keeps its flags but clears flag 0; anything else is
// replaced by 21 clear flags numbered 0 to 20.
void PruefeHinweise(album::tOptionen& optionen);

// Scroll units of 0 become 600 (vertical) and 200 (horizontal).
void SetzeScrollStandards(album::tOptionen& optionen);

// Writes the record; false when the file could not be written (callers ignore it), and without
// writing while `kern().OptionendateiGesperrt` holds.
bool SchreibeOptionen(const std::string& programmpfad, const album::tOptionen& optionen);

}  // namespace start
