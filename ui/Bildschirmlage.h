#pragma once
// Windows kept on the screen: a window the program places itself lies wholly within the free
// area of its screen (without the desktop's panels), so none of its buttons or picture is out of
// reach.

#include <QMargins>
#include <QRect>

class QWidget;

namespace ui {

// The frame rectangle moved into the free area `frei`; a frame larger than the area keeps its
// top-left corner in it.
[[nodiscard]] QRect AufDemSchirm(QRect rahmen, const QRect& frei);

// The room the window manager's frame takes around a window: measured once the window was
// shown, before that a tall title bar's height and edges.
[[nodiscard]] QMargins Fensterrand(const QWidget& fenster);

// Moves a top-level window so that all of its frame lies in the free area of the screen it is on
// (or its own); a window partly beyond the screen's edge comes back.
void HalteAufDemSchirm(QWidget& fenster);

// Places a top-level window centred over `bezug`'s window, on that window's screen (without
// `bezug` in the middle of its own screen), no larger than the screen's free area and kept in it.
void SetzeUeber(QWidget& fenster, const QWidget* bezug);

// Shows a top-level window placed by `SetzeUeber`.
void ZeigeUeber(QWidget& fenster, const QWidget& bezug);

}  // namespace ui
