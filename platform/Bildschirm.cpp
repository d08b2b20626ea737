/*
 * Converts between twips and pixels, all through the one set of measures that `Screen()` hands out
 * by reference, so a value changed there counts from the next conversion on.
 */
#include "platform/Bildschirm.h"

namespace platform {

Bildschirmmasse& Screen()
{
    static Bildschirmmasse masse;
    return masse;
}

float EinheitenJePixelX(int16_t skala)
{
    return skala == kSkalaTwips ? Screen().TwipsPerPixelX : 1.0f;
}

float EinheitenJePixelY(int16_t skala)
{
    return skala == kSkalaTwips ? Screen().TwipsPerPixelY : 1.0f;
}

int ZuPixel(double twips)
{
    return static_cast<int>(twips / Screen().TwipsPerPixelX);
}

int ZuPixelGerundet(double twips)
{
    // At 15 twips per pixel, 22 twips give 1.97 and so 1, 23 give 2.03 and so 2.
    return static_cast<int>(twips / Screen().TwipsPerPixelX + 0.5);
}

Pixelrechteck ZuPixelGerundet(const Twipsrechteck& r)
{
    return {ZuPixelGerundet(r.Left), ZuPixelGerundet(r.Top), ZuPixelGerundet(r.Width), ZuPixelGerundet(r.Height)};
}

int ZuTwips(int pixel)
{
    return static_cast<int>(pixel * static_cast<double>(Screen().TwipsPerPixelX));
}

}  // namespace platform
