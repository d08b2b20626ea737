// The AVI maker's writing as one command, to set beside ffmpeg in avi_peers.sh:
//   brisora_avi IN.bmp COUNT FPS raw|mjpeg OUT.avi
// writes COUNT frames of the bitmap (the frame list may name one file many times), uncompressed
// or as Motion JPEG, through the same code as the window's write command.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "album/Meldung.h"
#include "platform/Fensterpost.h"
#include "tools/print/AviMacher.h"

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s IN.bmp COUNT FPS raw|mjpeg OUT.avi\n", argv[0]);
        return 2;
    }
    druck::AviMacher macher;
    // The maker's jobs go on in continuations, run here from the core's queue.
    std::optional<bool> hinzu;
    macher.FuegeHinzu(argv[1], [&](album::Ergebnis<bool> e) { hinzu = album::Melde(std::move(e)); });
    while (!hinzu)
        (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(10));
    if (!*hinzu)
        return 1;
    macher.lstDIBList.assign(static_cast<size_t>(std::atol(argv[2])), argv[1]);
    macher.txtFPS = static_cast<int32_t>(std::atol(argv[3]));
    const auto art = std::string(argv[4]) == "mjpeg" ? druck::Kompression::MotionJpeg : druck::Kompression::Keine;
    std::optional<bool> geschrieben;
    macher.SchreibeVideo(argv[5], art, [&](album::Ergebnis<bool> e) { geschrieben = album::Melde(std::move(e)); });
    while (!geschrieben)
        (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(10));
    return *geschrieben ? 0 : 1;
}
