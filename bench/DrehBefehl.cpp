// brisora_jpegdrehen FOLDER FILE...: the explorer's quarter turn to the right of the named pictures
// of one folder as a whole command, to be timed beside jpegtran -rotate 90 -perfect -copy all in
// jpeg_peers.sh. It makes the call the explorer's turn button makes for its selection (the
// question answered yes): every JPEG is turned losslessly and replaced in place through the atomic
// writer, its markers and metadata kept and the orientation set upright, one file after the other
// in this one process. Prints "N file(s) turned in S s" by its own clock (the turns alone, without
// the process start). Exit status 0 only when every file was turned.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "platform/Bildspeicher.h"
#include "tools/explorer/Drehen90.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: brisora_jpegdrehen FOLDER FILE...\n";
        return 2;
    }
    platform::BehalteBildspeicher();
    const std::vector<std::string> namen(argv + 2, argv + argc);
    int fehler = 0;
    const auto start = std::chrono::steady_clock::now();
    explorer::Drehwege wege;
    wege.fehler = [&](const album::Nachricht& n) {
        ++fehler;
        std::cerr << n.text << '\n';
    };
    wege.frage = [](const album::Nachrichten&, const album::Nachricht&) { return album::Antwort::Ja; };
    album::Fortgang fortgang;
    explorer::DreheDateien90(argv[1], namen, true, album::Ladeumgebung(), fortgang, wege);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    std::printf("%zu file(s) turned in %.4f s\n", namen.size(), dauer.count());
    return fehler == 0 ? 0 : 1;
}
