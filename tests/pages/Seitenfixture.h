#pragma once
// A page in slot 1 with its surface, the control classes registered from the linked libraries,
// German progress texts recorded, and small picture files written on demand.

#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QString>

#include "Klangprotokoll.h"
#include "album/Seite.h"
#include "pages/Seitenflaeche.h"
#include "support/TestUmgebung.h"

namespace testhilfe {

class SeitenTest : public AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Gives the page slots 1 … anzahl in use and the surface of slot 1.
    void legeSlotsAn(int anzahl);
    [[nodiscard]] album::tSeite& seite(int slot = 1);
    // Whether every picture the page reads on the workers came in (with a deadline far past any run).
    [[nodiscard]] bool seitenbilderDa() const;
    // A picture file of one colour in the test folder; the ending picks the format.
    [[nodiscard]] std::string bilddatei(const std::string& name, int breite, int hoehe, QColor farbe = Qt::red) const;

    struct Fortschritt {
        QString text;
        int32_t wert;
        int32_t maximum;
    };
    std::vector<Fortschritt> mFortschritt;
    std::unique_ptr<seiten::Seitenflaeche> mFlaeche;
};

// A picture element at the box, with the file.
[[nodiscard]] album::tBildElement BildElement(const std::string& datei, int16_t links, int16_t oben, int16_t breite,
                                              int16_t hoehe);
// A text element with its typed text.
[[nodiscard]] album::tTextElement TextElement(const std::string& text, int16_t links, int16_t oben);

// A search element record in the box.
[[nodiscard]] album::tSuchElement SuchElement(int16_t links, int16_t oben, int16_t breite, int16_t hoehe);

}  // namespace testhilfe
