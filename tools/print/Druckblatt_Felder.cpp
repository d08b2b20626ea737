// Placement editing through the six fields and their step buttons. A field written from code runs
// its change handling nested inside the write when its text changes; the cascades between the
// size and per-cent fields rely on that and end because a write of the same text does nothing.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "album/Eingabe.h"
#include "platform/Zahlen.h"
#include "tools/print/Druckblatt.h"

namespace druck {

namespace {

constexpr int kStandardstellen = 15;  // the form a field shows a number in: no trailing zeros

// A number converted to a 16-bit integer, halves to the even one; nothing outside that range.
std::optional<double> ganz16(double wert)
{
    const double n = platform::RundeHalbGerade(wert);
    if (!(n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return n;
}

constexpr double kGroessterProzent = 900;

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

std::string& Druckblatt::text(Feld feld)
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

const std::string& Druckblatt::Text(Feld feld) const
{
    return const_cast<Druckblatt*>(this)->text(feld);
}

void Druckblatt::SetzeFeld(Feld feld, double wert)
{
    setzeFeld(feld, wert, kStandardstellen);
}

void Druckblatt::setzeFeld(Feld feld, double wert, int stellen)
{
    std::string neu = album::Zahlanzeige(wert, stellen);
    if (text(feld) == neu)
        return;
    text(feld) = std::move(neu);
    mWerte[static_cast<size_t>(feld)] = platform::AufStellen(wert, stellen);
    Feld_Change(feld);
}

album::Zahlregel Druckblatt::Regel(Feld feld) const
{
    switch (feld) {
    case Feld::BreiteAbs:
    case Feld::HoeheAbs: {
        // A size whose per cent lies beyond 900 would be cut back to 900 per cent: refused where
        // it is typed, with the largest size the picture takes, instead of changed without a word.
        double groesste = 10000;
        if (AktBild >= 1 && AktBild <= Anzahl()) {
            const float org = (feld == Feld::BreiteAbs ? OrgBreite : OrgHoehe)[static_cast<size_t>(AktBild)];
            if (org > 0)
                groesste = std::min(groesste, org * kGroessterProzent / 100);
        }
        return album::Bruchzahlen(0.01, groesste);
    }
    case Feld::BreiteZoom:
    case Feld::HoeheZoom: return album::Bruchzahlen(0, kGroessterProzent);
    case Feld::Oben:
    case Feld::Links: break;
    }
    return album::Bruchzahlen(-10000, 10000);
}

void Druckblatt::Feld_Change(Feld feld)
{
    // While the refresh procedures fill the fields, a field only shows its number.
    if (FelderSetzen)
        return;
    if (const double wert = Wert(feld); AktBild >= 1) {
        switch (feld) {
        case Feld::BreiteAbs:
        case Feld::HoeheAbs: groesseGeaendert(feld, wert); break;
        case Feld::BreiteZoom:
        case Feld::HoeheZoom: prozentGeaendert(feld, wert); break;
        case Feld::Oben:
        case Feld::Links: positionGeaendert(feld, wert); break;
        }
    }
    Timer2Aktiv = true;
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
    if (prozent < 0 || prozent > kGroessterProzent) {
        SetzeFeld(eigenesProzent, Runde2(prozent));
        return;
    }
    // The size stays as typed: its per cent, rounded to two decimals, only shows it (sizes made
    // from that rounding again would reach only its steps, multiples of 0.4 cm for 4000 pixels).
    zeigeFolgewert(eigenesProzent, Runde2(prozent));
    // Without distortion the other side keeps the picture's proportions, from the size typed.
    const float andereOrg = (breite ? OrgHoehe : OrgBreite)[AktBild];
    if (chkVerzerrungZulassen != 0 || andereOrg == 0)
        return;
    const double andere = Runde2(prozent * andereOrg / 100);
    (breite ? PosHoehe : PosBreite)[AktBild] = static_cast<float>(andere);
    zeigeFolgewert(breite ? Feld::HoeheAbs : Feld::BreiteAbs, andere);
    zeigeFolgewert(breite ? Feld::HoeheZoom : Feld::BreiteZoom, Wert(eigenesProzent));
}

void Druckblatt::zeigeFolgewert(Feld feld, double wert)
{
    text(feld) = album::Zahlanzeige(wert, kStandardstellen);
    mWerte[static_cast<size_t>(feld)] = platform::AufStellen(wert, kStandardstellen);
}

void Druckblatt::prozentGeaendert(Feld feld, double wert)
{
    if (wert > kGroessterProzent)
        SetzeFeld(feld, kGroessterProzent);
    if (Wert(feld) < 0)
        SetzeFeld(feld, 0);
    if (chkVerzerrungZulassen == 0)
        SetzeFeld(feld == Feld::BreiteZoom ? Feld::HoeheZoom : Feld::BreiteZoom, Wert(feld));
    // Both sizes follow their per cent, the width first, whichever per cent changed.
    // (A per-cent field that never showed a number, its picture's size as loaded being 0, sizes
    // nothing.)
    if (!txtBreiteZoom.empty())
        SetzeFeld(Feld::BreiteAbs, Runde2(Wert(Feld::BreiteZoom) * OrgBreite[AktBild] / 100));
    if (!txtHoeheZoom.empty())
        SetzeFeld(Feld::HoeheAbs, Runde2(Wert(Feld::HoeheZoom) * OrgHoehe[AktBild] / 100));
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
    const std::optional<double> wert = Wert(knopf.feld);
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
    SetzeFeld(knopf.feld, *neu);
    if (knopf.sofort)
        UebernehmeFelder();
}

}  // namespace druck
