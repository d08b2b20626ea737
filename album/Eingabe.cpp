/*
 * Turns typed text into numbers under a field's rule, words the messages that refuse it, and works
 * out where a picture sits in a box. Ablehnung alone decides whether a typed text is taken;
 * FeldZahl asks it first and FeldGanzzahl builds on FeldZahl, so message and value agree.
 * PruefeZahlEingabe takes another way: it repairs a stored text and hands it back with its
 * messages. The picture fitting shares only the rounding with the rest.
 */
#include "album/Eingabe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "album/Kern.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace album {

using platform::Runde32;

char Dezimalzeichen()
{
    return Englisch() ? '.' : ',';
}

std::optional<double> GetippteZahl(std::string_view text)
{
    return platform::LiesZahl(text, Dezimalzeichen());
}

std::string Zahlanzeige(double wert, int stellen)
{
    return platform::ZahlText(wert, Dezimalzeichen(), stellen);
}

Nachricht KeineZahl(std::string_view text, Zahlart art)
{
    // The trimmed text is both tested and quoted, so a field of spaces gets the message for an
    // empty one.
    const std::string getippt(platform::Trimme(text));
    const bool ganz = art == Zahlart::Ganz;
    if (Englisch()) {
        const std::string bitte = std::string("Please enter a number such as ") + (ganz ? "12." : "12.5.");
        return {getippt.empty() ? "The field is empty. " + bitte : "\"" + getippt + "\" is not a number. " + bitte,
                Stil::Ausrufezeichen, "Input"};
    }
    const std::string bitte = std::string("Bitte eine Zahl wie ") + (ganz ? "12" : "12,5") + " eingeben.";
    return {getippt.empty() ? "Das Feld ist leer. " + bitte : "„" + getippt + "“ ist keine Zahl. " + bitte,
            Stil::Ausrufezeichen, "Eingabe"};
}

Nachricht NurGanzeZahlen()
{
    return {Text("Hier sind nur ganze Zahlen möglich.", "Only whole numbers can be entered here."), Stil::Ausrufezeichen,
            Text("Eingabe", "Input")};
}

Nachricht ZuGross(double max)
{
    const std::string grenze = Zahlanzeige(max);
    return {Englisch() ? "Max Input until " + grenze + " " : "Maximale Eingabe bis " + grenze + " möglich",
            Stil::Information, Text("Eingabe", "Input")};
}

Nachricht ZuKlein(double min)
{
    const std::string grenze = Zahlanzeige(min);
    return {Englisch() ? "Min Input from " + grenze + " " : "Minimale Eingabe ab " + grenze + " möglich",
            Stil::Information, Text("Eingabe", "Input")};
}

std::optional<Nachricht> Ablehnung(std::string_view text, const Zahlregel& regel)
{
    const auto zahl = GetippteZahl(text);
    if (!zahl)
        return KeineZahl(text, regel.art);
    // Tests the value, not the spelling: "12,0" passes as a whole number, while "-2,5" has the
    // floor -3 and is refused.
    if (regel.art == Zahlart::Ganz && *zahl != std::floor(*zahl))
        return NurGanzeZahlen();
    // Both bounds are inclusive: with a max of 100 the text "100" is taken.
    if (*zahl > regel.max)
        return ZuGross(regel.max);
    if (*zahl < regel.min)
        return ZuKlein(regel.min);
    return std::nullopt;
}

std::optional<double> FeldZahl(std::string_view text, const Zahlregel& regel)
{
    // No message means GetippteZahl found a number, which the dereference below relies on.
    if (Ablehnung(text, regel))
        return std::nullopt;
    // "-0" is the number 0.
    return *GetippteZahl(text) + 0.0;
}

std::optional<int32_t> FeldGanzzahl(std::string_view text, const Zahlregel& regel)
{
    const auto zahl = FeldZahl(text, regel);
    if (!zahl)
        return std::nullopt;
    // Under a rule of whole numbers this only changes the type; a rule that admits fractions would
    // have them rounded here.
    return Runde32(*zahl);
}

