#pragma once
// The export and import file of the picture table: plain text, one value per line, each line
// ended by CR LF, 52 lines a picture in table order and nothing else. Texts stand unchanged on
// their line; numbers in print form (a blank or "-", the digits, one trailing blank: " 12 ",
// "-1 "); flags "True" or "False". Texts are UTF-8 (a file in another encoding is read as
// Windows-1252: there is no ANSI code page here).
//
// Reading is by line, so a name may hold commas or quotes (read by commas, one shifted every later
// value). A file is taken whole or not at all: one that cannot be read, holds no picture, more than
// 201 pictures, a line that does not read as its field or a picture cut short changes nothing and
// says why.

#include <optional>
#include <string>
#include <vector>

#include "controls/panorama/Bildtabelle.h"

namespace panorama {

inline constexpr int kZeilenJeBild = 52;

// Why a file was not read, in German and English.
struct Austauschfehler {
    std::string deutsch;
    std::string englisch;
};

// The file's bytes for records 0 to `urlCount` (clamped to the table).
[[nodiscard]] std::string ExportText(const URLTabelle& urls, int32_t urlCount);
// Writes them through the atomic writer; the description of the failure otherwise.
[[nodiscard]] std::optional<Austauschfehler> Exportiere(const std::string& pfad, const URLTabelle& urls,
                                                        int32_t urlCount);

// The pictures the bytes describe (1 to 201), or why they do not.
struct Importergebnis {
    std::vector<tURL> bilder;
    std::optional<Austauschfehler> fehler;
};
[[nodiscard]] Importergebnis ImportText(const std::string& bytes);
[[nodiscard]] Importergebnis Importiere(const std::string& pfad);

}  // namespace panorama
