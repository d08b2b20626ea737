// The AVI maker's writing as one command, to set beside ffmpeg in avi_peers.sh:
//   brisora_avi IN.bmp COUNT FPS raw|mjpeg OUT.avi
// writes COUNT frames of the bitmap (the frame list may name one file many times), uncompressed
// or as Motion JPEG, through the same code as the window's write command.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "album/Meldung.h"
#include "tools/print/AviMacher.h"

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s IN.bmp COUNT FPS raw|mjpeg OUT.avi\n", argv[0]);
        return 2;
    }
    druck::AviMacher macher;
    if (!album::Melde(macher.FuegeHinzu(argv[1])))
        return 1;
    macher.lstDIBList.assign(static_cast<size_t>(std::atol(argv[2])), argv[1]);
    macher.txtFPS = argv[3];
    const auto art = std::string(argv[4]) == "mjpeg" ? druck::Kompression::MotionJpeg : druck::Kompression::Keine;
    return album::Melde(macher.SchreibeVideo(argv[5], art)) ? 0 : 1;
}
