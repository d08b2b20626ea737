/*
 * Converts a picture element's raw block slots to sizes and parsed tags, going back to the stored
 * text whenever it has changed.
 */
#include "album/Elemente.h"

#include "platform/Zahlen.h"

namespace album {

platform::Bildgroesse tBildElement::Zeichengroesse() const
{
    return {platform::Runde32(platform::Val(Block.Text[2])), platform::Runde32(platform::Val(Block.Text[3]))};
}

void tBildElement::SetzeZeichengroesse(platform::Bildgroesse groesse)
{
    Block.Text[2] = std::to_string(groesse.breite);
    Block.Text[3] = std::to_string(groesse.hoehe);
}

const Rahmenangabe& tBildElement::Rahmenangaben() const
{
    // The lambda fills in the second parameter's default, which a plain pointer to LiesRahmentag
    // would lose. The reference shows new contents once a changed tag is read again.
    return GelesenerRahmen.Von(RahmenTag(), [](std::string_view tag) { return LiesRahmentag(tag); });
}

const Effektangabe& tBildElement::Effektangaben() const { return GelesenerEffekt.Von(EffektTag(), LiesEffekttag); }

platform::Bildgroesse tBildElement::SkaliertGezeichnet() const { return {Block.Zahl[2], Block.Zahl[3]}; }

void tBildElement::SetzeSkaliertGezeichnet(platform::Bildgroesse groesse)
{
    SetzeZeichengroesse(groesse);
    Block.Zahl[2] = groesse.breite;
    Block.Zahl[3] = groesse.hoehe;
}

}  // namespace album
