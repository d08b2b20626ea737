#include "platform/Bildschirm.h"

namespace platform {

Bildschirmmasse& Screen()
{
    static Bildschirmmasse masse;
    return masse;
}

int ZuPixel(double twips)
{
    return static_cast<int>(twips / Screen().TwipsPerPixelX);
}

int ZuPixelGerundet(double twips)
{
    return static_cast<int>(twips / Screen().TwipsPerPixelX + 0.5);
}

int ZuTwips(int pixel)
{
    return static_cast<int>(pixel * static_cast<double>(Screen().TwipsPerPixelX));
}

}  // namespace platform
