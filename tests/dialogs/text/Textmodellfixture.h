#pragma once
// The text dialog's model without a window: page 1's record in the page tables, with a scripted
// dialog service, and a page that records what the model asks of the element's label.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "album/Elemente.h"
#include "dialogs/text/Textseite.h"
#include "support/Dialogfixture.h"

namespace testhilfe {

class Probetextseite : public textdialog::ITextseite {
public:
    struct Umbruchwunsch {
        int16_t nr, breite, hoehe;
        std::string text;
        bool imWort;
        bool operator==(const Umbruchwunsch&) const = default;
    };

    int spielmodusAus = 0;
    std::set<int16_t> labels;                                  // the texts that have a label
    std::map<int16_t, std::pair<int16_t, int16_t>> lage;       // a label's place (x, y)
    std::vector<int16_t> uebernommen;                          // texts whose label took its record
    mutable std::vector<Umbruchwunsch> umbrueche;              // what the model had wrapped

    [[nodiscard]] int Slot() const override { return 1; }
    void SpielmodusAus() override { ++spielmodusAus; }
    [[nodiscard]] bool HatLabel(int16_t nr) const override { return labels.count(nr) != 0; }
    // Wraps at every blank.
    [[nodiscard]] std::string Umbreche(int16_t nr, int16_t breite, int16_t hoehe, const std::string& text,
                                       bool imWort) const override;
    void UebernimmText(int16_t nr) override { uebernommen.push_back(nr); }
    void SetzeLabelLinks(int16_t nr, int16_t x) override { lage[nr].first = x; }
    void SetzeLabelOben(int16_t nr, int16_t y) override { lage[nr].second = y; }
};

class TextmodellTest : public DialogAlbumTest {
protected:
    void SetUp() override;

    // A text of 100 × 20 at (x, y), resized by its font (mode 1) like a new one, with its label.
    int16_t text(const std::string& inhalt, int16_t x = 40, int16_t y = 50);
    [[nodiscard]] album::tTextElement& record(int16_t nr) const;

    Probetextseite mSeite;
};

}  // namespace testhilfe
