#pragma once
// Opening an album as the program's commands do: its pages are built one after another, and the
// play-mode switch that ends each page's build is held back until the last page is in, then runs
// once over all of them. In play mode that switch waits for the page's pictures, which are read on
// the workers; held back, the pictures of the pages built so far are read while the next pages are
// built, and every page is switched once, not once for each page built after it.

#include <functional>
#include <string>

namespace seiten {

// Opens an album file, "" = one the user chooses (`seitenfenster::StarteAlbumOeffnen`), and calls
// `danach` with true when it was opened: after the save of the album open so far, when the user
// wants it saved, has copied its files. In play mode it goes on with every page in play mode and
// every picture in. The pages open under an `Oeffnungslauf`, made only once they begin to load:
// the window answers between them, and the user may stop the open there, which leaves the album
// open with the pages loaded so far. What its pages could not find or read is told in one message
// for the whole album (`Medienbericht`).
void StarteAlbumOeffnen(const std::string& name, std::function<void(bool offen)> danach);


}  // namespace seiten
