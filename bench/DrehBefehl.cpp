// brisora_jpegdrehen FOLDER FILE: the explorer's lossless quarter turn (clockwise) of one JPEG as a
// whole command, the file replaced in place as the explorer does it (its blocks moved, its markers
// and metadata kept and the orientation set upright, written to disk), to be timed beside jpegtran
// -rotate 90 -perfect -copy all in jpeg_peers.sh. Exit status 0 only when the file was turned.

#include <iostream>

#include "imaging/JpegSchreiber.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: brisora_jpegdrehen FOLDER FILE\n";
        return 2;
    }
    imaging::frmGDIPlusRotateJPGLoosless drehen;
    drehen.Form_Load();
    return drehen.SaveAsRotatedJpgLossless("JpgTransformRotate90", argv[2], argv[1]) == imaging::Drehergebnis::Gedreht
               ? 0
               : 1;
}
