#pragma once
// What a property page has of its host: the controls the host hands it (`SelectedControls`; the
// page edits the first one and ignores the rest), reached by member name through the late-bound
// dispatcher and fetched anew for every access, the selection-changed notice, the page's changed
// state that the host's Apply clears, the host's language and its message box.
// Widget-free: a page's logic derives from it, and a test drives it without showing any window.

#include <functional>
#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "controls/host/Dispatch.h"

namespace steuerung {

class Eigenschaftsseite {
public:
    virtual ~Eigenschaftsseite() = default;

    // The host hands the page its selection, then the page runs its selection-changed handler and
    // its window shows the result.
    void SetzeSelectedControls(const QList<QObject*>& controls);
    // Set by the page's window: shows the page's state again after the host changed it.
    std::function<void()> Zeige;
    // The controls still alive, in the host's order.
    [[nodiscard]] QList<QObject*> SelectedControls() const;
    // The control the page edits: the first one alive, or none.
    [[nodiscard]] QObject* Bearbeitet() const;

    // Late-bound access to the edited control by member name. Without a control the access fails
    // with "Object variable ... not set"; every failure is kept as `LetzterFehler`.
    std::optional<DispatchError> Hole(const QString& name, QVariant& wert);
    std::optional<DispatchError> Setze(const QString& name, const QVariant& wert);
    std::optional<DispatchError> SetzeRef(const QString& name, const QVariant& wert);
    // Reads with a fallback when the read fails.
    [[nodiscard]] QVariant Wert(const QString& name, const QVariant& sonst = {});
    [[nodiscard]] const std::optional<DispatchError>& LetzterFehler() const { return mLetzterFehler; }

    // Changed state: a page that collects edits marks itself changed; the host's Apply hands the
    // edits to the controls (`ApplyChanges`) and clears it.
    [[nodiscard]] bool Changed() const { return mChanged; }
    void Apply();
    // The host learns of every change of the changed state (to enable its Apply button).
    std::function<void(bool changed)> ChangedGeaendert;

    // The host's language and message box (text, title). Without a message box a message is
    // dropped, so a page never blocks a test.
    void SetzeEnglisch(bool an) { mEnglisch = an; }
    [[nodiscard]] bool Englisch() const { return mEnglisch; }
    [[nodiscard]] QString Text(const char* deutsch, const char* englisch) const;
    std::function<void(const QString& text, const QString& titel)> Meldung;
    void Melde(const QString& text, const QString& titel) const;

protected:
    // `PropertyPage_SelectionChanged`.
    virtual void SelectionChanged() = 0;
    virtual void ApplyChanges() {}
    void SetzeChanged(bool an);

private:
    std::optional<DispatchError> merke(std::optional<DispatchError> fehler);

    QList<QPointer<QObject>> mAuswahl;
    std::optional<DispatchError> mLetzterFehler;
    bool mChanged = false;
    bool mEnglisch = false;
};

}  // namespace steuerung
