#pragma once
// The text dialog's view of a page in its page window: the element's label is the window's text
// label of that number.

#include "dialogs/text/Textseite.h"

namespace seiten {
class frmNotePad;
}

namespace textdialog {

class Fenstertextseite : public ITextseite {
public:
    explicit Fenstertextseite(seiten::frmNotePad& fenster) : mFenster(fenster) {}

    [[nodiscard]] int Slot() const override;
    void SpielmodusAus() override;
    [[nodiscard]] bool HatLabel(int16_t nr) const override;
    [[nodiscard]] std::string Umbreche(int16_t nr, int16_t breite, int16_t hoehe, const std::string& text,
                                       bool imWort) const override;
    void UebernimmText(int16_t nr) override;
    void SetzeLabelLinks(int16_t nr, int16_t x) override;
    void SetzeLabelOben(int16_t nr, int16_t y) override;

private:
    seiten::frmNotePad& mFenster;
};

}  // namespace textdialog
