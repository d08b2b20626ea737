#pragma once
// Following the link of a picture or a text clicked in play mode: another page of the album (by its
// name, the contents page, the page after or before the clicked one), the picture's own file in the
// picture viewer ("<vollbild>", stepping through the page's photos shown so), or a picture file in
// the full-screen view; a photo either view should show that is not there (deleted or moved since)
// is named in a message instead. Any other link that leads nowhere (an unknown page, a file or
// "<vollbild>" on a text) does nothing and says nothing. A search element's search leads to the
// pages it found. Pages open through `seitenbau().OeffneSeite`; the two views are the program's
// (`elementdialoge().Bildbetrachter`, `.Vollbild`), and nothing shows while it registered none.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "album/Elementart.h"
#include "album/Seite.h"

namespace seiten {

// The photos the picture viewer steps through from picture nr of `seite` in play mode: the page's
// pictures that show themselves whole ("<vollbild>") and are there, in the page's order, with
// picture nr among them.
struct Vollbildfotos {
    std::vector<std::string> dateien;
    size_t gezeigt = 0;  // picture nr's place among them
};
[[nodiscard]] Vollbildfotos VollbildfotosDerSeite(const album::tSeite& seite, int16_t nr);

// Opens the page `versatz` places after the page named `name` (letter case ignored), the page list
// taken as a ring; nothing when no page has that name.
void GeheZuSeite(const std::string& name, int versatz);

// Follows the link of element nr of kind `typ` (a picture or a text) on the page of `slot`.
void FolgeLink(const std::string& link, album::Elementart typ, int16_t slot, int16_t nr);

// The album search of a search element in play mode (`webexport::SucheImAlbum`): why it could not
// run, or that it found nothing, is said in a message; the pages it found are offered in a list
// (`IDialogdienst::Auswahl`), and the one chosen opens.
void SucheUndOeffne(const std::string& suchtext);

// The three navigation buttons of a page, clicked in play mode on the page of `slot`: the page
// before, the contents page, the page after (the page list taken as a ring). With no contents page
// the user is asked whether to make one, which `elementdialoge().Inhaltsverzeichnis` does.
enum class Navigationsknopf { Zurueck, Inhalt, Vor };
void FolgeNavigation(Navigationsknopf knopf, int16_t slot);

}  // namespace seiten
