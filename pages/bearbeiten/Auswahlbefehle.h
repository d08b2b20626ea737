#pragma once
// Delete, cut and select all of a page window, over its page surface and the slot's page record.

#include "pages/bearbeiten/Bearbeitungsflaeche.h"

namespace bearbeiten {

struct tKopierpuffer;

// Removes every selected element that is on the page: out of the element order list, one undo step
// "löschen", its record marked free (a picture also loses its effect string; the rest of the
// record stays for the undo), its control unloaded, and the workspace click of each. The page is
// marked changed, the album's flag is left as it is. Entries of elements already gone are passed
// over, and the selection keeps none of the removed elements.
void mnuEDelete_Click(IBearbeitungsflaeche& flaeche);

// Copy, then delete: the buffer receives the records as they were before.
void mnuECut_Click(IBearbeitungsflaeche& flaeche, tKopierpuffer& puffer);

// Selects every element of the page that is in use, pictures first, then texts, panoramas and
// search elements, each by number; the focus ends on the last one. The next click on the empty
// workspace keeps the selection. No undo step, no order change, no changed mark.
void mnuESelectAll_Click(IBearbeitungsflaeche& flaeche);

}  // namespace bearbeiten
