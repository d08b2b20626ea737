// brisora_stapel LIST.apb OUT_DIR IN.jpg ...: the photo designer's batch run as a whole command,
// every picture adjusted by the list and written as a new JPEG of quality 80 into OUT_DIR, to be
// timed beside ImageMagick's mogrify and libvips doing the same steps (see stapel_peers.sh).
// Exit status 0 only when every picture was written.

#include <iostream>
#include <string>
#include <vector>

#include "album/Meldung.h"
#include "tools/editor/Anpassungsliste.h"
#include "tools/editor/Stapellauf.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: brisora_stapel LIST.apb OUT_DIR IN.jpg ...\n";
        return 2;
    }
    editor::Anpassungsliste liste;
    if (!album::Melde(liste.Lade(argv[1])))
        return 1;
    const std::vector<std::string> bilder(argv + 3, argv + argc);
    editor::Stapeloptionen optionen;
    optionen.verzeichnis = argv[2];
    int32_t fortschritt = 0;
    editor::Stapellauf lauf(fortschritt);
    lauf.meldung = [](const album::Nachricht& n) { album::ZeigeMeldung(n); };
    const editor::Stapelergebnis ergebnis = lauf.Starte(bilder, liste.Zeilen(), optionen);
    return ergebnis.geschrieben.size() == bilder.size() ? 0 : 1;
}
