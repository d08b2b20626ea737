// dib_effektlauf EFFECT IN.ppm OUT.ppm: reads a binary PPM into a section, runs one effect and
// writes the result, so that the whole command can be timed beside other picture tools.
// "copy" runs no effect (the cost of reading and writing alone).

#include <cstdio>
#include <string>

#include "Effekte.h"
#include "tests/support/Ppmdatei.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: dib_effektlauf EFFECT IN.ppm OUT.ppm\n");
        return 2;
    }
    imaging::cDIBSection dib;
    if (!testhilfe::LiesPpm(argv[2], dib)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    std::unique_ptr<imaging::cDIBSection> ziel;
    const std::string name = argv[1];
    bool gefunden = name == "copy";
    for (const auto& e : bench::Effekte())
        if (e.name == name) {
            e.lauf(dib, ziel);
            gefunden = true;
        }
    if (!gefunden) {
        std::fprintf(stderr, "unknown effect %s\n", argv[1]);
        return 2;
    }
    if (!testhilfe::SchreibePpm(argv[3], ziel ? *ziel : dib)) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
