#pragma once
// The picture dialog's frame carried over to other pictures: to every picture of one page, or of
// every page of the album and both templates. Only the frame string travels; freed pictures keep
// theirs.

#include <cstdint>
#include <string>

#include "album/Seite.h"

namespace bilddialog {

// Every present picture of the page gets the frame string.
void SetzeRahmenAufSeite(album::tSeite& seite, const std::string& rahmen);

// The page of the slot: its pictures, the page marked modified, its window redrawn.
void RahmenFuerDieseSeite(int16_t slot, const std::string& rahmen);

// Both templates (in memory; they reach the album file when it is saved), then every page: open
// ones are marked modified and redrawn, closed ones loaded, saved and released; a closed page
// whose file cannot be loaded is passed over.
void RahmenFuerAlleSeiten(const std::string& rahmen);

}  // namespace bilddialog
