#pragma once
// Writes small GIF files with giflib for the tests: a 4-colour palette (0 black, 1 red, 2 green,
// 3 blue), frames with position, delay, disposal method and an optional transparent index.

#include <string>
#include <vector>

#include <QByteArray>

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

}  // namespace testhilfe
