/*
 * Puts texts on page 1 through its real window, without a dialog, and hands out their records from
 * the album's page table for tests to change and check.
 */
#include "Textfixture.h"

#include "album/Kern.h"
#include "pages/frmNotePad.h"

namespace testhilfe {

seiten::frmNotePad& TextdialogTest::fenster() const { return *SeitenfensterTest::fenster(1); }

textdialog::Fenstertextseite& TextdialogTest::seite()
{
    // Built on first use, then kept for the whole test.
    if (!mSeite)
        mSeite = std::make_unique<textdialog::Fenstertextseite>(fenster());
    return *mSeite;
}

int16_t TextdialogTest::text(const std::string& inhalt, int16_t x, int16_t y)
{
    const album::tSchrift schrift{0, "Liberation Sans", 12, 0, 0, 0};
    return fenster().ErzeugeTextElement(x, y, inhalt, schrift);
}

album::tTextElement& TextdialogTest::record(int16_t nr) const
{
    return album::kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)];
}

}  // namespace testhilfe
