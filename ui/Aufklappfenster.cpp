/*
 * Walks from a pop-up back to the window it opened from, one `Ausloeser` step per pass.
 */
#include "ui/Aufklappfenster.h"

#include <QWidget>

namespace ui {

QWidget* Ausloeser(const QWidget& fenster)
{
    if (!fenster.isWindow() || fenster.windowType() != Qt::Popup)
        return nullptr;
    return fenster.parentWidget() ? fenster.parentWidget() : fenster.focusProxy();
}

QWidget& Eignerfenster(QWidget& w)
{
    QWidget* fenster = w.window();
    // A pop-up opened from another pop-up takes two passes.
    while (QWidget* von = Ausloeser(*fenster)) {
        if (von->window() == fenster)
            break;  // a pop-up that proxies its focus to itself
        fenster = von->window();
    }
    return *fenster;
}

}  // namespace ui
