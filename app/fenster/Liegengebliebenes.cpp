#include "app/fenster/Liegengebliebenes.h"

#include <set>
#include <string>

#include "album/Kern.h"
#include "app/fenster/LetzteDateien.h"
#include "app/shell/Lebenszyklus.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Dateien.h"
#include "tools/print/AviMacher.h"

namespace ui {

void RaeumeLiegengebliebenesAuf()
{
    std::set<std::string> ordner{album::kern().Programmpfad, vorlagen::KatalogOrdner()};
    for (const std::string& album : LiesLetzteDateien()) {
        const size_t schnitt = album.rfind('/');
        if (schnitt != std::string::npos)
            ordner.insert(album.substr(0, schnitt + 1));
    }
    for (const std::string& o : ordner)
        if (!o.empty())
            (void)platform::RaeumeZwischendateienAuf(o);
    druck::AviMacher::RaeumeArbeitsordnerAuf();
    shell::LeereTemp(album::kern().Programmpfad);
}

}  // namespace ui
