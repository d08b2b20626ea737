#pragma once
// Repaints of the controls on a page. A page holds its elements as thousands of sibling widgets,
// and Qt clips each widget that asks for its own repaint against every sibling stacked above it:
// a page whose elements each asked once (shown, or a picture come in) painted in time with the
// square of their number. An element asks its container instead, which repaints that area with
// everything on it, in one pass over its children. For an element that is not opaque Qt paints
// the area from the container down anyway, so what shows is the same.

class QEvent;
class QWidget;

namespace steuerung {

// Repaints all of `w` through its container; a window, or a widget without one, repaints
// itself. Nothing while `w` is hidden or its updates are off.
void ZeichneNeu(QWidget& w);

// For a control's `event`: the repaint Qt posts to a widget it shows (or that asked for one while
// it painted) goes to the container as well, for the whole widget; true when the event was taken.
bool NimmNachzeichnung(QWidget& w, const QEvent& ereignis);

}  // namespace steuerung
