#pragma once
// Writes small GIF files with giflib for the tests: a 4-colour palette (0 black, 1 red, 2 green,
// 3 blue), frames with position, delay, disposal method and an optional transparent index.

#include <string>
#include <vector>

#include <QByteArray>

#include "platform/GifDatei.h"

namespace testhilfe {

struct GifTestFrame {
    int links, oben, breite, hoehe;
    std::vector<unsigned char> indizes;  // breite × hoehe palette indexes, row by row
    int delay = 10;
    int disposal = 1;
    int transparent = -1;
};

// The file's bytes; empty when giflib refused.
QByteArray SchreibeGif(int screenBreite, int screenHoehe, const std::vector<GifTestFrame>& frames);

// Every frame of a GIF, read back by the program's reader (`platform::GifLeser`).
struct GifDatei {
    int32_t screenBreite = 0;
    int32_t screenHoehe = 0;
    std::vector<platform::GifFrame> frames;
};
// Decodes every frame of the bytes into `aus`; else says why nothing came out.
[[nodiscard]] platform::GifFehler DekodiereGif(const QByteArray& bytes, GifDatei& aus, platform::Grenzen grenzen = {});

}  // namespace testhilfe
