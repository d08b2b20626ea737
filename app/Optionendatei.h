#pragma once
// The options file "optionen" in the program folder: one options record from its first byte, no
// header, in the record codec's layout. Reading never fails: what a short or damaged file does not
// hold keeps its empty value. Writing replaces the file safely; its failure is silent.

#include <string>

#include "album/Optionen.h"

namespace start {

inline constexpr const char* kOptionendatei = "optionen";

// Reads the record (creating a missing file empty) and applies the values every start sets: the
// tool window docked right, open and not floating, and the language "deutsch" when none is stored.
[[nodiscard]] album::tOptionen LeseOptionen(const std::string& programmpfad);

// Notice flags: an array holding index 0 keeps its flags but clears flag 0; anything else is
// replaced by 21 clear flags numbered 0 to 20.
void PruefeHinweise(album::tOptionen& optionen);

// Scroll units of 0 become 600 (vertical) and 200 (horizontal).
void SetzeScrollStandards(album::tOptionen& optionen);

// Writes the record; false when the file could not be written (callers ignore it).
bool SchreibeOptionen(const std::string& programmpfad, const album::tOptionen& optionen);

}  // namespace start
