#pragma once
// The animated GIF control's engine, free of widgets: it composes the frames of a GIF one after
// another by their disposal methods on the logical screen, over a background of the mask colour,
// and gives the timer interval of each frame. It holds the background and the composed frame, never
// the frames themselves: each is handed in as it is decoded.

#include <cstdint>

#include <QImage>

#include "platform/GifDatei.h"

namespace gifbild {

// The interval for a frame delay in hundredths of a second: 60000 ms below 0, 100 ms for 0,
// 50 ms for 1 to 4, else ten times the delay (in 32 bits, so long delays do not wrap).
[[nodiscard]] int32_t Intervall(int16_t delay);

// Draws the frame at its position over `ziel` (32 bits a pixel), whose top left shows the screen
// point `ursprung`, leaving its transparent pixels alone; what lies outside `ziel` is left out.
void FrameDraw(QImage& ziel, const platform::GifFrame& frame, QPoint ursprung = {});

class GifAnimation {
public:
    // Prepares the composed frame and the background at the logical screen's size, filled with
    // the mask colour (RGB, red in the low byte). False, forgetting everything, when they cannot
    // be had.
    bool Beginne(int32_t screenBreite, int32_t screenHoehe, uint32_t maskenfarbe);
    void Vergiss();

    // `ShowFrame` for the frame, the `nummer`th of the file counting from 1 (frame 1 starts on a
    // fresh background): composes it and returns its interval (0 before `Beginne`).
    int32_t ShowFrame(const platform::GifFrame& frame, int32_t nummer);
    // The composed frame, opaque RGB at the logical screen's size. It shares its pixels with every
    // copy handed out: the next frame is composed in new ones.
    [[nodiscard]] const QImage& Komponiert() const { return mKomponiert; }

private:
    QImage mKomponiert;
    QImage mHintergrund;
    QRgb mMaske = 0;
};

}  // namespace gifbild
