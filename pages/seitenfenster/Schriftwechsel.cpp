/*
 * Copies the format bar's state into a text element's style and parses the size box strictly, so
 * that half-typed input does not alter the size. Moving the text back onto the page is a separate
 * step that relies on the element's current box.
 */
#include "pages/seitenfenster/Schriftwechsel.h"

#include <charconv>
#include <limits>

#include "pages/seitenfenster/Formatleiste.h"
#include "platform/Zahlen.h"

namespace seitenfenster {

std::optional<int32_t> Schriftgroesse(const std::string& text)
{
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return std::nullopt;
    const size_t ende = text.find_last_not_of(" \t");
    const std::string zahl = text.substr(anfang, ende - anfang + 1);
    // A number as the box shows it, whatever the locale: digits with an optional sign and point.
    double wert = 0;
    // `std::from_chars` accepts a minus sign but no plus, so a leading plus is stepped over.
    const char* erstes = zahl.data() + (zahl.front() == '+' ? 1 : 0);
    const auto [rest, fehler] = std::from_chars(erstes, zahl.data() + zahl.size(), wert, std::chars_format::fixed);
    // The whole text must be consumed, which rejects "12pt". The negated comparisons also reject
    // NaN, and the range keeps the rounding within 32 bits.
    if (fehler != std::errc() || rest != zahl.data() + zahl.size() || !(wert > std::numeric_limits<int32_t>::min())
        || !(wert < std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return platform::Runde32(wert);
}

bool UebernimmFormatleiste(album::tTextElement& text, const Formatleiste& leiste)
{
    album::tSchrift& s = text.Schrift;
    s.Schriftart = leiste.Schriftname();
    const auto groesse = Schriftgroesse(leiste.Groesse());
    if (groesse)
        s.Groesse = *groesse;
    s.Fett = leiste.Fett() ? album::kWahr : album::kFalsch;
    s.Kursiv = leiste.Kursiv() ? album::kWahr : album::kFalsch;
    s.Unterstrichen = leiste.Unterstrichen() ? album::kWahr : album::kFalsch;
    s.Farbe = leiste.Farbe();
    return groesse.has_value();
}

void HalteAufSeite(album::tTextElement& text)
{
    // With left -50 and width 30 the text ends at -20, so left becomes -25 and the right edge 5.
    if (int32_t{text.Links} + text.Breite < 5)
        text.Links = platform::Saettige16(5 - int32_t{text.Breite});
    if (int32_t{text.Oben} + text.Hoehe < 5)
        text.Oben = platform::Saettige16(5 - int32_t{text.Hoehe});
}

}  // namespace seitenfenster
