// brisora_groessen PERCENT IN.jpg ...: the batch resize of the start mode "/g" as a whole command,
// every picture brought to PERCENT of its size and written beside it as a new JPEG of quality 90
// ("<name>_<width>x<height>.jpg"), to be timed beside vipsthumbnail (see stapel_peers.sh). Exit
// status 0 only when every picture was written.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "album/Meldung.h"
#include "tools/editor/Groessenlauf.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: brisora_groessen PERCENT IN.jpg ...\n";
        return 2;
    }
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = argv[1];
    wahl.chkOriginaleUeberschreiben = false;
    const std::vector<std::string> bilder(argv + 2, argv + argc);
    const auto geschrieben = album::Melde(editor::AendereGroessen(wahl, bilder));
    return std::count(geschrieben.begin(), geschrieben.end(), std::string()) == 0 ? 0 : 1;
}
