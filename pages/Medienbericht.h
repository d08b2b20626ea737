#pragma once
// The pictures a page open could not find or read, told once. A page window's first build begins
// its page's list: what the page shows that is missing, is no picture or is cut short (the
// pictures read on the workers as they come in), and once the build is done and the last picture
// is in, one message names them (`album::BefundNachricht`). While an album opens its pages' lists
// wait and are told in one message for the whole album, once the open is over and every page is
// in: an album of many pages with missing pictures asks for one click, not one per page. A file is
// told once while its album is open (the pages play mode turns to open anew, and a slide show must
// not stop at each); later rebuilds of a page (zoom, a dialog's OK) tell nothing.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "album/Medienbefund.h"
#include "album/Seite.h"
#include "imaging/Leseergebnis.h"

namespace seiten {

class Medienbericht {
public:
    // Begins the list of the page in `slot` and has what the page's pictures do not load themselves
    // judged on the workers: its background, its panoramas' pictures and still pictures (read
    // whole, `imaging::IstGanzesBild`, as an album save judges them) and its sound
    // (`platform::IstSpielbarerKlang`; one judged before is told at once). The list is complete
    // once those judgements are back too.
    void Beginne(int16_t slot, const album::tSeite& record);
    // A file of the page in `slot` that gave no whole picture, with how its read ended (a file the
    // machine kept from being read is named as not read now); nothing while no list is open.
    void Unlesbar(int16_t slot, const std::string& datei, imaging::Leseausgang ausgang = imaging::Leseausgang::KeinBild);
    // The page in `slot` is built and nothing of it is still being read: its list is complete and
    // told, its files in the order of their paths (or it waits for its album's).
    void Fertig(int16_t slot);
    // The page's window went before its list was complete: the list is dropped.
    void Verwirf(int16_t slot);

    // An album opens: the lists begun until `EndeAlbum` are told together, and its files are told
    // again.
    void BeginneAlbum();
    void EndeAlbum();

private:
    struct Liste {
        album::Seitenbefund befund;
        size_t position = 0;  // in the album's page list; 0 for a page outside it (a template)
        bool imAlbum = false;
        uint64_t nummer = 0;        // the list's own, which the judgements coming back carry
        bool urteileOffen = false;  // the judgements of `Beginne` are not back yet
        bool gebaut = false;        // `Fertig` came before they were
    };
    // The judgements of `Beginne` for the list `nummer` of the page in `slot` are back: the files
    // that gave no whole picture or sound, each with whether the machine kept it from being read.
    void geurteilt(int16_t slot, uint64_t nummer, const std::vector<std::pair<std::string, imaging::Leseausgang>>& unlesbar);
    // Tells the album's lists once the open is over and none of them is open any more.
    void albumFertig();
    // Tells the files of the lists not told yet for the open album.
    void zeige(std::vector<album::Seitenbefund> seiten);

    std::map<int16_t, Liste> mOffen;
    uint64_t mNummern = 0;
    std::vector<Liste> mAlbum;
    int mAlbumoeffnungen = 0;
    // The files told, and the album file they were told for.
    std::set<std::string> mGenannt;
    std::string mGenanntIn;
};

// The program's one, kept with the page building's state (`seitenbau().Medien`).
[[nodiscard]] Medienbericht& medienbericht();

// While it lives an album opens (`Medienbericht::BeginneAlbum`, `EndeAlbum`).
class Albumbericht {
public:
    Albumbericht() { medienbericht().BeginneAlbum(); }
    ~Albumbericht() { medienbericht().EndeAlbum(); }
    Albumbericht(const Albumbericht&) = delete;
    Albumbericht& operator=(const Albumbericht&) = delete;
};

}  // namespace seiten
