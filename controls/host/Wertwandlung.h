#pragma once
// The value conversions of late binding, by the VB rules: reals become whole numbers by rounding
// half to even, a number outside the target's range is an overflow (never wrapped), True is -1,
// a text is read as a number only when it is one as a whole, and anything else is a type mismatch.

#include <optional>

#include <QMetaType>
#include <QVariant>

#include "controls/host/Dispatch.h"

namespace steuerung {

// Converts `wert` to `ziel` (qint16, qint32, quint32, float, double, bool, QString, QVariant,
// picture objects); the result replaces `aus` only on success.
[[nodiscard]] std::optional<DispatchError> Wandle(const QVariant& wert, QMetaType ziel, QVariant& aus);

// The metatype a parameter name names, references stripped ("qint16&" gives qint16).
[[nodiscard]] QMetaType TypAusName(const QByteArray& name);

}  // namespace steuerung
