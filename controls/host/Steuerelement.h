#pragma once
// `Steuerelement`: the base of every control the host creates (the user control of a control
// library). It carries what the host gives a control (its container, the parent page whose
// procedures it may call back, whether it runs in a page or in a designer), the change notice
// `propertyChanged`, the three property-bag entry points and the error a member raises for its
// caller. The host owns the control through the container (its Qt parent).

#include <cstdint>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "controls/host/Dispatch.h"

namespace steuerung {

class Eigenschaftsbeutel;

class Steuerelement : public QWidget, public Dispatchziel {
    Q_OBJECT
    Q_INTERFACES(steuerung::Dispatchziel)
public:
    explicit Steuerelement(QWidget* container = nullptr);

    // Members and events of the class, for the dispatcher.
    [[nodiscard]] const DispatchTabelle& Tabelle() const override = 0;

    // A newly placed control: the settings of a new control.
    virtual void initProperties() = 0;
    // A control read from its bag; values are taken as the bag holds them, within the limits that
    // keep the control sound.
    virtual void readProperties(const Eigenschaftsbeutel& bag) = 0;
    virtual void writeProperties(Eigenschaftsbeutel& bag) const = 0;

    // Ambient user mode: True in a page at run time, False in a designer.
    [[nodiscard]] bool userMode() const { return mUserMode; }
    void setzeUserMode(bool an) { mUserMode = an; }
    // Ambient language: the container's user reads English rather than German. A control that
    // shows texts of its own follows a change in `spracheGeaendert`.
    [[nodiscard]] bool englisch() const { return mEnglisch; }
    void setzeEnglisch(bool an);
    // The page whose procedures the control calls back by name; may be none.
    [[nodiscard]] QObject* parentForm() const { return mParentForm; }
    void setzeParentForm(QObject* form) { mParentForm = form; }
    // The container's "ScaleMode", read late-bound; 9 when it has none or the read fails.
    [[nodiscard]] int16_t containerScaleMode() const;

    // The part of the control its containers leave in view, in its own pixels: its rectangle cut
    // by each container's, whether shown or not; all of it without a container. A control as
    // large as a page can be draws and works only on this part.
    [[nodiscard]] QRect GezeigterTeil() const;

    // The error the member that runs now hands to its caller; the dispatcher takes it after the
    // call. A member that raises stops its own work and returns.
    void raiseError(DispatchError fehler) { mFehler = std::move(fehler); }
    [[nodiscard]] std::optional<DispatchError> nimmFehler() override;

protected:
    // A control that Qt shows has its container repaint it (`ZeichneNeu`).
    bool event(QEvent* ereignis) override;
    virtual void spracheGeaendert() {}

signals:
    // The property-change notice to the container, with the property's reported name.
    void propertyChanged(const QString& name);

private:
    bool mUserMode = true;
    bool mEnglisch = false;
    QPointer<QObject> mParentForm;
    std::optional<DispatchError> mFehler;
};

}  // namespace steuerung
