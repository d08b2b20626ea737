#pragma once
// What the text dialog needs of the page its element stands on: the page's slot, the end of play
// mode, and the element's label (its font for wrapping, its caption and size, its place). The page
// window's side implements it (Fenstertextseite); the dialog's model knows no widget.

#include <cstdint>
#include <string>

namespace textdialog {

class ITextseite {
public:
    virtual ~ITextseite() = default;

    // The slot of the page whose records the dialog edits.
    [[nodiscard]] virtual int Slot() const = 0;
    // Ends play mode, so the page's elements can be edited.
    virtual void SpielmodusAus() = 0;
    // Whether text nr has its label on the page.
    [[nodiscard]] virtual bool HatLabel(int16_t nr) const = 0;
    // `text` wrapped to fit breite × hoehe in the font of text nr's label (the user's own line
    // breaks stay); inside a word only when `imWort`.
    [[nodiscard]] virtual std::string Umbreche(int16_t nr, int16_t breite, int16_t hoehe, const std::string& text,
                                               bool imWort) const = 0;
    // The label of text nr takes its record's caption and link look and is fitted; the record takes
    // the label's new size.
    virtual void UebernimmText(int16_t nr) = 0;
    // Moves the label of text nr to x (keeping its y), or to y (keeping its x).
    virtual void SetzeLabelLinks(int16_t nr, int16_t x) = 0;
    virtual void SetzeLabelOben(int16_t nr, int16_t y) = 0;
};

}  // namespace textdialog
