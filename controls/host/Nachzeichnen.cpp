#include "controls/host/Nachzeichnen.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace steuerung {

void ZeichneNeu(QWidget& w, const QRect& bereich)
{
    QWidget* container = w.parentWidget();
    if (!container || w.isWindow()) {
        w.update(bereich);
        return;
    }
    if (!w.isVisible() || !w.updatesEnabled())
        return;
    const QRect teil = bereich & w.rect();
    if (!teil.isEmpty())
        container->update(teil.translated(w.pos()));
}

void ZeichneNeu(QWidget& w) { ZeichneNeu(w, w.rect()); }

bool NimmNachzeichnung(QWidget& w, const QEvent& ereignis)
{
    if (ereignis.type() != QEvent::UpdateLater || !w.parentWidget() || w.isWindow())
        return false;
    // The event's region is Qt's own; it asks for the whole widget when it shows it.
    ZeichneNeu(w);
    return true;
}

}  // namespace steuerung
