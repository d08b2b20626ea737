#pragma once
// A control's callback into its page: the page procedure of that name (`rainclick`,
// `underwaterclick`, `lakeclick`) is called late-bound with the number a text stands for. The
// page takes the number in its own parameter type; a number it cannot hold, a page without such
// a procedure or no page at all is an error that the caller swallows, as the controls do.

#include <optional>

#include <QObject>
#include <QString>

#include "controls/host/Dispatch.h"

namespace steuerung {

// Calls `prozedur` on the page with `Val(zahlText)`; returns the error the call met.
std::optional<DispatchError> RufeSeite(QObject* seite, const QString& prozedur, const QString& zahlText);

}  // namespace steuerung
