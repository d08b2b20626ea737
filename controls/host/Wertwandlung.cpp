/*
 * Converts a value to the type a member or event argument expects, with VB's rules rather than
 * Qt's. Wandle first settles the targets that are not numbers (variant, picture, text, bytes); for
 * the rest it turns the value into a double and narrows that to the target with a range check. A
 * result without error means that the output was set; on failure the output stays untouched.
 */
#include "controls/host/Wertwandlung.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/host/Bildwerte.h"

namespace steuerung {

namespace {

// The number a value stands for; empty for a type mismatch.
std::optional<double> alsZahl(const QVariant& wert)
{
    switch (wert.metaType().id()) {
    case QMetaType::Bool:
        // True is -1, so it reaches a Short as -1 and not as Qt's 1.
        return wert.toBool() ? -1.0 : 0.0;
    case QMetaType::UnknownType:
        return 0.0;  // Empty reads as 0
    case QMetaType::QString: {
        bool ok = false;
        // Reads the C locale's form: "1.5" is a number, while "1,5" is a type mismatch.
        const double d = wert.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return d;
    }
    default: {
        bool ok = false;
        const double d = wert.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return d;
    }
    }
}

template <class T>
std::optional<DispatchError> ganzzahl(double d, QVariant& aus)
{
    // NaN compares false with both limits and would slip through the range check into an undefined
    // cast.
    if (std::isnan(d))
        return Fehler(kFehlerUeberlauf);
    // Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    // The range is tested afterwards, so for a Short 32767.4 fits and 32767.5 overflows.
    const double r = std::nearbyint(d);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        return Fehler(kFehlerUeberlauf);
    aus = QVariant::fromValue(static_cast<T>(r));
    return std::nullopt;
}

}  // namespace

QMetaType TypAusName(const QByteArray& name)
{
    QByteArray n = name;
    // A reference parameter is looked up as the value type it refers to.
    if (n.endsWith('&'))
        n.chop(1);
    return QMetaType::fromName(n);
}

std::optional<DispatchError> Wandle(const QVariant& wert, QMetaType ziel, QVariant& aus)
{
    const int id = ziel.id();
    if (id == QMetaType::QVariant) {
        aus = wert;
        return std::nullopt;
    }
    if (ziel == QMetaType::fromType<platform::PicturePtr>()) {
        // Empty becomes a null picture; other values must already be pictures.
        if (!wert.isValid()) {
            aus = QVariant::fromValue(platform::PicturePtr());
            return std::nullopt;
        }
        if (wert.metaType() != ziel)
            return Fehler(kFehlerTyp);
        aus = wert;
        return std::nullopt;
    }
    if (id == QMetaType::QString) {
        // Qt would write "true" and "false" in lower case.
        if (wert.metaType().id() == QMetaType::Bool) {
            aus = QString(wert.toBool() ? "True" : "False");
            return std::nullopt;
        }
        if (!wert.canConvert<QString>())
            return Fehler(kFehlerTyp);
        aus = wert.toString();
        return std::nullopt;
    }
    if (id == QMetaType::QByteArray) {
        if (wert.metaType().id() != QMetaType::QByteArray)
            return Fehler(kFehlerTyp);
        aus = wert;
        return std::nullopt;
    }
    const std::optional<double> d = alsZahl(wert);
    if (!d) {
        // Reached only when the text is no number: "0" becomes False through the number path, "
        // true " becomes True here.
        if (id == QMetaType::Bool && wert.metaType().id() == QMetaType::QString) {
            const QString t = wert.toString().trimmed();
            if (t.compare("True", Qt::CaseInsensitive) == 0 || t.compare("False", Qt::CaseInsensitive) == 0) {
                aus = t.compare("True", Qt::CaseInsensitive) == 0;
                return std::nullopt;
            }
        }
        return Fehler(kFehlerTyp);
    }
    switch (id) {
    case QMetaType::Bool:
        aus = *d != 0.0;
        return std::nullopt;
    case QMetaType::Short:
        return ganzzahl<int16_t>(*d, aus);
    case QMetaType::Int:
        return ganzzahl<int32_t>(*d, aus);
    case QMetaType::UInt:
        return ganzzahl<uint32_t>(*d, aus);
    case QMetaType::Float:
        // Infinity passes through, since a float can hold it; only a finite value beyond the float
        // range overflows.
        if (std::isfinite(*d) && std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max()))
            return Fehler(kFehlerUeberlauf);
        aus = static_cast<float>(*d);
        return std::nullopt;
    case QMetaType::Double:
        aus = *d;
        return std::nullopt;
    default:
        return Fehler(kFehlerTyp);
    }
}

}  // namespace steuerung
