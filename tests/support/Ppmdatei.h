#pragma once
// Binary PPM files (P6, 8 bits a channel) read into and written from a 24-bit section, for the
// tests and the benchmarks' whole commands that other tools' commands are timed beside.

#include <string>

#include "imaging/cDIBSection.h"

namespace testhilfe {

// Reads a binary PPM into the section (rows bottom-up, blue first). The header's fields may be
// parted by any whitespace and by comments, from "#" to the line's end; one whitespace ends it.
// False for another kind of file, a maximum other than 255, or one cut short.
bool LiesPpm(const std::string& pfad, imaging::cDIBSection& dib);
// Writes the section as a binary PPM; false on failure.
bool SchreibePpm(const std::string& pfad, const imaging::cDIBSection& dib);

}  // namespace testhilfe
