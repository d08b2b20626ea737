/*
 * Keeps the controls of one container under case-folded names and converts between the container's
 * scale and Qt's pixels. Controls creates and deletes the widgets and hands out an Extender for
 * each, which works on the widget directly and keeps no copy of its geometry. The extender holds
 * its control through a QPointer, so once the control is destroyed elsewhere, the getters that ask
 * it give 0, false or nullptr and the setters do nothing.
 */
#include "controls/host/Controls.h"

#include <algorithm>

#include <QWidget>

#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "platform/Bildschirm.h"
#include "platform/Zahlen.h"

namespace steuerung {

float Extender::einheitenProPixelX() const
{
    return mSteuer ? platform::EinheitenJePixelX(mSteuer->containerScaleMode()) : 1.0f;
}

float Extender::einheitenProPixelY() const
{
    return mSteuer ? platform::EinheitenJePixelY(mSteuer->containerScaleMode()) : 1.0f;
}

float Extender::Left() const { return mSteuer ? static_cast<float>(mSteuer->x()) * einheitenProPixelX() : 0.0f; }
float Extender::Top() const { return mSteuer ? static_cast<float>(mSteuer->y()) * einheitenProPixelY() : 0.0f; }
float Extender::Width() const { return mSteuer ? static_cast<float>(mSteuer->width()) * einheitenProPixelX() : 0.0f; }
float Extender::Height() const { return mSteuer ? static_cast<float>(mSteuer->height()) * einheitenProPixelY() : 0.0f; }

// Divides by the same units per pixel that the getters multiply with: at 15 units per pixel a
// width of 1500 becomes 100 pixels.
void Extender::Move(float left, float top, float width, float height)
{
    if (!mSteuer)
        return;
    const float ex = einheitenProPixelX();
    const float ey = einheitenProPixelY();
    // Sizes saturate and never go below 0; positions may be negative.
    const int32_t b = std::max<int32_t>(0, platform::Runde32(width / ex));
    const int32_t h = std::max<int32_t>(0, platform::Runde32(height / ey));
    mSteuer->setGeometry(platform::Runde32(left / ex), platform::Runde32(top / ey), std::min(b, QWIDGETSIZE_MAX),
                         std::min(h, QWIDGETSIZE_MAX));
}

// Tests the control's own hidden flag, so a shown control inside a hidden container still counts
// as visible.
bool Extender::Visible() const { return mSteuer && !mSteuer->isHidden(); }

void Extender::SetVisible(bool sichtbar)
{
    if (mSteuer)
        mSteuer->setVisible(sichtbar);
}

void Extender::ZOrder(int16_t position)
{
    if (!mSteuer)
        return;
    if (position == 0)
        mSteuer->raise();
    else
        mSteuer->lower();
}

QWidget* Extender::Container() const { return mSteuer ? mSteuer->parentWidget() : nullptr; }

Controls::Controls(const Steuerregister& registry, QWidget* container, QObject* parentForm, bool userMode)
    : mRegister(registry), mContainer(container), mParentForm(parentForm), mUserMode(userMode)
{
}

Controls::~Controls()
{
    // A control destroyed earlier has cleared its QPointer, so delete receives nullptr here and
    // does nothing.
    for (auto& [name, extender] : mSteuer)
        delete extender.Object();
}

std::optional<DispatchError> Controls::Add(const QString& progId, const QString& name, Extender*& neu)
{
    neu = nullptr;
    // An entry outlives a control destroyed elsewhere, so its name stays taken until Remove.
    const QString schluessel = name.toCaseFolded();
    if (mSteuer.contains(schluessel))
        return DispatchError{727, "There is already a control with the name '" + name + "'"};
    Steuerelement* steuer = nullptr;
    if (auto f = mRegister.Erzeuge(progId, mContainer, mUserMode, steuer))
        return f;
    steuer->setzeParentForm(mParentForm);
    steuer->setObjectName(name);
    auto [it, eingefuegt] = mSteuer.emplace(schluessel, Extender(steuer, name));
    // Map nodes keep their address, so this pointer holds until the entry is erased.
    neu = &it->second;
    return std::nullopt;
}

std::optional<DispatchError> Controls::Remove(const QString& name)
{
    const auto it = mSteuer.find(name.toCaseFolded());
    if (it == mSteuer.end())
        return DispatchError{730, "Control '" + name + "' not found"};
    delete it->second.Object();
    mSteuer.erase(it);
    return std::nullopt;
}

Extender* Controls::Item(const QString& name)
{
    const auto it = mSteuer.find(name.toCaseFolded());
    return it == mSteuer.end() ? nullptr : &it->second;
}

}  // namespace steuerung
