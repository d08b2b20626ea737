// brisora_filter_cli NUMBER PARAMETER IN.ppm OUT.ppm: reads a binary PPM (P6, 8 bits), runs one
// numbered filter on it as a 24-bit bottom-up bitmap and writes the result as a PPM. A whole
// command, so that it can be timed beside ImageMagick's and libvips' commands (see peers.sh).

#include <cstdlib>
#include <iostream>

#include "tests/support/Ppmdatei.h"
#include "imaging/filter/mFilterG.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: brisora_filter_cli NUMBER PARAMETER IN.ppm OUT.ppm\n";
        return 2;
    }
    imaging::cDIBSection bild;
    if (!testhilfe::LiesPpm(argv[3], bild)) {
        std::cerr << "cannot read " << argv[3] << " as an 8-bit binary PPM\n";
        return 1;
    }
    int32_t progress = 0;
    imaging::WendeFilterAn(std::atoi(argv[1]), bild.hDib(), std::atoi(argv[2]), progress);
    if (!testhilfe::SchreibePpm(argv[4], bild)) {
        std::cerr << "cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
