#pragma once
// Opens a help topic in the user's web browser, or in the program's own help window where no
// browser takes it.

#include <string>

#include "app/shell/Hilfe.h"

class QWidget;

namespace hauptfenster {

void ZeigeHilfe(shell::Hilfebuch buch, const std::string& thema);
// The topic in the book of the chosen language; nothing for a language without a book.
void ZeigeHilfeDerSprache(const std::string& thema);
// The help buttons of the dialogs, the wizard and the explorer: the topic in the English book when
// the language is English, else in the German one.
void ZeigeHilfeImBuch(const std::string& thema);
// The topic of `fenster`: its own (in play mode, a page window's is the play mode's), else that of
// the window it belongs to (its parent, or the window it stands over), and so on up; the overview
// where none has one.
[[nodiscard]] std::string HilfethemaFuer(const QWidget& fenster);

}  // namespace hauptfenster
