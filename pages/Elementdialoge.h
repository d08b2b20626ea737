#pragma once
// The element property dialogs live above the page window; the program registers them here at
// start and the page window calls them. Each shows its dialog modally and returns when it closed.
// A dialog is told its page window and element number; it never looks them up in whichever page
// window happens to be active, so a dialog opened on one page can never edit another.
// An entry that is not registered makes its command do nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace album {
class ISeitenFenster;
}

namespace seiten {

class frmNotePad;

struct Elementdialoge {
    // The text, picture and panorama dialogs on element nr of the window's page. Text and picture
    // write the record and update the element's control on OK; the panorama dialog edits the live
    // panorama control at once.
    std::function<void(frmNotePad& fenster, int16_t nr)> Text;
    std::function<void(frmNotePad& fenster, int16_t nr)> Bild;
    std::function<void(frmNotePad& fenster, int16_t nr)> Panorama;
    // The picture dialog's OK without showing it, for pictures inserted in bulk: the dialog's
    // state is read from the record of picture nr, with the two check boxes as given.
    std::function<void(album::ISeitenFenster& fenster, int16_t nr, bool seitenverhaeltnis, bool originalgroesse)>
        BildUebernehmen;
    // The page's navigation buttons and its background.
    std::function<void(frmNotePad& fenster)> Navigation;
    std::function<void(frmNotePad& fenster)> Hintergrund;
    // Makes the album's table of contents, asked for by a contents button that found none.
    std::function<void()> Inhaltsverzeichnis;
    // The views a link opens in play mode; each shows modally and returns when it was closed. The
    // full-screen view stretches the picture file over its window; the picture viewer shows photo
    // `gezeigt` of `fotos` whole and steps through them.
    std::function<void(const std::string& datei)> Vollbild;
    std::function<void(const std::vector<std::string>& fotos, size_t gezeigt)> Bildbetrachter;

    void Zuruecksetzen() { *this = Elementdialoge{}; }
};

[[nodiscard]] Elementdialoge& elementdialoge();

}  // namespace seiten
