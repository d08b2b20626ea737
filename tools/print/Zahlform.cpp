#include "tools/print/Zahlform.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <QLocale>

#include "platform/Text.h"

namespace druck {

char Dezimaltrenner()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

std::string ZahlText(double wert, char trenner, int stellen)
{
    if (wert == 0 || !std::isfinite(wert))
        return "0";
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*G", stellen, wert);
    std::string text = puffer;
    for (char& c : text)
        if (c == '.')
            c = trenner;
    return text;
}

std::string Druckform(float wert, char trenner)
{
    const std::string zahl = ZahlText(wert, trenner, 7);
    return (zahl[0] == '-' ? "" : " ") + zahl + " ";
}

std::optional<double> LiesZahl(std::string_view text, std::string_view trenner)
{
    const std::string_view t = platform::Trimme(text);
    std::string normal;
    normal.reserve(t.size());
    bool ziffer = false;
    bool trennerGesehen = false;
    bool exponent = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
        } else if ((c == '+' || c == '-') && (i == 0 || (exponent && (t[i - 1] == 'E' || t[i - 1] == 'e')))) {
        } else if (trenner.find(c) != std::string_view::npos && !trennerGesehen && !exponent) {
            trennerGesehen = true;
            normal += '.';
            continue;
        } else if ((c == 'E' || c == 'e') && ziffer && !exponent) {
            exponent = true;
            ziffer = false;
        } else {
            return std::nullopt;
        }
        normal += c;
    }
    if (!ziffer)
        return std::nullopt;
    const char* anfang = normal.data() + (normal[0] == '+' ? 1 : 0);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, normal.data() + normal.size(), wert);
    if (fehler != std::errc() || ende != normal.data() + normal.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

}  // namespace druck
