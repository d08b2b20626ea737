/*
 * Holds the ambient state of a control, the error waiting for its caller and the geometry of its
 * visible part.
 */
#include "controls/host/Steuerelement.h"

#include "controls/host/Nachzeichnen.h"
#include "controls/host/Wertwandlung.h"

namespace steuerung {

Steuerelement::Steuerelement(QWidget* container) : QWidget(container) {}

void Steuerelement::setzeEnglisch(bool an)
{
    if (mEnglisch == an)
        return;
    mEnglisch = an;
    spracheGeaendert();
}

int16_t Steuerelement::containerScaleMode() const
{
    QWidget* container = parentWidget();
    if (!container)
        return 9;
    QVariant wert;
    // Hole and Wandle return a value only on failure, so a set result means the fallback.
    if (Hole(container, QString("ScaleMode"), wert))
        return 9;
    QVariant modus;
    if (Wandle(wert, QMetaType::fromType<int16_t>(), modus))
        return 9;
    return modus.value<int16_t>();
}

bool Steuerelement::event(QEvent* ereignis) { return NimmNachzeichnung(*this, *ereignis) || QWidget::event(ereignis); }

std::optional<DispatchError> Steuerelement::nimmFehler()
{
    std::optional<DispatchError> f = std::move(mFehler);
    // A moved-from optional still counts as set; without the reset the next call would report this
    // error again.
    mFehler.reset();
    return f;
}

QRect Steuerelement::GezeigterTeil() const
{
    QRect teil = rect();
    QPoint versatz;  // this control's origin in the coordinates of the widget reached
    for (const QWidget* w = this; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        versatz += w->pos();
        // Each container's rectangle is moved into this control's coordinates: at x = -50 in a
        // container 100 wide, pixels 50 to 149 remain.
        teil &= w->parentWidget()->rect().translated(-versatz);
    }
    return teil;
}

}  // namespace steuerung

#include "moc_Steuerelement.cpp"
