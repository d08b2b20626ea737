/*
 * Translates pointer numbers to Qt cursors for one widget.
 */
#include "controls/host/Mauszeiger.h"

#include <QWidget>

namespace steuerung {

bool SetzeStandardzeiger(QWidget& w, int16_t nummer)
{
    switch (nummer) {
    // Removing the widget's own cursor lets it inherit; setting an arrow would override the
    // parent's.
    case 0: w.unsetCursor(); return true;
    case 1: w.setCursor(Qt::ArrowCursor); return true;
    case 2: w.setCursor(Qt::CrossCursor); return true;
    case 3: w.setCursor(Qt::IBeamCursor); return true;
    case 11: w.setCursor(Qt::WaitCursor); return true;
    default: return false;
    }
}

}  // namespace steuerung
