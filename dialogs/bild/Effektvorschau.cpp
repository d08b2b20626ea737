#include "dialogs/bild/Effektvorschau.h"

#include <algorithm>
#include <string>

#include "album/Eingabe.h"
#include "platform/Zahlen.h"

namespace bilddialog {

namespace {

int32_t gueltigeGrenze(int32_t grenze)
{
    return std::clamp(grenze, 1, 100);
}

}  // namespace

bool LadeEingepasst(const platform::PicturePtr& vorschau, int32_t bw, int32_t bh, imaging::cDIBSection& bild)
{
    bild.ClearUp();
    if (!vorschau)
        return false;
    bild.CreateFromPicture(vorschau);
    if (!bild.hdc())
        return false;
    bild.effectFitTo(bw, bh);
    return true;
}

int32_t LakeBoxHoehe(int32_t grenze)
{
    return platform::Runde32(7500.0 / gueltigeGrenze(grenze));
}

bool BaueLakeLeinwand(const imaging::cDIBSection& eingepasst, int32_t grenze, imaging::cDIBSection& leinwand)
{
    const int32_t w = eingepasst.Width(), h = eingepasst.Height();
    if (!eingepasst.hdc() || w < 1 || h < 1)
        return false;
    const int64_t hoehe = std::max<int64_t>(1, int64_t{2} * gueltigeGrenze(grenze) * h / 100);
    if (!leinwand.Create(w, static_cast<int32_t>(hoehe)))
        return false;
    eingepasst.PaintPicture(leinwand.hdc(), 0, 0, w, h);
    return true;
}

bool LakeVorschau(const platform::PicturePtr& vorschau, int32_t grenze, imaging::cDIBSection& leinwand)
{
    imaging::cDIBSection bild;
    leinwand.ClearUp();
    return LadeEingepasst(vorschau, kVorschauKante, LakeBoxHoehe(grenze), bild) &&
           BaueLakeLeinwand(bild, grenze, leinwand);
}

bool QuadratVorschau(const platform::PicturePtr& vorschau, imaging::cDIBSection& bild)
{
    return LadeEingepasst(vorschau, kVorschauKante, kVorschauKante, bild);
}

bool PanoVorschau(const platform::PicturePtr& vorschau, int32_t hoehe, imaging::cDIBSection& bild)
{
    return LadeEingepasst(vorschau, kPanoVorschauBreiteMax, std::max(1, hoehe), bild);
}

Parametereingabe PruefeParameter(const std::string& text, int maximum)
{
    Parametereingabe e;
    e.text = album::Sammle(album::PruefeZahlEingabe(text, 1, maximum, false), e.meldungen);
    e.wert = std::clamp(platform::Runde32(platform::Val(e.text)), 1, maximum);
    return e;
}

bool WinkelTasteErlaubt(std::string_view text, int auswahlStart, int auswahlLaenge, int taste)
{
    // A key typed over a selection replaces it: the rule looks at the text that is left, with
    // the caret where the selection began.
    const size_t start = std::min(static_cast<size_t>(std::max(auswahlStart, 0)), text.size());
    const size_t laenge = std::min(static_cast<size_t>(std::max(auswahlLaenge, 0)), text.size() - start);
    std::string rest(text.substr(0, start));
    rest += text.substr(start + laenge);
    const bool vorDemMinus = start == 0 && !rest.empty() && rest.front() == '-';
    // A decimal mark passes too: a key that vanished would join a fraction's digits to the whole
    // ("12,5" to 125); the angle's reading refuses a text that is no number, with a message.
    if ((taste >= '0' && taste <= '9') || taste == '.' || taste == ',' || taste == 8 || taste == 13)
        return !vorDemMinus;
    // A second minus in front of the first would make the angle unreadable.
    if (taste == '-')
        return start == 0 && !vorDemMinus;
    return false;
}

}  // namespace bilddialog
