#pragma once
// Qt's own texts (the buttons and titles of the file, print and colour dialogs, the text fields'
// context menus) in the program's language: German unless the language option is "englisch".

#include <string>

namespace hauptfenster {

// Installs Qt's translation for `sprache` (or removes it for "englisch"); called at the start
// once the options are read and after every change of the language option. Without the
// translation files Qt's texts stay English.
void SetzeQtSprache(const std::string& sprache);

}  // namespace hauptfenster
