/*
 * Placement arithmetic on frame rectangles, since a window's title bar must stay reachable too.
 * `SetzeUeber` sizes and centres a window before it goes through `AufDemSchirm`, while
 * `HalteAufDemSchirm` keeps the size and only shifts the window. Without a screen, both leave the
 * window as it is.
 */
#include "ui/Bildschirmlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QRect AufDemSchirm(QRect rahmen, const QRect& frei)
{
    // QRect's right edge is left + width - 1, hence the + 1: in a free area from 0 to 1919, a
    // frame 400 wide may start at 1520 at most. The inner max keeps clamp's upper bound from
    // falling below its lower one when the frame is wider than the area.
    rahmen.moveLeft(std::clamp(rahmen.left(), frei.left(), std::max(frei.left(), frei.right() - rahmen.width() + 1)));
    rahmen.moveTop(std::clamp(rahmen.top(), frei.top(), std::max(frei.top(), frei.bottom() - rahmen.height() + 1)));
    return rahmen;
}

QMargins Fensterrand(const QWidget& fenster)
{
    const QRect innen = fenster.geometry(), aussen = fenster.frameGeometry();
    // Allowed generously: a window placed by the guess lands a little further in, never out.
    if (!fenster.isVisible() || innen == aussen)
        return {8, 48, 8, 8};
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

void HalteAufDemSchirm(QWidget& fenster)
{
    const QRect rahmen = fenster.frameGeometry();
    const QScreen* schirm = QGuiApplication::screenAt(rahmen.center());
    if (!schirm)
        schirm = fenster.screen();
    if (!schirm)
        return;
    const QRect ziel = AufDemSchirm(rahmen, schirm->availableGeometry());
    if (ziel.topLeft() != rahmen.topLeft())
        fenster.move(fenster.pos() + (ziel.topLeft() - rahmen.topLeft()));
}

void SetzeUeber(QWidget& fenster, const QWidget* bezug)
{
    const QWidget* oben = bezug ? bezug->window() : nullptr;
    QScreen* schirm = oben ? oben->screen() : fenster.screen();
    if (!schirm)
        return;
    const QRect frei = schirm->availableGeometry();
    const QMargins rand = Fensterrand(fenster);
    // Shrunk before centring, because the frame below is built from the final size.
    fenster.resize(fenster.size().boundedTo(frei.size().shrunkBy(rand)));
    QRect rahmen({}, fenster.size().grownBy(rand));
    rahmen.moveCenter(oben ? oben->frameGeometry().center() : frei.center());
    fenster.move(AufDemSchirm(rahmen, frei).topLeft());  // pos() is the frame's corner
}

void ZeigeUeber(QWidget& fenster, const QWidget& bezug)
{
    SetzeUeber(fenster, &bezug);
    fenster.show();
}

}  // namespace ui
