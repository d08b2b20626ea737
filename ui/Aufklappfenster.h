#pragma once
// Which widget a pop-up window (a menu, the list of a combo box, the completion list of a name
// box) opened from: to the user it is part of that widget's window, so it takes input where that
// window does and a key pressed in it counts for that window.

class QWidget;

namespace ui {

// The widget the pop-up window `fenster` opened from: its parent, or for a completion list, which
// Qt gives no parent, the box it completes (its focus proxy); nullptr for any other window.
[[nodiscard]] QWidget* Ausloeser(const QWidget& fenster);

// The window `w` lies in, a pop-up counted as the window of the widget it opened from.
[[nodiscard]] QWidget& Eignerfenster(QWidget& w);

}  // namespace ui
