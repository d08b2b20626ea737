#pragma once
// The editing commands' steps on the element controls of a page surface: showing an element from
// its record, the stacking that an order action asks for, and the changed marks.

#include <cstdint>
#include <vector>

#include "pages/bearbeiten/Bearbeitungsflaeche.h"
#include "pages/geometrie/Anordnung.h"

namespace bearbeiten {

// Shows element nr from its record (the kind's activation); a picture is drawn anew from its file.
void AktiviereElement(IBearbeitungsflaeche& flaeche, album::Elementart art, int32_t nr);

// Brings the controls an order action returned to the front, in that order.
void Stapele(IBearbeitungsflaeche& flaeche, const std::vector<geometrie::Elementbezug>& elemente);

// Marks the surface's page and the album changed.
void MarkiereGeaendert(const IBearbeitungsflaeche& flaeche);

}  // namespace bearbeiten
