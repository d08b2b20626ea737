#pragma once
// The element controls of a page surface by kind word: the control of an element, loading a new
// one, showing an element from its record, and the stacking that an order action asks for.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/geometrie/Anordnung.h"

class QWidget;

namespace seiten {
class Seitenflaeche;
}

namespace bearbeiten {

// Control nr of that kind, or nullptr when it is not loaded (or the word is none of the four).
[[nodiscard]] QWidget* Steuerelement(const seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr);

// Loads control nr of that kind, hidden; false when it is loaded already or cannot be made.
bool LadeSteuerelement(seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr);

// Shows element nr from its record (the kind's activation); a picture is drawn anew from its file.
void AktiviereElement(seiten::Seitenflaeche& flaeche, const std::string& art, int32_t nr);

// Brings the controls an order action returned to the front, in that order.
void Stapele(const seiten::Seitenflaeche& flaeche, const std::vector<geometrie::Elementbezug>& elemente);

// Marks the surface's page and the album changed.
void MarkiereGeaendert(const seiten::Seitenflaeche& flaeche);

}  // namespace bearbeiten