Ergebnis<std::string> PruefeZahlEingabe(std::string text, int32_t min, int32_t max, bool meldeGrenzen)
{
    Ergebnis<std::string> ergebnis;
    text = std::string(platform::Trimme(text));
    // A fraction would otherwise lose its mark and multiply the number ("12,5" to 125).
    if (const size_t zeichen = text.find_first_of(".,"); zeichen != std::string::npos) {
        // Cuts at the first mark of either kind, whatever the language: "1.200" becomes "1".
        text.erase(zeichen);
        ergebnis.nachrichten.push_back(NurGanzeZahlen());
    }
    const size_t ersteNichtNull = text.find_first_not_of('0');
    // "0012" becomes "12" and "000" becomes empty; "-05" keeps its zero because the text starts
    // with the minus.
    text.erase(0, ersteNichtNull == std::string::npos ? text.size() : ersteNichtNull);

    std::string sauber;
    for (char c : text) {
        // A minus counts only while nothing has been kept yet: "--5" gives "-5" and "5-3" gives
        // "53".
        if ((c >= '0' && c <= '9') || (c == '-' && sauber.empty()))
            sauber += c;
    }
    text = sauber;

    if (platform::Val(text) > max) {
        text = std::to_string(max);
        if (meldeGrenzen)
            ergebnis.nachrichten.push_back(ZuGross(max));
    }
    // A separate test on the text as it now stands: with bounds given the wrong way round the
    // minimum wins.
    if (platform::Val(text) < min) {
        text = std::to_string(min);
        if (meldeGrenzen)
            ergebnis.nachrichten.push_back(ZuKlein(min));
    }
    // Reached with an empty text only when 0 lies within the bounds, as Val reads it as 0 and the
    // tests above would have replaced it.
    if (text.empty())
        text = min == std::numeric_limits<int32_t>::min() ? "0" : std::to_string(min);
    ergebnis.wert = std::move(text);
    return ergebnis;
}

Einpassung BerechneBildGroesse(int32_t bw, int32_t bh, int32_t pw, int32_t ph, int modus, bool begrenzen)
{
    // One zero side resets both, so the ratio below is never divided by zero nor zero itself.
    if (pw == 0 || ph == 0)
        pw = ph = 1;
    const double r = static_cast<double>(pw) / ph;
    Einpassung m;
    platform::Bildgroesse& g = m.groesse;
    auto vollBreite = [&] {
        g.breite = bw;
        g.hoehe = Runde32(bw / r);
    };
    auto vollHoehe = [&] {
        g.hoehe = bh;
        g.breite = Runde32(bh * r);
    };
    switch (modus) {
    case -1:
        g.breite = bw;
        g.hoehe = bh;
        break;
    case 0:
        // Fills one side first and shrinks if the other sticks out. A picture of 100 × 200 in a
        // box of 300 × 300 becomes 300 × 600, then 150 × 300.
        if (r <= 1) {
            vollBreite();
            if (g.hoehe > bh && g.hoehe != 0) {
                g.breite = Runde32(static_cast<double>(bw) * bh / g.hoehe);
                g.hoehe = bh;
            }
        } else {
            vollHoehe();
            // The test against 0 matters for an empty box, where both widths are 0 and the
            // division would have no result.
            if (g.breite >= bw && g.breite != 0) {
                g.hoehe = Runde32(static_cast<double>(bw) * bh / g.breite);
                g.breite = bw;
            }
        }
        break;
    case 1:
        vollBreite();
        break;
    case 2:
        vollHoehe();
        break;
    case 3:
        if (r * bh < bw)  // r < bw / bh without dividing by a zero height
            vollBreite();
        else
            vollHoehe();
        break;
    default:
        break;
    }
    if (begrenzen && (g.breite > pw || g.hoehe > ph) && g.breite > 0 && g.hoehe > 0) {
        // The smaller factor makes both sides fit: 100 × 50 in a box of 300 × 300 is first 300 ×
        // 150, then a third of that, 100 × 50, at offset 100, 125.
        const double faktor = std::min(static_cast<double>(pw) / g.breite, static_cast<double>(ph) / g.hoehe);
        g.breite = Runde32(g.breite * faktor);
        g.hoehe = Runde32(g.hoehe * faktor);
    }
    // A thin picture keeps a pixel of its thin side: a box of nothing cannot be drawn.
    g.breite = std::max(g.breite, 1);
    g.hoehe = std::max(g.hoehe, 1);
    // Taken from the final size, so it must come last. A covering picture gets a negative offset:
    // 600 wide in a box of 300 starts at -150.
    m.x = Runde32((bw - g.breite) / 2.0);
    m.y = Runde32((bh - g.hoehe) / 2.0);
    return m;
}

}  // namespace album
