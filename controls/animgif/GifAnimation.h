#pragma once
// The animated GIF control's engine, free of widgets: it composes the frames of a decoded GIF one
// after another by their disposal methods on the logical screen, over a background of the mask
// colour, and gives the timer interval of each frame.

#include <cstdint>
#include <string>

#include <QImage>

#include "platform/GifDatei.h"

namespace gifbild {

// The interval for a frame delay in hundredths of a second: 60000 ms below 0, 100 ms for 0,
// 50 ms for 1 to 4, else ten times the delay (in 32 bits, so long delays do not wrap).
[[nodiscard]] int32_t Intervall(int16_t delay);

class GifAnimation {
public:
    // Decodes the file and prepares the composed frame and the background at the logical screen's
    // size, filled with the mask colour (RGB, red in the low byte). False, forgetting any file,
    // when the file cannot be decoded.
    bool Lade(const std::string& pfad, uint32_t maskenfarbe);
    // The same for a file already decoded.
    bool Uebernimm(platform::GifDatei gif, uint32_t maskenfarbe);
    void Vergiss();

    [[nodiscard]] int32_t FramesCount() const { return static_cast<int32_t>(mGif.frames.size()); }
    [[nodiscard]] int32_t ScreenWidth() const { return mGif.screenBreite; }
    [[nodiscard]] int32_t ScreenHeight() const { return mGif.screenHoehe; }
    [[nodiscard]] const platform::GifFrame& Frame(int32_t nummer) const
    {
        return mGif.frames[static_cast<size_t>(nummer - 1)];
    }
    // The frame shown last, counting from 1 (0 before the first).
    [[nodiscard]] int32_t AktuellerFrame() const { return mAktuell; }
    void SetzeAktuellenFrame(int32_t nummer) { mAktuell = nummer; }

    // The timer step: moves on to the next frame (after the last comes the first) and composes it.
    // Returns the interval until the next step.
    int32_t Schritt();
    // `ShowFrame` for the current frame; returns its interval (0 without frames).
    int32_t ShowFrame();
    // The composed frame, opaque RGB at the logical screen's size.
    [[nodiscard]] const QImage& Komponiert() const { return mKomponiert; }
    // Draws frame n at its position over `ziel`, leaving its transparent pixels alone.
    void FrameDraw(QImage& ziel, int32_t nummer) const;

private:
    platform::GifDatei mGif;
    QImage mKomponiert;
    QImage mHintergrund;
    QRgb mMaske = 0;
    int32_t mAktuell = 0;
};

}  // namespace gifbild
