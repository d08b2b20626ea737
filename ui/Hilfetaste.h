#pragma once
// F1 opens the help of the window in front, as its Help button does.

#include <functional>

class QWidget;

namespace ui {

// The name of a window's Help button; F1 clicks it.
inline constexpr const char* kHilfeknopf = "cmdHilfe";

// From now on F1 (without modifiers) in any window of the program clicks that window's enabled
// Help button; a window without one hands itself to `sonst`, which opens the help that fits it.
// A window inside the main window's work area (an MDI child) counts as a window of its own. A
// later call replaces `sonst`.
void F1OeffnetHilfe(std::function<void(QWidget& fenster)> sonst);

}  // namespace ui
