// GIF frames decoded and composed as the animated GIF control does, over a whole file:
//   gif_frames --erzeuge DATEI    writes a 640 × 480 GIF of 60 frames (moving noisy rectangles,
//                                  mixed disposal methods) with giflib
//   gif_frames DATEI [RUNDEN]     decodes and composes every frame, RUNDEN times (default 1)
// bench/gif_peers.sh sets this beside `gifsicle --explode` on the same file.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gif_lib.h>

#include "controls/animgif/GifAnimation.h"
#include "platform/Dateien.h"

namespace {

int erzeuge(const char* pfad)
{
    constexpr int kB = 640;
    constexpr int kH = 480;
    int fehler = 0;
    GifFileType* gif = EGifOpenFileName(pfad, false, &fehler);
    if (!gif)
        return 1;
    std::vector<GifColorType> farben(256);
    for (int i = 0; i < 256; ++i)
        farben[static_cast<size_t>(i)] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                                          static_cast<GifByteType>((i * 7) & 255)};
    // giflib copies the colours here, and the screen descriptor below takes a copy of its own, so
    // this map is still ours to free at the end.
    ColorMapObject* palette = GifMakeMapObject(256, farben.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, kB, kH, 8, 0, palette);
    // The fixed seed, used with plain remainders instead of a library distribution, gives the same
    // frames on every run.
    std::mt19937 zufall(7);
    for (int f = 0; f < 60; ++f) {
        // Frame 0 covers the whole screen; later ones are 200 to 499 wide and 150 to 399 high, so
        // kB - w and kH - h stay above zero for the remainders below.
        const int w = f == 0 ? kB : 200 + static_cast<int>(zufall() % 300);
        const int h = f == 0 ? kH : 150 + static_cast<int>(zufall() % 250);
        const int x = f == 0 ? 0 : static_cast<int>(zufall() % (kB - w));
        const int y = f == 0 ? 0 : static_cast<int>(zufall() % (kH - h));
        // Disposal cycles through 1, 2, 3 (keep, background, previous); odd frames make colour 0
        // transparent, even ones have no transparent colour.
        GraphicsControlBlock gcb{f % 3 + 1, false, 4, f % 2 ? 0 : -1};
        GifByteType ext[4];
        // A graphics control block applies to the image that follows it, so it has to be written
        // before the descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&gcb, ext)), ext);
        EGifPutImageDesc(gif, x, y, w, h, false, nullptr);
        std::vector<GifPixelType> zeile(static_cast<size_t>(w));
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c)
                zeile[static_cast<size_t>(c)] = static_cast<GifPixelType>(((c / 8 + r / 8 + f) * 13 + (zufall() & 7)) & 255);
            EGifPutLine(gif, zeile.data(), w);
        }
    }
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--erzeuge") == 0)
        return erzeuge(argv[2]);
    if (argc < 2)
        return 2;
    // At least one round, also for text that is no number, so the division at the end has a
    // divisor.
    const int runden = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 1;
    const auto start = std::chrono::steady_clock::now();
    int64_t summe = 0;
    const auto datei = platform::LeseDatei(argv[1]);
    if (!datei)
        return 1;
    // Wraps the bytes without copying them, so `datei` has to outlive `bytes`.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(datei->data()), static_cast<qsizetype>(datei->size()));
    for (int r = 0; r < runden; ++r) {
        // A new reader and animation each round, so every round decodes from the first frame.
        platform::GifLeser leser(bytes);
        gifbild::GifAnimation animation;
        platform::GifFrame frame;
        for (int32_t nummer = 1; leser.NaechsterFrame(frame) == platform::GifFehler::Keiner; ++nummer) {
            // The canvas is set up once, after the first frame has been read and before it is
            // shown.
            if (nummer == 1 && !animation.Beginne(leser.ScreenBreite(), leser.ScreenHoehe(), 0xFFFFFF))
                return 1;
            animation.ShowFrame(frame, nummer);
            summe += animation.Komponiert().pixel(0, 0);
        }
        // Any result but Keiner ends the loop; only KeinBild counts as the regular end of the
        // file.
        if (leser.Zustand() != platform::GifFehler::KeinBild)
            return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.2f ms per file (%d rounds, check %lld)\n", ms / runden, runden, static_cast<long long>(summe & 0xFFFF));
    return 0;
}
