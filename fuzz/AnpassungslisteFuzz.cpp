// Feeds arbitrary bytes to the adjustment list reader as a list file and applies every line it
// gives, in the list test and in the batch, to a small picture. Sizes the entries ask for
// ("Größe") and doubling entries repeated may rightly take up to the bitmap limit, so sizes are
// left out and a picture grown past a million pixels ends the run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Dateien.h"
#include "tools/editor/Anpassung.h"
#include "tools/editor/Anpassungsliste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::string pfad = "/tmp/brisora-fuzz-liste-" + std::to_string(::getpid()) + ".apb";
    if (platform::SchreibeAtomar(pfad, platform::Bytes(daten, daten + groesse)))
        return 0;
    editor::Anpassungsliste liste;
    if (liste.Lade(pfad)) {
        int32_t fortschritt = 0;
        for (editor::Lauf lauf : {editor::Lauf::Listentest, editor::Lauf::Stapel}) {
            editor::Anpassung anpassung(lauf, fortschritt);
            imaging::cDIBSection bild;
            bild.Create(5, 4);
            for (const std::string& zeile : liste.Zeilen()) {
                if (int64_t{bild.Width()} * bild.Height() > (int64_t{1} << 20))
                    break;
                const editor::Eintrag e = editor::TeileEintrag(zeile);
                if (e.name != "Größe")
                    (void)anpassung.WendeAn(bild, e);
            }
        }
    }
    std::remove(pfad.c_str());
    return 0;
}
