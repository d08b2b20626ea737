/*
 * Formats a template number, putting a blank where a negative one has its minus sign.
 */
#include "tools/print/Zahlform.h"

#include "platform/Zahlen.h"

namespace druck {

std::string Druckform(float wert, char trenner)
{
    const std::string zahl = platform::ZahlText(wert, trenner, 7);
    return (zahl[0] == '-' ? "" : " ") + zahl + " ";
}

}  // namespace druck
