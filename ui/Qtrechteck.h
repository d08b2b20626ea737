#pragma once
// Pixel rectangles at the edge to Qt: a widget's geometry comes in as a rectangle of the program,
// and a rectangle goes out to a widget or a painter. Only pixel rectangles cross here; a twips
// rectangle is turned into pixels first (`platform::ZuPixelGerundet`).

#include <QRect>

#include "platform/Rechteck.h"

namespace ui {

[[nodiscard]] inline QRect AlsQRect(const platform::Pixelrechteck& r)
{
    return {r.Left, r.Top, r.Width, r.Height};
}

[[nodiscard]] inline platform::Pixelrechteck AusQRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace ui
