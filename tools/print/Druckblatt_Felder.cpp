// Placement editing through the six fields and their step buttons. A field written from code runs
// its change handling nested inside the write when its text changes; the cascades between the
// size and per-cent fields rely on that and end because a write of the same text does nothing.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "album/Eingabe.h"
#include "platform/Zahlen.h"
#include "tools/print/Druckblatt.h"

namespace druck {

namespace {

// The standard form a field shows a number in: fifteen significant digits, no trailing zeros.
std::string standardform(double wert)
{
    return album::Zahlanzeige(wert, 15);
}

std::optional<double> feldwert(const std::string& text)
{
    return album::GetippteZahl(text);
}

// A number converted to a 16-bit integer, halves to the even one; nothing outside that range.
std::optional<double> ganz16(double wert)
{
    const double n = platform::RundeHalbGerade(wert);
    if (!(n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return n;
}

}  // namespace

const std::array<Stufenknopf, 24> kStufenknoepfe{{
    {"cmdObenminus", "<<", Feld::Oben, Stufe::HalbMinus, true},
    {"cmdObenminusSmall", "<", Feld::Oben, Stufe::FeinMinus, true},
    {"cmdObenPlusSmall", ">", Feld::Oben, Stufe::FeinPlus, true},
    {"cmdObenPlus", ">>", Feld::Oben, Stufe::HalbPlus, true},
    {"cmdLinksMinus", "<<", Feld::Links, Stufe::HalbMinus, true},
    {"cmdLinksMinusSmall", "<", Feld::Links, Stufe::FeinMinus, true},
    {"cmdLinksPlusSmall", ">", Feld::Links, Stufe::FeinPlus, true},
    {"cmdLinksPlus", ">>", Feld::Links, Stufe::HalbPlus, true},
    {"cmdBreiteAbsMinus", "<<", Feld::BreiteAbs, Stufe::HalbMinus, true},
    {"cmdBreiteAbsMinusSmall", "<", Feld::BreiteAbs, Stufe::FeinMinus, true},
    {"cmdBreiteAbsPlusSmall", ">", Feld::BreiteAbs, Stufe::FeinPlus, true},
    {"cmdBreiteAbsPlus", ">>", Feld::BreiteAbs, Stufe::HalbPlus, true},
    {"cmdHöheAbsMinus", "<<", Feld::HoeheAbs, Stufe::HalbMinus, true},
    {"cmdHöheAbsMinusSmall", "<", Feld::HoeheAbs, Stufe::FeinMinus, true},
    {"cmdHöheAbsPlusSmall", ">", Feld::HoeheAbs, Stufe::FeinPlus, true},
    {"cmdHöheAbsPlus", ">>", Feld::HoeheAbs, Stufe::HalbPlus, true},
    {"cmdBreiteProzMinus", "<<", Feld::BreiteZoom, Stufe::GanzMinus, true},
    {"cmdBreiteProzMinusSmall", "<", Feld::BreiteZoom, Stufe::FeinMinus, true},
    {"cmdBreiteProzPlusSmall", ">", Feld::BreiteZoom, Stufe::FeinPlus, true},
    {"cmdBreiteProzPlus", ">>", Feld::BreiteZoom, Stufe::GanzPlus, true},
    {"cmdHöheProzMinus", "<<", Feld::HoeheZoom, Stufe::GanzMinus, false},
    {"cmdHöheProzMinusSmall", "<", Feld::HoeheZoom, Stufe::FeinMinus, false},
    {"cmdHöheProzPlusSmall", ">", Feld::HoeheZoom, Stufe::FeinPlus, false},
    {"cmdHöheProzPlus", ">>", Feld::HoeheZoom, Stufe::GanzPlus, false},
}};

std::string& Druckblatt::Text(Feld feld)
{
    switch (feld) {
    case Feld::Oben: return txtOben;
    case Feld::Links: return txtLinks;
    case Feld::BreiteAbs: return txtBreiteAbs;
    case Feld::HoeheAbs: return txtHoeheAbs;
    case Feld::BreiteZoom: return txtBreiteZoom;
    case Feld::HoeheZoom: break;
    }
    return txtHoeheZoom;
}

void Druckblatt::SetzeFeld(Feld feld, const std::string& text)
{
    if (Text(feld) == text)
        return;
    Text(feld) = text;
    Feld_Change(feld);
}

album::Zahlregel Druckblatt::Regel(Feld feld)
{
    switch (feld) {
    case Feld::BreiteAbs:
    case Feld::HoeheAbs: return album::Bruchzahlen(0.01, 10000);
    case Feld::BreiteZoom:
    case Feld::HoeheZoom: return album::Bruchzahlen(0, 900);
    case Feld::Oben:
    case Feld::Links: break;
    }
    return album::Bruchzahlen(-10000, 10000);
}

void Druckblatt::Feld_Change(Feld feld)
{
    std::string& letzter = LetzterText[static_cast<size_t>(feld)];
    if (FelderSetzen) {
        letzter = Text(feld);
        return;
    }
    const auto normalisiere = [&] {
        if (const auto wert = feldwert(Text(feld)))
            SetzeFeld(feld, standardform(*wert));
    };
    if (feldwert(Text(feld))) {
        normalisiere();
    } else {
        // Text that is no number never stays in the field.
        SetzeFeld(feld, letzter);
        normalisiere();
    }
    if (const auto wert = feldwert(Text(feld)); wert && AktBild >= 1) {
        switch (feld) {
        case Feld::BreiteAbs:
        case Feld::HoeheAbs: groesseGeaendert(feld, *wert); break;
        case Feld::BreiteZoom:
        case Feld::HoeheZoom: prozentGeaendert(feld, *wert); break;
        case Feld::Oben:
        case Feld::Links: positionGeaendert(feld, *wert); break;
        }
    }
    Timer2Aktiv = true;
    letzter = Text(feld);
}

void Druckblatt::groesseGeaendert(Feld feld, double wert)
{
    const bool breite = feld == Feld::BreiteAbs;
    (breite ? PosBreite : PosHoehe)[AktBild] = static_cast<float>(wert);
    // A size as loaded of 0 has no per cent; the step that would divide by it is passed over.
    const float org = (breite ? OrgBreite : OrgHoehe)[AktBild];
    if (org == 0)
        return;
    const double prozent = wert * 100 / org;
    const Feld eigenesProzent = breite ? Feld::BreiteZoom : Feld::HoeheZoom;
    // Beyond the per cent's bounds its clamp sizes the picture, as for a per cent typed there.
    if (prozent < 0 || prozent > 900) {
        SetzeFeld(eigenesProzent, standardform(Runde2(prozent)));
        return;
    }
    // The size stays as typed: its per cent, rounded to two decimals, only shows it (sizes made
    // from that rounding again would reach only its steps, multiples of 0.4 cm for 4000 pixels).
    zeigeFolgewert(eigenesProzent, standardform(Runde2(prozent)));
    // Without distortion the other side keeps the picture's proportions, from the size typed.
    const float andereOrg = (breite ? OrgHoehe : OrgBreite)[AktBild];
    if (chkVerzerrungZulassen != 0 || andereOrg == 0)
        return;
    const double andere = Runde2(prozent * andereOrg / 100);
    (breite ? PosHoehe : PosBreite)[AktBild] = static_cast<float>(andere);
    zeigeFolgewert(breite ? Feld::HoeheAbs : Feld::BreiteAbs, standardform(andere));
    zeigeFolgewert(breite ? Feld::HoeheZoom : Feld::BreiteZoom, Text(eigenesProzent));
}

void Druckblatt::zeigeFolgewert(Feld feld, const std::string& text)
{
    Text(feld) = text;
    LetzterText[static_cast<size_t>(feld)] = text;
}

void Druckblatt::prozentGeaendert(Feld feld, double wert)
{
    if (wert > 900)
        SetzeFeld(feld, standardform(900));
    if (feldwert(Text(feld)).value_or(0) < 0)
        SetzeFeld(feld, standardform(0));
    if (chkVerzerrungZulassen == 0)
        SetzeFeld(feld == Feld::BreiteZoom ? Feld::HoeheZoom : Feld::BreiteZoom, Text(feld));
    // Both sizes follow their per cent, the width first, whichever per cent changed.
    if (const auto prozent = feldwert(txtBreiteZoom))
        SetzeFeld(Feld::BreiteAbs, standardform(Runde2(*prozent * OrgBreite[AktBild] / 100)));
    if (const auto prozent = feldwert(txtHoeheZoom))
        SetzeFeld(Feld::HoeheAbs, standardform(Runde2(*prozent * OrgHoehe[AktBild] / 100)));
}

void Druckblatt::positionGeaendert(Feld feld, double wert)
{
    std::vector<float>& pos = feld == Feld::Links ? PosLinks : PosOben;
    if (chkAllBilerMitNehmen != 0)
        for (int32_t i = 1; i <= Anzahl(); ++i)
            if (i != AktBild)
                pos[i] = static_cast<float>(wert + pos[i] - pos[AktBild]);
    pos[AktBild] = static_cast<float>(wert);
}

void Druckblatt::Stufenknopf_Click(const Stufenknopf& knopf)
{
    const auto wert = feldwert(Text(knopf.feld));
    if (!wert)
        return;
    std::optional<double> neu;
    switch (knopf.stufe) {
    case Stufe::HalbMinus:
    case Stufe::HalbPlus:
        // Onto the half-centimetre grid first, then half a centimetre on.
        if (const auto n = ganz16(*wert * 2))
            neu = *n / 2 + (knopf.stufe == Stufe::HalbPlus ? 0.5 : -0.5);
        break;
    case Stufe::GanzMinus:
    case Stufe::GanzPlus:
        if (const auto n = ganz16(*wert))
            neu = *n + (knopf.stufe == Stufe::GanzPlus ? 1 : -1);
        break;
    case Stufe::FeinMinus: neu = *wert - 0.01; break;
    case Stufe::FeinPlus: neu = *wert + 0.01; break;
    }
    // A value beyond the 16-bit grid leaves the field as it is.
    if (!neu)
        return;
    SetzeFeld(knopf.feld, standardform(*neu));
    if (knopf.sofort)
        UebernehmeFelder();
}

}  // namespace druck
