#pragma once
// The explorer's own options file "option.loo" in the program folder (the program's own folder is
// not writable here): the folder shown at the last close, its thumbnail scroll row and the file
// type filter, as one little-endian record from byte 0 (2-byte length, the folder's bytes, 4-byte
// row, 4-byte filter index). A write never shortens the file: bytes behind a shorter record stay
// and are never read.

#include <cstdint>
#include <optional>
#include <string>

namespace explorer {

struct tExplorerOptionen {
    std::string Ordner;
    int32_t GemerkteZeile = 0;
    int32_t MusterIndex = 0;
    bool operator==(const tExplorerOptionen&) const = default;
};

// "option.loo" in the program folder.
[[nodiscard]] std::string OptionLooPfad(const std::string& programmpfad);

// Reads the record. A missing file is created empty and reads as the defaults; a short or damaged
// file reads what it holds and the rest as 0, a length beyond the file as an empty folder. The
// error text when the file can neither be read nor created.
[[nodiscard]] tExplorerOptionen LeseExplorerOptionen(const std::string& pfad, std::string* fehler = nullptr);

// Writes the record over the start of the file (through a temporary file); false on failure.
bool SchreibeExplorerOptionen(const std::string& pfad, const tExplorerOptionen& optionen);

}  // namespace explorer
