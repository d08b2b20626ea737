#pragma once
// The button and shift numbers of mouse and key events as controls and pages pass them: buttons
// 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt, added. One button or all held ones.

#include <QtGlobal>
#include <Qt>

namespace steuerung {

[[nodiscard]] inline qint16 Maustasten(Qt::MouseButtons tasten)
{
    return static_cast<qint16>(((tasten & Qt::LeftButton) ? 1 : 0) | ((tasten & Qt::RightButton) ? 2 : 0)
                               | ((tasten & Qt::MiddleButton) ? 4 : 0));
}

[[nodiscard]] inline qint16 Umschalttasten(Qt::KeyboardModifiers tasten)
{
    return static_cast<qint16>(((tasten & Qt::ShiftModifier) ? 1 : 0) | ((tasten & Qt::ControlModifier) ? 2 : 0)
                               | ((tasten & Qt::AltModifier) ? 4 : 0));
}

}  // namespace steuerung
