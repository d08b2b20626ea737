#pragma once
// Print templates (".brp"): the layout of a print sheet, four text lines a picture in the order of
// the print list (left edge, top edge, width, height, in centimetres from the top-left corner of
// the printable area), lines ended by CR LF, nothing before the first picture and nothing after
// the last. Numbers are written in the print form of single-precision numbers with the decimal
// mark of the program's language and read with either mark, so a template made by the German
// program loads in the English one and back.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace druck {

// One picture's place on the sheet, in centimetres.
struct Platzierung {
    float links = 0;
    float oben = 0;
    float breite = 0;
    float hoehe = 0;
    bool operator==(const Platzierung&) const = default;
};

// The template's text for the pictures, with the decimal separator given.
[[nodiscard]] std::string DruckvorlageText(const std::vector<Platzierung>& bilder, char trenner);

// The first `anzahl` placements of a template's text; when the text ends before them, only the
// pictures it holds whole; nothing when one of the lines read is not a number. Lines after them
// are not read.
[[nodiscard]] std::optional<std::vector<Platzierung>> LiesDruckvorlageText(const std::string& text, size_t anzahl);

// Writes the template through the atomic writer with the user's decimal separator. On failure
// (a full disk, a folder we may not write, a read-only file) the message "Die Druckvorlage konnte
// nicht gespeichert werden:" / "The print template could not be saved:" with the path and the
// reason comes back, and any old file stays as it was.
[[nodiscard]] album::Erfolg SpeichereDruckvorlage(const std::string& pfad, const std::vector<Platzierung>& bilder);

// Reads the placements of `anzahl` pictures. A file that cannot be read, or that holds a line that
// is not a number, gives a message ("Die Druckvorlage ... kann nicht gelesen werden" / "The print
// template ... cannot be read", with the path and the reason) and nothing; the caller then changes
// nothing. A file of fewer pictures gives those it holds whole and says so ("Die Druckvorlage
// enthält nur ..." / "The print template holds only ..."); the caller keeps the others' places.
// The messages come back for the caller to show.
[[nodiscard]] album::Ergebnis<std::optional<std::vector<Platzierung>>> LadeDruckvorlage(const std::string& pfad,
                                                                                         size_t anzahl);

}  // namespace druck
