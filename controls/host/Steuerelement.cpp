#include "controls/host/Steuerelement.h"

#include "controls/host/Wertwandlung.h"

namespace steuerung {

Steuerelement::Steuerelement(QWidget* container) : QWidget(container) {}

int16_t Steuerelement::containerScaleMode() const
{
    QWidget* container = parentWidget();
    if (!container)
        return 9;
    QVariant wert;
    if (Hole(container, QString("ScaleMode"), wert))
        return 9;
    QVariant modus;
    if (Wandle(wert, QMetaType::fromType<int16_t>(), modus))
        return 9;
    return modus.value<int16_t>();
}

std::optional<DispatchError> Steuerelement::nimmFehler()
{
    std::optional<DispatchError> f = std::move(mFehler);
    mFehler.reset();
    return f;
}

}  // namespace steuerung
