#include "ui/Bildschirmlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QRect AufDemSchirm(QRect rahmen, const QRect& frei)
{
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

void ZeigeUeber(QWidget& fenster, const QWidget& bezug)
{
    const QWidget& oben = *bezug.window();
    if (QScreen* schirm = oben.screen()) {
        QRect rahmen({}, fenster.size().grownBy(Fensterrand(fenster)));
        rahmen.moveCenter(oben.frameGeometry().center());
        fenster.move(AufDemSchirm(rahmen, schirm->availableGeometry()).topLeft());  // pos() is the frame's corner
    }
    fenster.show();
}

}  // namespace ui
