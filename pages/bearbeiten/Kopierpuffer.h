#pragma once
// The element copy buffer and the copy and paste commands of a page window. The buffer holds full,
// independent copies of the records of the elements last copied, in memory only. The program keeps
// one for all its page windows and hands it to each: elements copied on one page paste on any
// other, also after the source page was closed or another album was started. Each copy replaces the whole buffer; paste only reads
// it, so the same content pastes any number of times.

#include <cstdint>
#include <vector>

#include "album/Elementart.h"
#include "album/Seite.h"
#include "pages/bearbeiten/Bearbeitungsflaeche.h"

namespace bearbeiten {

struct tKopierpuffer {
    bool Gefuellt = false;  // false until the first copy of the program's run
    // Entry k (1 … n) for selection entry k of the copy: its kind (Keine when its record could not
    // be taken) and the position of its record in the list of that kind (0 where the kind is
    // Keine). Entry 0 is never used.
    std::vector<album::Elementart> Arten{1};
    std::vector<int32_t> Nummern{1};
    std::vector<album::tPanoramaElement> Panoramen;
    std::vector<album::tBildElement> Bilder;
    std::vector<album::tTextElement> Texte;
    std::vector<album::tSuchElement> Suchmaschinen;
};

// True when a paste would make an element: the page window enables its paste entry by it when it
// becomes active.
[[nodiscard]] bool EinfuegenMoeglich(const tKopierpuffer& puffer);

// Copies the records of the selected elements into the buffer (an empty selection gives a filled
// buffer without entries) and enables the main toolbar's paste button (8). Nothing of the page
// changes. The page window then enables its own `mnuEPaste`.
void mnuECopy_Click(const IBearbeitungsflaeche& flaeche, tKopierpuffer& puffer);

// Makes a new element of every buffer entry, in buffer order: the lowest free number of its kind
// (else a new last one), a full copy of the buffered record at the same place on the page, a new
// control in front, an entry at the front of the element order list and an undo step "Eingefügt".
// The page and the album are marked changed; the last pasted element ends selected alone and
// focused. Before the first copy nothing happens. A buffered record of an element that was
// already deleted when it was copied is left out.
void mnuEPaste_Click(IBearbeitungsflaeche& flaeche, const tKopierpuffer& puffer);

}  // namespace bearbeiten
