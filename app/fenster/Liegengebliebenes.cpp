#include "app/fenster/Liegengebliebenes.h"

#include <set>
#include <string>

#include "album/Albumdatei.h"
#include "album/Dateistand.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Speicherjournal.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/shell/Lebenszyklus.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "tools/print/AviMacher.h"

namespace hauptfenster {

void RaeumeLiegengebliebenesAuf()
{
    // A save killed on the way named in its journal what it made, wherever the user chose to save.
    album::RaeumeSpeicherjournaleAuf(album::kern().Programmpfad, [](const album::Nachricht& frage) {
        return album::ZeigeMeldung(frage);
    });
    // "Temp" holds the sounds made for playing: a rendering cut off leaves its unfinished file there.
    std::set<std::string> ordner{album::kern().Programmpfad, album::kern().Programmpfad + "Temp/",
                                 vorlagen::KatalogOrdner()};
    for (const std::string& album : LiesLetzteDateien()) {
        const size_t schnitt = album.rfind('/');
        if (schnitt != std::string::npos) {
            ordner.insert(album.substr(0, schnitt + 1));
            // A program killed with the album open left its lock there.
            album::RaeumeVerwaisteSperrenAuf(album.substr(0, schnitt + 1));
        }
        // The album remembers where it was last exported to: a web album cut off there would
        // otherwise carry hidden files onto the user's web site.
        if (platform::Endung(album) != ".apr")
            continue;
        const auto gelesen = album::LeseAlbumDatei(album);
        if (!gelesen)
            continue;
        for (const std::string& export_ : {gelesen.wert->LetzterHTMLOrdner, gelesen.wert->LetzterMailOrdner})
            if (!export_.empty()) {
                ordner.insert(platform::MitTrenner(export_));
                ordner.insert(platform::MitTrenner(export_) + "menu-images/");
            }
    }
    for (const std::string& o : ordner)
        if (!o.empty())
            (void)platform::RaeumeZwischendateienAuf(o);
    druck::AviMacher::RaeumeArbeitsordnerAuf();
    shell::LeereTemp(album::kern().Programmpfad);
}

}  // namespace hauptfenster
