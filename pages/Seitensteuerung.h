#pragma once
// The element manipulation's view of a page surface's element controls: places, visibility, a
// picture box's drawn size and rotation, a text label's font size and caption, and the measuring of
// texts in the label's font. Elements whose control is not loaded count as absent.

#include "pages/geometrie/Elementsteuerung.h"

namespace seiten {

class Seitenflaeche;

class Seitensteuerung : public geometrie::IElementsteuerung {
public:
    explicit Seitensteuerung(Seitenflaeche& flaeche) : mFlaeche(flaeche) {}

    [[nodiscard]] bool Vorhanden(album::Elementart typ, int32_t nr) const override;
    [[nodiscard]] geometrie::Steuerlage Lage(album::Elementart typ, int32_t nr) const override;
    void SetzeLage(album::Elementart typ, int32_t nr, const geometrie::Steuerlage& lage) override;
    void SetzeSichtbar(album::Elementart typ, int32_t nr, bool sichtbar) override;

    [[nodiscard]] platform::Bildgroesse Bildgroesse(int32_t nr) const override;
    void SetzeBildgroesse(int32_t nr, platform::Bildgroesse mass) override;
    [[nodiscard]] int32_t Drehung(int32_t nr) const override;
    int32_t SetzeDrehung(int32_t nr, int32_t grad) override;

    [[nodiscard]] geometrie::Textlabel Label(int32_t nr) const override;
    void SetzeLabel(int32_t nr, const geometrie::Textlabel& label) override;
    [[nodiscard]] geometrie::Textmesser Messer(int32_t nr) const override;

private:
    Seitenflaeche& mFlaeche;
};

}  // namespace seiten
