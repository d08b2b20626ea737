#pragma once
// The window commands of a window menu over an MDI area: cascading to a size a page can be worked
// in, arranging the minimised windows' title bars, the list of the open windows, and switching
// between them by keyboard as MDI programs do (Ctrl+Tab and Ctrl+F6 to the next window,
// with Shift to the one before).

class QMdiArea;
class QMenu;
class QWidget;

namespace ui {

// Cascades the area's windows; each gets `breite` × `hoehe`, held within the area, so a window whose
// content asks for no size never shrinks to its title bar.
void Ueberlappend(QMdiArea& bereich, int breite, int hoehe);

// Lines the minimised windows up from the area's bottom left corner, row by row upwards.
void SymboleAnordnen(QMdiArea& bereich);

// Lists the area's open windows at the end of `menue` each time it opens: "&1 " and the window's
// title, the active one ticked; choosing one activates it.
void ZeigeFensterliste(QMenu& menue, QMdiArea& bereich);

// Ctrl+Tab and Ctrl+F6 activate the area's next window, Ctrl+Shift+Tab and Ctrl+Shift+F6 the one
// before, anywhere in `fenster` (the window that holds the area).
void FensterwechselPerTastatur(QWidget& fenster, QMdiArea& bereich);

}  // namespace ui
