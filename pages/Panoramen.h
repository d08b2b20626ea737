#pragma once
// A panorama element and its control, both ways. The control shows one picture of its table at a
// time through its public members, and a write goes to that current picture; so both directions
// make each picture current in turn. The record holds pictures 0 … 20 and 2-byte numbers: indexes
// from a damaged record are clamped before they reach the control, and values from the control
// are clamped or saturated before they reach the record.

#include <cstdint>

namespace seiten {

// Shows panorama n: places its control, hands it pictures 0 … `MaxBild` with their start values,
// sequence steps and nine hotspots, sets its mouse mode from the play mode (`NoEdit` in edit mode),
// makes `AktuellesBild` current and selects the element. The record is only read.
bool AktivierePanorama(int16_t slot, int32_t n);

// Writes the control's place, size, current picture, highest picture and the settings of its
// pictures back into record n; empties each written picture's alternative name. The control ends
// on the picture that was current before. Pictures above 20 have no room in the record and are
// left out.
bool SpeicherePanoramen(int16_t slot, int32_t n);

}  // namespace seiten
