#pragma once
// Changing every page of the album at once, as the picture dialog's frame, the page background and
// the navigation buttons do for "all pages".

#include <functional>

#include "album/Seite.h"

namespace seitenfenster {

// Runs `aendere` on the record of every page of the album, in page order. An open page is then
// marked modified and its window redrawn; it reaches its file when the user saves it. A closed page
// is loaded into a free slot without a window, changed, saved at once without a question and its
// slot given back. A closed page whose file is missing or cannot be read is skipped (the load
// reports an unreadable file). The templates are not touched. The saves copy the pages' media
// beside the window's thread: the pages are changed one after another, and `danach` (optional)
// runs on the window's thread once all are, false when a closed page could not be saved (the save
// has reported it); the other pages are still changed. `aendere` is kept until then.
void AendereAlleSeiten(std::function<void(album::tSeite&)> aendere, std::function<void(bool allesGespeichert)> danach = {});

}  // namespace seitenfenster
