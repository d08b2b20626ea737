#pragma once
// A new album's first page in its page window (in an MDI area, offscreen), with a scripted dialog
// service, and text elements put on it without the text dialog.

#include <memory>
#include <string>

#include "Seitenfensterfixture.h"
#include "album/Elemente.h"
#include "dialogs/text/Fenstertextseite.h"

namespace testhilfe {

class TextdialogTest : public SeitenfensterTest {
protected:
    // The first page's window.
    [[nodiscard]] seiten::frmNotePad& fenster() const;
    // The first page's window as the text dialog's page.
    [[nodiscard]] textdialog::Fenstertextseite& seite();
    // A text at (x, y) with its record's dialog members set; returns its number.
    int16_t text(const std::string& inhalt, int16_t x = 40, int16_t y = 50);
    [[nodiscard]] album::tTextElement& record(int16_t nr) const;

private:
    std::unique_ptr<textdialog::Fenstertextseite> mSeite;
};

}  // namespace testhilfe
