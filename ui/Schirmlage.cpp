/*
 * Shifts a window's frame back into the free area of its screen without resizing it.
 */
#include "ui/Schirmlage.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

QRect ImFreienBereich(const QRect& rahmen, const QRect& frei)
{
    QRect r = rahmen;
    // QRect's right() is left + width - 1, hence the + 1. In an area from 0 to 999, a frame 300
    // wide at 900 moves to 700.
    r.moveLeft(std::max(frei.left(), std::min(r.left(), frei.right() + 1 - r.width())));
    r.moveTop(std::max(frei.top(), std::min(r.top(), frei.bottom() + 1 - r.height())));
    return r;
}

void HalteAufDemSchirm(QWidget& fenster)
{
    const QRect rahmen = fenster.frameGeometry();
    const QScreen* schirm = QGuiApplication::screenAt(rahmen.center());
    // No screen contains the frame's centre.
    if (!schirm)
        schirm = fenster.screen();
    if (!schirm)
        return;
    const QRect ziel = ImFreienBereich(rahmen, schirm->availableGeometry());
    if (ziel.topLeft() != rahmen.topLeft())
        fenster.move(fenster.pos() + (ziel.topLeft() - rahmen.topLeft()));
}

}  // namespace ui
