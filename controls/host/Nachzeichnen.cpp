#include "controls/host/Nachzeichnen.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace steuerung {

void ZeichneNeu(QWidget& w)
{
    QWidget* container = w.parentWidget();
    if (!container || w.isWindow()) {
        w.update();
        return;
    }
    if (w.isVisible() && w.updatesEnabled())
        container->update(w.geometry());
}

bool NimmNachzeichnung(QWidget& w, const QEvent& ereignis)
{
    if (ereignis.type() != QEvent::UpdateLater || !w.parentWidget() || w.isWindow())
        return false;
    // The event's region is Qt's own; it asks for the whole widget when it shows it.
    ZeichneNeu(w);
    return true;
}

}  // namespace steuerung
