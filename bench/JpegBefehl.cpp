// brisora_jpeg_cli load IN.jpg | save IN.ppm OUT.jpg QUALITY: the JPEG codec as a whole command, to
// be timed beside `djpeg -outfile /dev/null IN.jpg` and `cjpeg -quality Q -outfile OUT.jpg IN.ppm`
// (which also reads a binary PPM). Exit status 0 only when the load or save succeeded.

#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/support/Ppmdatei.h"
#include "imaging/JpegDatei.h"

int main(int argc, char** argv)
{
    const std::string was = argc > 1 ? argv[1] : "";
    imaging::cDIBSection bild;
    if (was == "load" && argc == 3)
        return imaging::LoadJPG(bild, argv[2]) ? 0 : 1;
    if (was == "save" && argc == 5) {
        if (!testhilfe::LiesPpm(argv[2], bild)) {
            std::cerr << "cannot read " << argv[2] << " as an 8-bit binary PPM\n";
            return 1;
        }
        return imaging::SaveJPG(bild, argv[3], std::atoi(argv[4])) ? 0 : 1;
    }
    std::cerr << "usage: brisora_jpeg_cli load IN.jpg | save IN.ppm OUT.jpg QUALITY\n";
    return 2;
}
