#pragma once
// The host side of a page's control collection: `Controls.Add` creates a control by ProgID under a
// name, `Controls.Remove` deletes it again; names are compared without regard to case. Each
// control comes with its extender, which places it in the container's scale.

#include <map>
#include <optional>
#include <utility>

#include <QPointer>
#include <QString>

#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"

class QWidget;

namespace steuerung {

class Steuerregister;

// The extender members a container adds to every control it holds.
class Extender {
public:
    Extender(Steuerelement* steuer, QString name) : mSteuer(steuer), mName(std::move(name)) {}

    // Position and size in the container's scale (its "ScaleMode": 1 twips, otherwise pixels).
    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    void Move(float left, float top, float width, float height);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool sichtbar);
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int16_t position = 0);
    [[nodiscard]] const QString& Name() const { return mName; }
    [[nodiscard]] QWidget* Container() const;
    [[nodiscard]] Steuerelement* Object() const { return mSteuer; }

private:
    [[nodiscard]] float einheitenProPixelX() const;
    [[nodiscard]] float einheitenProPixelY() const;
    QPointer<Steuerelement> mSteuer;
    QString mName;
};

class Controls {
public:
    // `parentForm` receives the controls' callbacks; `userMode` is what they report as ambient.
    Controls(const Steuerregister& registry, QWidget* container, QObject* parentForm, bool userMode = true);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    // Error 429 for an unknown ProgID; 727 when the name is taken.
    [[nodiscard]] std::optional<DispatchError> Add(const QString& progId, const QString& name, Extender*& neu);
    // Error 730 for a name the collection does not hold.
    [[nodiscard]] std::optional<DispatchError> Remove(const QString& name);
    // The control of that name, or nullptr.
    [[nodiscard]] Extender* Item(const QString& name);
    [[nodiscard]] int Count() const { return static_cast<int>(mSteuer.size()); }

private:
    const Steuerregister& mRegister;
    QPointer<QWidget> mContainer;
    QPointer<QObject> mParentForm;
    bool mUserMode;
    std::map<QString, Extender> mSteuer;  // keyed by the case-folded name
};

}  // namespace steuerung
