/*
 * Converts the text with Val and passes the number as the sole argument of the call.
 */
#include "controls/host/Rueckruf.h"

#include "platform/Zahlen.h"

namespace steuerung {

std::optional<DispatchError> RufeSeite(QObject* seite, const QString& prozedur, const QString& zahlText)
{
    QVariantList argumente{platform::Val(zahlText.toStdString())};
    return Rufe(seite, prozedur, argumente);
}

}  // namespace steuerung
