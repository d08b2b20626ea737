#pragma once
// Windows the program places itself (a floating tool window, a dropped one) stay on the screen.

class QWidget;
class QRect;

namespace ui {

// The frame rectangle moved the least so that it lies in the free area: a frame larger than the
// area keeps its top-left corner in it.
[[nodiscard]] QRect ImFreienBereich(const QRect& rahmen, const QRect& frei);

// Moves a top-level window so that all of its frame lies in the free area of the screen it is on
// (or the nearest one); a window partly beyond the screen's edge comes back.
void HalteAufDemSchirm(QWidget& fenster);

}  // namespace ui
