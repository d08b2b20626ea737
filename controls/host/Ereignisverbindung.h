#pragma once
// Connecting a host's handler to a control's event by the event's contract name or dispatch id.
// The handler gets the event's arguments as values; what it writes into an argument the control
// passes by reference goes back to the control (`KeyAscii = 0` swallows a key).

#include <functional>
#include <memory>
#include <optional>

#include <QMetaObject>
#include <QVariantList>

#include "controls/host/Dispatch.h"

namespace steuerung {

class Steuerelement;

using Ereignishandler = std::function<void(QVariantList& argumente)>;

// A live connection; disconnects when it ends.
class Ereignisverbindung {
public:
    Ereignisverbindung();
    ~Ereignisverbindung();
    Ereignisverbindung(Ereignisverbindung&&) noexcept;
    Ereignisverbindung& operator=(Ereignisverbindung&&) noexcept;
    Ereignisverbindung(const Ereignisverbindung&) = delete;
    Ereignisverbindung& operator=(const Ereignisverbindung&) = delete;

    class Empfaenger;

private:
    friend std::optional<DispatchError> VerbindeEreignis(Steuerelement&, const Mitglied&, Ereignishandler,
                                                        Ereignisverbindung&);
    std::unique_ptr<Empfaenger> mEmpfaenger;
};

// Connects the handler; error 438 for an event the control's table does not list.
[[nodiscard]] std::optional<DispatchError> VerbindeEreignis(Steuerelement& steuer, const Mitglied& ereignis,
                                                            Ereignishandler handler, Ereignisverbindung& verbindung);

}  // namespace steuerung
