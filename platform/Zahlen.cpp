/*
 * Rounds and saturates numbers, reads them from text and writes them back. Runde16 and Runde32
 * round through RundeHalbGerade and clamp before the cast; Saettige16 and Saettige32 clamp whole
 * numbers. Val is lenient and returns what it could read from the start of a text, while LiesZahl
 * accepts the whole text or nothing. ZahlText and AufStellen make the same digit conversion, so
 * for the same stellen the number matches the text shown. The text functions do not depend on the
 * process's locale.
 */
#include "platform/Zahlen.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <limits>
#include <string>

#include "platform/Text.h"

namespace platform {

double RundeHalbGerade(double wert)
{
    // nearbyint follows the current rounding mode; the program never changes it from
    // round-to-nearest-even, but a library might, so make the rule explicit.
    const int alt = std::fegetround();
    // The caller's mode is put back afterwards, so rounding here has no effect on other code.
    if (alt != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(wert);
    if (alt != FE_TONEAREST)
        std::fesetround(alt);
    return r;
}

double Int(double wert)
{
    return std::floor(wert);
}

int16_t Runde16(double wert)
{
    // NaN fails both limit checks below and would reach the cast, which is undefined for it.
    if (std::isnan(wert))
        return 0;
    const double r = RundeHalbGerade(wert);
    // Checked after rounding: 32767.5 becomes 32768 and is held at 32767, and 32766.5 goes to the
    // even 32766.
    if (r >= 32767.0)
        return 32767;
    if (r <= -32768.0)
        return -32768;
    return static_cast<int16_t>(r);
}

int32_t Runde32(double wert)
{
    if (std::isnan(wert))
        return 0;
    const double r = RundeHalbGerade(wert);
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t Saettige16(int64_t wert)
{
    if (wert > 32767)
        return 32767;
    if (wert < -32768)
        return -32768;
    return static_cast<int16_t>(wert);
}

int32_t Saettige32(int64_t wert)
{
    if (wert > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (wert < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wert);
}

namespace {

bool istLeerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads digits up to the first that does not belong to the basis, so an 8 ends an octal number.
// "&H10000" no longer fits 16 bits and stays 65536; past 32 bits the value is returned without a
// sign change. No digits give 0.
double ValBasis(std::string_view rest, int basis)
{
    double wert = 0;
    for (char c : rest) {
        if (istLeerraum(c))
            continue;
        int ziffer = -1;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        if (ziffer < 0 || ziffer >= basis)
            break;
        wert = wert * basis + ziffer;
    }
    // Like a typed literal, a value that fits 16 bits is a 2-byte number and one that fits 32 bits
    // a 4-byte number, so "&HFFFF" is -1 and "&HFFFFFFFF" is -1 too.
    if (wert <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(wert));
    if (wert <= 0xFFFFFFFFu)
        return static_cast<int32_t>(static_cast<uint32_t>(wert));
    return wert;
}

}  // namespace

double Val(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && istLeerraum(text[i]))
        ++i;
    // The prefix counts only at the start: in "-&H10" the minus is collected below, the & ends the
    // loop and the result is 0.
    if (i + 1 < text.size() && text[i] == '&') {
        const char art = text[i + 1];
        if (art == 'h' || art == 'H')
            return ValBasis(text.substr(i + 2), 16);
        if (art == 'o' || art == 'O')
            return ValBasis(text.substr(i + 2), 8);
    }

    // Collect the number without the blanks, then read it.
    std::string zahl;
    bool ziffern = false, punkt = false, exponent = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (istLeerraum(c))
            continue;
        // A sign fits only at the start or right after the exponent letter, so "1-2" reads as 1.
        if ((c == '+' || c == '-') && (zahl.empty() || zahl.back() == 'e')) {
            zahl += c;
        } else if (c >= '0' && c <= '9') {
            zahl += c;
            ziffern = true;
        } else if (c == '.' && !punkt && !exponent) {
            zahl += c;
            punkt = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && ziffern && !exponent) {
            // D is turned into e as well, since strtod does not know it. " 1 2.5D1x" is collected
            // as "12.5e1" and gives 125.
            zahl += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    // A dangling exponent or sign is not part of the number.
    while (!zahl.empty() && (zahl.back() == 'e' || zahl.back() == '+' || zahl.back() == '-'))
        zahl.pop_back();
    if (!ziffern)
        return 0;
    // Read in the "C" locale: under a German locale strtod would take the decimal comma and stop
    // at the point.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // Too large a number comes back as infinity here, unlike in LiesZahl.
    return ::strtod_l(zahl.c_str(), nullptr, c);
}

std::optional<double> LiesZahl(std::string_view text, char dezimalzeichen)
{
    const std::string_view t = Trimme(text);
    std::string normal;
    normal.reserve(t.size());
    bool ziffer = false;
    bool zeichenGesehen = false;
    bool exponent = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
        } else if ((c == '+' || c == '-') && (i == 0 || (exponent && (t[i - 1] == 'E' || t[i - 1] == 'e')))) {
        } else if ((c == '.' || c == dezimalzeichen) && !zeichenGesehen && !exponent) {
            zeichenGesehen = true;
            normal += '.';
            continue;
        } else if ((c == 'E' || c == 'e') && ziffer && !exponent) {
            exponent = true;
            // The exponent needs digits of its own, so "1E" and "1E-" are refused.
            ziffer = false;
        } else {
            return std::nullopt;
        }
        normal += c;
    }
    // Past this check normal is not empty, so normal[0] exists. from_chars takes no leading plus,
    // so that one is skipped.
    if (!ziffer)
        return std::nullopt;
    // from_chars reads the same in every locale.
    const char* anfang = normal.data() + (normal[0] == '+' ? 1 : 0);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, normal.data() + normal.size(), wert);
    // Leftover characters or a value out of range, such as 1E999, give nothing.
    if (fehler != std::errc() || ende != normal.data() + normal.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

double AufStellen(double wert, int stellen)
{
    if (wert == 0 || !std::isfinite(wert))
        return 0;
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, stellen);
    // 12.3f is about 12.30000019 as a double; with 6 digits the text is "12.3" and reads back as
    // 12.3.
    double gezeigt = wert;
    if (fehler == std::errc())
        (void)std::from_chars(puffer, ende, gezeigt);
    return gezeigt;
}

std::string ZahlText(double wert, char dezimalzeichen, int stellen)
{
    if (wert == 0 || !std::isfinite(wert))
        return "0";
    // std::to_chars writes the point in every locale, where printf would take the process's.
    char puffer[64];
    // With 15 digits 123456789012345 is written in full, while 1e15 takes the exponent form and
    // ends as "1E+15".
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, stellen);
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    for (char& c : text) {
        if (c == '.')
            c = dezimalzeichen;
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

}  // namespace platform
